// Commands that the editor and the crib-sheet printer run on a grid whose row 0 holds the
// column captions: moving the cursor (gotoCell) and sorting by one column with the sorted
// header marked (sortByColumn).
#pragma once

#include <QList>
#include <QStringList>

namespace wordlist
{

class GridModel;

// Makes col the current column and, when row is below Rows, row the current row; then
// aligns the current cell left. Each change fires LeaveCell and EnterCell.
void gotoCell(GridModel& grid, int row, int col);

// The sort of a grid by one of its captioned columns.
struct SortState {
    explicit SortState(qsizetype columns) : sortAscending(columns, false) {}
    // Per column: its last sort was ascending, so its next sort is descending.
    QList<bool> sortAscending;
    int sortColumn = 0;
};

// Sorts the data rows by column (ascending unless its flag is set, then descending, as
// text ignoring case in Czech order) and inverts that flag; the other flags are cleared.
// The sorted header gets "<" or ">" in front of its text and turns blue, the others show
// their captions in black. The cursor ends on row 1 of the column when there is one.
// captions has one text per sorted column, as many as the state has flags.
void sortByColumn(GridModel& grid, const QStringList& captions, SortState& state, int column);

} // namespace wordlist
