/*
 * Checks the dictionary text rules from single lines up to enciphered files. Tables fix how a line
 * is classified and cut; broader tests send the same text through the QString path (LineSplitter,
 * TextLine) and the windows-1250 path (RawLineSplitter, RawLine) and demand equal results.
 * ReaderState carries the current lesson from line to line, and its entry() or bad() is read right
 * after the feed() that announced it. The file tests write with writeDictionaryFile and read back
 * with the same key, since another key gives noise and no error.
 */
#include "codepage.h"
#include "dictionarytext.h"
#include "error.h"
#include "kxor.h"
#include "suitekey.h"
#include "testdictionary.h"
#include "textlines.h"

#include <QDir>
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
    void lessonListing_data();
    void lessonListing();
    void hugeAndNoisyInput_data();
    void hugeAndNoisyInput();
    void writerForms();
    void readingFiles_data();
    void readingFiles();
};

void TestDictionaryText::lineKinds_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<CommentRule>("rule");
    QTest::addColumn<LineKind>("kind");
    // Compared for headers alone, so rows of other kinds leave it empty.
    QTest::addColumn<QString>("lessonName");

    // The rule settles where a star makes a comment: at any position for the practice, at the
    // first character for the editor, nowhere for the listing. One and the same line can therefore
    // be a comment in one place and a word in another.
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
    // The expected names are what remains after the first seven characters, the length of
    // "-lekce=", with blanks trimmed. Here those seven are "*-lekce", so the "=" stays and the
    // name is "=Old". A blank in front of the header shifts the cut in the same way.
    QTest::newRow("star header, listing")
        << u"*-lekce=Old"_s << listing << LineKind::LessonHeader << u"=Old"_s;
    QTest::newRow("header") << u"-lekce=Unit 1"_s << editor << LineKind::LessonHeader
                            << u"Unit 1"_s;
    QTest::newRow("header with blank in front")
        << u" -lekce=Unit 1"_s << editor << LineKind::LessonHeader << u"=Unit 1"_s;
    // "-" and "lekce" make a header even when they stand apart in a line that looks like a word.
    // The seven characters dropped here are "e-mail=", which leaves "poslat]#[lekce 3" as the
    // name.
    QTest::newRow("e-mail word is a header") << u"e-mail=poslat]#[lekce 3"_s << editor
                                             << LineKind::LessonHeader << u"poslat]#[lekce 3"_s;
    QTest::newRow("spaced header")
        << u"- lekce = X"_s << editor << LineKind::LessonHeader << u"= X"_s;
    QTest::newRow("short header") << u"-lekce"_s << editor << LineKind::LessonHeader << u""_s;
    // Letter case counts, so this is no header and is left to the word rules.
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
    // The first "=" ends the foreign text and the first "]#[" after it ends the Czech one; later
    // separators are ordinary text of the part they stand in.
    QTest::newRow("= in czech") << u"a=b=c]#[n"_s << true << u"a"_s << u"b=c"_s << u"n"_s;
    QTest::newRow("]#[ in note") << u"a=b]#[n]#[m"_s << true << u"a"_s << u"b"_s << u"n]#[m"_s;
    QTest::newRow("no note") << u"dog=pes"_s << true << u"dog"_s << u"pes"_s << u""_s;
    // Without "]#[" an opening bracket starts the note, and the blank before it is trimmed from
    // the Czech text.
    QTest::newRow("old note") << u"dog=pes (zvíře)"_s << true << u"dog"_s << u"pes"_s << u"zvíře"_s;
    QTest::newRow("old note, no blank")
        << u"dog=pes(zvíře)"_s << true << u"dog"_s << u"pes"_s << u"zvíře"_s;
    // The last character of the line is dropped as the closing bracket, whatever it is: "zvíře) x"
    // loses its "x", the blank is trimmed, and "zvíře)" remains.
    QTest::newRow("old note, tail")
        << u"dog=pes (zvíře) x"_s << true << u"dog"_s << u"pes"_s << u"zvíře)"_s;
    QTest::newRow("blanks trimmed")
        << u" house = dům ]#[ a building "_s << true << u"house"_s << u"dům"_s << u"a building"_s;
    QTest::newRow("alternatives kept")
        << u"big+large=velký+veliký]#["_s << true << u"big+large"_s << u"velký+veliký"_s << u""_s;
    // Trimming takes blanks only, so a tab stays part of the word.
    QTest::newRow("tabs stay") << u"\tdog=pes\t]#["_s << true << u"\tdog"_s << u"pes\t"_s << u""_s;
    QTest::newRow("no =") << u"dog pes"_s << false << u""_s << u""_s << u""_s;
    QTest::newRow("only a tab") << u"\t"_s << false << u""_s << u""_s << u""_s;
    // A note mark before the "=" makes the line bad, in the new form as in the old one.
    QTest::newRow("]#[ before =") << u"dog]#[x=pes"_s << false << u""_s << u""_s << u""_s;
    QTest::newRow("( before =") << u"dog(x)=pes"_s << false << u""_s << u""_s << u""_s;
    // Nothing follows the bracket, so there is no character to take for the closing one.
    QTest::newRow("( last") << u"dog=pes ("_s << false << u""_s << u""_s << u""_s;
}

void TestDictionaryText::wordLines()
{
    QFETCH(QString, line);
    QFETCH(bool, good);
    QString reason;
    const std::optional<WordCut> cut = cutWordLine(line, &reason);
    QCOMPARE(cut.has_value(), good);
    // A bad line must come with a reason, and returning here keeps the empty optional from being
    // dereferenced below.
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
        // Entries keep lesson and foreign text, enough to show which lesson a word joined. Blank
        // lines, comments, headers and words outside a lesson leave no trace in either list.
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
        // A failing QCOMPARE executes a bare return, which a lambda that returns a value does not
        // allow; hence the inner one without a result. After a failure in it, run still goes on
        // and returns the text path's entries.
        [&] {
            QCOMPARE(fromBytes, fromText);
            QCOMPARE(rawBad, *badLines);
        }();
        return fromText;
    };

    QList<int> bad;
    const auto editor = run(CommentRule::FirstChar, &bad);
    // "early" is missing because no header precedes it. Lesson A stays without words, and c1 is
    // kept because its star is not the first character of the line.
    QCOMPARE(editor,
             (QList<QPair<QString, QString>>{
                 {u"B"_s, u"b1"_s}, {u"*Star"_s, u"b2"_s}, {u"C"_s, u"c1"_s}, {u"C"_s, u"kůň"_s}}));
    // Blank lines and headers count too, which makes "bad line" the eighth line.
    QCOMPARE(bad, QList<int>{8});

    bad.clear();
    const auto practice = run(CommentRule::Anywhere, &bad);
    // The star turns "-lekce=*Star" into a comment, so b2 still belongs to B; c1 is dropped for
    // the star in its note. The last word follows a line ended by CR alone and has an LF before
    // its own line end.
    QCOMPARE(practice, (QList<QPair<QString, QString>>{
                           {u"B"_s, u"b1"_s}, {u"B"_s, u"b2"_s}, {u"C"_s, u"kůň"_s}}));
    QCOMPARE(bad, QList<int>{8});

    // A fresh state for a second text: nothing carries over.
    ReaderState again(CommentRule::FirstChar);
    QCOMPARE(again.feed(u"x=y]#["_s, 1), ReaderState::Outcome::OutsideLesson);
}

void TestDictionaryText::bytePathMatchesTextPath()
{
    // Texts made of the characters and tokens the rules look at, so every line kind, bad-line
    // reason, line end and code-page byte turns up; both paths must agree on each line, and the
    // lesson listing of the bytes must agree with the text's lines.
    static const char* const pieces[] = {
        "a", "b",     " ",       "=",  "]",  "#",  "[",    "]#[",  "(",    "*",    ")",
        "-", "lekce", "-lekce=", "\t", "\r", "\n", "\r\n", "\xe8", "\x9a", "\xa0", "x"};
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(1250);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        // From 0 to 159, so empty texts occur as well. The last piece may overshoot: a text of 158
        // bytes with length 159 can still gain the seven bytes of "-lekce=" and end at 165.
        const int length = random.bounded(160);
        while (bytes.size() < length)
            bytes.append(pieces[random.bounded(int(std::size(pieces)))]);
        const QString text = decodeWindows1250(bytes);

        QStringList names;
        qint64 lines = 0;
        LineSplitter allLines(text);
        for (TextLine line; allLines.next(line); ++lines) {
            // The listing knows no comments, so headers with a star in them are expected among the
            // names too.
            if (classifyLine(line.text, CommentRule::None) == LineKind::LessonHeader)
                names.append(lessonNameOf(line.text));
        }
        const LessonListing listing = listLessons(bytes);
        QCOMPARE(listing.lines, lines);
        QCOMPARE(listing.names, names);
        // This depends on the literal token somewhere in the text, not on the header rule, which
        // also accepts a "-" and "lekce" standing apart.
        QCOMPARE(listing.isDictionary, text.contains(lessonHeaderToken));
        for (CommentRule rule : {CommentRule::Anywhere, CommentRule::FirstChar}) {
            ReaderState fromBytes(rule);
            ReaderState fromText(rule);
            RawLineSplitter rawLines(bytes);
            LineSplitter textLines(text);
            RawLine raw;
            TextLine line;
            while (true) {
                // Both splitters advance before the loop may end, so an extra line on either side
                // fails the comparison.
                const bool more = rawLines.next(raw);
                QCOMPARE(textLines.next(line), more);
                if (!more)
                    break;
                QCOMPARE(raw.number, line.number);
                const auto outcome = fromBytes.feed(raw.bytes, raw.number);
                QCOMPARE(fromText.feed(line.text, line.number), outcome);
                // Compared after every line, so a header read differently shows at once, even when
                // no word follows it.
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

void TestDictionaryText::lessonListing_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<bool>("isDictionary");
    QTest::addColumn<qint64>("lines");
    QTest::addColumn<QStringList>("names");

    // Names come in file order with repetitions. The word line adds to the count of six lines but
    // gives no name, and the bare "-lekce" gives an empty one.
    QTest::newRow("file order, duplicates, empty and star names")
        << "-lekce=Unit 2\r\nx=y]#[\r\n-lekce=Unit 1\r\n*-lekce=Old\r\n-lekce=Unit 2\r\n-lekce\r\n"_ba
        << true << qint64(6)
        << QStringList{u"Unit 2"_s, u"Unit 1"_s, u"=Old"_s, u"Unit 2"_s, u""_s};
    // The header rule accepts the blanks, but the unbroken token is nowhere in the text.
    QTest::newRow("spaced headers are listed but make no dictionary")
        << "- lekce = X\r\nx=y\r\n"_ba << false << qint64(2) << QStringList{u"= X"_s};
    QTest::newRow("blank lines only") << "\r\n\r\n  \r\n"_ba << false << qint64(3) << QStringList{};
    QTest::newRow("empty") << QByteArray() << false << qint64(0) << QStringList{};
    QTest::newRow("word holding - and lekce")
        << "-lekce=A\r\ne-mail=poslat]#[lekce 3\r\n"_ba << true << qint64(2)
        << QStringList{u"A"_s, u"poslat]#[lekce 3"_s};
    QTest::newRow("token inside a line")
        << "x-lekce=y"_ba << true << qint64(1) << QStringList{u"=y"_s};
    QTest::newRow("capital Lekce") << "-Lekce=A\r\n"_ba << false << qint64(1) << QStringList{};
    // The order of "-" and "lekce" does not matter for a header. "lekce-" has only six characters,
    // so nothing is left for its name.
    QTest::newRow("lekce before the dash")
        << "lekce-\r\n-lekce=A"_ba << true << qint64(2) << QStringList{QString(), u"A"_s};
    // Two CRs make three lines: the "b" after the last one counts although no line end follows it.
    QTest::newRow("CR alone ends a line")
        << "a\r-lekce=A\rb"_ba << true << qint64(3) << QStringList{u"A"_s};
    // The LF is an ordinary character here and becomes part of the name.
    QTest::newRow("lone LF does not")
        << "-lekce=A\nb\r\n"_ba << true << qint64(1) << QStringList{u"A\nb"_s};
    QTest::newRow("names in windows-1250, blanks trimmed, tabs kept")
        << "-lekce=  Zv\xed\xf8\x61ta \r\n-lekce=\tk\xf9\xf2\t\r\n"_ba << true << qint64(2)
        << QStringList{u"Zvířata"_s, u"\tkůň\t"_s};
    // One header and 40000 words make 40001 lines, above the 32767 a signed 16-bit number can
    // hold.
    QTest::newRow("beyond the old 16-bit limit")
        << "-lekce=A\r\n"_ba + "a=b]#[\r\n"_ba.repeated(40000) << true << qint64(40001)
        << QStringList{u"A"_s};
}

void TestDictionaryText::lessonListing()
{
    QFETCH(QByteArray, plain);
    const LessonListing listing = listLessons(plain);
    QTEST(listing.isDictionary, "isDictionary");
    QTEST(listing.lines, "lines");
    QTEST(listing.names, "names");
    QCOMPARE(holdsLessonHeaderToken(plain), listing.isDictionary);

    // In pieces, cut anywhere (also between CR and LF), the listing is the same.
    for (qsizetype size : {1, 2, 3, 5, 8, 13}) {
        // A lister gathers one text, so each piece size gets a new one. For an empty text add() is
        // not called at all, and finish() must still give the empty listing.
        LessonLister lister;
        // The last piece is cut to what is left. With size 3, the ten bytes of "-lekce=A\r\n" go
        // in as 3, 3, 3 and 1, which puts the CR at the end of the third piece and its LF alone in
        // the fourth.
        for (qsizetype at = 0; at < plain.size(); at += size)
            lister.add(QByteArrayView(plain).sliced(at, std::min(size, plain.size() - at)));
        const LessonListing pieces = lister.finish();
        QCOMPARE(pieces.isDictionary, listing.isDictionary);
        QCOMPARE(pieces.lines, listing.lines);
        QCOMPARE(pieces.names, listing.names);
    }
}

void TestDictionaryText::hugeAndNoisyInput_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<bool>("isDictionary");
    QTest::addColumn<qint64>("lines");
    QTest::addColumn<qsizetype>("lastNameSize"); // -1: no lesson listed
    QTest::addColumn<qsizetype>("entryCharacters");
    QTest::addColumn<int>("badLine"); // 0: none

    constexpr qsizetype tenMB = 10 * 1000 * 1000;
    const QByteArray long10 = QByteArray(tenMB, 'x');
    QTest::newRow("10 MB header") << "-lekce="_ba + long10 + "\r\n"_ba << true << qint64(1) << tenMB
                                  << qsizetype(0) << 0;
    // The sum covers all three parts: 1 for "w", ten million for the Czech text and 1 for the
    // note, hence tenMB + 2. A text cut short anywhere would change it.
    QTest::newRow("10 MB word") << "-lekce=A\r\nw="_ba + long10 + "]#[n"_ba << true << qint64(2)
                                << qsizetype(1) << tenMB + 2 << 0;
    QTest::newRow("10 MB bad line")
        << "-lekce=A\r\n"_ba + long10 << true << qint64(2) << qsizetype(1) << qsizetype(0) << 2;
    // A file that is a whole number of the pieces it is read in: 1 MiB.
    QTest::newRow("1 MiB") << "-lekce=A\r\n"_ba + QByteArray(1024 * 1024 - 10, 'x') << true
                           << qint64(2) << qsizetype(1) << qsizetype(0) << 2;
    // This line has no "=" either, yet it is not expected as bad, because no lesson has begun
    // before it.
    QTest::newRow("10 MB, no line end")
        << long10 << false << qint64(1) << qsizetype(-1) << qsizetype(0) << 0;

    // Noise, as a wrong key gives: its lines are counted by the rule itself, byte by byte.
    const QByteArray noise = test::noise(50 * 1000 * 1000);
    qint64 noiseLines = 0;
    // The count goes up once per line, including a last one without a line end. In "a\r\nb" the
    // index stops at the CR, steps over it and the LF to 3, and then runs to the end: two lines.
    for (qsizetype i = 0; i < noise.size(); ++noiseLines) {
        while (i < noise.size() && noise[i] != '\r')
            ++i;
        if (i < noise.size() && ++i < noise.size() && noise[i] == '\n')
            ++i;
    }
    // The row relies on the noise holding no lesson header; without one, all its lines stand
    // outside a lesson and none is an entry or bad.
    QTest::newRow("50 MB noise") << noise << false << noiseLines << qsizetype(-1) << qsizetype(0)
                                 << 0;
}

void TestDictionaryText::hugeAndNoisyInput()
{
    QFETCH(QByteArray, plain);
    QFETCH(qsizetype, lastNameSize);
    QFETCH(qsizetype, entryCharacters);
    QFETCH(int, badLine);

    const LessonListing listing = listLessons(plain);
    QTEST(listing.isDictionary, "isDictionary");
    QTEST(listing.lines, "lines");
    // -1 tells an empty list of names apart from a last name of no characters.
    QCOMPARE(listing.names.isEmpty() ? -1 : listing.names.last().size(), lastNameSize);

    // The same from the enciphered file, read in pieces.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"velky.qvd"_s);
    writeDictionaryFile(path, plain, defaultSuiteKey());
    const std::optional<LessonListing> fromFile = listDictionaryFile(path, defaultSuiteKey());
    // Must come before the comparisons, which dereference the optional.
    QVERIFY(fromFile);
    QCOMPARE(fromFile->isDictionary, listing.isDictionary);
    QCOMPARE(fromFile->lines, listing.lines);
    QCOMPARE(fromFile->names, listing.names);

    // None of these texts holds a star that matters, so both rules must give the same sums.
    for (CommentRule rule : {CommentRule::FirstChar, CommentRule::Anywhere}) {
        ReaderState reader(rule);
        RawLineSplitter splitter(plain);
        RawLine line;
        qint64 lines = 0;
        qsizetype characters = 0;
        int bad = 0;
        while (splitter.next(line)) {
            ++lines;
            const ReaderState::Outcome outcome = reader.feed(line.bytes, line.number);
            // Adding up the sizes checks that long texts come through whole without keeping the
            // entries.
            if (outcome == ReaderState::Outcome::Entry)
                characters += reader.entry().foreign.size() + reader.entry().czech.size() +
                              reader.entry().note.size();
            else if (outcome == ReaderState::Outcome::Bad)
                bad = reader.bad().number;
        }
        // The reader and the listing split lines separately, so their counts must agree.
        QCOMPARE(lines, listing.lines);
        QCOMPARE(characters, entryCharacters);
        QCOMPARE(bad, badLine);
    }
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
    // The writer neither trims nor escapes: the blanks around the name stay, and so does the "="
    // inside the foreign text below, where a reader would cut the word.
    writer.header(u" Unit 2 "_s);
    writer.word(u" a=b "_s, u"c"_s, u"n]#[m"_s);
    QCOMPARE(writer.text(), u"\r\n\r\n-lekce=Unit 1\r\n\r\ndog=pes]#[\r\ncat=kočka]#[zvíře\r\n\r\n"
                            "-lekce= Unit 2 \r\n a=b =c]#[n]#[m\r\n"_s);
    // One line end per call: two blanks, a header, a blank, two words, a blank, a header and a
    // word make nine.
    QCOMPARE(writer.toBytes().count("\r\n"), 9);
    QVERIFY(writer.toBytes().contains("ko\xe8ka"));

    // The message names the whole character, also one beyond U+FFFF (two QChars).
    for (const QString& ch : {u"雪"_s, u"😀"_s}) {
        DictionaryTextWriter unencodable;
        unencodable.header(u"A"_s);
        unencodable.word(u"snow"_s, u"sníh"_s + ch, QString());
        // Lines after it are kept too, and a later bad character does not move the message.
        unencodable.word(u"ice"_s, u"led"_s, u"雪"_s);
        unencodable.blank();
        QCOMPARE(unencodable.text(),
                 u"-lekce=A\r\nsnow=sníh"_s + ch + u"]#[\r\nice=led]#[雪\r\n\r\n"_s);
        try {
            (void)unencodable.toBytes();
            // Gathering the text accepts any character; the error comes only when bytes are asked
            // for.
            QFAIL("a character outside windows-1250 must be reported");
        } catch (const UnencodableText& e) {
            QCOMPARE(e.line(), 2);
            QVERIFY2(e.description().contains(u"„"_s + ch + u"“ na řádku 2"_s),
                     qPrintable(e.description()));
        }
    }
}

void TestDictionaryText::readingFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // the text read
    // True with an empty expected text means that listDictionaryFile throws, as for 0 bytes; false
    // means that it returns no listing, as for a folder or a missing file.
    QTest::addColumn<bool>("opens");       // listDictionaryFile lists or throws
    QTest::newRow("dictionary") << u"anglictina.qvd"_s << u"-lekce=Zvířata\r\nhorse=kůň]#[\r\n"_s
                                << true;
    QTest::newRow("0 bytes") << u"empty.qvd"_s << QString() << true;
    QTest::newRow("folder") << u"folder"_s << QString() << false;
    QTest::newRow("missing") << u"missing.qvd"_s << QString() << false;
    QTest::newRow("no name") << QString() << QString() << false;
}

void TestDictionaryText::readingFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    const QString dictionary = dir.filePath(u"anglictina.qvd"_s);
    DictionaryTextWriter writer;
    writer.header(u"Zvířata"_s);
    writer.word(u"horse"_s, u"kůň"_s, QString());
    writeDictionaryFile(dictionary, writer.toBytes(), defaultSuiteKey());
    QVERIFY(test::writeBytes(dir.filePath(u"empty.qvd"_s), {}));
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    const QStringList before = test::folderListing(dir.path());
    // An empty name is passed on as it is, since joining it to the folder would give the folder's
    // path and test another case.
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);

    // An empty expected text marks the rows that cannot be read: readDictionaryText throws for
    // each of them, while listDictionaryFile tells them apart by the column "opens".
    if (expected.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(Error, readDictionaryText(path, defaultSuiteKey()));
        if (opens)
            QVERIFY_THROWS_EXCEPTION(Error, listDictionaryFile(path, defaultSuiteKey()));
        else
            QVERIFY(!listDictionaryFile(path, defaultSuiteKey()));
    } else {
        QCOMPARE(readDictionaryText(path, defaultSuiteKey()), expected);
        const std::optional<LessonListing> listing = listDictionaryFile(path, defaultSuiteKey());
        QVERIFY(listing);
        QCOMPARE(listing->names, QStringList{u"Zvířata"_s});
        QCOMPARE(listing->lines, 2);
        // The header must not be legible in the stored bytes, which shows that the file really was
        // enciphered.
        QVERIFY(!test::readBytes(path).contains("-lekce="));
        // Another key gives noise, never an error: there is no way to tell keys apart.
        QVERIFY(!listDictionaryFile(path, u"abcdefghijklmnopqrstuv"_s)->isDictionary);
    }
    // Nothing is written beside the dictionary while it is read.
    QCOMPARE(test::folderListing(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestDictionaryText)
#include "tst_dictionarytext.moc"
