#include "gridsearch.h"

#include "gridmodel.h"

#include <algorithm>
#include <array>

namespace editor
{

namespace
{

constexpr int wordColumns = 3;
constexpr int blockRows = 64;

// The case-folded code point at unit i of the text; i moves past it. ASCII, most of what a
// dictionary holds, folds without a table.
inline char32_t foldedAt(QStringView text, qsizetype& i)
{
    const char16_t unit = text.utf16()[i++];
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char32_t(unit + 0x20) : char32_t(unit);
    char32_t point = unit;
    if (QChar::isHighSurrogate(unit) && i < text.size() && QChar::isLowSurrogate(text.utf16()[i]))
        point = QChar::surrogateToUcs4(unit, text.utf16()[i++]);
    return QChar::toCaseFolded(point);
}

// Visits the texts of `columns` columns from firstCol, row by row from fromRow, until visit
// returns true. Once sorted, rows and their texts lie scattered in memory, and waiting for
// each in turn would cost most of a scan. So the rows go in blocks: while one block is
// compared, the texts of the next one are on their way and the cells of the one after it.
template <typename Visit>
void visitRows(const wordlist::GridModel& grid, int fromRow, int firstCol, int columns,
               Visit&& visit)
{
    using Block = std::array<QStringView, blockRows * wordColumns>;
    const int end = grid.Rows();
    const auto rowsFrom = [&](int top) { return std::clamp(end - top, 0, blockRows); };
    const auto gather = [&](int top, Block& texts) {
        const int rows = rowsFrom(top);
        const int later = rowsFrom(top + blockRows);
        for (int i = 0; i < rows; ++i) {
            for (int c = firstCol; c < firstCol + columns; ++c) {
                if (i < later)
                    __builtin_prefetch(&grid.textAt(top + blockRows + i, c));
                const QString& text = grid.textAt(top + i, c);
                __builtin_prefetch(text.constData());
                __builtin_prefetch(text.constData() + text.size());
                texts[size_t(i * columns + c - firstCol)] = text;
            }
        }
    };
    std::array<Block, 2> blocks;
    int top = std::max(fromRow, grid.FixedRows());
    gather(top, blocks[0]);
    for (size_t current = 0; top < end; top += blockRows, current = 1 - current) {
        gather(top + blockRows, blocks[1 - current]);
        const int rows = rowsFrom(top);
        for (int i = 0; i < rows; ++i) {
            if (visit(top + i, &blocks[current][size_t(i * columns)]))
                return;
        }
    }
}

// The quick search's look at one entry: true when it begins with the text, which ends the
// search; otherwise the row is selected once for an alternative before the last "+" that
// begins with the text, and once more when the part after the last "+" contains it.
bool quickSearchEntry(QStringView cell, const FoldedText& text, int row, std::vector<int>& selected)
{
    if (text.beginsIn(cell)) {
        selected.push_back(row);
        return true;
    }
    qsizetype lastPlus = cell.size();
    while (--lastPlus >= 0 && cell.utf16()[lastPlus] != u'+') {
    }
    if (lastPlus < 0)
        return false;
    for (qsizetype start = 0; start <= lastPlus;) {
        qsizetype end = start;
        while (cell.utf16()[end] != u'+')
            ++end;
        if (text.beginsIn(cell.sliced(start, end - start))) {
            selected.push_back(row);
            break;
        }
        start = end + 1;
    }
    if (text.isIn(cell.sliced(lastPlus + 1)))
        selected.push_back(row);
    return false;
}

} // namespace

FoldedText::FoldedText(QStringView text)
{
    m_folded.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size();)
        m_folded.push_back(foldedAt(text, i));
}

bool FoldedText::matchesAt(QStringView cell, qsizetype at, size_t from) const
{
    for (size_t k = from; k < m_folded.size(); ++k) {
        if (at >= cell.size() || foldedAt(cell, at) != m_folded[k])
            return false;
    }
    return true;
}

bool FoldedText::beginsIn(QStringView cell) const
{
    return !cell.isEmpty() && matchesAt(cell, 0, 0);
}

bool FoldedText::isIn(QStringView cell) const
{
    if (cell.isEmpty())
        return false;
    if (m_folded.empty())
        return true;
    // Each code point takes at least one unit: fewer units left cannot hold the text.
    const qsizetype needed = qsizetype(m_folded.size());
    for (qsizetype at = 0; cell.size() - at >= needed;) {
        if (foldedAt(cell, at) == m_folded[0] && matchesAt(cell, at, 1))
            return true;
    }
    return false;
}

FoundCell findCell(const wordlist::GridModel& grid, const QString& text, int fromRow)
{
    const FoldedText folded(text);
    const int columns = std::min(wordColumns, grid.Cols());
    FoundCell found;
    visitRows(grid, fromRow, 0, columns, [&](int row, const QStringView* cells) {
        for (int col = 0; col < columns; ++col) {
            if (folded.isIn(cells[col])) {
                found = {row, col};
                return true;
            }
        }
        return false;
    });
    return found;
}

QuickSearch quickSearch(const wordlist::GridModel& grid, int column, int currentRow,
                        const QString& searchText, const QString& lastQuickSearch)
{
    // Whether the remembered text is searched again is known only at the end, but its scan
    // is the same walk down the column: both texts go in one pass, and the remembered one's
    // rows count only when it is needed.
    const FoldedText typed(searchText);
    const FoldedText remembered(lastQuickSearch);
    std::vector<int> typedRows;
    std::vector<int> rememberedRows;
    bool typedEnded = false;
    bool rememberedEnded = lastQuickSearch.isEmpty();
    visitRows(grid, grid.FixedRows(), column, 1, [&](int row, const QStringView* cell) {
        if (quickSearchEntry(*cell, typed, row, typedRows)) {
            typedEnded = true;
            return true;
        }
        if (!rememberedEnded)
            rememberedEnded = quickSearchEntry(*cell, remembered, row, rememberedRows);
        return false;
    });

    QuickSearch result{std::move(typedRows), lastQuickSearch};
    if (typedEnded) {
        result.lastQuickSearch = searchText;
        return result;
    }
    const int rowNow = result.selected.empty() ? currentRow : result.selected.back();
    if (rowNow >= grid.FixedRows() && rowNow < grid.Rows() &&
        typed.isIn(grid.textAt(rowNow, column))) {
        result.lastQuickSearch = searchText;
        return result;
    }
    result.selected.insert(result.selected.end(), rememberedRows.begin(), rememberedRows.end());
    return result;
}

} // namespace editor
