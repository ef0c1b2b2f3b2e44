/*
 * Works through the grid's current cell, because colouring, alignment and the sort column all
 * follow it, and keeps the header markers in row 0 in step with the flags of SortState.
 */
#include "gridcommands.h"

#include "gridmodel.h"

#include <QColor>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace wordlist
{

namespace
{

// The header text without a sort marker in front.
QString withoutMarker(const QString& header)
{
    // The cuts fall after the first ">" and then after the first "<" left, wherever they stand, so
    // a caption must hold neither sign. "<Slovo" gives "Slovo".
    QString text = header;
    const qsizetype greater = text.indexOf(u'>');
    if (greater >= 0)
        text = text.sliced(greater + 1);
    const qsizetype less = text.indexOf(u'<');
    if (less >= 0)
        text = text.sliced(less + 1);
    return text;
}

} // namespace

void gotoCell(GridModel& grid, int row, int col)
{
    grid.setCol(col);
    // setRow throws for a row past the end, so a grid with nothing but its header keeps its
    // current row here.
    if (row < grid.Rows())
        grid.setRow(row);
    grid.setCellAlignment(alignLeftCentre);
}

void sortByColumn(GridModel& grid, const QStringList& captions, SortState& state, int column)
{
    const qsizetype columns = state.sortAscending.size();
    if (captions.size() != columns)
        throw std::invalid_argument("sortByColumn: one caption per sort flag");
    if (column < 0 || column >= columns)
        throw std::out_of_range("sortByColumn: no such column");

    for (int k = 0; k < columns; ++k) {
        if (k == column)
            continue;
        state.sortAscending[k] = false;
        gotoCell(grid, 0, k);
        grid.setCellForeColor(QColor(0, 0, 0));
        grid.setTextMatrix(0, k, captions[k]);
    }

    // setSort takes the current column, so this move must come first.
    gotoCell(grid, 0, column);
    const QString caption = withoutMarker(grid.TextMatrix(0, column));
    bool& ascending = state.sortAscending[column];
    if (!ascending) {
        grid.setSort(GridModel::SortAscending);
        grid.setTextMatrix(0, column, u'<' + caption);
        ascending = true;
    } else {
        grid.setSort(GridModel::SortDescending);
        grid.setTextMatrix(0, column, u'>' + caption);
        ascending = false;
    }
    state.sortColumn = column;
    // The cursor is still on row 0, so this colours the header; moving to row 1 earlier would
    // colour a data cell.
    grid.setCellForeColor(QColor(0, 0, 255));
    gotoCell(grid, 1, column);
}

} // namespace wordlist
