#include "textlines.h"

namespace wordlist
{

bool LineSplitter::next(TextLine& line)
{
    const qsizetype n = m_text.size();
    if (m_pos >= n)
        return false;
    const char16_t* data = m_text.utf16();
    // The next CR and LF are remembered, so a text that lacks either stays one pass.
    if (m_nextCr != -1 && m_nextCr < m_pos)
        m_nextCr = m_text.indexOf(u'\r', m_pos);
    qsizetype end = m_nextCr < 0 ? n : m_nextCr;
    if (m_ends == LineEnds::CrOrLoneLf) {
        if (m_nextLf != -1 && m_nextLf < m_pos)
            m_nextLf = m_text.indexOf(u'\n', m_pos);
        if (m_nextLf >= 0 && m_nextLf < end)
            end = m_nextLf;
    }
    line.number = ++m_number;
    line.text = m_text.mid(m_pos, end - m_pos);
    m_pos = end;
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
