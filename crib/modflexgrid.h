// Turns a grid into a table of a print document: one block per shown cell, side by side
// row by row, merged cells as spanning blocks, the column widths scaled to the page, the
// cells' fonts, colours and alignment, the grid's borders and shading, and the fixed rows
// marked as the heading repeated on every page.
#pragma once

#include <QString>

namespace wordlist
{
class GridModel;
}

namespace crib
{

class PrintDocument;

namespace modFlexGrid
{

// keyPrefix not empty: every block gets the key keyPrefix & row & "." & column.
// fitToWidth: scale the table to the page width also when it is narrower. repeatHeader: mark
// the fixed rows as the repeated heading. The grid's current cell ends on its last cell.
void flexGridToDocument(wordlist::GridModel& grid, PrintDocument& doc, const QString& keyPrefix,
                        bool fitToWidth, bool repeatHeader);

// row * the column count of the last conversion + col.
int cellIndex(int row, int col);

} // namespace modFlexGrid

} // namespace crib
