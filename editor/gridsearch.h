// The editor's searches over its grid, with no widget in them: the find command's scan of the
// word columns and the quick search's scan of the sorted column. Texts compare ignoring case
// by Unicode case folding, so Czech letters match in either case; every character of a search
// text, "*", "?", "[", "\" and "+" included, stands for itself. The window moves the cursor
// to what they report; they change no cell.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <vector>

namespace wordlist
{
class GridModel;
}

namespace editor
{

// A search text folded once, for the many cells a scan compares it with.
class FoldedText
{
public:
    explicit FoldedText(QStringView text);
    // The cell begins with the text, ignoring case. An empty cell begins with nothing.
    bool beginsIn(QStringView cell) const;
    // The cell contains the text, ignoring case. An empty cell contains nothing; every other
    // cell contains the empty text.
    bool isIn(QStringView cell) const;

private:
    // From the code point `from` of the text on, it stands in the cell at unit `at`.
    bool matchesAt(QStringView cell, qsizetype at, size_t from) const;

    std::u32string m_folded; // code points, each case-folded
};

struct FoundCell {
    int row = 0; // 0: nothing found
    int col = 0;
    explicit operator bool() const { return row > 0; }
};

// The first cell that contains the text, from fromRow to the last row, in each row columns 0,
// 1 and 2 (never the lesson). The header row holds no word and is never searched.
FoundCell findCell(const wordlist::GridModel& grid, const QString& text, int fromRow);

struct QuickSearch {
    // The data rows the search selects, in order: entries of whose alternatives one matches on
    // the way (a row twice when two of its alternatives do), then the entry that begins with
    // the text and ends the scan. Empty: the cursor stays where it is.
    std::vector<int> selected;
    // lastQuickSearch after the search.
    QString lastQuickSearch;
};

// The quick search for a non-empty text in the sorted column. The scan ends at the first entry
// that begins with the text; an entry split by "+" is selected on the way when one of its
// parts before the last "+" begins with the text, and again when its part after the last "+"
// contains it. When no entry begins with it, the text is remembered if the cell of the row
// the cursor then stands on contains it; else the remembered text, when there is one, is
// searched once more, with no further fallback.
QuickSearch quickSearch(const wordlist::GridModel& grid, int column, int currentRow,
                        const QString& searchText, const QString& lastQuickSearch);

} // namespace editor
