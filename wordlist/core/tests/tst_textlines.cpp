/*
 * Pins down the line and blank rules that texts and their windows-1250 bytes share. Static
 * assertions fix which arguments the splitters accept, so a breach fails at compile time. Each
 * data row is then run on the text and, where the rule exists for bytes, encoded, processed again
 * and decoded for comparison with the same expected value. Row texts must therefore be
 * representable in windows-1250.
 */
#include "codepage.h"
#include "textlines.h"

#include <QTest>

#include <type_traits>

using namespace Qt::StringLiterals;
using namespace wordlist;

// A splitter's lines point into its text: over a temporary they would dangle.
static_assert(!std::is_constructible_v<LineSplitter, QString&&>);
static_assert(!std::is_constructible_v<LineSplitter, QString&&, LineEnds>);
// A named string is accepted because it can outlive the splitter; only the rvalue overloads are
// deleted.
static_assert(std::is_constructible_v<LineSplitter, const QString&>);
static_assert(std::is_constructible_v<LineSplitter, QStringView, LineEnds>);
static_assert(!std::is_constructible_v<RawLineSplitter, QByteArray&&>);
static_assert(std::is_constructible_v<RawLineSplitter, const QByteArray&>);
static_assert(std::is_constructible_v<RawLineSplitter, QByteArrayView>);
static_assert(!std::is_constructible_v<BasicLineSplitter<char>, std::string&&>);

class TestTextLines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lineSplitter_data();
    void lineSplitter();
    void trimming_data();
    void trimming();
};

void TestTextLines::lineSplitter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loneLf");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << u""_s << false << QStringList{};
    QTest::newRow("crlf") << u"a\r\nb\r\n"_s << false << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("no final end") << u"a\r\nb"_s << false << QStringList{u"a"_s, u"b"_s};
    // The first CR ends "a", the second ends "b", and the third forms one line end with the LF,
    // which leaves an empty third line.
    QTest::newRow("lone cr") << u"a\rb\r\r\n"_s << false << QStringList{u"a"_s, u"b"_s, u""_s};
    QTest::newRow("lone lf stays") << u"a\nb\r\n"_s << false << QStringList{u"a\nb"_s};
    // Only the LF directly after a CR belongs to the line end; the second LF is ordinary text
    // here.
    QTest::newRow("lf after crlf starts a line")
        << u"a\r\n\nb"_s << false << QStringList{u"a"_s, u"\nb"_s};
    QTest::newRow("lone lf ends, csv")
        << u"a\nb\r\nc\n\nd"_s << true << QStringList{u"a"_s, u"b"_s, u"c"_s, u""_s, u"d"_s};
    // LF CR is not a pair: the LF ends "a", then the CR ends an empty line before "b".
    QTest::newRow("lf cr, csv") << u"a\n\rb"_s << true << QStringList{u"a"_s, u""_s, u"b"_s};
    QTest::newRow("only line ends") << u"\r\n\r\n"_s << false << QStringList{u""_s, u""_s};
    QTest::newRow("code page characters")
        << u"kůň\r\nčáp\r"_s << false << QStringList{u"kůň"_s, u"čáp"_s};
}

void TestTextLines::lineSplitter()
{
    QFETCH(QString, text);
    QFETCH(bool, loneLf);
    QFETCH(QStringList, lines);
    const LineEnds ends = loneLf ? LineEnds::CrOrLoneLf : LineEnds::Cr;
    QCOMPARE(splitLines(text, ends), lines);
    LineSplitter splitter(text, ends);
    TextLine line;
    int expected = 0;
    while (splitter.next(line))
        QCOMPARE(line.number, ++expected);
    // Numbers ran from 1 without a gap, so the last one equals the line count; for an empty text
    // it stays 0.
    QCOMPARE(expected, lines.size());

    // The readers' bytes follow the same rule.
    if (loneLf)
        return;
    // RawLineSplitter is fixed to LineEnds::Cr, so rows that expect a lone LF to end a line have
    // no counterpart in bytes.
    const QByteArray bytes = encodeWindows1250OrThrow(text);
    RawLineSplitter raw(bytes);
    RawLine rawLine;
    QStringList rawLines;
    while (raw.next(rawLine)) {
        QCOMPARE(rawLine.number, rawLines.size() + 1);
        rawLines.append(decodeWindows1250(rawLine.bytes));
    }
    QCOMPARE(rawLines, lines);
}

void TestTextLines::trimming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("blanks both sides") << u"  a b  "_s << u"a b"_s;
    QTest::newRow("tabs stay") << u"\t a \t"_s << u"\t a \t"_s;
    QTest::newRow("only blanks") << u"   "_s << u""_s;
    QTest::newRow("blanks around a tab") << u" \t "_s << u"\t"_s;
    QTest::newRow("empty") << u""_s << u""_s;
    // Only U+0020 is trimmed, so a general whitespace trim such as QString::trimmed() would fail
    // this row and the tab rows.
    QTest::newRow("no-break space stays") << u"\u00a0x "_s << u"\u00a0x"_s;
}

void TestTextLines::trimming()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimBlanks(text), trimmed);
    QCOMPARE(isBlank(text), trimmed.isEmpty());
    // The same function serves the readers' bytes.
    const QByteArray bytes = encodeWindows1250OrThrow(text);
    const std::string_view cut =
        trimBlanksView(std::string_view(bytes.data(), size_t(bytes.size())));
    QCOMPARE(decodeWindows1250(QByteArrayView(cut.data(), qsizetype(cut.size()))), trimmed);
}

QTEST_GUILESS_MAIN(TestTextLines)
#include "tst_textlines.moc"
