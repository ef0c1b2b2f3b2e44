// The program's file dialog: a stateful object whose FileName is also the program's
// current file between boxes. The boxes themselves come from a runner (Qt, or a fake).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace wordlist
{

struct FileBoxRequest {
    enum class Kind { Open, Save } kind = Kind::Open;
    QString title;
    QString startFolder;   // the folder the box opens in
    QString startName;     // the file name shown in the box, if any
    QString nameFilter;    // "Description (*.a *.b)"
    QString defaultSuffix; // without the dot
};

class FileBoxRunner
{
public:
    virtual ~FileBoxRunner() = default;
    // The chosen full path, or nullopt when cancelled.
    virtual std::optional<QString> run(const FileBoxRequest& request) = 0;
};

class QtFileBoxRunner : public FileBoxRunner
{
public:
    explicit QtFileBoxRunner(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    std::optional<QString> run(const FileBoxRequest& request) override;

private:
    QWidget* m_parent;
};

class FileDialog
{
public:
    explicit FileDialog(FileBoxRunner& runner) : m_runner(&runner) {}
    void setRunner(FileBoxRunner& runner) { m_runner = &runner; }

    QString FileName() const { return m_fileName; }
    void setFileName(const QString& v) { m_fileName = v; }
    // The name of the file the last box returned, without its folder; empty before any box.
    QString FileTitle() const { return m_fileTitle; }
    QString DialogTitle() const { return m_dialogTitle; }
    void setDialogTitle(const QString& v) { m_dialogTitle = v; }
    QString InitDir() const { return m_initDir; }
    void setInitDir(const QString& v) { m_initDir = v; }
    QString Filter() const { return m_filter; }
    void setFilter(const QString& v) { m_filter = v; }
    QString DefaultExt() const { return m_defaultExt; }
    void setDefaultExt(const QString& v) { m_defaultExt = v; }
    bool CancelError() const { return m_cancelError; }
    void setCancelError(bool v) { m_cancelError = v; }

    // True when a file was chosen. A cancel throws DialogCancelled while CancelError is
    // on, else returns false with FileName unchanged.
    bool ShowOpen();
    bool ShowSave();

    // What a box would be asked for now (also used by the Qt runner's tests).
    FileBoxRequest request(FileBoxRequest::Kind kind) const;
    // "Description (*.a *.b)" from the filter text, or from FileName when it has no pattern.
    QString qtNameFilter() const;

private:
    bool show(FileBoxRequest::Kind kind);

    FileBoxRunner* m_runner;
    QString m_fileName;
    QString m_fileTitle;
    QString m_dialogTitle;
    QString m_initDir;
    QString m_filter;
    QString m_defaultExt;
    bool m_cancelError = false;
};

} // namespace wordlist
