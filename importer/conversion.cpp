#include "conversion.h"

#include "codepage.h"
#include "dictionarytext.h"
#include "files.h"
#include "textlines.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;

namespace importer
{

namespace
{

// What one CSV line becomes, as views into the line.
struct CsvLine {
    enum class Kind { Blank, LessonHeader, Word, UnusableLessonLine };
    Kind kind = Kind::Blank;
    QStringView lessonName;
    QStringView foreign;
    QStringView czech;
    QStringView note;
};

// Where a line holds its first "*" and its first two ";" (-1 for none).
struct LineMarks {
    qsizetype star = -1;
    qsizetype first = -1;
    qsizetype second = -1;

    void see(char16_t c, qsizetype at)
    {
        if (c == u'*') {
            if (star < 0)
                star = at;
        } else if (c == u';') {
            if (first < 0)
                first = at;
            else if (second < 0)
                second = at;
        }
    }
};

// One pass over the line; where the processor compares eight characters at once, only
// the "*" and ";" it finds are looked at one by one.
LineMarks marksOf(QStringView str)
{
    LineMarks marks;
    const char16_t* chars = str.utf16();
    const qsizetype n = str.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i stars = _mm_set1_epi16(short(u'*'));
    const __m128i semicolons = _mm_set1_epi16(short(u';'));
    for (; i + 8 <= n; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
        auto hits = unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi16(block, stars), _mm_cmpeq_epi16(block, semicolons))));
        while (hits != 0) {
            const int bit = std::countr_zero(hits);
            marks.see(chars[i + bit / 2], i + bit / 2);
            hits &= ~(3u << bit);
        }
    }
#endif
    for (; i < n; ++i)
        marks.see(chars[i], i);
    return marks;
}

// The rules of zpracuj: the first "*" and the first two ";" decide everything.
CsvLine readCsvLine(QStringView str)
{
    const LineMarks marks = marksOf(str);
    const qsizetype star = marks.star;
    const qsizetype first = marks.first;
    const qsizetype second = marks.second;
    CsvLine line;
    if (star >= 0) {
        if (first <= 0) {
            line.kind = CsvLine::Kind::UnusableLessonLine;
            return line;
        }
        // The name starts after the "*" and is as long as the ";"'s 1-based position less
        // 2: for the usual "*name;" exactly the text between them.
        line.kind = CsvLine::Kind::LessonHeader;
        line.lessonName = str.mid(star + 1, first - 1);
    } else if (first >= 0) {
        line.kind = CsvLine::Kind::Word;
        line.foreign = str.left(first);
        if (second < 0) {
            line.czech = str.mid(first + 1);
        } else {
            line.czech = str.mid(first + 1, second - first - 1);
            line.note = str.mid(second + 1);
        }
    }
    return line;
}

// What wordText writes between the foreign word and the Czech text: what it writes for
// empty fields, less the note token.
QString wordSeparator()
{
    QString separator = wordlist::wordText({}, {}, {});
    separator.chop(wordlist::noteToken.size());
    return separator;
}

// The converted lines of a whole list, straight into their windows-1250 bytes: a string per
// line, or the whole list as text, would cost more than all the rest of the conversion. The
// lines are written a few thousand characters at a time into one reused buffer and encoded
// from there while they are still in the processor's cache.
class ConvertedList
{
public:
    explicit ConvertedList(qsizetype expectedSize) { m_plain.reserve(expectedSize); }

    // Returns the line as written, without its line end. Every line ends at a CR of its own.
    QStringView append(const CsvLine& line)
    {
        const qsizetype longest = line.lessonName.size() + line.foreign.size() + line.czech.size() +
                                  line.note.size() + m_wordSeparator.size() +
                                  wordlist::lessonHeaderToken.size() + wordlist::noteToken.size() +
                                  wordlist::crlf.size();
        if (m_pending.size() - m_used < longest)
            m_pending.resize(std::max({2 * m_pending.size(), m_used + longest, chunkSize}));
        char16_t* const start = reinterpret_cast<char16_t*>(m_pending.data()) + m_used;
        char16_t* out = start;
        switch (line.kind) {
        case CsvLine::Kind::LessonHeader:
            out = put(out, wordlist::lessonHeaderToken);
            out = put(out, line.lessonName);
            break;
        case CsvLine::Kind::Word:
            out = put(out, line.foreign);
            out = put(out, m_wordSeparator);
            out = put(out, line.czech);
            out = put(out, wordlist::noteToken);
            out = put(out, line.note);
            break;
        case CsvLine::Kind::Blank:
        case CsvLine::Kind::UnusableLessonLine:
            break;
        }
        const QStringView written(start, out - start);
        m_lineEnds.push_back(m_plain.size() + m_used + written.size());
        out = put(out, wordlist::crlf);
        m_used = out - reinterpret_cast<const char16_t*>(m_pending.constData());
        if (m_used >= chunkSize)
            encodePending();
        return written;
    }

    // Throws UnencodableText for the first character windows-1250 cannot hold.
    void finish(CsvConversion& result)
    {
        encodePending();
        if (m_unencodable) {
            // What was encoded decodes back unchanged, so the whole text gives the message
            // its line.
            const QString text =
                wordlist::decodeWindows1250(m_plain).append(QStringView(m_pending).first(m_used));
            (void)wordlist::encodeWindows1250OrThrow(text);
        }
        result.plainText = std::move(m_plain);
        result.lineEnds = std::move(m_lineEnds);
    }

private:
    static constexpr qsizetype chunkSize = 16 * 1024;

    // After a character windows-1250 cannot hold, the rest stays text for the message.
    void encodePending()
    {
        if (m_unencodable || m_used == 0)
            return;
        if (!wordlist::encodeWindows1250(QStringView(m_pending).first(m_used), &m_chunk)) {
            m_unencodable = true;
            return;
        }
        m_plain += m_chunk;
        m_used = 0;
    }

    static char16_t* put(char16_t* out, QStringView piece)
    {
        // An empty view may have no data at all, and memcpy takes no null pointer.
        if (!piece.isEmpty())
            std::memcpy(out, piece.utf16(), size_t(piece.size()) * sizeof(char16_t));
        return out + piece.size();
    }
    static char16_t* put(char16_t* out, QLatin1StringView token)
    {
        for (char c : token)
            *out++ = char16_t(uchar(c));
        return out;
    }

    const QString m_wordSeparator = wordSeparator();
    QString m_pending; // converted lines not yet encoded
    qsizetype m_used = 0;
    bool m_unencodable = false;
    QByteArray m_chunk;
    QByteArray m_plain;
    std::vector<qsizetype> m_lineEnds;
};

// No character folds to an ASCII character that is not a letter, so such a needle can be
// searched for as it is.
bool caseNeverMatters(QStringView co)
{
    for (QChar c : co) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
            return false;
    }
    return true;
}

// The length of the well-formed UTF-8 sequence that starts with the byte p[0] (0x80 or
// above); 0 where Qt's decoder fails: overlong forms, surrogates, values above U+10FFFF
// and sequences cut short.
qsizetype utf8SequenceLength(const unsigned char* p, qsizetype left)
{
    const unsigned char lead = p[0];
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (left < length || p[1] < low || p[1] > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    }
    return length;
}

struct Utf8Survey {
    qsizetype wellFormed = 0; // multi-byte sequences
    qsizetype illFormed = 0;  // bytes that start no well-formed sequence
    qsizetype firstIllFormed = -1;
};

Utf8Survey surveyUtf8(QByteArrayView bytes)
{
    Utf8Survey survey;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const qsizetype length = utf8SequenceLength(p + i, n - i);
        if (length > 0) {
            ++survey.wellFormed;
            i += length;
            continue;
        }
        if (survey.firstIllFormed < 0)
            survey.firstIllFormed = i;
        ++survey.illFormed;
        ++i;
    }
    return survey;
}

// The 1-based CSV line that holds the byte at index: lines end at CR LF, CR or a lone LF.
int csvLineAt(QByteArrayView bytes, qsizetype index)
{
    int line = 1;
    for (qsizetype i = 0; i < index; ++i) {
        if (bytes[i] == '\r' || (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')))
            ++line;
    }
    return line;
}

QString lessonLineMessage(int lineNumber)
{
    QString text = u"Řádek lekce (s hvězdičkou) nemá za názvem lekce středník."_s;
    if (lineNumber > 0)
        text = u"Řádek %1: "_s.arg(lineNumber) + text;
    return text;
}

} // namespace

QString zpracuj(QStringView str)
{
    const CsvLine line = readCsvLine(str);
    switch (line.kind) {
    case CsvLine::Kind::LessonHeader:
        return wordlist::headerText(line.lessonName);
    case CsvLine::Kind::Word:
        return wordlist::wordText(line.foreign, line.czech, line.note);
    case CsvLine::Kind::Blank:
        break;
    case CsvLine::Kind::UnusableLessonLine:
        throw wordlist::Error(lessonLineMessage(0));
    }
    return {};
}

qsizetype pocet(QStringView str, QStringView co)
{
    if (str.isEmpty())
        return -1;
    if (co.isEmpty())
        return 0;
    // Ignoring case costs a folded comparison per character; the usual ";" needs none.
    const Qt::CaseSensitivity cs = caseNeverMatters(co) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (co.size() == 1 && cs == Qt::CaseSensitive)
        return str.count(co.front());
    qsizetype count = 0;
    for (qsizetype at = str.indexOf(co, 0, cs); at >= 0; at = str.indexOf(co, at + co.size(), cs))
        ++count;
    return count;
}

QString proposedTarget(const QString& sourcePath)
{
    const qsizetype dot = sourcePath.indexOf(u'.');
    return (dot < 0 ? sourcePath : sourcePath.left(dot)) + u".qvd"_s;
}

QString decodeCsv(QByteArrayView bytes)
{
    // Stateless, so that a sequence cut off at the end counts as invalid.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // A windows-1250 list holds well-formed UTF-8 pairs only by chance ("Úžasný" begins
    // with one), and far more bytes that UTF-8 rejects.
    const Utf8Survey survey = surveyUtf8(bytes);
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    if (survey.firstIllFormed >= 0 && (marked || survey.wellFormed > survey.illFormed))
        throw ConversionProblem(
            u"Seznam je uložen v kódování UTF-8, ale řádek %1 obsahuje bajty, které nejsou platným textem UTF-8. Opravte tento řádek a seznam převeďte znovu."_s
                .arg(csvLineAt(bytes, survey.firstIllFormed)));
    return wordlist::decodeWindows1250(bytes);
}

CsvConversion convertCsv(QByteArrayView source)
{
    const QString csv = decodeCsv(source);
    ConvertedList converted(csv.size() + csv.size() / 4 + 16);
    bool hasLesson = false;
    wordlist::LineSplitter lines(csv, wordlist::LineEnds::CrOrLoneLf);
    for (wordlist::TextLine textLine; lines.next(textLine);) {
        const CsvLine line = readCsvLine(textLine.text);
        if (line.kind == CsvLine::Kind::UnusableLessonLine)
            throw wordlist::Error(lessonLineMessage(textLine.number));
        const QStringView written = converted.append(line);
        // A word line may begin like a header too.
        hasLesson = hasLesson || written.startsWith(wordlist::lessonHeaderToken);
    }
    if (!hasLesson)
        throw ConversionProblem(
            u"Seznam neobsahuje žádnou lekci. Lekci začíná řádek s hvězdičkou, například „*Lekce 1;“."_s);
    CsvConversion result;
    try {
        converted.finish(result);
    } catch (const wordlist::UnencodableText& problem) {
        throw ConversionProblem(problem.description());
    }
    return result;
}

void checkOldFormat(QByteArrayView source)
{
    if (!wordlist::holdsLessonHeaderToken(source))
        throw ConversionProblem(
            u"Seznam neobsahuje žádnou lekci. Lekci začíná řádek „%1“ s názvem lekce, například „%2“."_s
                .arg(wordlist::lessonHeaderToken, wordlist::headerText(u"Lekce 1")));
}

void importFile(SourceFormat format, const QString& sourcePath, const QString& targetPath,
                const QString& key, CsvConversion* csv)
{
    // An empty list is reported as a list without a lesson, not as an unreadable file.
    const QFileInfo info(sourcePath);
    QByteArray source;
    if (!(info.isFile() && info.size() == 0))
        source = wordlist::readWholeFile(sourcePath);
    QByteArray plain;
    if (format == SourceFormat::Csv) {
        CsvConversion converted = convertCsv(source);
        plain = converted.plainText;
        if (csv)
            *csv = std::move(converted);
    } else {
        checkOldFormat(source);
        plain = std::move(source);
    }
    wordlist::writeDictionaryFile(targetPath, plain, key);
}

} // namespace importer
