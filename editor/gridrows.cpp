/*
 * Carries word entries into the grid and back. fillGrid and rowsOf use the same column order as
 * the captions, so a change to one must be made in all three.
 */
#include "gridrows.h"

#include "gridmodel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace editor
{

QStringList columnCaptions()
{
    return {u"Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u"Lekce"_s};
}

void setUpColumns(wordlist::GridModel& grid)
{
    grid.setFixedCols(0);
    grid.setCols(4);
    const QStringList captions = columnCaptions();
    for (int c = 0; c < 4; ++c)
        grid.setTextMatrix(0, c, captions[c]);
}

void fillGrid(wordlist::GridModel& grid, const std::vector<wordlist::WordEntry>& rows)
{
    QList<QStringList> cells;
    cells.reserve(qsizetype(rows.size()));
    for (const wordlist::WordEntry& row : rows)
        cells.append({row.foreign, row.czech, row.note, row.lesson});
    grid.setDataRows(cells);
    // With just the header row there is no data cell to select or align.
    if (grid.Rows() < 2)
        return;

    // One assignment over the whole selection aligns every data cell.
    grid.setCurrentCell(1, 0);
    grid.setRowSel(grid.Rows() - 1);
    grid.setColSel(grid.Cols() - 1);
    // The fill style is changed only for the alignment, then put back for later cell assignments.
    const int fillStyle = grid.FillStyle();
    grid.setFillStyle(1);
    grid.setCellAlignment(wordlist::alignLeftCentre);
    grid.setFillStyle(fillStyle);
    grid.setRow(1);
}

std::vector<wordlist::WordEntry> rowsOf(const wordlist::GridModel& grid)
{
    std::vector<wordlist::WordEntry> rows;
    // A grid without rows would give -1, a huge number once cast to size_t.
    rows.reserve(size_t(std::max(grid.Rows() - 1, 0)));
    // Blank rows are kept too, so entry i always comes from grid row i + 1, the number scanRows
    // reports for a problem.
    for (int r = 1; r < grid.Rows(); ++r) {
        wordlist::WordEntry& row = rows.emplace_back();
        row.foreign = grid.TextMatrix(r, 0);
        row.czech = grid.TextMatrix(r, 1);
        row.note = grid.TextMatrix(r, 2);
        row.lesson = grid.TextMatrix(r, 3);
    }
    return rows;
}

} // namespace editor
