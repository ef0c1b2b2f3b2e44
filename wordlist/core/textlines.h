// Line splitting, trimming and line forms shared by every reader and writer.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace wordlist
{

enum class LineEnds {
    Cr,         // readers: a line ends at CR, an LF right after it belongs to the line end
    CrOrLoneLf, // CSV lists saved on Linux: a lone LF ends a line too
};

struct TextLine {
    int number = 0; // 1-based
    QStringView text;
};

// Walks the lines of a text without copying them. A text ending with a line end has no
// empty line after it; an empty text has no lines.
class LineSplitter
{
public:
    explicit LineSplitter(QStringView text, LineEnds ends = LineEnds::Cr)
        : m_text(text), m_ends(ends)
    {
    }
    bool next(TextLine& line);

private:
    QStringView m_text;
    LineEnds m_ends;
    qsizetype m_pos = 0;
    int m_number = 0;
    qsizetype m_nextCr = -2; // -2: not looked for yet, -1: none left
    qsizetype m_nextLf = -2;
};

QStringList splitLines(QStringView text, LineEnds ends = LineEnds::Cr);

// Removes leading and trailing space characters only; tabs stay.
QStringView trimBlanksView(QStringView text);
inline QString trimBlanks(QStringView text)
{
    return trimBlanksView(text).toString();
}
inline bool isBlank(QStringView text)
{
    return trimBlanksView(text).isEmpty();
}

inline constexpr QLatin1StringView crlf{"\r\n"};

} // namespace wordlist
