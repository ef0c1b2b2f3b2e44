/*
 * Reads a dictionary's plain text into grid rows and works out the column widths for them.
 * readEditorRows first checks that the text is a dictionary, then feeds it line by line to a
 * ReaderState, collecting entries and their longest lengths. A bad line discards what was
 * collected. columnWidths later needs just those lengths, the window width and the row count.
 */
#include "dictionaryload.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace editor
{

LoadedDictionary readEditorRows(QByteArrayView plainText, const LoadProgress& progress)
{
    LoadedDictionary loaded;
    // The line count is needed only for the progress; then one pass gives it with the check.
    bool isDictionary = false;
    qint64 lineCount = 0;
    if (progress) {
        const wordlist::LessonListing listing = wordlist::listLessons(plainText);
        isDictionary = listing.isDictionary;
        lineCount = listing.lines;
    } else {
        isDictionary = wordlist::holdsLessonHeaderToken(plainText);
    }
    // Returns before the first progress call, so a text that is no dictionary reports nothing.
    if (!isDictionary) {
        loaded.outcome = LoadedDictionary::Outcome::NotDictionary;
        return loaded;
    }

    if (progress)
        progress(0, lineCount);
    wordlist::ReaderState reader(wordlist::CommentRule::FirstChar);
    wordlist::RawLineSplitter lines(plainText);
    for (wordlist::RawLine line; lines.next(line);) {
        // With 10000 lines, reports come at 4096 and 8192 between the first and the last.
        if (progress && line.number % loadProgressStep == 0)
            progress(line.number, lineCount);
        switch (reader.feed(line.bytes, line.number)) {
        case wordlist::ReaderState::Outcome::Entry: {
            const wordlist::WordEntry& entry = reader.entry();
            loaded.longestForeign = std::max(loaded.longestForeign, entry.foreign.size());
            loaded.longestCzech = std::max(loaded.longestCzech, entry.czech.size());
            loaded.longestNote = std::max(loaded.longestNote, entry.note.size());
            // The entry is copied into the rows before the reader is fed the next line.
            loaded.rows.push_back(entry);
            break;
        }
        case wordlist::ReaderState::Outcome::Bad: {
            // A fresh result leaves behind the rows and lengths gathered so far; the closing
            // progress call is not made either.
            LoadedDictionary refused;
            refused.outcome = LoadedDictionary::Outcome::BadLine;
            refused.bad = reader.bad();
            refused.problem =
                u"Slovník nelze načíst: řádek %1 je chybný (%2)."_s.arg(refused.bad.number)
                    .arg(refused.bad.reason);
            return refused;
        }
        // Lines that yield neither an entry nor an error add no row.
        default:
            break;
        }
    }
    if (progress)
        progress(lineCount, lineCount);
    return loaded;
}

std::array<int, 4> columnWidths(const LoadedDictionary& loaded, int windowOuterWidth,
                                qsizetype gridRows)
{
    // Lengths count in 64 bits, so no text is too long to size a column.
    auto width = [](qsizetype length, qint64 perCharacter, int widest) {
        // At 100 per character, 5 characters give 500, raised to 1200; 20 give 2000; 40 give 4000,
        // cut to 3000. An empty column still gets 1200.
        return int(std::clamp<qint64>(qint64(length) * perCharacter, 1200, widest));
    };
    std::array<int, 4> widths{};
    widths[0] = width(loaded.longestForeign, 100, 3000);
    widths[1] = width(loaded.longestCzech, 100, 3000);
    widths[2] = width(loaded.longestNote, 95, 2200);
    const int margin = gridRows > 24 ? 450 : 190;
    // A window of 9000 with columns of 2000, 2000 and 1200 and a margin of 190 leaves 3610; a
    // window too narrow gives 0, not a negative width.
    widths[3] = std::max(0, windowOuterWidth - widths[0] - widths[1] - widths[2] - margin);
    return widths;
}

} // namespace editor
