/*
 * Places a document's blocks on pages in a fixed chain of steps, each reading what the earlier
 * ones stored. Blocks are measured first; then come lines, the reach of merged blocks, line
 * heights, rows and the heading, and finally pages. The steps share vectors indexed by block or by
 * line, so their order cannot change. Header and footer texts are placed last because they may
 * show the page count, though their room is reserved as each page is opened. The result points
 * into the caller's blocks, which must outlive it.
 */
#include "pagelayout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace crib
{

namespace
{

// Lengths closer than this are equal: scaled widths are single-precision sums.
constexpr double tolerance = 0.5;

// A page count that no document reaches, to size headers and footers before the count is
// known.
constexpr int widestPageNumber = 99999;

// x counts from the left margin, not from the paper's edge; placeLines adds the margin. The height
// includes the border margin above and below the text.
struct BlockGeometry {
    double x = 0;
    double width = 0;
    QStringList lines;
    double lineHeight = 0;
    double height = 0;
};

// Both block indexes are inclusive. The height stays 0 until sizeLines runs.
struct Line {
    int first = 0;
    int last = 0;
    double height = 0;
};

struct Row {
    int firstLine = 0;
    int lastLine = 0;
};

QString withPageNumbers(const QString& text, int page, int total)
{
    QString result = text;
    result.replace(u"#PageNumber#"_s, QString::number(page));
    result.replace(u"#PageTotal#"_s, QString::number(total));
    return result;
}

// A positive Width is capped at the room right of the left indent, and the right indent is then
// ignored. With 10772 twips available and both indents 567, a Width of 0 gives 9638, while a Width
// of 12000 gives 10205.
double headFootWidth(const HeadFootContent& content, double available)
{
    const double room = std::max(0.0, available - content.IndentLeft);
    if (content.Width > 0)
        return std::min(content.Width, room);
    return std::max(0.0, room - content.IndentRight);
}

class Layouter
{
public:
    Layouter(const std::deque<FormatBlock>& blocks, const HeadFoot& header, const HeadFoot& footer,
             const PaperGeometry& paper, const TextMeasurer& measurer)
        : m_blocks(blocks), m_header(header), m_footer(footer), m_paper(paper), m_measurer(measurer)
    {
    }

    // Good for one call per object: the steps append to m_lines and m_rows without clearing them,
    // and the result is moved out.
    DocumentLayout run()
    {
        measureBlocks();
        buildLines();
        findSpans();
        sizeLines();
        buildRows();
        findHeading();
        paginate();
        placeHeadersAndFooters();
        return std::move(m_out);
    }

private:
    void measureBlocks()
    {
        const double available = m_paper.availableWidth();
        m_geometry.resize(m_blocks.size());
        for (size_t i = 0; i < m_blocks.size(); ++i) {
            const FormatBlock& block = m_blocks[i];
            BlockGeometry& g = m_geometry[i];
            const double margin = block.borderMarginTwips();
            g.x = block.indentLeftTwips();
            g.width = block.takenWidthTwips(available);
            g.lineHeight = m_measurer.lineHeight(block.font());
            // Text wraps inside the border margins. Margins wider than the block give a wrap width
            // of 0 instead of a negative one.
            g.lines = block.lines(m_measurer, std::max(0.0, g.width - 2 * margin));
            g.height = static_cast<double>(g.lines.size()) * g.lineHeight + 2 * margin;
        }
    }

    void buildLines()
    {
        const int count = static_cast<int>(m_blocks.size());
        m_lineOf.resize(m_blocks.size());
        for (int i = 0; i < count;) {
            const int first = i;
            while (i < count - 1 && m_blocks[static_cast<size_t>(i)].VAlignNextItem())
                ++i;
            for (int k = first; k <= i; ++k)
                m_lineOf[static_cast<size_t>(k)] = static_cast<int>(m_lines.size());
            m_lines.push_back({first, i, 0});
            ++i;
        }
    }

    // Blocks that merely touch do not cross: for a span from 0 to 1000, a neighbour starting at
    // 999.8 is still outside, because 999.8 is not below 999.5.
    bool lineCrosses(const Line& line, double left, double right) const
    {
        for (int k = line.first; k <= line.last; ++k) {
            const BlockGeometry& g = m_geometry[static_cast<size_t>(k)];
            if (g.x < right - tolerance && g.x + g.width > left + tolerance)
                return true;
        }
        return false;
    }

    // How many following lines each block reaches down over.
    void findSpans()
    {
        m_reach.assign(m_blocks.size(), 0);
        for (size_t i = 0; i < m_blocks.size(); ++i) {
            const int span = m_blocks[i].BlockSpan();
            if (span <= 1)
                continue;
            const BlockGeometry& g = m_geometry[i];
            // The span counts the block's own line, so it reaches down at most span - 1 lines and
            // not past the last line. A span of 3 gives a reach of 2 if both lines below leave its
            // columns free, and 1 if the second one has a block there.
            for (size_t m = static_cast<size_t>(m_lineOf[i]) + 1;
                 m < m_lines.size() && m_reach[i] < span - 1; ++m) {
                if (lineCrosses(m_lines[m], g.x, g.x + g.width))
                    break;
                ++m_reach[i];
            }
        }
    }

    double linesHeight(int first, int last) const
    {
        double h = 0;
        for (int l = first; l <= last; ++l)
            h += m_lines[static_cast<size_t>(l)].height;
        return h;
    }

    // A line is as tall as its tallest block; a block reaching over several lines makes the
    // last of them taller when it needs more room than they give.
    void sizeLines()
    {
        // Blocks that stay on their own line go first, since the second loop needs these heights
        // to see what a merged block still lacks.
        for (size_t i = 0; i < m_blocks.size(); ++i) {
            if (m_reach[i] == 0) {
                Line& line = m_lines[static_cast<size_t>(m_lineOf[i])];
                line.height = std::max(line.height, m_geometry[i].height);
            }
        }
        for (size_t i = 0; i < m_blocks.size(); ++i) {
            if (m_reach[i] == 0)
                continue;
            const int first = m_lineOf[i];
            const int last = first + m_reach[i];
            // A block of 1000 over lines of 300 and 400 lacks 300, so the lower line grows to 700.
            // Blocks later in the order already see that growth and do not add it again.
            const double missing = m_geometry[i].height - linesHeight(first, last);
            if (missing > 0)
                m_lines[static_cast<size_t>(last)].height += missing;
        }
    }

    // Lines bound by a vertical merge stay together on one page.
    void buildRows()
    {
        m_rowOfLine.resize(m_lines.size());
        const int lineCount = static_cast<int>(m_lines.size());
        for (int first = 0; first < lineCount;) {
            int last = first;
            for (int l = first; l <= last; ++l) {
                const Line& line = m_lines[static_cast<size_t>(l)];
                for (int k = line.first; k <= line.last; ++k)
                    last = std::max(last, l + m_reach[static_cast<size_t>(k)]);
            }
            last = std::min(last, lineCount - 1);
            for (int l = first; l <= last; ++l)
                m_rowOfLine[static_cast<size_t>(l)] = static_cast<int>(m_rows.size());
            m_rows.push_back({first, last});
            first = last + 1;
        }
    }

    void findHeading()
    {
        const auto begin = m_blocks.begin();
        const auto start = std::find_if(
            begin, m_blocks.end(), [](const FormatBlock& b) { return b.PageHeaderRepeatStart(); });
        // The search begins at the start block itself, so one block may be both start and end. If
        // either mark is absent, the search yields the end of the list and m_headingFirst stays
        // -1, meaning no heading.
        const auto end = std::find_if(start, m_blocks.end(),
                                      [](const FormatBlock& b) { return b.PageHeaderRepeatEnd(); });
        if (end == m_blocks.end())
            return;
        const auto stop = std::find_if(end, m_blocks.end(),
                                       [](const FormatBlock& b) { return b.PageHeaderStop(); });
        const auto lineOf = [&](auto it) { return m_lineOf[static_cast<size_t>(it - begin)]; };
        const auto rowOf = [&](int line) {
            return m_rows[static_cast<size_t>(m_rowOfLine[static_cast<size_t>(line)])];
        };
        // The heading is widened to whole rows so that a vertical merge at its edge is not cut.
        // This needs the rows and the final line heights.
        m_headingFirst = rowOf(lineOf(start)).firstLine;
        m_headingLast = rowOf(lineOf(end)).lastLine;
        // Without a stop block the heading repeats through to the last line.
        m_stopLine = stop == m_blocks.end() ? static_cast<int>(m_lines.size()) - 1 : lineOf(stop);
        m_headingHeight = linesHeight(m_headingFirst, m_headingLast);
    }

    bool hasHeading() const { return m_headingFirst >= 0; }

    // newPage reserves this height and placeText uses it again for the rectangle, so both agree
    // whatever number a page finally shows.
    double standInHeight(const HeadFootContent& content) const
    {
        const TextStyle font = content.font();
        const QStringList lines = wrapText(
            m_measurer, font, withPageNumbers(content.Text, widestPageNumber, widestPageNumber),
            headFootWidth(content, m_paper.availableWidth()));
        return static_cast<double>(lines.size()) * m_measurer.lineHeight(font);
    }

    void newPage()
    {
        // The number is taken before the page is added, since page 1 may have another header or
        // footer and therefore another body height. On the default paper, a header 240 high moves
        // the body's top from 567 to 567 + 240 + 170 = 977.
        const int number = static_cast<int>(m_out.pages.size()) + 1;
        double top = m_paper.margins.top();
        double bottom = m_paper.height - m_paper.margins.bottom();
        if (const HeadFootContent* header = m_header.forPage(number))
            top += standInHeight(*header) + headFootGap;
        if (const HeadFootContent* footer = m_footer.forPage(number))
            bottom -= standInHeight(*footer) + headFootGap;
        LaidOutPage& page = m_out.pages.emplace_back();
        page.body = QRectF(m_paper.margins.left(), top, m_paper.availableWidth(),
                           std::max(0.0, bottom - top));
        m_y = top;
        m_pageHasBody = false;
    }

    // Starts at m_y and leaves it below the last line placed. Callers pass whole rows, so a merged
    // block finds all the lines it reaches and gets their joint height.
    void placeLines(int firstLine, int lastLine, bool repeated)
    {
        LaidOutPage& page = m_out.pages.back();
        double top = m_y;
        for (int l = firstLine; l <= lastLine; ++l) {
            const Line& line = m_lines[static_cast<size_t>(l)];
            for (int k = line.first; k <= line.last; ++k) {
                const BlockGeometry& g = m_geometry[static_cast<size_t>(k)];
                const int reach = std::min(m_reach[static_cast<size_t>(k)], lastLine - l);
                page.blocks.push_back(
                    {&m_blocks[static_cast<size_t>(k)],
                     QRectF(m_paper.margins.left() + g.x, top, g.width, linesHeight(l, l + reach)),
                     g.lines, g.lineHeight, repeated});
            }
            top += line.height;
        }
        m_y = top;
    }

    void paginate()
    {
        // Opened before the loop, so a document without blocks still has one page.
        newPage();
        for (size_t r = 0; r < m_rows.size(); ++r) {
            const Row& row = m_rows[r];
            double needed = linesHeight(row.firstLine, row.lastLine);
            // The heading does not stay behind alone at the foot of a page.
            if (hasHeading() && row.lastLine == m_headingLast && r + 1 < m_rows.size()) {
                const Row& next = m_rows[r + 1];
                needed += linesHeight(next.firstLine, next.lastLine);
            }
            // The first row of a page is placed even when it is too tall; moving it on would only
            // leave an empty page behind.
            if (m_pageHasBody && m_y + needed > m_out.pages.back().body.bottom() + tolerance) {
                newPage();
                // Only rows after the heading, up to and including the one that starts on the stop
                // line, bring it along.
                const bool repeats =
                    hasHeading() && row.firstLine > m_headingLast && row.firstLine <= m_stopLine;
                // A heading that would fill the whole body is left out, as no room would remain
                // for the row itself.
                if (repeats && m_headingHeight + tolerance < m_out.pages.back().body.height())
                    placeLines(m_headingFirst, m_headingLast, true);
            }
            placeLines(row.firstLine, row.lastLine, false);
            m_pageHasBody = true;
        }
    }

    PlacedText placeText(const HeadFootContent& content, int page, int total, bool atTop) const
    {
        PlacedText text;
        text.font = content.font();
        text.color = content.FontColor;
        text.alignment = content.Align;
        text.lineHeight = m_measurer.lineHeight(text.font);
        const double width = headFootWidth(content, m_paper.availableWidth());
        text.lines =
            wrapText(m_measurer, text.font, withPageNumbers(content.Text, page, total), width);
        const double height = standInHeight(content);
        // A footer stands on the bottom margin. With a height of 240 on the default paper it
        // starts at 16031, and newPage ended the body 170 higher, at 15861.
        const double top =
            atTop ? m_paper.margins.top() : m_paper.height - m_paper.margins.bottom() - height;
        text.rect = QRectF(m_paper.margins.left() + content.IndentLeft, top, width, height);
        return text;
    }

    void placeHeadersAndFooters()
    {
        const int total = static_cast<int>(m_out.pages.size());
        for (int p = 0; p < total; ++p) {
            LaidOutPage& page = m_out.pages[static_cast<size_t>(p)];
            if (const HeadFootContent* header = m_header.forPage(p + 1))
                page.header = placeText(*header, p + 1, total, true);
            if (const HeadFootContent* footer = m_footer.forPage(p + 1))
                page.footer = placeText(*footer, p + 1, total, false);
        }
    }

    // References only: the object lives within one expression of layOutDocument, so the arguments
    // outlast it.
    const std::deque<FormatBlock>& m_blocks;
    const HeadFoot& m_header;
    const HeadFoot& m_footer;
    const PaperGeometry& m_paper;
    const TextMeasurer& m_measurer;

    std::vector<BlockGeometry> m_geometry;
    std::vector<Line> m_lines;
    // Maps a block index to its line; m_reach is indexed by block too, m_rowOfLine by line.
    std::vector<int> m_lineOf;
    std::vector<int> m_reach;
    std::vector<Row> m_rows;
    std::vector<int> m_rowOfLine;
    int m_headingFirst = -1;
    int m_headingLast = -1;
    int m_stopLine = -1;
    double m_headingHeight = 0;

    DocumentLayout m_out;
    // Where the next line goes, in twips from the top of the paper.
    double m_y = 0;
    bool m_pageHasBody = false;
};

} // namespace

// The pointer leads into this object and is valid only as long as it is.
const HeadFootContent* HeadFoot::forPage(int page) const
{
    if (page == 1 && shown[FirstPage_hf])
        return &content[FirstPage_hf];
    return shown[Standard_hf] ? &content[Standard_hf] : nullptr;
}

DocumentLayout layOutDocument(const std::deque<FormatBlock>& blocks, const HeadFoot& header,
                              const HeadFoot& footer, const PaperGeometry& paper,
                              const TextMeasurer& measurer)
{
    DocumentLayout layout = Layouter(blocks, header, footer, paper, measurer).run();
    // The paper travels with the pages because paintPage takes its clip width from it.
    layout.paper = paper;
    return layout;
}

} // namespace crib
