// Reading printed PDF files back with poppler's tools.
#pragma once

#include <QString>
#include <QStringList>

namespace cribtest
{

struct ToolRun {
    bool ok = false;
    QString output; // standard output, or standard error when the tool failed
};

ToolRun runTool(const QString& program, const QStringList& arguments);

// The text of each page (pdftotext -raw).
QStringList pdfPages(const QString& path);

// The page count pdfinfo gives; -1 when it gives none.
int pdfPageCount(const QString& path);

} // namespace cribtest
