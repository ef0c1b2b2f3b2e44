/*
 * Finds line ends in texts and bytes with one template, instantiated here for both character
 * types. Each call to next() cuts the line at the current position and moves past its line end.
 * Found CR and LF positions are kept between calls and searched for again only once passed.
 * wholeLinesEnd() uses the same CR rule on a buffer that may stop in mid-line.
 */
#include "textlines.h"

#include <cstring>

namespace wordlist
{

namespace
{

qsizetype indexOf(std::u16string_view text, char16_t c, qsizetype from)
{
    return QStringView(text.data(), qsizetype(text.size())).indexOf(QChar(c), from);
}

qsizetype indexOf(std::string_view bytes, char c, qsizetype from)
{
    const void* hit = std::memchr(bytes.data() + from, c, bytes.size() - size_t(from));
    return hit ? static_cast<const char*>(hit) - bytes.data() : -1;
}

// The readers' line end: a CR, and the LF right after it when there is one. Where the next
// line starts.
template <class C> qsizetype afterCr(std::basic_string_view<C> text, qsizetype cr)
{
    return cr + 1 < qsizetype(text.size()) && text[size_t(cr + 1)] == C('\n') ? cr + 2 : cr + 1;
}

} // namespace

template <class C> bool BasicLineSplitter<C>::next(std::basic_string_view<C>& line, int& number)
{
    const qsizetype n = qsizetype(m_text.size());
    if (m_pos >= n)
        return false;
    // -2 lies before any position, so the first call searches; a hit still ahead is reused, and -1
    // stops further searches.
    if (m_nextCr != -1 && m_nextCr < m_pos)
        m_nextCr = indexOf(m_text, C('\r'), m_pos);
    qsizetype end = m_nextCr < 0 ? n : m_nextCr;
    if (m_ends == LineEnds::CrOrLoneLf) {
        if (m_nextLf != -1 && m_nextLf < m_pos)
            m_nextLf = indexOf(m_text, C('\n'), m_pos);
        if (m_nextLf >= 0 && m_nextLf < end)
            end = m_nextLf;
    }
    number = ++m_number;
    line = m_text.substr(size_t(m_pos), size_t(end - m_pos));
    if (end < n)
        m_pos = m_text[size_t(end)] == C('\r') ? afterCr(m_text, end) : end + 1;
    else
        m_pos = n;
    return true;
}

template class BasicLineSplitter<char16_t>;
template class BasicLineSplitter<char>;

QStringList splitLines(QStringView text, LineEnds ends)
{
    QStringList lines;
    LineSplitter splitter(text, ends);
    TextLine line;
    while (splitter.next(line))
        lines.append(line.text.toString());
    return lines;
}

qsizetype wholeLinesEnd(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return 0;
    // The last byte is left out so a final CR does not count: "a\r\nb\r" gives 3, the start of
    // "b".
    const qsizetype cr = bytes.first(bytes.size() - 1).lastIndexOf('\r');
    return cr < 0 ? 0 : afterCr(std::string_view(bytes.data(), size_t(bytes.size())), cr);
}

} // namespace wordlist
