// Line splitting, trimming and line forms shared by every reader and writer. Each rule is one
// template that serves a text (char16_t) and its windows-1250 bytes (char) alike.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <string>
#include <string_view>

namespace wordlist
{

enum class LineEnds {
    Cr,         // readers: a line ends at CR, an LF right after it belongs to the line end
    CrOrLoneLf, // CSV lists saved on Linux: a lone LF ends a line too
};

// Walks the lines of a text or of its bytes without copying them. A text ending with a line
// end has no empty line after it; an empty text has no lines. The views it yields point into
// the text it was given, so it must not be built from a temporary.
template <class C> class BasicLineSplitter
{
public:
    explicit BasicLineSplitter(std::basic_string_view<C> text, LineEnds ends = LineEnds::Cr)
        : m_text(text), m_ends(ends)
    {
    }
    BasicLineSplitter(std::basic_string<C>&&, LineEnds = LineEnds::Cr) = delete;
    // The next line without its line end, and its 1-based number.
    bool next(std::basic_string_view<C>& line, int& number);

private:
    std::basic_string_view<C> m_text;
    LineEnds m_ends;
    qsizetype m_pos = 0;
    int m_number = 0;
    // The next CR and LF are remembered, so a text that lacks either stays one pass.
    qsizetype m_nextCr = -2; // -2: not looked for yet, -1: none left
    qsizetype m_nextLf = -2;
};

extern template class BasicLineSplitter<char16_t>;
extern template class BasicLineSplitter<char>;

struct TextLine {
    int number = 0; // 1-based
    QStringView text;
};

class LineSplitter
{
public:
    explicit LineSplitter(QStringView text, LineEnds ends = LineEnds::Cr)
        : m_lines(std::u16string_view(text.utf16(), size_t(text.size())), ends)
    {
    }
    LineSplitter(QString&&, LineEnds = LineEnds::Cr) = delete;
    bool next(TextLine& line)
    {
        std::u16string_view text;
        if (!m_lines.next(text, line.number))
            return false;
        line.text = QStringView(text.data(), qsizetype(text.size()));
        return true;
    }

private:
    BasicLineSplitter<char16_t> m_lines;
};

// The lines of a deciphered dictionary as bytes, with the readers' rule.
struct RawLine {
    int number = 0; // 1-based
    QByteArrayView bytes;
};

class RawLineSplitter
{
public:
    explicit RawLineSplitter(QByteArrayView bytes)
        : m_lines(std::string_view(bytes.data(), size_t(bytes.size())), LineEnds::Cr)
    {
    }
    RawLineSplitter(QByteArray&&) = delete;
    bool next(RawLine& line)
    {
        std::string_view bytes;
        if (!m_lines.next(bytes, line.number))
            return false;
        line.bytes = QByteArrayView(bytes.data(), qsizetype(bytes.size()));
        return true;
    }

private:
    BasicLineSplitter<char> m_lines;
};

QStringList splitLines(QStringView text, LineEnds ends = LineEnds::Cr);

// For bytes that arrive in pieces, with the readers' rule: where the last line that is sure
// to be whole ends, line end included (0 when none is). A final CR still waits for the byte
// after it, which may be its LF.
qsizetype wholeLinesEnd(QByteArrayView bytes);

// Removes leading and trailing space characters only; tabs stay.
template <class C>
constexpr std::basic_string_view<C> trimBlanksView(std::basic_string_view<C> text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && text[begin] == C(' '))
        ++begin;
    while (end > begin && text[end - 1] == C(' '))
        --end;
    return text.substr(begin, end - begin);
}
inline QStringView trimBlanksView(QStringView text)
{
    const std::u16string_view trimmed =
        trimBlanksView(std::u16string_view(text.utf16(), size_t(text.size())));
    return QStringView(trimmed.data(), qsizetype(trimmed.size()));
}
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
