#include "codepage.h"

#include "error.h"

#include <algorithm>
#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wordlist
{

namespace
{

// Bytes 0x80-0xFF. The five bytes windows-1250 leaves undefined map to the C1 controls of
// the same value, so that reading and writing a file never changes a byte.
constexpr std::array<char16_t, 128> upperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Reverse lookup for U+0080..U+02FF and U+2000..U+21FF; 0 means "not in the code page".
struct ReverseTable {
    std::array<unsigned char, 0x280> low{};  // U+0080..U+02FF
    std::array<unsigned char, 0x200> high{}; // U+2000..U+21FF
    constexpr ReverseTable()
    {
        for (int i = 0; i < 128; ++i) {
            const char16_t u = upperHalf[i];
            const auto byte = static_cast<unsigned char>(0x80 + i);
            if (u >= 0x80 && u < 0x300)
                low[u - 0x80] = byte;
            else if (u >= 0x2000 && u < 0x2200)
                high[u - 0x2000] = byte;
        }
    }
};
constexpr ReverseTable reverse;

inline int byteFor(char16_t u)
{
    if (u < 0x80)
        return u;
    if (u < 0x300)
        return reverse.low[u - 0x80] ? reverse.low[u - 0x80] : -1;
    if (u >= 0x2000 && u < 0x2200)
        return reverse.high[u - 0x2000] ? reverse.high[u - 0x2000] : -1;
    return -1;
}

} // namespace

QString decodeWindows1250(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    if (n < 256) {
        // Words and lines: one pass straight into the new string.
        QString text(n, Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (qsizetype i = 0; i < n; ++i)
            out[i] = in[i] < 0x80 ? char16_t(in[i]) : upperHalf[in[i] - 0x80];
        return text;
    }
    // Whole texts: Qt widens Latin-1 with SIMD; only bytes from 0x80 up then need the table.
    QString text = QString::fromLatin1(bytes.data(), n);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < n; ++i) {
        if (out[i] >= 0x80) [[unlikely]]
            out[i] = upperHalf[out[i] - 0x80];
    }
    return text;
}

qsizetype toWindows1250(QStringView text, char* out)
{
    const qsizetype n = text.size();
    const char16_t* src = text.utf16();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time are narrowed at once; only the few outside ASCII then need
    // the table. The last block of a text overlaps the one before it rather than going one
    // character at a time.
    constexpr qsizetype block = 8;
    while (n >= block && i < n) {
        const qsizetype at = std::min(i, n - block);
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(chars, chars));
        const __m128i above = _mm_and_si128(chars, _mm_set1_epi16(short(0xFF80)));
        // Two mask bits per character, set for those outside ASCII.
        auto outside = unsigned(~_mm_movemask_epi8(_mm_cmpeq_epi16(above, _mm_setzero_si128()))) &
                       0xFFFFu;
        for (; outside != 0; outside &= outside - 1) {
            const qsizetype k = at + std::countr_zero(outside) / 2;
            outside &= outside - 1; // the character's second bit
            const int b = byteFor(src[k]);
            if (b < 0)
                return k;
            out[k] = static_cast<char>(b);
        }
        i = at + block;
    }
#endif
    for (; i < n; ++i) {
        const int b = byteFor(src[i]);
        if (b < 0)
            return i;
        out[i] = static_cast<char>(b);
    }
    return n;
}

bool encodeWindows1250(QStringView text, QByteArray* out, qsizetype* badIndex)
{
    out->resize(text.size());
    const qsizetype converted = toWindows1250(text, out->data());
    const bool whole = converted == text.size();
    if (!whole)
        out->truncate(converted);
    if (badIndex)
        *badIndex = whole ? -1 : converted;
    return whole;
}

QByteArray encodeWindows1250OrThrow(QStringView text)
{
    QByteArray out;
    qsizetype bad = -1;
    if (encodeWindows1250(text, &out, &bad))
        return out;
    int line = 1;
    for (qsizetype i = 0; i < bad; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            ++line;
            if (i + 1 < bad && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            ++line;
        }
    }
    const qsizetype length =
        text[bad].isHighSurrogate() && bad + 1 < text.size() && text[bad + 1].isLowSurrogate() ? 2
                                                                                               : 1;
    throw UnencodableText(line, text.sliced(bad, length).toString());
}

} // namespace wordlist
