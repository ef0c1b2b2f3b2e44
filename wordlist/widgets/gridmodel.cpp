/*
 * Stores the table as a vector of rows that own their cells, and reports changes through the Qt
 * model signals and the grid's own. Every row holds m_cols cells, and m_colWidths and m_mergeCol
 * have as many entries, which lets cellAt index without a check once the public methods have
 * checked their arguments. The cursor moves through moveCurrent, or through
 * clampCurrentAfterShrink when rows or columns vanish. Text and format setters for the current
 * cell go through forTargets, which picks the cells and sends one dataChanged. On reading, a
 * cell's own format is tried first and the grid's defaults fill the gaps.
 */
#include "gridmodel.h"

#include "controls.h"
#include "error.h"

#include <QCollator>
#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace wordlist
{

namespace
{

// A model can be built without a QGuiApplication, so the application font is asked only when there
// is one; otherwise the generic family stands in.
QString defaultFontFamily()
{
    if (qGuiApp) {
        const QString family = QGuiApplication::font().family();
        if (!family.isEmpty())
            return family;
    }
    return u"Sans Serif"_s;
}

[[noreturn]] void badValue(const QString& what, int value)
{
    throw ProgrammingError(u"Mřížka: neplatná hodnota %1 (%2)."_s.arg(what).arg(value));
}

// Tries the C locale first and then the system's, so "1.5" counts as a number everywhere and "1,5"
// does too where the system writes a decimal comma. Blank text is not a number.
bool isNumericText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    QLocale::c().toDouble(t, &ok);
    if (!ok)
        QLocale::system().toDouble(t, &ok);
    return ok;
}

} // namespace

// Starts with two rows and two columns, one of each fixed, and the current cell at (1, 1). The 2
// given to m_colWidths and m_mergeCol must match the initial m_cols.
GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent), m_colWidths(2, -1), m_mergeCol(2, false),
      m_fontName(defaultFontFamily())
{
    // pointSizeF is -1 for a font sized in pixels; m_fontSize then keeps its initial 9, so it
    // stays positive.
    if (qGuiApp && QGuiApplication::font().pointSizeF() > 0)
        m_fontSize = QGuiApplication::font().pointSizeF();
    m_rows.resize(2);
    for (auto& row : m_rows)
        row.cells.resize(m_cols);
}

GridModel::~GridModel() = default;

void GridModel::checkRow(int row) const
{
    if (row < 0 || row >= Rows())
        badValue(u"řádku"_s, row);
}

void GridModel::checkCol(int col) const
{
    if (col < 0 || col >= m_cols)
        badValue(u"sloupce"_s, col);
}

// False when the table has no rows or no columns: the cursor fields then rest at 0 but point at no
// cell. Getters and setters of the current cell ask here before they index.
bool GridModel::hasCurrentCell() const
{
    return m_row >= 0 && m_row < Rows() && m_col >= 0 && m_col < m_cols;
}

// Does no range check, so the caller must have made one. The pointer goes stale when rows or
// columns are added, removed or sorted.
const GridModel::Cell* GridModel::cellAt(int row, int col) const
{
    return &m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(col)];
}

// An empty rectangle sends nothing, since its corners would give invalid indexes.
void GridModel::notifyCells(int top, int left, int bottom, int right)
{
    if (top > bottom || left > right)
        return;
    Q_EMIT dataChanged(index(top, left), index(bottom, right));
}

// Growing leaves the cursor alone. Shrinking cuts the rows first and then pulls the cursor and the
// selection back inside with clampCurrentAfterShrink.
void GridModel::setRows(int rows)
{
    if (rows < m_fixedRows)
        badValue(u"počtu řádků"_s, rows);
    const int old = Rows();
    if (rows == old)
        return;
    if (rows > old) {
        beginInsertRows({}, old, rows - 1);
        m_rows.resize(static_cast<size_t>(rows));
        for (int r = old; r < rows; ++r)
            m_rows[static_cast<size_t>(r)].cells.resize(static_cast<size_t>(m_cols));
        endInsertRows();
        return;
    }
    // LeaveCell has to fire while the old cell still exists. With 5 rows, the cursor on row 4 and
    // rows = 3, it fires for row 4, the cursor lands on row 2 and EnterCell follows. With rows = 0
    // there is no cell to enter, so neither fires.
    const bool leaving = m_row >= rows && rows > 0 && hasCurrentCell();
    if (leaving)
        Q_EMIT LeaveCell();
    beginRemoveRows({}, rows, old - 1);
    m_rows.resize(static_cast<size_t>(rows));
    // m_mergeRow grows only on demand and may be shorter than the table, so it is cut only when
    // longer. Without the cut, a row appended later would inherit an old flag.
    if (m_mergeRow.size() > static_cast<size_t>(rows))
        m_mergeRow.resize(static_cast<size_t>(rows));
    endRemoveRows();
    clampCurrentAfterShrink(rows, m_cols);
    if (leaving)
        Q_EMIT EnterCell();
}

// Changes m_cols, the cells of every row, m_colWidths and m_mergeCol together between the begin
// and end calls; a list left out would break the unchecked indexing elsewhere. New columns get
// width -1, the default, and no merge flag.
void GridModel::setCols(int cols)
{
    if (cols < m_fixedCols)
        badValue(u"počtu sloupců"_s, cols);
    const int old = m_cols;
    if (cols == old)
        return;
    if (cols > old) {
        beginInsertColumns({}, old, cols - 1);
        m_cols = cols;
        for (auto& row : m_rows)
            row.cells.resize(static_cast<size_t>(cols));
        m_colWidths.resize(static_cast<size_t>(cols), -1);
        m_mergeCol.resize(static_cast<size_t>(cols), false);
        endInsertColumns();
    } else {
        const bool leaving = m_col >= cols && cols > 0 && hasCurrentCell();
        if (leaving)
            Q_EMIT LeaveCell();
        beginRemoveColumns({}, cols, old - 1);
        m_cols = cols;
        for (auto& row : m_rows)
            row.cells.resize(static_cast<size_t>(cols));
        m_colWidths.resize(static_cast<size_t>(cols));
        m_mergeCol.resize(static_cast<size_t>(cols));
        endRemoveColumns();
        clampCurrentAfterShrink(Rows(), cols);
        if (leaving)
            Q_EMIT EnterCell();
    }
    Q_EMIT sizesChanged();
}

// Call this after the rows or columns are gone. It sends selectionChanged only; LeaveCell and
// EnterCell are left to the caller, which knows whether the current cell was lost. The floor of 0
// keeps the fields from going negative on an empty table. With 3 rows left, a cursor on row 4 and
// m_rowSel 1 become 2 and 1.
void GridModel::clampCurrentAfterShrink(int rows, int cols)
{
    const int lastRow = std::max(rows - 1, 0);
    const int lastCol = std::max(cols - 1, 0);
    const bool selectionMoved =
        m_row > lastRow || m_col > lastCol || m_rowSel > lastRow || m_colSel > lastCol;
    m_row = std::min(m_row, lastRow);
    m_col = std::min(m_col, lastCol);
    m_rowSel = std::min(m_rowSel, lastRow);
    m_colSel = std::min(m_colSel, lastCol);
    if (selectionMoved)
        Q_EMIT selectionChanged();
}

// The cursor is not moved, so it may end up inside a fixed row. The count may equal Rows(), which
// leaves no data rows.
void GridModel::setFixedRows(int rows)
{
    if (rows < 0 || rows > Rows())
        badValue(u"počtu pevných řádků"_s, rows);
    if (rows == m_fixedRows)
        return;
    m_fixedRows = rows;
    Q_EMIT sizesChanged();
}

void GridModel::setFixedCols(int cols)
{
    if (cols < 0 || cols > m_cols)
        badValue(u"počtu pevných sloupců"_s, cols);
    if (cols == m_fixedCols)
        return;
    m_fixedCols = cols;
    Q_EMIT sizesChanged();
}

// When a row above the cursor goes, m_row keeps its number and so shows the next row's content:
// with the cursor on row 2, removing row 1 puts the old row 3 under it, without LeaveCell or
// EnterCell.
void GridModel::RemoveItem(int row)
{
    if (row < m_fixedRows || row >= Rows())
        badValue(u"řádku"_s, row);
    // Only when the current row falls off the end does the current cell change.
    const bool leaving = m_row == Rows() - 1 && Rows() > 1 && hasCurrentCell();
    if (leaving)
        Q_EMIT LeaveCell();
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    // Erasing the flag keeps the later flags with their rows. A row past the end of m_mergeRow has
    // no flag to erase.
    if (static_cast<size_t>(row) < m_mergeRow.size())
        m_mergeRow.erase(m_mergeRow.begin() + row);
    endRemoveRows();
    clampCurrentAfterShrink(Rows(), m_cols);
    if (leaving)
        Q_EMIT EnterCell();
}

// Data rows are built afresh, so their old formats, alignments, heights and merge flags are lost,
// while the fixed rows keep theirs. The model reset invalidates persistent indexes. One fixed row
// and three lists give total = 4, and a cursor on row 6 then lands on row 3.
void GridModel::setDataRows(const QList<QStringList>& rows)
{
    const int total = m_fixedRows + static_cast<int>(rows.size());
    const bool leaving = m_row >= total && total > 0 && hasCurrentCell();
    if (leaving)
        Q_EMIT LeaveCell();
    beginResetModel();
    m_rows.resize(static_cast<size_t>(m_fixedRows));
    m_rows.reserve(static_cast<size_t>(total));
    for (const QStringList& texts : rows) {
        GridRow row;
        row.cells.resize(static_cast<size_t>(m_cols));
        const int n = std::min(static_cast<int>(texts.size()), m_cols);
        for (int c = 0; c < n; ++c)
            row.cells[static_cast<size_t>(c)].text = texts[c];
        m_rows.push_back(std::move(row));
    }
    if (m_mergeRow.size() > static_cast<size_t>(m_fixedRows))
        m_mergeRow.resize(static_cast<size_t>(m_fixedRows));
    endResetModel();
    clampCurrentAfterShrink(total, m_cols);
    if (leaving)
        Q_EMIT EnterCell();
}

QString GridModel::TextMatrix(int row, int col) const
{
    return textAt(row, col);
}

const QString& GridModel::textAt(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    return cellAt(row, col)->text;
}

void GridModel::setTextMatrix(int row, int col, const QString& text)
{
    checkRow(row);
    checkCol(col);
    m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(col)].text = text;
    notifyCells(row, col, row, col);
}

// Cells are numbered row by row: with 3 columns, index 7 is row 2, column 1.
QString GridModel::TextArray(int index) const
{
    if (m_cols == 0 || index < 0 || index >= Rows() * m_cols)
        badValue(u"indexu buňky"_s, index);
    return TextMatrix(index / m_cols, index % m_cols);
}

void GridModel::setTextArray(int index, const QString& text)
{
    if (m_cols == 0 || index < 0 || index >= Rows() * m_cols)
        badValue(u"indexu buňky"_s, index);
    setTextMatrix(index / m_cols, index % m_cols, text);
}

// The common path of setRow, setCol and setCurrentCell, which check the range first. If the cell
// stays the same, the selection still collapses, but then without LeaveCell or EnterCell.
void GridModel::moveCurrent(int row, int col)
{
    if (row != m_row || col != m_col) {
        Q_EMIT LeaveCell();
        // A LeaveCell handler may have removed rows or columns.
        row = std::clamp(row, 0, std::max(Rows() - 1, 0));
        col = std::clamp(col, 0, std::max(m_cols - 1, 0));
        // Cursor and selection are set only after LeaveCell, so its handlers still read the old
        // cell, and all four fields are set before the next signal, so no handler sees a half-made
        // move. A cursor move made by a LeaveCell handler is overridden here.
        m_row = row;
        m_col = col;
        m_rowSel = row;
        m_colSel = col;
        Q_EMIT selectionChanged();
        Q_EMIT EnterCell();
        return;
    }
    if (m_rowSel != row || m_colSel != col) {
        m_rowSel = row;
        m_colSel = col;
        Q_EMIT selectionChanged();
    }
}

void GridModel::setRow(int row)
{
    checkRow(row);
    moveCurrent(row, m_col);
}

void GridModel::setCol(int col)
{
    checkCol(col);
    moveCurrent(m_row, col);
}

void GridModel::setCurrentCell(int row, int col)
{
    checkRow(row);
    checkCol(col);
    moveCurrent(row, col);
}

// Moves only the selection's far corner. The current cell stays, so no LeaveCell or EnterCell
// fires.
void GridModel::setRowSel(int row)
{
    checkRow(row);
    if (row == m_rowSel)
        return;
    m_rowSel = row;
    Q_EMIT selectionChanged();
}

void GridModel::setColSel(int col)
{
    checkCol(col);
    if (col == m_colSel)
        return;
    m_colSel = col;
    Q_EMIT selectionChanged();
}

bool GridModel::isSelected(int row, int col) const
{
    return row >= selectionTop() && row <= selectionBottom() && col >= selectionLeft() &&
           col <= selectionRight();
}

// Calls fn for each target cell and then sends a single dataChanged for the rectangle. Without a
// current cell it does nothing, so the setters built on it have no effect on an empty table.
template <typename Fn> void GridModel::forTargets(Fn&& fn)
{
    if (!hasCurrentCell())
        return;
    int top = m_row, bottom = m_row, left = m_col, right = m_col;
    // With the cursor at (3, 1) and the other corner at (5, 2), fn reaches six cells. The std::min
    // calls keep a far corner beyond the table from being indexed.
    if (m_fillStyle == 1) {
        top = selectionTop();
        bottom = std::min(selectionBottom(), Rows() - 1);
        left = selectionLeft();
        right = std::min(selectionRight(), m_cols - 1);
    }
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            fn(r, c);
    notifyCells(top, left, bottom, right);
}

// Creates the format on first use, so cells that were never given one cost only a null pointer.
// The fresh CellFormat means "use the grid's" in each field, so setting one property leaves the
// others as they showed.
CellFormat& GridModel::formatOf(int row, int col)
{
    auto& format = m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(col)].format;
    if (!format)
        format = std::make_unique<CellFormat>();
    return *format;
}

QString GridModel::Text() const
{
    return hasCurrentCell() ? cellAt(m_row, m_col)->text : QString();
}

void GridModel::setText(const QString& text)
{
    forTargets([&](int r, int c) {
        m_rows[static_cast<size_t>(r)].cells[static_cast<size_t>(c)].text = text;
    });
}

void GridModel::setFillStyle(int style)
{
    if (style != 0 && style != 1)
        badValue(u"FillStyle"_s, style);
    m_fillStyle = style;
}

const CellFormat* GridModel::cellFormat(int row, int col) const
{
    return cellAt(row, col)->format.get();
}

// Without a current cell this answers 9, the value a new cell has.
int GridModel::CellAlignment() const
{
    return hasCurrentCell() ? cellAt(m_row, m_col)->alignment : 9;
}

// The range is checked before forTargets runs, so a bad value throws even when there is no current
// cell, and the cast to qint8 cannot lose anything.
void GridModel::setCellAlignment(int alignment)
{
    if (alignment < 0 || alignment > 9)
        badValue(u"CellAlignment"_s, alignment);
    forTargets([&](int r, int c) {
        m_rows[static_cast<size_t>(r)].cells[static_cast<size_t>(c)].alignment =
            static_cast<qint8>(alignment);
    });
}

QColor GridModel::CellForeColor() const
{
    const CellFormat* f = hasCurrentCell() ? cellFormat(m_row, m_col) : nullptr;
    return f && f->foreColor.isValid() ? f->foreColor : m_foreColor;
}

void GridModel::setCellForeColor(const QColor& color)
{
    forTargets([&](int r, int c) { formatOf(r, c).foreColor = color; });
}

QColor GridModel::CellBackColor() const
{
    const CellFormat* f = hasCurrentCell() ? cellFormat(m_row, m_col) : nullptr;
    return f ? f->backColor : QColor();
}

void GridModel::setCellBackColor(const QColor& color)
{
    forTargets([&](int r, int c) { formatOf(r, c).backColor = color; });
}

QString GridModel::CellFontName() const
{
    const CellFormat* f = hasCurrentCell() ? cellFormat(m_row, m_col) : nullptr;
    return f && !f->fontName.isEmpty() ? f->fontName : m_fontName;
}

void GridModel::setCellFontName(const QString& name)
{
    forTargets([&](int r, int c) { formatOf(r, c).fontName = name; });
}

double GridModel::CellFontSize() const
{
    const CellFormat* f = hasCurrentCell() ? cellFormat(m_row, m_col) : nullptr;
    return f && f->fontSize > 0 ? f->fontSize : m_fontSize;
}

// 0 is allowed here and gives the cell the grid's size again; setFontSize refuses it, because
// there is nothing further to fall back on.
void GridModel::setCellFontSize(double points)
{
    if (!(points >= 0) || points > 2000)
        badValue(u"CellFontSize"_s, static_cast<int>(points));
    forTargets([&](int r, int c) { formatOf(r, c).fontSize = points; });
}

// Bold, italic and underline have no "unset" state and no grid-wide default: a cell without a
// format simply has them off.
bool GridModel::CellFontBold() const
{
    const CellFormat* f = hasCurrentCell() ? cellFormat(m_row, m_col) : nullptr;
    return f && f->fontBold;
}

void GridModel::setCellFontBold(bool on)
{
    forTargets([&](int r, int c) { formatOf(r, c).fontBold = on; });
}

bool GridModel::CellFontItalic() const
{
    const CellFormat* f = hasCurrentCell() ? cellFormat(m_row, m_col) : nullptr;
    return f && f->fontItalic;
}

void GridModel::setCellFontItalic(bool on)
{
    forTargets([&](int r, int c) { formatOf(r, c).fontItalic = on; });
}

bool GridModel::CellFontUnderline() const
{
    const CellFormat* f = hasCurrentCell() ? cellFormat(m_row, m_col) : nullptr;
    return f && f->fontUnderline;
}

void GridModel::setCellFontUnderline(bool on)
{
    forTargets([&](int r, int c) { formatOf(r, c).fontUnderline = on; });
}

int GridModel::ColWidth(int col) const
{
    checkCol(col);
    const int w = m_colWidths[static_cast<size_t>(col)];
    return w < 0 ? defaultColWidth() : w;
}

// -1 is stored as it is and turned into defaultColWidth() only when read.
void GridModel::setColWidth(int col, int twips)
{
    checkCol(col);
    if (twips < -1)
        badValue(u"ColWidth"_s, twips);
    m_colWidths[static_cast<size_t>(col)] = twips;
    Q_EMIT sizesChanged();
}

// A point is 20 twips and a line takes 1.4 times the font size, rounded to whole pixels. At 15
// twips per pixel, 9 points give 252 twips, 16.8 pixels, rounded to 17, so 255. 8 points come to
// 225, and the floor of 240 wins.
int GridModel::defaultRowHeight() const
{
    // Tall enough for the grid's font, never below the classic 16 pixels.
    const int twips =
        static_cast<int>(std::lround(m_fontSize * 20 * 1.4 / twipsPerPixel)) * twipsPerPixel;
    return std::max(240, twips);
}

// The default is worked out on each read, so rows left at -1 follow a later change of the font
// size.
int GridModel::RowHeight(int row) const
{
    checkRow(row);
    const int h = m_rows[static_cast<size_t>(row)].height;
    return h < 0 ? defaultRowHeight() : h;
}

void GridModel::setRowHeight(int row, int twips)
{
    checkRow(row);
    if (twips < -1)
        badValue(u"RowHeight"_s, twips);
    m_rows[static_cast<size_t>(row)].height = twips;
    Q_EMIT sizesChanged();
}

// Works out the new order from sort keys first and moves the rows afterwards. With fewer than two
// data rows or no current cell it returns without a signal. The cursor fields are not touched and
// no LeaveCell or EnterCell fires, although other text may now stand under the cursor.
void GridModel::setSort(int mode)
{
    if (mode != SortAscending && mode != SortDescending)
        badValue(u"Sort"_s, mode);
    const int first = m_fixedRows;
    const int count = Rows() - first;
    if (count < 2 || !hasCurrentCell())
        return;

    // One key per row is made up front, so the many comparisons of the sort need not collate the
    // texts again. Keys are numbered from the first data row, not from row 0.
    QCollator collator{QLocale(QLocale::Czech)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        keys.push_back(collator.sortKey(cellAt(first + i, m_col)->text));

    // order[i] is the old place of the row that ends up at place i, both counted from the first
    // data row. Texts "c", "a", "b" sorted ascending give order {1, 2, 0}.
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    const bool ascending = mode == SortAscending;
    // Descending turns the comparison round instead of reversing the result, since a reversal
    // would also reverse rows with equal keys. Equal keys give false both ways, as
    // std::stable_sort requires.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]);
        return ascending ? c < 0 : c > 0;
    });

    // Must come before any row moves, so that views and proxies can note their positions in the
    // old layout.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Rows are moved because their cells own formats through unique_ptr and cannot be copied. They
    // pass through a second vector, as writing straight into m_rows would overwrite rows not yet
    // taken. newPosition is the inverse of order: {2, 0, 1} in the example above.
    std::vector<GridRow> sorted;
    sorted.reserve(static_cast<size_t>(count));
    std::vector<int> newPosition(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int from = order[static_cast<size_t>(i)];
        newPosition[static_cast<size_t>(from)] = i;
        sorted.push_back(std::move(m_rows[static_cast<size_t>(first + from)]));
    }
    std::move(sorted.begin(), sorted.end(), m_rows.begin() + first);

    // Persistent indexes must follow their rows. With one fixed row, an index on "c" at row 1
    // moves to 1 + newPosition[0] = 3; indexes in fixed rows keep theirs.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& idx : before) {
        int row = idx.row();
        if (row >= first)
            row = first + newPosition[static_cast<size_t>(row - first)];
        after.append(index(row, idx.column()));
    }
    // Has to happen before layoutChanged, whose receivers expect the persistent indexes to be in
    // their new places.
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Separators stand between cells and between rows, with none at the end: a selection of two by two
// gives "a", TAB, "b", CR, "c", TAB, "d".
QString GridModel::Clip() const
{
    if (!hasCurrentCell())
        return {};
    QString clip;
    for (int r = selectionTop(); r <= selectionBottom(); ++r) {
        if (r > selectionTop())
            clip += u'\r';
        for (int c = selectionLeft(); c <= selectionRight(); ++c) {
            if (c > selectionLeft())
                clip += u'\t';
            clip += cellAt(r, c)->text;
        }
    }
    return clip;
}

// Writes into the selection whatever FillStyle says. Fewer lines or fields than the selection has
// leave the remaining cells alone.
void GridModel::setClip(const QString& text)
{
    if (!hasCurrentCell())
        return;
    QStringList lines = text.split(u'\r');
    // "x" followed by CR splits into "x" and an empty line, which is dropped. Empty text splits
    // into one empty line, which the size test keeps, so it clears the top-left cell.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    const int top = selectionTop();
    const int left = selectionLeft();
    const int bottom = selectionBottom();
    const int right = selectionRight();
    const int rowCount = std::min(static_cast<int>(lines.size()), bottom - top + 1);
    for (int i = 0; i < rowCount; ++i) {
        const QStringList fields = lines[i].split(u'\t');
        const int colCount = std::min(static_cast<int>(fields.size()), right - left + 1);
        for (int j = 0; j < colCount; ++j)
            m_rows[static_cast<size_t>(top + i)].cells[static_cast<size_t>(left + j)].text =
                fields[j];
    }
    // One signal covers the whole selection, including cells the text did not reach.
    notifyCells(top, left, bottom, right);
}

// Cells without a font of their own take this name in data(), so dataChanged is sent for the whole
// table besides lookChanged. An empty name makes cellFont use the default family.
void GridModel::setFontName(const QString& name)
{
    m_fontName = name;
    Q_EMIT lookChanged();
    if (Rows() > 0 && m_cols > 0)
        notifyCells(0, 0, Rows() - 1, m_cols - 1);
}

// Default row heights are derived from this size, so sizesChanged is sent as well as dataChanged.
void GridModel::setFontSize(double points)
{
    if (!(points > 0) || points > 2000)
        badValue(u"FontSize"_s, static_cast<int>(points));
    m_fontSize = points;
    Q_EMIT sizesChanged();
    if (Rows() > 0 && m_cols > 0)
        notifyCells(0, 0, Rows() - 1, m_cols - 1);
}

void GridModel::setGridColor(const QColor& color)
{
    m_gridColor = color;
    Q_EMIT lookChanged();
}

void GridModel::setGridColorFixed(const QColor& color)
{
    m_gridColorFixed = color;
    Q_EMIT lookChanged();
}

void GridModel::setGridLines(int lines)
{
    if (lines < 0 || lines > 3)
        badValue(u"GridLines"_s, lines);
    m_gridLines = lines;
    Q_EMIT lookChanged();
}

void GridModel::setGridLinesFixed(int lines)
{
    if (lines < 0 || lines > 3)
        badValue(u"GridLinesFixed"_s, lines);
    m_gridLinesFixed = lines;
    Q_EMIT lookChanged();
}

void GridModel::setGridLineWidth(int width)
{
    if (width < 1 || width > 10)
        badValue(u"GridLineWidth"_s, width);
    m_gridLineWidth = width;
    Q_EMIT lookChanged();
}

void GridModel::setBackColorFixed(const QColor& color)
{
    m_backColorFixed = color;
    Q_EMIT lookChanged();
}

void GridModel::setBackColorBkg(const QColor& color)
{
    m_backColorBkg = color;
    Q_EMIT lookChanged();
}

// Rows past the end of m_mergeRow were never flagged and count as not merged.
bool GridModel::MergeRow(int row) const
{
    checkRow(row);
    return static_cast<size_t>(row) < m_mergeRow.size() && m_mergeRow[static_cast<size_t>(row)];
}

// Grows the list just far enough: flagging row 4 first makes it 5 long, with the new entries
// before it false.
void GridModel::setMergeRow(int row, bool merge)
{
    checkRow(row);
    if (m_mergeRow.size() <= static_cast<size_t>(row))
        m_mergeRow.resize(static_cast<size_t>(row) + 1, false);
    m_mergeRow[static_cast<size_t>(row)] = merge;
}

// Unlike m_mergeRow, this list is kept at m_cols entries, so the column check is enough.
bool GridModel::MergeCol(int col) const
{
    checkCol(col);
    return m_mergeCol[static_cast<size_t>(col)];
}

void GridModel::setMergeCol(int col, bool merge)
{
    checkCol(col);
    m_mergeCol[static_cast<size_t>(col)] = merge;
}

// The family comes from the cell, then the grid, then the application. The size needs only two
// steps, because m_fontSize is kept above 0, as setPointSizeF requires.
QFont GridModel::cellFont(int row, int col) const
{
    const CellFormat* f = cellFormat(row, col);
    QString family = f && !f->fontName.isEmpty() ? f->fontName : m_fontName;
    if (family.isEmpty())
        family = defaultFontFamily();
    QFont font(family);
    font.setPointSizeF(f && f->fontSize > 0 ? f->fontSize : m_fontSize);
    if (f) {
        font.setBold(f->fontBold);
        font.setItalic(f->fontItalic);
        font.setUnderline(f->fontUnderline);
    }
    return font;
}

Qt::Alignment GridModel::cellQtAlignment(int row, int col) const
{
    const int code = cellAt(row, col)->alignment;
    // 9 must be handled before the arithmetic below, which would take it for right and top.
    // Numbers go right and other text left, judged afresh from the text on each call.
    if (code == 9)
        return Qt::AlignVCenter |
               (isNumericText(cellAt(row, col)->text) ? Qt::AlignRight : Qt::AlignLeft);
    // The code divided by 3 gives the horizontal place and its remainder the vertical one: 7 is
    // right and centred in height, 1 (alignLeftCentre) is left and centred in height.
    const Qt::Alignment horizontal = code < 3   ? Qt::AlignLeft
                                     : code < 6 ? Qt::AlignHCenter
                                                : Qt::AlignRight;
    const Qt::Alignment vertical = code % 3 == 0   ? Qt::AlignTop
                                   : code % 3 == 1 ? Qt::AlignVCenter
                                                   : Qt::AlignBottom;
    return horizontal | vertical;
}

// A table has no rows below a cell, so a valid parent gets 0, as the Qt model contract asks.
int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Rows();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

// checkIndex turns away invalid, foreign or outdated indexes before cellAt, which would index
// without a check.
QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const int col = index.column();
    const CellFormat* f = cellFormat(row, col);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellAt(row, col)->text;
    case Qt::TextAlignmentRole:
        return static_cast<int>(cellQtAlignment(row, col));
    case Qt::FontRole:
        return cellFont(row, col);
    case Qt::ForegroundRole:
        return f && f->foreColor.isValid() ? f->foreColor : m_foreColor;
    case Qt::BackgroundRole:
        // A cell's own background wins even in a fixed row or column; only without one does the
        // fixed or the plain grid colour apply.
        if (f && f->backColor.isValid())
            return f->backColor;
        return isFixed(row, col) ? m_backColorFixed : m_backColor;
    default:
        return {};
    }
}

// A bad index or another role gives false instead of an exception. setTextMatrix sends the
// dataChanged, so none is sent here. Fixed cells are accepted too, in line with flags(), which
// marks each valid index editable.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    setTextMatrix(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

} // namespace wordlist
