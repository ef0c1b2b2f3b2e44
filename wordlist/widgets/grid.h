// The grid widget of the suite's windows: draws a GridModel (text, fonts, colours,
// alignment, sizes in twips, line colours), keeps the fixed rows at the top and the fixed
// columns at the left while the rest scrolls by whole rows and columns, and turns mouse and
// keys into the current cell, the selection and the events the windows handle.
//
// Every member of the model is reachable here under the same name; the model itself is
// model(). Positions are twips: CellLeft and CellTop from the grid's own corner, so a control
// placed at the grid's position plus them lies on the cell; MouseDown and MouseMove from the
// corner of the cell area inside the frame, where the sums of the column widths and row
// heights hold exactly.
//
// Keys: KeyDown comes first, with the Qt key code; a handler that sets it to 0 keeps the
// grid from acting on it. The arrows, Page Up/Down, Home and End then move the current cell
// within the data cells (with Shift they extend the selection). Then KeyPress comes once per
// typed character, with its Unicode code (13 Enter, 9 Tab, 8 Backspace, 27 Esc). Tab and
// Shift+Tab are keys of the grid, not focus moves: KeyDown sees Tab (with Shift), then
// KeyPress 9.
//
// Mouse: a left press on a data cell makes it current (with Shift it extends the selection),
// a press on a fixed cell moves nothing; then MouseDown fires. MouseRow and MouseCol give the
// cell under the pointer at the last mouse event, -1 where there is none.
#pragma once

#include "controls.h"
#include "gridmodel.h"

#include <QAbstractScrollArea>

namespace wordlist
{

class Grid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    GridModel* model() const { return m_model; }

    // Geometry of the current cell, in twips relative to the grid.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    // The same for any cell, in pixels of the grid's own coordinates.
    QRect cellRect(int row, int col) const;
    // The cell at a point of the grid's own coordinates; -1 where there is none.
    int rowAt(int y) const;
    int colAt(int x) const;

    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }

    // The first data row and column shown after the fixed ones. Setting one by code also
    // drops a scroll to the current cell that waits for a hidden grid to be shown.
    int topRow() const { return m_topRow; }
    void setTopRow(int row);
    int leftCol() const { return m_leftCol; }
    void setLeftCol(int col);
    // The first data row shown once a move of the current cell to row has scrolled it into
    // view, starting from the first row fromTop: how far a visible grid scrolls for a row.
    int topRowShowing(int row, int fromTop) const;

    // Gives the grid the keyboard focus; GotFocus fires even when it already has it.
    void SetFocus();

    // The model's members.
    int Rows() const { return m_model->Rows(); }
    void setRows(int rows) { m_model->setRows(rows); }
    int Cols() const { return m_model->Cols(); }
    void setCols(int cols) { m_model->setCols(cols); }
    int FixedRows() const { return m_model->FixedRows(); }
    void setFixedRows(int rows) { m_model->setFixedRows(rows); }
    int FixedCols() const { return m_model->FixedCols(); }
    void setFixedCols(int cols) { m_model->setFixedCols(cols); }
    void RemoveItem(int row) { m_model->RemoveItem(row); }
    void setDataRows(const QList<QStringList>& rows) { m_model->setDataRows(rows); }
    QString TextMatrix(int row, int col) const { return m_model->TextMatrix(row, col); }
    void setTextMatrix(int row, int col, const QString& text)
    {
        m_model->setTextMatrix(row, col, text);
    }
    QString TextArray(int index) const { return m_model->TextArray(index); }
    void setTextArray(int index, const QString& text) { m_model->setTextArray(index, text); }
    int Row() const { return m_model->Row(); }
    void setRow(int row) { m_model->setRow(row); }
    int Col() const { return m_model->Col(); }
    void setCol(int col) { m_model->setCol(col); }
    void setCurrentCell(int row, int col) { m_model->setCurrentCell(row, col); }
    int RowSel() const { return m_model->RowSel(); }
    void setRowSel(int row) { m_model->setRowSel(row); }
    int ColSel() const { return m_model->ColSel(); }
    void setColSel(int col) { m_model->setColSel(col); }
    QString Text() const { return m_model->Text(); }
    void setText(const QString& text) { m_model->setText(text); }
    int FillStyle() const { return m_model->FillStyle(); }
    void setFillStyle(int style) { m_model->setFillStyle(style); }
    int CellAlignment() const { return m_model->CellAlignment(); }
    void setCellAlignment(int alignment) { m_model->setCellAlignment(alignment); }
    QColor CellForeColor() const { return m_model->CellForeColor(); }
    void setCellForeColor(const QColor& color) { m_model->setCellForeColor(color); }
    QColor CellBackColor() const { return m_model->CellBackColor(); }
    void setCellBackColor(const QColor& color) { m_model->setCellBackColor(color); }
    QString CellFontName() const { return m_model->CellFontName(); }
    void setCellFontName(const QString& name) { m_model->setCellFontName(name); }
    double CellFontSize() const { return m_model->CellFontSize(); }
    void setCellFontSize(double points) { m_model->setCellFontSize(points); }
    bool CellFontBold() const { return m_model->CellFontBold(); }
    void setCellFontBold(bool on) { m_model->setCellFontBold(on); }
    bool CellFontItalic() const { return m_model->CellFontItalic(); }
    void setCellFontItalic(bool on) { m_model->setCellFontItalic(on); }
    bool CellFontUnderline() const { return m_model->CellFontUnderline(); }
    void setCellFontUnderline(bool on) { m_model->setCellFontUnderline(on); }
    int ColWidth(int col) const { return m_model->ColWidth(col); }
    void setColWidth(int col, int twips) { m_model->setColWidth(col, twips); }
    int RowHeight(int row) const { return m_model->RowHeight(row); }
    void setRowHeight(int row, int twips) { m_model->setRowHeight(row, twips); }
    void setSort(int mode) { m_model->setSort(mode); }
    QString Clip() const { return m_model->Clip(); }
    void setClip(const QString& text) { m_model->setClip(text); }
    QString FontName() const { return m_model->FontName(); }
    void setFontName(const QString& name) { m_model->setFontName(name); }
    double FontSize() const { return m_model->FontSize(); }
    void setFontSize(double points) { m_model->setFontSize(points); }
    QColor GridColor() const { return m_model->GridColor(); }
    void setGridColor(const QColor& color) { m_model->setGridColor(color); }
    QColor GridColorFixed() const { return m_model->GridColorFixed(); }
    void setGridColorFixed(const QColor& color) { m_model->setGridColorFixed(color); }
    int GridLines() const { return m_model->GridLines(); }
    void setGridLines(int lines) { m_model->setGridLines(lines); }
    int GridLinesFixed() const { return m_model->GridLinesFixed(); }
    void setGridLinesFixed(int lines) { m_model->setGridLinesFixed(lines); }
    int GridLineWidth() const { return m_model->GridLineWidth(); }
    void setGridLineWidth(int width) { m_model->setGridLineWidth(width); }
    QColor BackColorFixed() const { return m_model->BackColorFixed(); }
    void setBackColorFixed(const QColor& color) { m_model->setBackColorFixed(color); }
    QColor BackColorBkg() const { return m_model->BackColorBkg(); }
    void setBackColorBkg(const QColor& color) { m_model->setBackColorBkg(color); }
    int SelectionMode() const { return m_model->SelectionMode(); }
    void setSelectionMode(int mode) { m_model->setSelectionMode(mode); }
    int MergeCells() const { return m_model->MergeCells(); }
    void setMergeCells(int mode) { m_model->setMergeCells(mode); }
    bool MergeRow(int row) const { return m_model->MergeRow(row); }
    void setMergeRow(int row, bool merge) { m_model->setMergeRow(row, merge); }
    bool MergeCol(int col) const { return m_model->MergeCol(col); }
    void setMergeCol(int col, bool merge) { m_model->setMergeCol(col, merge); }

    QSize sizeHint() const override;

Q_SIGNALS:
    void LeaveCell();
    void EnterCell();
    void GotFocus();
    void KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    void KeyPress(int& keyAscii);
    void DblClick();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);
    void Scroll();

protected:
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int colPixels(int col) const;
    int rowPixels(int row) const;
    int fixedWidth() const;
    int fixedHeight() const;
    // Cell rectangles in viewport coordinates.
    int colX(int col) const;
    int rowY(int row) const;
    int viewportRowAt(int y) const;
    int viewportColAt(int x) const;
    // The last first row and column that scrolling may show, for a cell area of this size.
    int maxTopRow(int viewportHeight) const;
    int maxLeftCol(int viewportWidth) const;
    int maxTopRow() const;
    int maxLeftCol() const;
    void updateScrollBars();
    void relayout();
    void ensureCurrentVisible();
    void onEnterCell();
    void paintCell(QPainter& painter, int row, int col, const QRect& rect);
    void trackMouse(const QPoint& widgetPos);
    void pressAt(QMouseEvent* event);
    void moveByKey(int key, Qt::KeyboardModifiers modifiers);

    GridModel* m_model;
    int m_topRow = 1;
    int m_leftCol = 1;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    bool m_selecting = false;
    bool m_inSetFocus = false;
    bool m_gotFocusFired = false;
    bool m_ensurePending = false;
    bool m_updatingBars = false;
};

} // namespace wordlist
