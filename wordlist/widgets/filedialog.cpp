/*
 * Turns a FileDialog's settings into a FileBoxRequest, hands it to the runner and takes the chosen
 * path back. ShowOpen and ShowSave differ only in the kind they pass to show(), which updates
 * FileName and FileTitle once a path comes back. Since request() reads FileName too, the file
 * chosen in one box can set the folder and name that the next one starts with.
 */
#include "filedialog.h"

#include "error.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace wordlist
{

namespace
{

QStringList patternsIn(const QString& text)
{
    // A pattern is "*." and what follows up to a blank or one of ; , ( ) |. "Texty
    // (*.qvd;*.txt)|*.qvd" gives *.qvd and *.txt, the repeat being dropped.
    static const QRegularExpression token(uR"(\*\.[^\s;,()|]+)"_s);
    QStringList patterns;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QString pattern = it.next().captured();
        if (!patterns.contains(pattern))
            patterns << pattern;
    }
    return patterns;
}

bool isPattern(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// The description of a filter text: the text without a closing "(...)" group, which holds
// the patterns that the rebuilt filter gives again in Qt's own form.
QString describe(const QString& filter)
{
    static const QRegularExpression trailingGroup(uR"(\([^()]*\)\s*$)"_s);
    QString description = filter;
    const auto match = trailingGroup.match(description);
    // A closing group without a pattern belongs to the description: "Texty (*.txt)" becomes
    // "Texty", but "Texty (nové)" stays whole.
    if (match.hasMatch() && !patternsIn(match.captured()).isEmpty())
        description.truncate(match.capturedStart());
    return description.trimmed();
}

QString withDefaultSuffix(const QString& path, const QString& suffix)
{
    if (suffix.isEmpty())
        return path;
    const QFileInfo info(path);
    // A dot anywhere in the name counts as a suffix: with "qvd", "slova" becomes "slova.qvd" but
    // "slova.1" is left alone.
    if (info.isDir() || info.fileName().isEmpty() || info.fileName().contains(u'.'))
        return path;
    return path + u'.' + suffix;
}

} // namespace

QString FileDialog::qtNameFilter() const
{
    QStringList patterns = patternsIn(m_filter);
    if (patterns.isEmpty())
        patterns = patternsIn(m_fileName);
    const QString description = describe(m_filter);
    // With no pattern in either text, "Texty" becomes "Texty (*)", which matches any file. If the
    // description is empty as well, the result is empty and the Qt runner sets no filter.
    if (patterns.isEmpty())
        return description.isEmpty() ? QString() : description + u" (*)"_s;
    const QString joined = patterns.join(u' ');
    return description.isEmpty() ? joined : description + u" ("_s + joined + u')';
}

FileBoxRequest FileDialog::request(FileBoxRequest::Kind kind) const
{
    FileBoxRequest request;
    request.kind = kind;
    request.title = m_dialogTitle;
    request.startFolder = m_initDir;
    const QFileInfo info(m_fileName);
    // An existing folder in FileName wins over InitDir. The slash is required because QFileInfo
    // gives "." as the path of a bare name, which would replace InitDir with the working folder.
    if (m_fileName.contains(u'/') && QFileInfo(info.path()).isDir())
        request.startFolder = info.path();
    // A pattern such as "*.qvd" serves as a filter in qtNameFilter, not as a name to show in the
    // box.
    if (!m_fileName.isEmpty() && !isPattern(m_fileName))
        request.startName = info.fileName();
    request.nameFilter = qtNameFilter();
    request.defaultSuffix = m_defaultExt.startsWith(u'.') ? m_defaultExt.mid(1) : m_defaultExt;
    return request;
}

bool FileDialog::ShowOpen()
{
    return show(FileBoxRequest::Kind::Open);
}

bool FileDialog::ShowSave()
{
    return show(FileBoxRequest::Kind::Save);
}

bool FileDialog::show(FileBoxRequest::Kind kind)
{
    const FileBoxRequest asked = request(kind);
    const std::optional<QString> chosen = m_runner->run(asked);
    // An empty path counts as a cancel. FileName and FileTitle are untouched on this way out,
    // whether it throws or returns false.
    if (!chosen || chosen->isEmpty()) {
        if (m_cancelError)
            throw DialogCancelled();
        return false;
    }
    // The suffix is added here too, so a path from a runner that ignores defaultSuffix still gets
    // it. FileTitle is taken afterwards and so includes it.
    m_fileName = withDefaultSuffix(*chosen, asked.defaultSuffix);
    m_fileTitle = QFileInfo(m_fileName).fileName();
    return true;
}

std::optional<QString> QtFileBoxRunner::run(const FileBoxRequest& request)
{
    QFileDialog dialog(m_parent, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The programs ask before overwriting themselves, in their own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.kind == FileBoxRequest::Kind::Save ? QFileDialog::AcceptSave
                                                                    : QFileDialog::AcceptOpen);
    // Neither box insists that the file exists; the callers check.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.nameFilter.isEmpty())
        dialog.setNameFilter(request.nameFilter);
    if (!request.startFolder.isEmpty() && QFileInfo(request.startFolder).isDir())
        dialog.setDirectory(request.startFolder);
    // startName carries no folder, so the box's folder is set before the name is selected.
    if (!request.startName.isEmpty())
        dialog.selectFile(request.startName);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}

} // namespace wordlist
