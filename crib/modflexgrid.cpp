/*
 * Converts a grid in four passes that fill and then read one table of cell spans: finding which
 * cells merge with a neighbour, counting how many blocks a vertical merge reaches over, finding
 * the column widths and the scale, and adding the blocks row by row. The order of the passes
 * matters, since the later ones read the merge marks of the first. Cells are found by an index
 * built from a column count kept in a variable shared by the whole namespace, so it must be set
 * before the first pass and two conversions must not overlap.
 */
#include "modflexgrid.h"

#include "gridmodel.h"
#include "printdocument.h"

#include <limits>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace crib::modFlexGrid
{

namespace
{

// The column count of the conversion under way, which cellIndex reads.
int s_columnCount = 0;

// Twips between a block's border and its text.
constexpr double cellMargin = 56;

struct CellSpan {
    // Counted in blocks, not rows, because that is how BlockSpan measures the reach of a merge.
    qint32 rowSpanExtra = 0;
    // On the leftmost cell of a horizontal merge: the further columns it covers.
    qint32 colSpanExtra = 0;
    bool mergedUp = false;
    bool mergedLeft = false;
    bool visible = false;
};

class Conversion
{
public:
    Conversion(wordlist::GridModel& grid, PrintDocument& doc, const QString& keyPrefix,
               bool fitToWidth, bool repeatHeader)
        : m_grid(grid), m_doc(doc), m_keyPrefix(keyPrefix), m_fitToWidth(fitToWidth),
          m_repeatHeader(repeatHeader)
    {
    }

    void run()
    {
        const int scaleMode = m_doc.ScaleMode();
        // Column widths are compared with the available width and later given to the blocks, so
        // the mode has to be twips before AvailableWidth is read. The caller's mode is put back at
        // the end.
        m_doc.setScaleMode(ScaleTwips);
        m_available = static_cast<float>(m_doc.AvailableWidth());
        // An empty grid gives -1 here, and the loops over rows then do nothing.
        m_lastRow = m_grid.Rows() - 1;
        m_lastCol = m_grid.Cols() - 1;
        s_columnCount = m_grid.Cols();
        m_merging = m_grid.MergeCells() != 0;

        findMerges();
        findVerticalSpans();
        findColumnWidths();
        addBlocks();

        // The cell the last pass ends on.
        if (m_lastRow >= 0) {
            if (m_lastCol >= 0)
                m_grid.setCurrentCell(m_lastRow, m_lastCol);
            else
                m_grid.setRow(m_lastRow);
        }
        m_doc.setScaleMode(scaleMode);
    }

private:
    CellSpan& span(int row, int col) { return m_spans[static_cast<size_t>(cellIndex(row, col))]; }
    QString text(int row, int col) const { return m_grid.TextArray(cellIndex(row, col)); }

    void findMerges()
    {
        m_spans.reserve(static_cast<size_t>(m_grid.Rows()) * static_cast<size_t>(m_grid.Cols()));
        for (int i = 0; i <= m_lastRow; ++i) {
            const bool rowMerges = m_merging && m_grid.MergeRow(i);
            int anchor = 0;
            for (int j = 0; j <= m_lastCol; ++j) {
                // Cells are visited in index order, so the new entry lands exactly where span(i,
                // j) looks for it.
                m_spans.emplace_back();
                const bool colMerges = m_merging && m_grid.MergeCol(j);
                CellSpan& cell = m_spans.back();
                cell.visible = m_grid.RowHeight(i) != 0 && m_grid.ColWidth(j) != 0;
                const QString cellText = text(i, j);
                if (j > 0 && rowMerges && cellText == text(i, j - 1)) {
                    // A left neighbour that is not merged itself begins the run. For the texts A,
                    // A, A the anchor stays 0, its colSpanExtra grows to 2, and columns 1 and 2
                    // are marked mergedLeft.
                    if (!span(i, j - 1).mergedLeft)
                        anchor = j - 1;
                    // Empty neighbours are equal too, but they keep a block each.
                    if (!cellText.isEmpty()) {
                        ++span(i, anchor).colSpanExtra;
                        cell.mergedLeft = true;
                    }
                }
                if (i > 0 && colMerges && !cellText.isEmpty() && cellText == text(i - 1, j))
                    cell.mergedUp = true;
            }
        }
    }

    void findVerticalSpans()
    {
        for (int i = 0; i < m_lastRow; ++i) {
            for (int j = 0; j <= m_lastCol; ++j) {
                CellSpan& top = span(i, j);
                // Starts only at the visible top cell of a run; the cells below it are covered by
                // the count made here.
                if (top.mergedUp || !top.visible || !span(i + 1, j).mergedUp)
                    continue;
                int bottom = i + 1;
                while (bottom < m_lastRow && span(bottom + 1, j).mergedUp)
                    ++bottom;
                // Every cell after the top one, row by row, that makes a block of its own.
                qint32 blocks = 0;
                // With three columns and a merge of rows 0 and 1 in column 0, k runs from 1 to 3:
                // cells 1 and 2 count, cell 3 is merged up, so rowSpanExtra is 2 and the block
                // gets a BlockSpan of 3.
                for (int k = cellIndex(i, j) + 1; k <= cellIndex(bottom, j); ++k) {
                    const CellSpan& cell = m_spans[static_cast<size_t>(k)];
                    if (!cell.mergedLeft && !cell.mergedUp)
                        ++blocks;
                }
                top.rowSpanExtra = blocks;
            }
        }
    }

    void findColumnWidths()
    {
        const int cols = m_lastCol + 1;
        m_widths.assign(static_cast<size_t>(cols), 0.0f);
        float total = 0;
        int known = 0;
        for (int i = 0; i <= m_lastRow && known < cols; ++i) {
            for (int j = 0; j <= m_lastCol && known < cols; ++j) {
                float& width = m_widths[static_cast<size_t>(j)];
                // A column is measured once, in the first row where it is not merged to the left.
                // Hidden columns stay at 0 and add nothing to the total.
                if (span(i, j).mergedLeft || width != 0 || m_grid.ColWidth(j) == 0)
                    continue;
                width = static_cast<float>(m_grid.ColWidth(j));
                total += width;
                ++known;
            }
        }
        // With no measurable column there is nothing to scale.
        m_scale = 1;
        // Columns of 3000, 3600 and 3000 twips total 9600; with 9000 available the scale is 0.9375
        // and the first becomes 2812.5. A narrower table is enlarged only when fitToWidth is on.
        if ((m_fitToWidth || total > m_available) && total > 0)
            m_scale = m_available / total;
    }

    void addBlocks()
    {
        bool rowBeforeFixed = false;
        std::vector<float> spanWidths(m_widths.size());
        for (int i = 0; i <= m_lastRow; ++i) {
            std::fill(spanWidths.begin(), spanWidths.end(), 0.0f);
            size_t anchor = 0;
            for (int j = 0; j <= m_lastCol; ++j) {
                if (!span(i, j).mergedLeft)
                    anchor = static_cast<size_t>(j);
                // The anchor collects the width of its whole run, and the cells merged into it
                // keep 0.
                spanWidths[anchor] += m_widths[static_cast<size_t>(j)];
            }
            // No block of this row exists yet, so the most recent one is still the last block of
            // the fixed rows.
            if (i >= m_grid.FixedRows() && m_repeatHeader && rowBeforeFixed) {
                if (FormatBlock* last = m_doc.DocumentItems().RecentFormat())
                    last->setPageHeaderRepeatEnd(true);
            }
            const bool fixedRow = i < m_grid.FixedRows();
            rowBeforeFixed = fixedRow;
            float x = 0;
            for (int j = 0; j <= m_lastCol; ++j) {
                const float w = m_scale * spanWidths[static_cast<size_t>(j)];
                const CellSpan& cell = span(i, j);
                if (!cell.mergedLeft && !cell.mergedUp && cell.visible)
                    x += addBlock(i, j, fixedRow, x, w);
                // The cell above covers this place, so there is no block, but x must move on or
                // the rest of the row would slide left under the wrong columns.
                if (cell.mergedUp)
                    x += w;
            }
            // addBlock leaves every block open for a neighbour; closing the last one makes the
            // next row start on a new line.
            if (FormatBlock* last = m_doc.DocumentItems().RecentFormat())
                last->setVAlignNextItem(false);
        }
        if (m_repeatHeader) {
            if (FormatBlock* last = m_doc.DocumentItems().RecentFormat())
                last->setPageHeaderStop(true);
        }
    }

    int alignmentOf(int row, int col) const
    {
        const Qt::Alignment alignment = m_grid.cellQtAlignment(row, col);
        if (alignment & Qt::AlignRight)
            return eRight;
        if (alignment & Qt::AlignHCenter)
            return eCentre;
        return eLeft;
    }

    // Adds the cell's block at x with width w; gives the width it takes.
    float addBlock(int i, int j, bool fixedRow, float x, float w)
    {
        const QFont font = m_grid.cellFont(i, j);
        const QString cellText = text(i, j);
        FormatBlockArgs args;
        args.Text = cellText;
        args.FontName = font.family();
        // The font shrinks or grows with the columns: 9 points at a scale of 0.9375 become 8.4375.
        args.FontSize = static_cast<float>(font.pointSizeF()) * m_scale;
        args.FontBold = font.bold();
        args.FontItalic = font.italic();
        args.FontUnderline = font.underline();
        args.FontColor = m_grid.data(m_grid.index(i, j), Qt::ForegroundRole).value<QColor>();
        if (!m_keyPrefix.isEmpty())
            args.sKey = m_keyPrefix + QString::number(i) + u'.' + QString::number(j);
        m_doc.AddFormatBlock(args);

        FormatBlock& block = *m_doc.DocumentItems().RecentFormat();
        if (cellText.isEmpty())
            block.setText(u" "_s);
        // Only the first block made from the fixed rows carries the start mark.
        if (m_repeatHeader && !m_headingStarted && fixedRow) {
            block.setPageHeaderRepeatStart(true);
            m_headingStarted = true;
        }
        const CellSpan& cell = span(i, j);
        if (cell.colSpanExtra > 0)
            block.setColumnSpan(cell.colSpanExtra + 1);
        if (cell.rowSpanExtra > 0)
            block.setBlockSpan(cell.rowSpanExtra + 1);
        block.setBorderLine(static_cast<qint16>(m_grid.GridLineWidth()));
        block.setBorderMargin(cellMargin);
        block.setShowBorder(true);
        // Without grid lines the border takes the shading the block has at this point, before the
        // lines below change it.
        block.setBorderColor(m_grid.GridLines() != 0 ? m_grid.GridColor() : block.BorderShading());
        const wordlist::CellFormat* format = m_grid.cellFormat(i, j);
        // A cell's own background wins over the colour of the fixed area, and its border then
        // keeps the colour set above.
        if (format && format->backColor.isValid()) {
            block.setBorderShading(format->backColor);
        } else if (fixedRow || j < m_grid.FixedCols()) {
            block.setBorderShading(m_grid.BackColorFixed());
            block.setBorderColor(m_grid.GridLinesFixed() != 0 ? m_grid.GridColorFixed()
                                                              : m_grid.BackColorFixed());
        }
        block.setAlignment(alignmentOf(i, j));
        block.setIndentLeft(x);
        block.setWidth(w);
        block.setVAlignNextItem(true);
        // Read back rather than returning w, because the block may be cut at the right margin and
        // the next one starts where this one ends.
        return static_cast<float>(block.Width());
    }

    wordlist::GridModel& m_grid;
    PrintDocument& m_doc;
    // Held by reference, so the string must outlive the conversion; flexGridToDocument runs it
    // within one expression.
    const QString& m_keyPrefix;
    const bool m_fitToWidth;
    const bool m_repeatHeader;

    float m_available = 0;
    int m_lastRow = -1;
    int m_lastCol = -1;
    bool m_merging = false;
    std::vector<CellSpan> m_spans;
    std::vector<float> m_widths;
    float m_scale = 1;
    bool m_headingStarted = false;
};

} // namespace

int cellIndex(int row, int col)
{
    // Multiplied in 64 bits so that a result too large for int is caught instead of overflowing.
    // With three columns, row 2 and column 1 give 7.
    const qint64 index = static_cast<qint64>(row) * s_columnCount + col;
    if (index < std::numeric_limits<int>::min() || index > std::numeric_limits<int>::max())
        throw std::overflow_error("cellIndex");
    return static_cast<int>(index);
}

void flexGridToDocument(wordlist::GridModel& grid, PrintDocument& doc, const QString& keyPrefix,
                        bool fitToWidth, bool repeatHeader)
{
    Conversion(grid, doc, keyPrefix, fitToWidth, repeatHeader).run();
}

} // namespace crib::modFlexGrid
