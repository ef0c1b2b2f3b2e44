#include "codepage.h"
#include "dictionarytext.h"
#include "error.h"
#include "kxor.h"
#include "numbers.h"
#include "suitekey.h"
#include "textlines.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wordlist;

Q_DECLARE_METATYPE(wordlist::CommentRule)
Q_DECLARE_METATYPE(wordlist::LineKind)

class TestDictionaryText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lineKinds_data();
    void lineKinds();
    void wordLines_data();
    void wordLines();
    void readerState();
    void bytePathMatchesTextPath();
    void listingAndCount();
    void writerForms();
    void lineSplitter_data();
    void lineSplitter();
    void codePage();
    void trimAndRound();
    void readingFiles();
};

void TestDictionaryText::lineKinds_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<CommentRule>("rule");
    QTest::addColumn<LineKind>("kind");
    QTest::addColumn<QString>("lessonName");

    const auto practice = CommentRule::Anywhere;
    const auto editor = CommentRule::FirstChar;
    const auto listing = CommentRule::None;
    QTest::newRow("empty") << u""_s << editor << LineKind::Blank << u""_s;
    QTest::newRow("blanks") << u"   "_s << practice << LineKind::Blank << u""_s;
    QTest::newRow("tab is no blank") << u"\t"_s << editor << LineKind::Word << u""_s;
    QTest::newRow("star anywhere, practice")
        << u"dog=pes]#[*note"_s << practice << LineKind::Comment << u""_s;
    QTest::newRow("star inside, editor")
        << u"dog=pes]#[*note"_s << editor << LineKind::Word << u""_s;
    QTest::newRow("star first, editor") << u"*dog=pes"_s << editor << LineKind::Comment << u""_s;
    QTest::newRow("blank before star, editor") << u" *x=y"_s << editor << LineKind::Word << u""_s;
    QTest::newRow("star header, listing")
        << u"*-lekce=Old"_s << listing << LineKind::LessonHeader << u"=Old"_s;
    QTest::newRow("header") << u"-lekce=Unit 1"_s << editor << LineKind::LessonHeader
                            << u"Unit 1"_s;
    QTest::newRow("header with blank in front")
        << u" -lekce=Unit 1"_s << editor << LineKind::LessonHeader << u"=Unit 1"_s;
    QTest::newRow("e-mail word is a header") << u"e-mail=poslat]#[lekce 3"_s << editor
                                             << LineKind::LessonHeader << u"poslat]#[lekce 3"_s;
    QTest::newRow("spaced header")
        << u"- lekce = X"_s << editor << LineKind::LessonHeader << u"= X"_s;
    QTest::newRow("short header") << u"-lekce"_s << editor << LineKind::LessonHeader << u""_s;
    QTest::newRow("capital Lekce") << u"-Lekce=A"_s << editor << LineKind::Word << u""_s;
}

void TestDictionaryText::lineKinds()
{
    QFETCH(QString, line);
    QFETCH(CommentRule, rule);
    QFETCH(LineKind, kind);
    QFETCH(QString, lessonName);
    QCOMPARE(classifyLine(line, rule), kind);
    if (kind == LineKind::LessonHeader)
        QCOMPARE(lessonNameOf(line), lessonName);
}

void TestDictionaryText::wordLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("good");
    QTest::addColumn<QString>("foreign");
    QTest::addColumn<QString>("czech");
    QTest::addColumn<QString>("note");

    QTest::newRow("note") << u"dog=pes]#[zvíře"_s << true << u"dog"_s << u"pes"_s << u"zvíře"_s;
    QTest::newRow("empty note") << u"dog=pes]#["_s << true << u"dog"_s << u"pes"_s << u""_s;
    QTest::newRow("= in czech") << u"a=b=c]#[n"_s << true << u"a"_s << u"b=c"_s << u"n"_s;
    QTest::newRow("]#[ in note") << u"a=b]#[n]#[m"_s << true << u"a"_s << u"b"_s << u"n]#[m"_s;
    QTest::newRow("no note") << u"dog=pes"_s << true << u"dog"_s << u"pes"_s << u""_s;
    QTest::newRow("old note") << u"dog=pes (zvíře)"_s << true << u"dog"_s << u"pes"_s << u"zvíře"_s;
    QTest::newRow("old note, no blank")
        << u"dog=pes(zvíře)"_s << true << u"dog"_s << u"pes"_s << u"zvíře"_s;
    QTest::newRow("old note, tail")
        << u"dog=pes (zvíře) x"_s << true << u"dog"_s << u"pes"_s << u"zvíře)"_s;
    QTest::newRow("blanks trimmed")
        << u" house = dům ]#[ a building "_s << true << u"house"_s << u"dům"_s << u"a building"_s;
    QTest::newRow("alternatives kept")
        << u"big+large=velký+veliký]#["_s << true << u"big+large"_s << u"velký+veliký"_s << u""_s;
    QTest::newRow("tabs stay") << u"\tdog=pes\t]#["_s << true << u"\tdog"_s << u"pes\t"_s << u""_s;
    QTest::newRow("no =") << u"dog pes"_s << false << u""_s << u""_s << u""_s;
    QTest::newRow("only a tab") << u"\t"_s << false << u""_s << u""_s << u""_s;
    QTest::newRow("]#[ before =") << u"dog]#[x=pes"_s << false << u""_s << u""_s << u""_s;
    QTest::newRow("( before =") << u"dog(x)=pes"_s << false << u""_s << u""_s << u""_s;
    QTest::newRow("( last") << u"dog=pes ("_s << false << u""_s << u""_s << u""_s;
}

void TestDictionaryText::wordLines()
{
    QFETCH(QString, line);
    QFETCH(bool, good);
    QString reason;
    const std::optional<WordCut> cut = cutWordLine(line, &reason);
    QCOMPARE(cut.has_value(), good);
    if (!good) {
        QVERIFY(!reason.isEmpty());
        return;
    }
    QTEST(cut->foreign, "foreign");
    QTEST(cut->czech, "czech");
    QTEST(cut->note, "note");
}

void TestDictionaryText::readerState()
{
    // Words before the first header belong to no lesson; a header right after a header
    // leaves the second name; a header the practice takes for a comment lets its words join
    // the lesson before it there.
    const QString text = u"early=brzy]#[\r\n"
                         "-lekce=A\r\n"
                         "-lekce=B\r\n"
                         "\r\n"
                         "b1=x]#[\r\n"
                         "-lekce=*Star\r\n"
                         "b2=y]#[\r\n"
                         "bad line\r\n"
                         "-lekce=C\r\n"
                         "c1=z]#[*\r\n"
                         "\r"
                         "  kůň = horse (zvíře)\n\r\n"_s;
    // Both paths: the text's lines, and its windows-1250 bytes as whole-file readers take them.
    auto runOn = [&](CommentRule rule, QList<int>* badLines, bool bytes) {
        QList<QPair<QString, QString>> entries;
        ReaderState reader(rule);
        auto take = [&](ReaderState::Outcome outcome) {
            if (outcome == ReaderState::Outcome::Entry)
                entries.append({reader.entry().lesson, reader.entry().foreign});
            else if (outcome == ReaderState::Outcome::Bad)
                badLines->append(reader.bad().number);
        };
        if (bytes) {
            const QByteArray encoded = encodeWindows1250OrThrow(text);
            RawLineSplitter splitter(encoded);
            RawLine line;
            while (splitter.next(line))
                take(reader.feed(line.bytes, line.number));
        } else {
            LineSplitter splitter(text);
            TextLine line;
            while (splitter.next(line))
                take(reader.feed(line.text, line.number));
        }
        return entries;
    };
    auto run = [&](CommentRule rule, QList<int>* badLines) {
        QList<int> rawBad;
        const auto fromBytes = runOn(rule, &rawBad, true);
        const auto fromText = runOn(rule, badLines, false);
        [&] {
            QCOMPARE(fromBytes, fromText);
            QCOMPARE(rawBad, *badLines);
        }();
        return fromText;
    };

    QList<int> bad;
    const auto editor = run(CommentRule::FirstChar, &bad);
    QCOMPARE(editor,
             (QList<QPair<QString, QString>>{
                 {u"B"_s, u"b1"_s}, {u"*Star"_s, u"b2"_s}, {u"C"_s, u"c1"_s}, {u"C"_s, u"kůň"_s}}));
    QCOMPARE(bad, QList<int>{8});

    bad.clear();
    const auto practice = run(CommentRule::Anywhere, &bad);
    QCOMPARE(practice, (QList<QPair<QString, QString>>{
                           {u"B"_s, u"b1"_s}, {u"B"_s, u"b2"_s}, {u"C"_s, u"kůň"_s}}));
    QCOMPARE(bad, QList<int>{8});

    // A fresh state for a second text: nothing carries over.
    ReaderState again(CommentRule::FirstChar);
    QCOMPARE(again.feed(u"x=y]#["_s, 1), ReaderState::Outcome::OutsideLesson);
}

void TestDictionaryText::bytePathMatchesTextPath()
{
    // Texts made of the characters the rules look at, so every line kind, bad-line reason,
    // line end and code-page byte turns up; both paths must agree on each line.
    static const char alphabet[] = "ab =]#[(*)-lekce\t\r\n\xe8\x9a\xa0x";
    QRandomGenerator random(1250);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int length = random.bounded(160);
        for (int i = 0; i < length; ++i)
            bytes.append(alphabet[random.bounded(int(sizeof(alphabet) - 1))]);
        const QString text = decodeWindows1250(bytes);
        for (CommentRule rule : {CommentRule::Anywhere, CommentRule::FirstChar}) {
            ReaderState fromBytes(rule);
            ReaderState fromText(rule);
            RawLineSplitter rawLines(bytes);
            LineSplitter textLines(text);
            RawLine raw;
            TextLine line;
            while (true) {
                const bool more = rawLines.next(raw);
                QCOMPARE(textLines.next(line), more);
                if (!more)
                    break;
                QCOMPARE(raw.number, line.number);
                const auto outcome = fromBytes.feed(raw.bytes, raw.number);
                QCOMPARE(fromText.feed(line.text, line.number), outcome);
                QCOMPARE(fromBytes.lessonName(), fromText.lessonName());
                if (outcome == ReaderState::Outcome::Entry) {
                    const WordEntry& a = fromBytes.entry();
                    const WordEntry& b = fromText.entry();
                    QCOMPARE(a.foreign, b.foreign);
                    QCOMPARE(a.czech, b.czech);
                    QCOMPARE(a.note, b.note);
                    QCOMPARE(a.hasNote, b.hasNote);
                    QCOMPARE(a.lesson, b.lesson);
                } else if (outcome == ReaderState::Outcome::Bad) {
                    QCOMPARE(fromBytes.bad().text, fromText.bad().text);
                    QCOMPARE(fromBytes.bad().reason, fromText.bad().reason);
                }
            }
        }
    }
}

void TestDictionaryText::listingAndCount()
{
    const QString text =
        u"-lekce=Unit 2\r\nx=y]#[\r\n-lekce=Unit 1\r\n*-lekce=Old\r\n-lekce=Unit 2\r\n-lekce\r\n"_s;
    QCOMPARE(listLessonNames(text),
             (QStringList{u"Unit 2"_s, u"Unit 1"_s, u"=Old"_s, u"Unit 2"_s, u""_s}));
    const LineCount count = countDictionaryLines(text);
    QCOMPARE(count.lines, 6);
    QVERIFY(count.isDictionary);

    QVERIFY(!countDictionaryLines(u"- lekce = X\r\nx=y\r\n"_s).isDictionary);
    QVERIFY(!countDictionaryLines(u"\r\n\r\n  \r\n"_s).isDictionary);
    QCOMPARE(countDictionaryLines(u"\r\n\r\n  \r\n"_s).lines, 3);
    QCOMPARE(countDictionaryLines(QString()).lines, 0);

    // No 16-bit limit on the count.
    QString big = u"-lekce=A\r\n"_s;
    big += QString(u"a=b]#[\r\n"_s).repeated(40000);
    QCOMPARE(countDictionaryLines(big).lines, 40001);
}

void TestDictionaryText::writerForms()
{
    DictionaryTextWriter writer;
    writer.blank();
    writer.blank();
    writer.header(u"Unit 1"_s);
    writer.blank();
    writer.word(u"dog"_s, u"pes"_s, QString());
    writer.word(u"cat"_s, u"kočka"_s, u"zvíře"_s);
    writer.blank();
    writer.header(u" Unit 2 "_s);
    writer.word(u" a=b "_s, u"c"_s, u"n]#[m"_s);
    QCOMPARE(writer.text(), u"\r\n\r\n-lekce=Unit 1\r\n\r\ndog=pes]#[\r\ncat=kočka]#[zvíře\r\n\r\n"
                            "-lekce= Unit 2 \r\n a=b =c]#[n]#[m\r\n"_s);
    QCOMPARE(writer.toBytes().count("\r\n"), 9);
    QVERIFY(writer.toBytes().contains("ko\xe8ka"));

    // The message names the whole character, also one beyond U+FFFF (two QChars).
    for (const QString& ch : {u"雪"_s, u"😀"_s}) {
        DictionaryTextWriter unencodable;
        unencodable.header(u"A"_s);
        unencodable.word(u"snow"_s, u"sníh"_s + ch, QString());
        try {
            (void)unencodable.toBytes();
            QFAIL("a character outside windows-1250 must be reported");
        } catch (const UnencodableText& e) {
            QCOMPARE(e.line(), 2);
            QVERIFY2(e.description().contains(u"„"_s + ch + u"“ na řádku 2"_s),
                     qPrintable(e.description()));
        }
    }
}

void TestDictionaryText::lineSplitter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loneLf");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << u""_s << false << QStringList{};
    QTest::newRow("crlf") << u"a\r\nb\r\n"_s << false << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("no final end") << u"a\r\nb"_s << false << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lone cr") << u"a\rb\r\r\n"_s << false << QStringList{u"a"_s, u"b"_s, u""_s};
    QTest::newRow("lone lf stays") << u"a\nb\r\n"_s << false << QStringList{u"a\nb"_s};
    QTest::newRow("lone lf ends, csv")
        << u"a\nb\r\nc\n\nd"_s << true << QStringList{u"a"_s, u"b"_s, u"c"_s, u""_s, u"d"_s};
    QTest::newRow("only line ends") << u"\r\n\r\n"_s << false << QStringList{u""_s, u""_s};
}

void TestDictionaryText::lineSplitter()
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
    QCOMPARE(expected, lines.size());
}

void TestDictionaryText::codePage()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString decoded = decodeWindows1250(all);
    QCOMPARE(decoded.size(), 256);
    QCOMPARE(decoded.mid(0xE8, 1), u"č"_s);
    QCOMPARE(decoded.mid(0x8A, 1), u"Š"_s);
    QCOMPARE(decoded.at(0x81).unicode(), char16_t(0x0081));
    QCOMPARE(decoded.at(0x98).unicode(), char16_t(0x0098));
    QByteArray back;
    QVERIFY(encodeWindows1250(decoded, &back));
    QCOMPARE(back, all);

    QCOMPARE(encodeWindows1250OrThrow(u"Příliš žluťoučký kůň úpěl ďábelské ódy"_s),
             QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 \xfap\xecl "
                        "\xef\xe1\x62\x65lsk\xe9 \xf3\x64y"));
    qsizetype bad = -2;
    QByteArray out;
    QVERIFY(!encodeWindows1250(u"ab€→"_s, &out, &bad));
    QCOMPARE(bad, 3);
}

void TestDictionaryText::trimAndRound()
{
    QCOMPARE(trimBlanks(u"  a b  "_s), u"a b"_s);
    QCOMPARE(trimBlanks(u"\t a \t"_s), u"\t a \t"_s);
    QVERIFY(isBlank(u"   "_s));
    QVERIFY(!isBlank(u" \t "_s));
    QCOMPARE(roundHalfEven(0.5), 0.0);
    QCOMPARE(roundHalfEven(1.5), 2.0);
    QCOMPARE(roundHalfEven(2.5), 2.0);
    QCOMPARE(roundHalfEven(-2.5), -2.0);
    QCOMPARE(roundHalfEvenToInt(15.5), 16);
}

void TestDictionaryText::readingFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"anglictina.qvd"_s);
    DictionaryTextWriter writer;
    writer.header(u"Zvířata"_s);
    writer.word(u"horse"_s, u"kůň"_s, QString());
    writeDictionaryFile(path, writer.toBytes(), defaultSuiteKey());

    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains("-lekce="));
    QCOMPARE(readDictionaryText(path, defaultSuiteKey()), writer.text());

    // Another key gives garbage, never an error: there is no way to tell keys apart.
    const QString wrong = readDictionaryText(path, u"abcdefghijklmnopqrstuv"_s);
    QVERIFY(!countDictionaryLines(wrong).isDictionary);

    QFile empty(dir.filePath(u"empty.qvd"_s));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY_THROWS_EXCEPTION(Error, readDictionaryText(empty.fileName(), defaultSuiteKey()));
    QVERIFY_THROWS_EXCEPTION(Error, readDictionaryText(dir.path(), defaultSuiteKey()));
    QVERIFY_THROWS_EXCEPTION(Error, readDictionaryText(dir.filePath(u"missing.qvd"_s), defaultSuiteKey()));
    QVERIFY_THROWS_EXCEPTION(Error, readDictionaryText(QString(), defaultSuiteKey()));
    // Nothing is written beside the dictionary while it is read.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"anglictina.qvd"_s, u"empty.qvd"_s}));
}

QTEST_GUILESS_MAIN(TestDictionaryText)
#include "tst_dictionarytext.moc"
