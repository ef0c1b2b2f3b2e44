/*
 * Draws laid-out pages with a painter scaled to twips and runs the print job around them.
 * printDocument fits the document to the printer's paper, works out the page sequence and opens
 * the painter; paintDocument then sets the scale and calls paintPage for each entry. Line breaks
 * and positions come from the layout and are not recomputed here. Failures of the printer surface
 * as wordlist::Error.
 */
#include "pagepainter.h"

#include "controls.h"
#include "error.h"
#include "printdocument.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace crib
{

namespace
{

constexpr double twipsPerInch = 1440;
constexpr double twipsPerPoint = 20;

Qt::Alignment horizontal(int alignment)
{
    switch (alignment) {
    case eCentre:
        return Qt::AlignHCenter;
    case eRight:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// A font of `points` drawn in twip coordinates on a device of `dpi`: Qt sizes fonts by the
// device's resolution before the twip scale shrinks them again.
QFont deviceFont(const TextStyle& style, double dpi)
{
    // For 9 points at 600 dpi this gives 21.6 points, or 180 units; the scale of 600/1440 turns
    // them into 75 device pixels, which is 9 points at that resolution.
    return toQFont(style, style.size * twipsPerInch / dpi);
}

void drawLines(QPainter& painter, const QStringList& lines, const QRectF& area, double lineHeight,
               const TextStyle& font, const QColor& color, int alignment)
{
    painter.setFont(deviceFont(font, painter.device()->logicalDpiY()));
    painter.setPen(color);
    // The layout has already wrapped the text, so each string stays on one line and may overhang
    // its rectangle instead of being clipped.
    const int flags = horizontal(alignment) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    double y = area.top();
    for (const QString& line : lines) {
        painter.drawText(QRectF(area.left(), y, area.width(), lineHeight), flags, line);
        y += lineHeight;
    }
}

void paintShading(QPainter& painter, const PlacedBlock& placed)
{
    const QColor shading = placed.block->BorderShading();
    if (shading.isValid())
        painter.fillRect(placed.rect, shading);
}

void paintBlockText(QPainter& painter, const PlacedBlock& placed)
{
    const FormatBlock& block = *placed.block;
    const double margin = block.borderMarginTwips();
    // The inset is the same margin that the layout added around the text when it measured the
    // block.
    drawLines(painter, placed.lines, placed.rect.adjusted(margin, margin, -margin, -margin),
              placed.lineHeight, block.font(), block.FontColor(), block.Alignment());
}

void paintBorder(QPainter& painter, const PlacedBlock& placed)
{
    const FormatBlock& block = *placed.block;
    if (!block.ShowBorder() || block.BorderLine() <= 0 || !block.BorderColor().isValid())
        return;
    // The line width is given in pixels and converted to twips. The pen is centred on the
    // rectangle's edge, so half of it falls outside the block.
    QPen pen(block.BorderColor(), block.BorderLine() * double(wordlist::twipsPerPixel));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(placed.rect);
}

void paintText(QPainter& painter, const PlacedText& text)
{
    drawLines(painter, text.lines, text.rect, text.lineHeight, text.font, text.color,
              text.alignment);
}

QString failure(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (printer.outputFileName().isEmpty())
            return u"Tisk se nepodařil: není zadán soubor, do kterého se má tisknout."_s;
        return u"Tisk se nepodařil: do souboru „%1“ nelze zapisovat."_s.arg(
            QFileInfo(printer.outputFileName()).fileName());
    }
    return u"Tisk se nepodařil: tiskárna „%1“ nepřijala tiskovou úlohu."_s.arg(
        printer.printerName());
}

} // namespace

// Points become twips by a factor of 20: a sheet of 595 by 842 points gives 11900 by 16840.
PaperGeometry paperOf(const QPrinter& printer)
{
    const QPageLayout page = printer.pageLayout();
    const QRectF full = page.fullRect(QPageLayout::Point);
    const QMarginsF margins = page.margins(QPageLayout::Point);
    return {full.width() * twipsPerPoint, full.height() * twipsPerPoint, margins * twipsPerPoint};
}

void paintPage(QPainter& painter, const DocumentLayout& layout, int pageIndex)
{
    // The index counts from 0; one out of range throws std::out_of_range.
    const LaidOutPage& page = layout.pages.at(static_cast<size_t>(pageIndex));
    painter.save();
    // A row taller than the page is cut at the body's foot, clear of the footer; the clip
    // leaves room for the borders on the body's edges.
    const double room = headFootGap / 2;
    // The extra room is 85 twips, half the gap of 170, so the clip ends before the header and
    // footer areas.
    painter.setClipRect(
        QRectF(0, page.body.top() - room, layout.paper.width, page.body.height() + 2 * room));
    // Shading first, so that no cell covers its neighbour's border; a row's borders are
    // drawn over those of the row below.
    for (const PlacedBlock& block : page.blocks)
        paintShading(painter, block);
    for (const PlacedBlock& block : page.blocks)
        paintBlockText(painter, block);
    for (auto it = page.blocks.rbegin(); it != page.blocks.rend(); ++it)
        paintBorder(painter, *it);
    // Header and footer lie outside the clip and would vanish if it stayed on.
    painter.setClipping(false);
    if (page.header)
        paintText(painter, *page.header);
    if (page.footer)
        paintText(painter, *page.footer);
    painter.restore();
}

std::vector<int> pagesToPrint(const QPrinter& printer, int pageCount)
{
    int from = 1;
    int to = pageCount;
    // A first page of 0 means that no range was set, so the whole document is printed.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        // The end is capped at the page count: 2 to 9 of five pages gives the indexes 1 to 4. A
        // start beyond the last page gives an empty list.
        to = std::min(pageCount, printer.toPage() > 0 ? printer.toPage() : pageCount);
    }
    std::vector<int> range;
    for (int p = from; p <= to; ++p)
        range.push_back(p - 1);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(range.begin(), range.end());
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    std::vector<int> pages;
    // Two copies of pages 0 and 1 come out as 0, 1, 0, 1 when collated and as 0, 0, 1, 1
    // otherwise.
    if (printer.collateCopies()) {
        for (int c = 0; c < copies; ++c)
            pages.insert(pages.end(), range.begin(), range.end());
    } else {
        for (int p : range)
            pages.insert(pages.end(), static_cast<size_t>(copies), p);
    }
    return pages;
}

void paintDocument(QPainter& painter, QPrinter& printer, PrintDocument& document,
                   const std::vector<int>& pages)
{
    document.setPaper(paperOf(printer));
    const DocumentLayout& layout = document.layout();
    // The scale multiplies whatever transform the painter already has, so it must be applied once,
    // to a painter still in device units.
    painter.scale(printer.logicalDpiX() / twipsPerInch, printer.logicalDpiY() / twipsPerInch);
    for (size_t i = 0; i < pages.size(); ++i) {
        // An active painter already stands on the first page; asking for a new one there would put
        // a blank sheet in front.
        if (i > 0 && !printer.newPage())
            throw wordlist::Error(failure(printer));
        paintPage(painter, layout, pages[i]);
    }
}

void printDocument(PrintDocument& document, QPrinter& printer)
{
    // The paper must be set before the pages are counted, since its size and margins decide the
    // count.
    document.setPaper(paperOf(printer));
    const std::vector<int> pages = pagesToPrint(printer, document.Pages());
    // With nothing to print, the painter is not started and no job is opened.
    if (pages.empty())
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        throw wordlist::Error(failure(printer));
    paintDocument(painter, printer, document, pages);
    // Some errors show only when the job is closed, so both the result of end and the printer's
    // state are checked.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw wordlist::Error(failure(printer));
}

} // namespace crib
