// The importer's conversion of a whole CSV list against its rule for one line: the list converts
// exactly when its text decodes, every line converts, some line starts a lesson and windows-1250
// holds the result; then it is those lines, each ended by CR LF at the place lineEnds gives.

#include "fuzzcheck.h"

#include "codepage.h"
#include "conversion.h"
#include "dictionarytext.h"
#include "error.h"
#include "textlines.h"

#include <QStringDecoder>
#include <optional>

using namespace wordlist;

namespace
{

struct Expected {
    QByteArray plainText;
    std::vector<qsizetype> lineEnds;
};

// The line rule looks at eight characters at a time: a line without "*" shifted by a few
// characters must convert as before, with the shift in front of its foreign word.
void checkShifted(QStringView line, const QString& converted)
{
    if (line.contains(u'*'))
        return;
    for (qsizetype shift = 1; shift < 8; ++shift) {
        const QString prefix(shift, u'x');
        const QString expected = line.contains(u';') ? prefix + converted : QString();
        FUZZ_CHECK(importer::zpracuj(QString(prefix).append(line)) == expected);
    }
}

// A list marked as UTF-8 is read as UTF-8 or refused, never as windows-1250.
void checkMarked(QByteArrayView bytes)
{
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return;
    QString text;
    try {
        text = importer::decodeCsv(bytes);
    } catch (const importer::ConversionProblem&) {
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    FUZZ_CHECK(!utf8.hasError() && text == decoded);
}

// nullopt where the list must be refused.
std::optional<Expected> lineByLine(QByteArrayView bytes, bool shifted)
{
    QString text;
    try {
        text = importer::decodeCsv(bytes);
    } catch (const importer::ConversionProblem&) {
        return std::nullopt;
    }
    QString plain;
    std::vector<qsizetype> lineEnds;
    bool hasLesson = false;
    LineSplitter lines(text, LineEnds::CrOrLoneLf);
    for (TextLine line; lines.next(line);) {
        QString converted;
        try {
            converted = importer::zpracuj(line.text);
        } catch (const Error&) {
            return std::nullopt;
        }
        if (shifted)
            checkShifted(line.text, converted);
        hasLesson = hasLesson || converted.startsWith(lessonHeaderToken);
        plain += converted;
        lineEnds.push_back(plain.size());
        plain += crlf;
    }
    Expected expected;
    if (!hasLesson || !encodeWindows1250(plain, &expected.plainText))
        return std::nullopt;
    expected.lineEnds = std::move(lineEnds);
    return expected;
}

void check(QByteArrayView bytes, bool shifted)
{
    const std::optional<Expected> expected = lineByLine(bytes, shifted);
    try {
        const importer::CsvConversion converted = importer::convertCsv(bytes);
        FUZZ_CHECK(expected);
        FUZZ_CHECK(converted.plainText == expected->plainText);
        FUZZ_CHECK(converted.lineEnds == expected->lineEnds);
    } catch (const Error& e) {
        FUZZ_CHECK(!expected);
        FUZZ_CHECK(!e.description().isEmpty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes = fuzzBytes(data, size);
    check(bytes, true);
    checkMarked(bytes);
    // The conversion writes its lines in chunks of 16,384 characters: now and then a list long
    // enough to span two.
    if (size > 0 && data[0] % 32 == 0)
        check(QByteArray(bytes.data(), bytes.size()).repeated(int(10000 / size) + 1), false);
    return 0;
}
