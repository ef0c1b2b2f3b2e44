#include "conversion.h"

#include "codepage.h"
#include "dictionarytext.h"
#include "files.h"
#include "textlines.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <bit>
#include <string_view>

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

// The 1-based CSV line that holds the byte at index, with the CSV lists' line ends.
int csvLineAt(QByteArrayView bytes, qsizetype index)
{
    wordlist::BasicLineSplitter<char> lines(std::string_view(bytes.data(), size_t(bytes.size())),
                                            wordlist::LineEnds::CrOrLoneLf);
    std::string_view line;
    int number = 0;
    while (lines.next(line, number)) {
        if (line.data() + line.size() - bytes.data() >= index)
            return number;
    }
    // The LF of a final CR LF: an LF after a CR counts with the next line.
    return number + 1;
}

QString lessonLineMessage(int lineNumber)
{
    QString text = u"Řádek lekce (s hvězdičkou) nemá za názvem lekce středník."_s;
    if (lineNumber > 0)
        text = u"Řádek %1: "_s.arg(lineNumber) + text;
    return text;
}

// The plain dictionary text a usable CSV line becomes.
QString convertedText(const CsvLine& line)
{
    switch (line.kind) {
    case CsvLine::Kind::LessonHeader:
        return wordlist::headerText(line.lessonName);
    case CsvLine::Kind::Word:
        return wordlist::wordText(line.foreign, line.czech, line.note);
    case CsvLine::Kind::Blank:
    case CsvLine::Kind::UnusableLessonLine:
        break;
    }
    return {};
}

void writeConverted(wordlist::DictionaryTextWriter& writer, const CsvLine& line)
{
    switch (line.kind) {
    case CsvLine::Kind::LessonHeader:
        writer.header(line.lessonName);
        break;
    case CsvLine::Kind::Word:
        writer.word(line.foreign, line.czech, line.note);
        break;
    case CsvLine::Kind::Blank:
    case CsvLine::Kind::UnusableLessonLine:
        writer.blank();
        break;
    }
}

} // namespace

QString zpracuj(QStringView str)
{
    const CsvLine line = readCsvLine(str);
    if (line.kind == CsvLine::Kind::UnusableLessonLine)
        throw wordlist::Error(lessonLineMessage(0));
    return convertedText(line);
}

qsizetype pocet(QStringView str, QStringView co)
{
    if (str.isEmpty())
        return -1;
    if (co.isEmpty())
        return 0;
    qsizetype count = 0;
    for (qsizetype at = str.indexOf(co, 0, Qt::CaseInsensitive); at >= 0;
         at = str.indexOf(co, at + co.size(), Qt::CaseInsensitive))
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
    wordlist::DictionaryTextWriter writer;
    CsvConversion result;
    bool hasLesson = false;
    wordlist::LineSplitter lines(csv, wordlist::LineEnds::CrOrLoneLf);
    for (wordlist::TextLine textLine; lines.next(textLine);) {
        const CsvLine line = readCsvLine(textLine.text);
        if (line.kind == CsvLine::Kind::UnusableLessonLine)
            throw wordlist::Error(lessonLineMessage(textLine.number));
        writeConverted(writer, line);
        // After a character the code page cannot hold these are wrong, but toBytes throws then.
        result.lineEnds.push_back(writer.size() - wordlist::crlf.size());
        // A word line may begin like a header too. The line is built as text only until a
        // lesson is found.
        hasLesson = hasLesson || convertedText(line).startsWith(wordlist::lessonHeaderToken);
    }
    if (!hasLesson)
        throw ConversionProblem(
            u"Seznam neobsahuje žádnou lekci. Lekci začíná řádek s hvězdičkou, například „*Lekce 1;“."_s);
    try {
        result.plainText = writer.toBytes();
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
    wordlist::writeDictionaryFile(targetPath, std::move(plain), key);
}

} // namespace importer
