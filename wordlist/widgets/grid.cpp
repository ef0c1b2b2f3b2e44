/*
 * Draws the cells of a GridModel and turns mouse, key and scroll bar input into changes of that
 * model. The model holds the cells, sizes, current cell and selection; the grid itself keeps the
 * first scrolled row and column, the cell under the pointer and a few flags. Input handlers write
 * to the model, and its signals come back here to repaint, to recompute the scroll ranges or to
 * scroll the current cell into view. Painting, hit testing and cell rectangles add up the same
 * whole-pixel sizes from the same first row and column, so they agree on where a cell lies.
 */
#include "grid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <algorithm>

namespace wordlist
{

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent), m_model(new GridModel(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and the cell under the
    // pointer would go stale between clicks.
    viewport()->setMouseTracking(true);
    // paintEvent fills the whole viewport itself, so Qt need not clear it first.
    viewport()->setAutoFillBackground(false);
    m_topRow = m_model->FixedRows();
    m_leftCol = m_model->FixedCols();

    connect(m_model, &GridModel::LeaveCell, this, &Grid::LeaveCell);
    connect(m_model, &GridModel::EnterCell, this, &Grid::onEnterCell);
    // Changes of look or content only need a repaint. Changes of sizes or counts go through
    // relayout, because they also move the scroll ranges and may leave the first row or column out
    // of range.
    connect(m_model, &GridModel::selectionChanged, viewport(), qOverload<>(&QWidget::update));
    connect(m_model, &GridModel::lookChanged, viewport(), qOverload<>(&QWidget::update));
    connect(m_model, &QAbstractItemModel::dataChanged, viewport(), qOverload<>(&QWidget::update));
    connect(m_model, &GridModel::sizesChanged, this, &Grid::relayout);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &Grid::relayout);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &Grid::relayout);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &Grid::relayout);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, &Grid::relayout);
    connect(m_model, &QAbstractItemModel::modelReset, this, &Grid::relayout);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &Grid::relayout);

    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
    // The bar's value is a row index, not a pixel offset. The flag keeps values that Qt adjusts
    // during a range change from being taken for a scroll by the user.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int row) {
        if (!m_updatingBars)
            setTopRow(row);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int col) {
        if (!m_updatingBars)
            setLeftCol(col);
    });
    updateScrollBars();
}

Grid::~Grid() = default;

// Each column is converted to whole pixels on its own, and positions are sums of these results.
// Converting a sum of twips instead could differ by some pixels from what is painted.
int Grid::colPixels(int col) const
{
    return twipsToPixels(m_model->ColWidth(col));
}

int Grid::rowPixels(int row) const
{
    return twipsToPixels(m_model->RowHeight(row));
}

int Grid::fixedWidth() const
{
    int w = 0;
    for (int c = 0; c < m_model->FixedCols(); ++c)
        w += colPixels(c);
    return w;
}

int Grid::fixedHeight() const
{
    int h = 0;
    for (int r = 0; r < m_model->FixedRows(); ++r)
        h += rowPixels(r);
    return h;
}

// Fixed columns count from the left edge, scrolled ones from the end of the fixed area. A column
// scrolled off gets a position further left: with a fixed width of 40, columns of 50 and first
// column 5, column 3 lies at 40 - 100 = -60.
int Grid::colX(int col) const
{
    int x = 0;
    if (col < m_model->FixedCols()) {
        for (int c = 0; c < col; ++c)
            x += colPixels(c);
        return x;
    }
    x = fixedWidth();
    if (col >= m_leftCol) {
        for (int c = m_leftCol; c < col; ++c)
            x += colPixels(c);
    } else {
        for (int c = col; c < m_leftCol; ++c)
            x -= colPixels(c);
    }
    return x;
}

int Grid::rowY(int row) const
{
    int y = 0;
    if (row < m_model->FixedRows()) {
        for (int r = 0; r < row; ++r)
            y += rowPixels(r);
        return y;
    }
    y = fixedHeight();
    if (row >= m_topRow) {
        for (int r = m_topRow; r < row; ++r)
            y += rowPixels(r);
    } else {
        for (int r = row; r < m_topRow; ++r)
            y -= rowPixels(r);
    }
    return y;
}

// Walks the rows in the order they are painted, the fixed ones and then those from the first
// scrolled row, and returns the first whose bottom edge lies below y. A row of height 0 never
// matches, since it does not move that edge.
int Grid::viewportRowAt(int y) const
{
    if (y < 0)
        return -1;
    int bottom = 0;
    for (int r = 0; r < m_model->FixedRows(); ++r) {
        bottom += rowPixels(r);
        if (y < bottom)
            return r;
    }
    const int height = viewport()->height();
    // The walk ends with the row that crosses the lower edge. With a height of 100 and rows of 30,
    // y = 110 still gives the fourth row, while y = 130 gives -1.
    for (int r = m_topRow; r < m_model->Rows() && bottom < height; ++r) {
        bottom += rowPixels(r);
        if (y < bottom)
            return r;
    }
    return -1;
}

int Grid::viewportColAt(int x) const
{
    if (x < 0)
        return -1;
    int right = 0;
    for (int c = 0; c < m_model->FixedCols(); ++c) {
        right += colPixels(c);
        if (x < right)
            return c;
    }
    // Unlike the rows, the columns are not cut off at the viewport's edge, so a drag past the
    // right side can reach columns that are not on screen.
    for (int c = m_leftCol; c < m_model->Cols(); ++c) {
        right += colPixels(c);
        if (x < right)
            return c;
    }
    return -1;
}

QRect Grid::cellRect(int row, int col) const
{
    // The viewport sits inside the frame, so its offset turns cell area coordinates into the
    // grid's own. rowAt and colAt take the same offset off again.
    const QPoint origin = viewport()->pos();
    return QRect(origin.x() + colX(col), origin.y() + rowY(row), colPixels(col), rowPixels(row));
}

int Grid::rowAt(int y) const
{
    return viewportRowAt(y - viewport()->y());
}

int Grid::colAt(int x) const
{
    return viewportColAt(x - viewport()->x());
}

int Grid::CellLeft() const
{
    // The current cell can lie outside the grid, for instance when there are no rows; the position
    // is then 0.
    if (m_model->Row() >= Rows() || m_model->Col() >= Cols())
        return 0;
    return pixelsToTwips(cellRect(Row(), Col()).x());
}

int Grid::CellTop() const
{
    if (m_model->Row() >= Rows() || m_model->Col() >= Cols())
        return 0;
    return pixelsToTwips(cellRect(Row(), Col()).y());
}

int Grid::CellWidth() const
{
    if (m_model->Col() >= Cols())
        return 0;
    // Goes through pixels on purpose: the result is the width as drawn, which can differ from
    // ColWidth where the twips do not make whole pixels.
    return pixelsToTwips(colPixels(Col()));
}

int Grid::CellHeight() const
{
    if (m_model->Row() >= Rows())
        return 0;
    return pixelsToTwips(rowPixels(Row()));
}

int Grid::maxTopRow() const
{
    return maxTopRow(viewport()->height());
}

int Grid::maxLeftCol() const
{
    return maxLeftCol(viewport()->width());
}

// Adds rows from the last one upwards while they fit under the fixed rows, so that scrolling to
// the end leaves no needless blank space. With 10 rows of 20 pixels, one of them fixed, and a
// height of 100, 80 pixels are left: rows 9 to 6 fill them and the result is 6.
int Grid::maxTopRow(int viewportHeight) const
{
    const int fixedRows = m_model->FixedRows();
    const int rows = m_model->Rows();
    // With no data rows the first row equals the row count, and the loops that start there simply
    // do not run.
    if (rows <= fixedRows)
        return fixedRows;
    const int avail = viewportHeight - fixedHeight();
    int top = rows;
    int used = 0;
    for (int r = rows - 1; r >= fixedRows; --r) {
        used += rowPixels(r);
        if (used > avail)
            break;
        top = r;
    }
    // If even the last row is too tall to fit, top is still the row count; the last row then
    // becomes the limit so that it can be reached.
    return std::max(fixedRows, std::min(top, rows - 1));
}

int Grid::maxLeftCol(int viewportWidth) const
{
    const int fixedCols = m_model->FixedCols();
    const int cols = m_model->Cols();
    if (cols <= fixedCols)
        return fixedCols;
    const int avail = viewportWidth - fixedWidth();
    int left = cols;
    int used = 0;
    for (int c = cols - 1; c >= fixedCols; --c) {
        used += colPixels(c);
        if (used > avail)
            break;
        left = c;
    }
    return std::max(fixedCols, std::min(left, cols - 1));
}

void Grid::updateScrollBars()
{
    // Which bars are needed follows from the whole area inside the frame, not from the cell
    // area the bars shown so far leave: a bar that is no longer needed must not keep the
    // other one on.
    const QSize area = contentsRect().size();
    const int barWidth = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                             ? 0
                             : verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                              ? 0
                              : horizontalScrollBar()->sizeHint().height();
    const int fixedRows = m_model->FixedRows();
    const int fixedCols = m_model->FixedCols();
    bool needVertical =
        verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn || maxTopRow(area.height()) > fixedRows;
    // The vertical bar takes width from the columns, so whether it is shown has to be known first.
    const bool needHorizontal =
        horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
        maxLeftCol(area.width() - (needVertical ? barWidth : 0)) > fixedCols;
    // The horizontal bar takes height in turn and can make the vertical one necessary. The columns
    // need no second look after that: less width can only make their bar more necessary.
    if (needHorizontal && !needVertical)
        needVertical = maxTopRow(area.height() - barHeight) > fixedRows;
    const int cellAreaWidth = area.width() - (needVertical ? barWidth : 0);
    const int cellAreaHeight = area.height() - (needHorizontal ? barHeight : 0);
    const int maxTop = maxTopRow(cellAreaHeight);
    const int maxLeft = needHorizontal ? maxLeftCol(cellAreaWidth) : fixedCols;
    {
        // The ranges' signals must reach the scroll area, which shows and hides the bars by
        // them; the grid itself ignores the values they move meanwhile.
        m_updatingBars = true;
        const auto done = qScopeGuard([this] { m_updatingBars = false; });
        verticalScrollBar()->setRange(m_model->FixedRows(), maxTop);
        horizontalScrollBar()->setRange(m_model->FixedCols(), maxLeft);
        // A page is the number of default-height rows that fit below the fixed ones: 220 pixels
        // and rows of 20 give 11. The inner max avoids a division by zero, the outer one a page of
        // no rows in a very low grid. moveByKey uses this step for Page Up and Page Down.
        const int rowStep =
            std::max(1, (cellAreaHeight - fixedHeight()) /
                            std::max(1, twipsToPixels(m_model->defaultRowHeight())));
        verticalScrollBar()->setPageStep(rowStep);
        horizontalScrollBar()->setPageStep(1);
    }
    // Rows may have gone or the grid may have grown, so the old first row can lie past the new
    // limit. If the limit falls from 6 to 4, a grid showing from row 6 moves back to 4.
    const int top = std::clamp(m_topRow, m_model->FixedRows(), maxTop);
    const int left = std::clamp(m_leftCol, m_model->FixedCols(), maxLeft);
    const bool scrolled = top != m_topRow || left != m_leftCol;
    m_topRow = top;
    m_leftCol = left;
    {
        // The members already hold the new position, so the bars only follow; their signals would
        // lead back into setTopRow and setLeftCol.
        const QSignalBlocker vertical(verticalScrollBar());
        const QSignalBlocker horizontal(horizontalScrollBar());
        verticalScrollBar()->setValue(m_topRow);
        horizontalScrollBar()->setValue(m_leftCol);
    }
    // Sent last, when members and bars agree, and only if the position really changed.
    if (scrolled)
        Q_EMIT Scroll();
}

void Grid::relayout()
{
    updateScrollBars();
    viewport()->update();
}

void Grid::setTopRow(int row)
{
    // A top row set by code wins over a catch-up still waiting for the grid to be shown.
    m_ensurePending = false;
    // Values out of range are pulled in rather than refused. If the result is the row already
    // shown, nothing is repainted and Scroll is not sent.
    row = std::clamp(row, m_model->FixedRows(), maxTopRow());
    if (row == m_topRow)
        return;
    m_topRow = row;
    {
        // The call may come from the bar itself or from code. Blocking its signals keeps the bar
        // in step without a second call of this method.
        const QSignalBlocker blocker(verticalScrollBar());
        verticalScrollBar()->setValue(row);
    }
    viewport()->update();
    Q_EMIT Scroll();
}

void Grid::setLeftCol(int col)
{
    m_ensurePending = false;
    col = std::clamp(col, m_model->FixedCols(), maxLeftCol());
    if (col == m_leftCol)
        return;
    m_leftCol = col;
    {
        const QSignalBlocker blocker(horizontalScrollBar());
        horizontalScrollBar()->setValue(col);
    }
    viewport()->update();
    Q_EMIT Scroll();
}

void Grid::scrollContentsBy(int, int)
{
    // The grid scrolls by whole rows and columns and repaints itself.
}

int Grid::topRowShowing(int row, int fromTop) const
{
    // Fixed rows are always in place and rows outside the grid cannot be shown, so neither causes
    // a scroll.
    if (row < m_model->FixedRows() || row >= m_model->Rows())
        return fromTop;
    // A row above the shown part becomes the first one.
    if (row < fromTop)
        return std::clamp(row, m_model->FixedRows(), maxTopRow());
    const int avail = viewport()->height() - fixedHeight();
    int used = 0;
    // Scrolls only if the rows from fromTop to row do not all fit. With 80 pixels free, rows of 20
    // and fromTop 1, row 6 does not fit; going back from it, rows 5, 4 and 3 still do, so the
    // result is 3.
    for (int r = fromTop; r <= row; ++r) {
        used += rowPixels(r);
        if (used > avail) {
            // The row becomes the last one that fits.
            int top = row;
            used = rowPixels(row);
            // A row taller than the free space fails this test at once and becomes the first row
            // itself, which shows its upper part.
            while (top - 1 >= m_model->FixedRows() && used + rowPixels(top - 1) <= avail) {
                --top;
                used += rowPixels(top);
            }
            return std::clamp(top, m_model->FixedRows(), maxTopRow());
        }
    }
    return fromTop;
}

void Grid::ensureCurrentVisible()
{
    if (!isVisible()) {
        // A hidden grid has no real size yet; catch up when it is shown.
        m_ensurePending = true;
        return;
    }
    // Cleared before scrolling, since from here on the grid is visible and the waiting scroll is
    // being carried out.
    m_ensurePending = false;
    const int top = topRowShowing(m_model->Row(), m_topRow);
    if (top != m_topRow)
        setTopRow(top);
    const int col = m_model->Col();
    if (col >= m_model->FixedCols() && col < m_model->Cols()) {
        const int avail = viewport()->width() - fixedWidth();
        if (col < m_leftCol) {
            setLeftCol(col);
        } else {
            // The same rule as in topRowShowing, applied to columns: no move while the column
            // fits, otherwise it becomes the last one that fits.
            int used = 0;
            for (int c = m_leftCol; c <= col; ++c)
                used += colPixels(c);
            if (used > avail) {
                int left = col;
                used = colPixels(col);
                while (left - 1 >= m_model->FixedCols() && used + colPixels(left - 1) <= avail) {
                    --left;
                    used += colPixels(left);
                }
                setLeftCol(left);
            }
        }
    }
}

void Grid::onEnterCell()
{
    // Scrolls before passing the signal on, so that in a visible grid a handler placing a control
    // by CellLeft and CellTop gets the final position.
    ensureCurrentVisible();
    viewport()->update();
    Q_EMIT EnterCell();
}

void Grid::SetFocus()
{
    // Together with m_inSetFocus this makes GotFocus fire once per call: focusInEvent sets it when
    // setFocus delivers the event at once, and the check at the end then sends no second signal.
    m_gotFocusFired = false;
    if (hasFocus()) {
        Q_EMIT GotFocus();
        return;
    }
    m_inSetFocus = true;
    setFocus(Qt::OtherFocusReason);
    m_inSetFocus = false;
    // An inactive window takes the focus without a focus event; the caller still relies
    // on GotFocus.
    if (!m_gotFocusFired)
        Q_EMIT GotFocus();
}

QSize Grid::sizeHint() const
{
    return QSize(480, 240);
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void Grid::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // The scroll limits must fit the real size before the waiting scroll is carried out, because
    // that scroll is clamped to them.
    updateScrollBars();
    if (m_ensurePending)
        ensureCurrentVisible();
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The dotted frame of the current cell depends on the focus, so gaining or losing it needs a
    // repaint.
    viewport()->update();
    if (m_inSetFocus)
        m_gotFocusFired = true;
    Q_EMIT GotFocus();
}

void Grid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void Grid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int width = viewport()->width();
    const int height = viewport()->height();
    painter.fillRect(0, 0, width, height, m_model->BackColorBkg());

    // Collects only the rows and columns that begin inside the viewport, including one cut off at
    // the edge, so the cost depends on what is shown and not on the size of the model.
    std::vector<std::pair<int, int>> rows; // row, top
    int y = 0;
    for (int r = 0; r < m_model->FixedRows() && y < height; ++r) {
        rows.emplace_back(r, y);
        y += rowPixels(r);
    }
    for (int r = m_topRow; r < m_model->Rows() && y < height; ++r) {
        rows.emplace_back(r, y);
        y += rowPixels(r);
    }
    std::vector<std::pair<int, int>> cols; // column, left
    int x = 0;
    for (int c = 0; c < m_model->FixedCols() && x < width; ++c) {
        cols.emplace_back(c, x);
        x += colPixels(c);
    }
    for (int c = m_leftCol; c < m_model->Cols() && x < width; ++c) {
        cols.emplace_back(c, x);
        x += colPixels(c);
    }
    for (const auto& [row, top] : rows) {
        const int h = rowPixels(row);
        // Rows and columns of size 0 count as hidden and are not painted.
        if (h == 0)
            continue;
        for (const auto& [col, left] : cols) {
            const int w = colPixels(col);
            if (w > 0)
                paintCell(painter, row, col, QRect(left, top, w, h));
        }
    }
}

void Grid::paintCell(QPainter& painter, int row, int col, const QRect& rect)
{
    const GridModel& m = *m_model;
    const bool fixed = m.isFixed(row, col);
    const CellFormat* format = m.cellFormat(row, col);
    const bool current = row == m.Row() && col == m.Col();
    const bool manySelected =
        m.selectionTop() != m.selectionBottom() || m.selectionLeft() != m.selectionRight();
    // The current cell keeps its normal colours inside a selection, which tells it apart, and a
    // selection of a single cell is not highlighted at all.
    const bool highlighted = !fixed && !current && manySelected && m.isSelected(row, col);

    // A cell's own colour wins over the grid's, and the highlight set further down wins over both.
    QColor back = format && format->backColor.isValid() ? format->backColor
                  : fixed                               ? m.BackColorFixed()
                                                        : m.BackColor();
    QColor fore = format && format->foreColor.isValid() ? format->foreColor : m.ForeColor();
    if (highlighted) {
        back = palette().color(QPalette::Highlight);
        fore = palette().color(QPalette::HighlightedText);
    }
    painter.fillRect(rect, back);

    const int lines = fixed ? m.GridLinesFixed() : m.GridLines();
    // Capped at the cell's size, so that a thick line cannot spill into the neighbours of a small
    // cell.
    const int lineWidth =
        lines ? std::min(m.GridLineWidth(), std::min(rect.width(), rect.height())) : 0;
    if (lineWidth > 0) {
        const QColor lineColor = fixed ? m.GridColorFixed() : m.GridColor();
        // Each cell draws only its right and lower line, inside its own rectangle, so neighbours
        // do not double them. QRect::right() is the last pixel inside: for a cell 50 wide at 0 it
        // is 49, and a line of width 2 starts at 48.
        painter.fillRect(QRect(rect.right() - lineWidth + 1, rect.top(), lineWidth, rect.height()),
                         lineColor);
        painter.fillRect(QRect(rect.left(), rect.bottom() - lineWidth + 1, rect.width(), lineWidth),
                         lineColor);
    }

    const QString& text = m.TextMatrix(row, col);
    if (!text.isEmpty()) {
        const QRect textRect = rect.adjusted(2, 0, -2 - lineWidth, -lineWidth);
        painter.setFont(m.cellFont(row, col));
        painter.setPen(fore);
        painter.drawText(textRect,
                         static_cast<int>(m.cellQtAlignment(row, col)) | Qt::TextSingleLine, text);
    }

    if (current && hasFocus()) {
        QPen pen(fore, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // drawRect covers one pixel more than the rectangle's width. In a cell 50 wide with a line
        // of 1, the frame runs from pixel 1 to 47, leaving pixel 48 free before the line at 49.
        painter.drawRect(rect.adjusted(1, 1, -2 - lineWidth, -2 - lineWidth));
    }
}

void Grid::trackMouse(const QPoint& viewportPos)
{
    m_mouseRow = viewportRowAt(viewportPos.y());
    m_mouseCol = viewportColAt(viewportPos.x());
}

void Grid::pressAt(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // The cell is recorded before the model changes, as making it current may scroll the grid and
    // put another cell under the pointer.
    trackMouse(pos);
    const int row = m_mouseRow;
    const int col = m_mouseCol;
    const bool dataCell =
        row >= m_model->FixedRows() && col >= m_model->FixedCols() && row >= 0 && col >= 0;
    if (event->button() == Qt::LeftButton && dataCell) {
        if (event->modifiers() & Qt::ShiftModifier) {
            m_model->setRowSel(row);
            m_model->setColSel(col);
        } else {
            m_model->setCurrentCell(row, col);
        }
        // Set only by a press on a data cell, so a drag that begins on a fixed cell selects
        // nothing.
        m_selecting = true;
    }
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    // Runs before MouseDown is sent, so a handler finds MouseRow, MouseCol and the current cell
    // already up to date.
    pressAt(event);
    // Mouse events come in the cell area's coordinates.
    const QPointF pos = event->position();
    Q_EMIT MouseDown(event->button(), event->modifiers(), pixelsToTwips(pos.x()),
                     pixelsToTwips(pos.y()));
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    trackMouse(event->position().toPoint());
    // While the pointer is over a fixed cell or outside the cells, the selection stays as it was
    // at the last data cell.
    if (m_selecting && (event->buttons() & Qt::LeftButton) && m_mouseRow >= m_model->FixedRows() &&
        m_mouseCol >= m_model->FixedCols() && m_mouseRow >= 0 && m_mouseCol >= 0) {
        m_model->setRowSel(m_mouseRow);
        m_model->setColSel(m_mouseCol);
    }
    const QPointF pos = event->position();
    Q_EMIT MouseMove(event->buttons(), event->modifiers(), pixelsToTwips(pos.x()),
                     pixelsToTwips(pos.y()));
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    trackMouse(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_selecting = false;
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press of the double click has already moved the current cell.
    trackMouse(event->position().toPoint());
    // Qt sends this event in place of the second press, so a double click gives one MouseDown, and
    // holding the button after it does not start a selection.
    Q_EMIT DblClick();
}

void Grid::moveByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const int firstRow = m_model->FixedRows();
    const int firstCol = m_model->FixedCols();
    const int lastRow = m_model->Rows() - 1;
    const int lastCol = m_model->Cols() - 1;
    // Without data cells there is nowhere to go, and clamp needs a lower bound that is not above
    // the upper one.
    if (firstRow > lastRow || firstCol > lastCol)
        return;
    const bool extend = modifiers & Qt::ShiftModifier;
    // With Shift the keys move the far end of the selection while the current cell stays as its
    // anchor.
    int row = extend ? m_model->RowSel() : m_model->Row();
    int col = extend ? m_model->ColSel() : m_model->Col();
    const int page = std::max(1, verticalScrollBar()->pageStep());
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Home:
        col = firstCol;
        if (ctrl)
            row = firstRow;
        break;
    case Qt::Key_End:
        col = lastCol;
        if (ctrl)
            row = lastRow;
        break;
    default:
        return;
    }
    // Steps may overshoot freely before this point: with 10 rows, Page Down by 4 from row 7 gives
    // 11 and ends on row 9.
    row = std::clamp(row, firstRow, lastRow);
    col = std::clamp(col, firstCol, lastCol);
    if (extend) {
        m_model->setRowSel(row);
        m_model->setColSel(col);
    } else {
        m_model->setCurrentCell(row, col);
    }
}

bool Grid::focusNextPrevChild(bool)
{
    // Tab and Shift+Tab are keys of the grid: Qt then hands them to keyPressEvent.
    return false;
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    int code = keyDownCode(event->key());
    Q_EMIT KeyDown(code, event->modifiers());
    // Zero means cancelled only if the key had a code to begin with. Input that arrives with key
    // code 0 but carries text still reaches KeyPress.
    if (code == 0 && event->key() != 0)
        return;
    // Acts on the code as the handler left it, so a handler can also turn one key into another,
    // such as Down into Right.
    switch (code) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        moveByKey(code, event->modifiers());
        return;
    // Delete can bring a control character as its text; returning here keeps it from being
    // reported as a typed character.
    case Qt::Key_Delete:
        return;
    case Qt::Key_Tab: {
        // Shift+Tab brings no text on every platform.
        int keyAscii = '\t';
        Q_EMIT KeyPress(keyAscii);
        return;
    }
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        // Keys that type nothing, such as function keys, are passed on to the parent widget after
        // KeyDown has seen them.
        event->ignore();
        return;
    }
    // Converting to UCS-4 first gives one KeyPress for a character outside the basic plane, where
    // the string itself holds two surrogates.
    for (char32_t ch : text.toUcs4()) {
        int keyAscii = static_cast<int>(ch);
        Q_EMIT KeyPress(keyAscii);
    }
}

} // namespace wordlist
