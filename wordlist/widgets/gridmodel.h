// The table behind every grid of the suite: cell text, cell formats, the current cell and
// selection, sizes in twips, sorting and the Clip text. It needs no widget, so the trainer's
// hidden word table is just a GridModel, and the Grid widget draws one.
//
// Members keep the names the windows use: a getter has the member's name (Rows()), its
// setter is set + name (setRows()). Rows and columns count from 0; the first FixedRows
// rows and FixedCols columns are fixed (headers), real rows of the table that sorting and
// scrolling leave in place.
//
// Colours are QColor. An invalid QColor means "none": CellBackColor() is invalid for a
// cell without its own background, and setCellBackColor(QColor()) takes it away again.
//
// An index or value out of range throws wordlist::ProgrammingError, never a wordlist::Error:
// it is a fault of the calling code, not a failure a handler may report and go on from.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

namespace wordlist
{

// The CellAlignment value for text at the left, centred in height.
inline constexpr int alignLeftCentre = 1;

// A cell's own colours and font; a cell without them shows the grid's defaults. Its alignment
// is kept with the cell itself (CellAlignment): a grid of 100,000 rows aligns every cell.
struct CellFormat {
    QColor foreColor;    // invalid: the grid's text colour
    QColor backColor;    // invalid: none
    QString fontName;    // empty: the grid's font
    double fontSize = 0; // 0: the grid's font size
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
};

class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Sort modes of setSort().
    static constexpr int SortAscending = 5;
    static constexpr int SortDescending = 6;

    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    int Rows() const { return static_cast<int>(m_rows.size()); }
    // Lowering drops rows from the end; raising appends empty rows. Never below FixedRows.
    void setRows(int rows);
    int Cols() const { return m_cols; }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);
    // Removes one data row; the rows below move up.
    void RemoveItem(int row);
    // Replaces every data row at once, keeping the fixed rows. Each list gives one row's
    // cells from column 0; missing cells are empty, extra ones are dropped.
    void setDataRows(const QList<QStringList>& rows);

    QString TextMatrix(int row, int col) const;
    // The same text without a copy, for scans over many cells; valid until the cell changes.
    const QString& textAt(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The cell row * Cols + col.
    QString TextArray(int index) const;
    void setTextArray(int index, const QString& text);

    // The current cell and the selection's other corner. Setting Row or Col collapses the
    // selection onto the current cell. LeaveCell fires before and EnterCell after every
    // change of the current cell.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);
    // Moves the current cell to (row, col) in one step (one LeaveCell, one EnterCell) and
    // collapses the selection; the mouse and the keys go through here.
    void setCurrentCell(int row, int col);
    // The selection as a rectangle, top-left to bottom-right.
    int selectionTop() const { return std::min(m_row, m_rowSel); }
    int selectionBottom() const { return std::max(m_row, m_rowSel); }
    int selectionLeft() const { return std::min(m_col, m_colSel); }
    int selectionRight() const { return std::max(m_col, m_colSel); }
    bool isSelected(int row, int col) const;

    // The current cell's text; with FillStyle 1 an assignment reaches every selected cell,
    // as do the cell format setters below.
    QString Text() const;
    void setText(const QString& text);
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style);

    // Formats of the current cell. Getters give what the cell shows: its own value, or the
    // grid's where it has none (CellBackColor excepted: invalid when the cell has none).
    int CellAlignment() const;
    void setCellAlignment(int alignment);
    QColor CellForeColor() const;
    void setCellForeColor(const QColor& color);
    QColor CellBackColor() const;
    void setCellBackColor(const QColor& color);
    QString CellFontName() const;
    // An empty name gives the cell the grid's font again.
    void setCellFontName(const QString& name);
    double CellFontSize() const;
    void setCellFontSize(double points);
    bool CellFontBold() const;
    void setCellFontBold(bool on);
    bool CellFontItalic() const;
    void setCellFontItalic(bool on);
    bool CellFontUnderline() const;
    void setCellFontUnderline(bool on);

    // Sizes in twips, read back exactly as set. -1 restores the default; 0 hides.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int defaultColWidth() const { return 960; }
    int defaultRowHeight() const;

    // Sorts the data rows by the current column as text, ignoring case, in Czech order:
    // 5 ascending, 6 descending. Whole rows move with their formats; rows with equal keys
    // keep their order. The current cell stays where it is (by index).
    void setSort(int mode);

    // The selection as text: the cells of a row joined by TAB, rows joined by CR.
    QString Clip() const;
    // Fills the selection from its top-left cell: TAB goes to the next column, CR to the
    // next row. Text beyond the selection's right or bottom edge is dropped, cells the text
    // does not reach keep theirs, and one CR at the very end only ends the last row.
    void setClip(const QString& text);

    // The grid's own font, used by every cell without a font of its own.
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name);
    double FontSize() const { return m_fontSize; }
    void setFontSize(double points);

    // Look. GridLines and GridLinesFixed: 0 none, otherwise a line (1 flat).
    QColor GridColor() const { return m_gridColor; }
    void setGridColor(const QColor& color);
    QColor GridColorFixed() const { return m_gridColorFixed; }
    void setGridColorFixed(const QColor& color);
    int GridLines() const { return m_gridLines; }
    void setGridLines(int lines);
    int GridLinesFixed() const { return m_gridLinesFixed; }
    void setGridLinesFixed(int lines);
    // In pixels.
    int GridLineWidth() const { return m_gridLineWidth; }
    void setGridLineWidth(int width);
    QColor BackColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(const QColor& color);
    // The area outside the cells.
    QColor BackColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(const QColor& color);
    // The colours of cells without their own.
    QColor BackColor() const { return m_backColor; }
    QColor ForeColor() const { return m_foreColor; }

    // Kept for the callers that read them; the grid draws no merged cells.
    int SelectionMode() const { return m_selectionMode; }
    void setSelectionMode(int mode) { m_selectionMode = mode; }
    int MergeCells() const { return m_mergeCells; }
    void setMergeCells(int mode) { m_mergeCells = mode; }
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    bool MergeCol(int col) const;
    void setMergeCol(int col, bool merge);

    // For drawing: the cell's own format (nullptr when it has none), and what it shows.
    const CellFormat* cellFormat(int row, int col) const;
    QFont cellFont(int row, int col) const;
    Qt::Alignment cellQtAlignment(int row, int col) const;
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }

    // QAbstractItemModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void LeaveCell();
    void EnterCell();
    void selectionChanged();
    // Colours, lines and fonts of the whole grid changed: redraw.
    void lookChanged();
    // Widths, heights or the fixed rows and columns changed: lay out again.
    void sizesChanged();

private:
    struct Cell {
        QString text;
        std::unique_ptr<CellFormat> format;
        // 0-2 left, 3-5 centre, 6-8 right (top, middle, bottom); 9 general
        qint8 alignment = 9;
    };
    struct GridRow {
        std::vector<Cell> cells;
        int height = -1;
    };

    void checkRow(int row) const;
    void checkCol(int col) const;
    bool hasCurrentCell() const;
    const Cell* cellAt(int row, int col) const;
    // The cells an assignment reaches: the selection with FillStyle 1, else the current cell.
    template <typename Fn> void forTargets(Fn&& fn);
    CellFormat& formatOf(int row, int col);
    // Moves the current cell (events only when it changes) and collapses the selection.
    void moveCurrent(int row, int col);
    void clampCurrentAfterShrink(int rows, int cols);
    void notifyCells(int top, int left, int bottom, int right);

    std::vector<GridRow> m_rows;
    int m_cols = 2;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    int m_fillStyle = 0;
    std::vector<int> m_colWidths;
    std::vector<bool> m_mergeCol;
    std::vector<bool> m_mergeRow;
    QString m_fontName;
    double m_fontSize = 9;
    QColor m_gridColor{192, 192, 192};
    QColor m_gridColorFixed{0, 0, 0};
    int m_gridLines = 1;
    int m_gridLinesFixed = 2;
    int m_gridLineWidth = 1;
    QColor m_backColorFixed{240, 240, 240};
    QColor m_backColorBkg{128, 128, 128};
    QColor m_backColor{255, 255, 255};
    QColor m_foreColor{0, 0, 0};
    int m_selectionMode = 0;
    int m_mergeCells = 0;
};

} // namespace wordlist
