/*
 * Cuts a text into numbered lines, one per call of LineSplitter::next, which splitLines repeats to
 * gather them in a list. trimBlanksView strips U+0020 from both ends and leaves tabs alone.
 */
#include "textlines.h"

namespace wordlist {

bool LineSplitter::next(TextLine& line)
{
    const qsizetype n = m_text.size();
    if (m_pos >= n)
        return false;
    const char16_t* data = m_text.utf16();
    qsizetype end = m_pos;
    const bool loneLf = m_ends == LineEnds::CrOrLoneLf;
    while (end < n && data[end] != u'\r' && !(loneLf && data[end] == u'\n'))
        ++end;
    line.number = ++m_number;
    line.text = m_text.mid(m_pos, end - m_pos);
    m_pos = end;
    // CR LF counts as one line end. A line end that closes the text opens no further line:
    // "a\r\nb\r\n" gives "a" and "b", then m_pos equals n.
    if (m_pos < n) {
        if (data[m_pos] == u'\r' && m_pos + 1 < n && data[m_pos + 1] == u'\n')
            m_pos += 2;
        else
            m_pos += 1;
    }
    return true;
}

QStringList splitLines(QStringView text, LineEnds ends)
{
    QStringList lines;
    LineSplitter splitter(text, ends);
    TextLine line;
    while (splitter.next(line))
        lines.append(line.text.toString());
    return lines;
}

QStringView trimBlanksView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace wordlist
