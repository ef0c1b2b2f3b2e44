/*
 * Fills a print document in one pass: it is emptied, given its header and footer texts, then the
 * grid is flowed into it, and the resulting page count decides whether the page-number footer
 * shows. The caller gets either that count or a message to display.
 */
#include "cribsheet.h"

#include "modflexgrid.h"
#include "printdocument.h"

using namespace Qt::StringLiterals;

namespace crib
{

namespace
{

HeadFootContent text(int pageType, const QString& text, const QString& fontName, double size,
                     int align)
{
    HeadFootContent content;
    content.PageType = pageType;
    content.Text = text;
    content.FontName = fontName;
    content.FontSize = size;
    content.Align = align;
    return content;
}

} // namespace

CribSheetBuild buildCribSheet(PrintDocument& doc, wordlist::GridModel& grid,
                              const QString& dictionaryName, const QString& lesson,
                              const QString& fontName, bool fitToWidth)
{
    // Comes before the font check, so a refused call leaves an empty document and not the previous
    // sheet.
    doc.Reset();
    if (fontName.isEmpty())
        return {0, u"Není nastaveno písmo!"_s};
    doc.SetHeaderContent(text(FirstPage_hf,
                              u"Quorvil - "_s + dictionaryName + u", Lekce "_s + lesson, fontName,
                              12, eLeft));
    doc.SetHeader(FirstPage_hf, true);
    doc.SetFooterContent(text(Standard_hf, u"#PageNumber# z #PageTotal#"_s, fontName, 10, eCentre));
    // Filled as the sheet has always filled it, and never switched on.
    doc.SetFooterContent(text(FirstPage_hf, u"#PageNumber#"_s, fontName, 10, eCentre));
    modFlexGrid::flexGridToDocument(grid, doc, QString(), fitToWidth, true);
    // The page count is known only once the table is in the document, so the footer is switched on
    // last; a one-page sheet gets none.
    if (doc.Pages() > 1)
        doc.SetFooter(Standard_hf, true);
    return {doc.Pages(), {}};
}

} // namespace crib
