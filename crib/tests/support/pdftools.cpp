/*
 * Runs command-line tools and turns their output into page texts and page counts for tests.
 */
#include "support/pdftools.h"

#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace cribtest
{

ToolRun runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started, so a missing tool
    // is reported like a failed one.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {false, QString::fromUtf8(process.readAllStandardError())};
    return {true, QString::fromUtf8(process.readAllStandardOutput())};
}

QStringList pdfPages(const QString& path)
{
    const ToolRun run = runTool(u"pdftotext"_s, {u"-raw"_s, path, u"-"_s});
    // The error text takes the place of the first page, so a failing comparison shows it.
    if (!run.ok)
        return {u"pdftotext failed: "_s + run.output};
    // A form feed ends each page, so two pages split into three pieces, the last one empty.
    QStringList pages = run.output.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

int pdfPageCount(const QString& path)
{
    const ToolRun run = runTool(u"pdfinfo"_s, {path});
    const QRegularExpressionMatch m =
        QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption)
            .match(run.output);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace cribtest
