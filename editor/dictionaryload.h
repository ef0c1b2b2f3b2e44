// The editor's loading rules, with no widget in them: a deciphered dictionary into the
// rows of the editor's grid in one pass from memory, and the column widths those rows get.
#pragma once

#include "dictionarytext.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace editor
{

struct LoadedDictionary {
    enum class Outcome {
        Loaded,
        NotDictionary, // no line holds "-lekce="
        BadLine,       // bad holds the line that cannot be read
    };
    Outcome outcome = Outcome::Loaded;
    // Every word entry inside a lesson, in file order; empty unless Loaded.
    std::vector<wordlist::WordEntry> rows;
    // Lengths in characters of the longest foreign, Czech and note texts.
    qsizetype longestForeign = 0;
    qsizetype longestCzech = 0;
    qsizetype longestNote = 0;
    wordlist::BadLine bad;
    // Czech, for BadLine: the line's number and what is wrong with it.
    QString problem;
};

// Told how far a read has come: first with 0 lines read, then every few thousand lines, and
// last with every line read. lineCount counts blank and comment lines too.
using LoadProgress = std::function<void(qint64 linesRead, qint64 lineCount)>;
inline constexpr qint64 loadProgressStep = 4096;

// Reads the plain text (windows-1250) with the editor reader's rules: blank lines and lines
// beginning with "*" are skipped, every word line inside a lesson becomes a row. All or
// nothing: a bad line gives no rows at all.
LoadedDictionary readEditorRows(QByteArrayView plainText, const LoadProgress& progress = {});

// The widths in twips of the four columns after a load: the longest texts make columns 0
// to 2 wide within their limits, the lesson column takes what is left of the window's
// outer width. gridRows counts the header row.
std::array<int, 4> columnWidths(const LoadedDictionary& loaded, int windowOuterWidth,
                                qsizetype gridRows);

} // namespace editor
