// Painting laid-out pages: onto the preview's printer and onto a real printer or PDF file.
// Painter coordinates are twips from the paper's top-left corner.
#pragma once

#include "pagelayout.h"

#include <vector>

class QPainter;
class QPrinter;

namespace crib
{

class PrintDocument;

// The printer's paper and margins.
PaperGeometry paperOf(const QPrinter& printer);

// Paints one page; the painter's unit must be the twip.
void paintPage(QPainter& painter, const DocumentLayout& layout, int pageIndex);

// The pages (indexes from 0) in printing order for the printer's range, copies and page
// order; copies only when the printer cannot make them itself.
std::vector<int> pagesToPrint(const QPrinter& printer, int pageCount);

// Lays the document out on the printer's paper and paints the pages on an active painter of
// that printer.
void paintDocument(QPainter& painter, QPrinter& printer, PrintDocument& document,
                   const std::vector<int>& pages);

// Prints the document on the printer as pagesToPrint gives. A printer or PDF file that does
// not open or fails on the way throws wordlist::Error with a Czech description.
void printDocument(PrintDocument& document, QPrinter& printer);

} // namespace crib
