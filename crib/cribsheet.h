// The crib sheet's print document from the window's state: the title on the first page,
// page numbers in the footer of a sheet of more than one page, and the lesson table with
// its header row repeated on every page.
#pragma once

#include <QString>

namespace wordlist
{
class GridModel;
}

namespace crib
{

class PrintDocument;

struct CribSheetBuild {
    int pages = 0;   // the page count, when built
    QString problem; // why the document stayed empty (a Czech message), else empty
};

// dictionaryName and lesson go into the title "Quorvil - <name>, Lekce <lesson>", in
// fontName. An empty fontName leaves the document empty.
CribSheetBuild buildCribSheet(PrintDocument& doc, wordlist::GridModel& grid,
                              const QString& dictionaryName, const QString& lesson,
                              const QString& fontName, bool fitToWidth);

} // namespace crib
