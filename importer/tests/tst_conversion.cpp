/*
 * Checks the conversion rules on single lines, then on whole lists held in memory, then through
 * files on disk. Most tests are tables: a slot ending in _data fills the rows, and the slot of the
 * same name fetches and checks one row at a time. File tests work in a temporary folder of their
 * own and read the target back with the wordlist library, using the default suite key throughout.
 * Together they pin the exact output bytes, the line numbers in the messages and the state of the
 * folder after a failure.
 */
#include "conversion.h"

#include "atomicwriter.h"
#include "codepage.h"
#include "dictionarytext.h"
#include "error.h"
#include "kxor.h"
#include "suitekey.h"
#include "support/files.h"
#include "textlines.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace importertest;

namespace
{

// One dictionary entry with the lesson it belongs to. The defaulted comparison lets fileReadsBack
// compare whole lists of entries at once.
struct Entry {
    QString lesson, foreign, czech, note;
    bool operator==(const Entry&) const = default;
};

// What the editor's entry reader makes of a dictionary file.
std::vector<Entry> readEntries(const QString& path)
{
    const QString text = wordlist::readDictionaryText(path, wordlist::defaultSuiteKey());
    wordlist::ReaderState state(wordlist::CommentRule::FirstChar);
    std::vector<Entry> entries;
    wordlist::LineSplitter lines(text);
    for (wordlist::TextLine line; lines.next(line);) {
        // The lines must be fed in file order, since an entry takes its lesson from a line read
        // earlier. Lines with another outcome add nothing to the list.
        if (state.feed(line.text, line.number) == wordlist::ReaderState::Outcome::Entry) {
            const wordlist::WordEntry& e = state.entry();
            entries.push_back({e.lesson, e.foreign, e.czech, e.note});
        }
    }
    return entries;
}

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

QString textOf(const importer::CsvConversion& conversion)
{
    return wordlist::decodeWindows1250(conversion.plainText);
}

} // namespace

class TestConversion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so QUORVIL_DIR names the
    // temporary folder whenever a test body runs.
    void init() { qputenv("QUORVIL_DIR", m_programFolder.path().toLocal8Bit()); }

    void zpracuj_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("fails");

        QTest::newRow("lesson") << u"*Lekce 1;"_s << u"-lekce=Lekce 1"_s << false;
        QTest::newRow("lesson, more fields") << u"*Lekce 1;;x"_s << u"-lekce=Lekce 1"_s << false;
        QTest::newRow("lesson, empty name") << u"*;"_s << u"-lekce="_s << false;
        // The name starts after the "*" and is as long as the ";"'s position less two.
        QTest::newRow("star not in front") << u"x*abc;"_s << u"-lekce=abc;"_s << false;
        // The first "*" counts. The first ";" is at position 3, so the name has 3 - 2 = 1
        // character, "a".
        QTest::newRow("two stars") << u"*a;*b;"_s << u"-lekce=a"_s << false;
        // With the ";" at position 4 the name is 4 - 2 = 2 characters long and starts after the
        // "*", which gives "b;". A "*" anywhere in the line makes it a lesson line.
        QTest::newRow("star in a word") << u"a*b;c;d"_s << u"-lekce=b;"_s << false;
        QTest::newRow("lesson without ;") << u"*Lekce 2"_s << QString() << true;
        // The ";" is at position 1, so the length would be 1 - 2 = -1, and the line is refused.
        QTest::newRow("lesson, ; first") << u";*Lekce"_s << QString() << true;
        QTest::newRow("word") << u"dog;pes"_s << u"dog=pes]#["_s << false;
        QTest::newRow("word with note") << u"dog;pes;zvíře"_s << u"dog=pes]#[zvíře"_s << false;
        // The first ";" ends the foreign word and the second ends the translation. Further ones
        // belong to the note.
        QTest::newRow("note keeps further ;") << u"a;b;c;d"_s << u"a=b]#[c;d"_s << false;
        QTest::newRow("empty note") << u"a;b;"_s << u"a=b]#["_s << false;
        QTest::newRow("empty fields") << u";"_s << u"=]#["_s << false;
        QTest::newRow("blanks kept")
            << u" dog ; pes ; zvíře "_s << u" dog = pes ]#[ zvíře "_s << false;
        QTest::newRow("tabs kept") << u"\tdog;pes\t"_s << u"\tdog=pes\t]#["_s << false;
        // Quotes have no meaning to the converter: the ";" between them splits like any other, and
        // the quote marks stay in the fields.
        QTest::newRow("quotes kept, ; inside them splits")
            << u"\"a;b\";c"_s << u"\"a=b\"]#[c"_s << false;
        // Long lines are searched eight characters at a time: marks at the edges of those
        // blocks, several in one, and a "*" that comes late.
        QTest::newRow("long, ; at block edges")
            << u"abcdefg;ijklmnopqrstuvw;yz"_s << u"abcdefg=ijklmnopqrstuvw]#[yz"_s << false;
        // Counted from 0, this ";" stands at 8, the first place of the second block. In the row
        // above they stand at 7 and 23, the last places of the first and third blocks.
        QTest::newRow("long, ; in a block's first place")
            << u"abcdefgh;jklmnopq"_s << u"abcdefgh=jklmnopq]#["_s << false;
        // The ";" at 1 and 3 split the line; those at 5 and 7, still in the first block, must come
        // out unchanged in the note.
        QTest::newRow("long, three ; in one block")
            << u"a;b;c;d;efghijklmnop"_s << u"a=b]#[c;d;efghijklmnop"_s << false;
        // The ";" is at position 9, which allows a name of 7 characters, but just three follow the
        // "*", so the name is cut short to "qrs". The "*" decides even though it comes after the
        // ";".
        QTest::newRow("long, * after the ;")
            << u"abcdefgh;ijklmnop*qrs"_s << u"-lekce=qrs"_s << false;
        QTest::newRow("long, * without ;") << u"abcdefghijklmnop*qrs"_s << QString() << true;
        // A line with neither mark becomes an empty line rather than an error, and the whole-list
        // conversion still writes its CR LF.
        QTest::newRow("no ;") << u"hello"_s << QString() << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }

    void zpracuj()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QFETCH(bool, fails);
        // The whole-list conversion writes every line as zpracuj does.
        const QByteArray csv = utf8(line + u"\n*L;\n"_s);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(wordlist::Error, importer::zpracuj(line));
            QVERIFY_THROWS_EXCEPTION(wordlist::Error, importer::convertCsv(csv));
            return;
        }
        QCOMPARE(importer::zpracuj(line), expected);
        // The appended "*L;" gives each row a lesson, because convertCsv refuses a list that has
        // none. It also shows that the row's line ends where it should and leaves the next one
        // intact.
        QCOMPARE(textOf(importer::convertCsv(csv)), expected + u"\r\n-lekce=L\r\n"_s);
    }

    void pocet_data()
    {
        QTest::addColumn<QString>("str");
        QTest::addColumn<QString>("co");
        QTest::addColumn<qsizetype>("expected");

        // An empty text gives -1, which callers can tell from the 0 of a text that lacks the
        // separator.
        QTest::newRow("empty text") << QString() << u";"_s << qsizetype(-1);
        QTest::newRow("none") << u"abc"_s << u";"_s << qsizetype(0);
        QTest::newRow("two") << u"a;b;c"_s << u";"_s << qsizetype(2);
        QTest::newRow("only separators") << u";;"_s << u";"_s << qsizetype(2);
        QTest::newRow("case ignored") << u"AbxaB"_s << u"ab"_s << qsizetype(2);
        QTest::newRow("Czech case ignored") << u"ŘeřE"_s << u"ř"_s << qsizetype(2);
        // The match at 0 uses up two characters and the search goes on at 2, where a single "a" is
        // left.
        QTest::newRow("no overlap") << u"aaa"_s << u"aa"_s << qsizetype(1);
        QTest::newRow("no overlap, no letters") << u";;;"_s << u";;"_s << qsizetype(1);
        QTest::newRow("separator among letters") << u"Ab;č;;"_s << u";"_s << qsizetype(3);
        // U+212A is a character of its own that case folding turns into "k", so comparing ASCII
        // letters alone would count 1.
        QTest::newRow("Kelvin sign is a k") << u"\u212Ak"_s << u"k"_s << qsizetype(2);
        QTest::newRow("empty separator") << u"abc"_s << QString() << qsizetype(0);
    }

    void pocet()
    {
        QFETCH(QString, str);
        QFETCH(QString, co);
        QFETCH(qsizetype, expected);
        QCOMPARE(importer::pocet(str, co), expected);
    }

    void proposedTarget_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");

        // The cut is at the first "." of the whole path, so a dot in a folder name moves the
        // proposal out of that folder. The user can still change it in the Save box.
        QTest::newRow("dot in a folder") << u"/data.2008/words.csv"_s << u"/data.qvd"_s;
        QTest::newRow("plain") << u"/home/eva/slova.csv"_s << u"/home/eva/slova.qvd"_s;
        QTest::newRow("first dot") << u"/home/eva/slova.2.txt"_s << u"/home/eva/slova.qvd"_s;
        QTest::newRow("no dot") << u"/home/eva/slova"_s << u"/home/eva/slova.qvd"_s;
    }

    void proposedTarget()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(importer::proposedTarget(source), expected);
    }

    void decodeCsv_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("UTF-8") << QByteArray("ko\xc4\x8dka;cat") << u"kočka;cat"_s;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xef\xbb\xbfko\xc4\x8dka") << u"kočka"_s;
        // The byte e8 opens a three-byte sequence in UTF-8, but a plain "k" follows, so these
        // bytes cannot be UTF-8.
        QTest::newRow("windows-1250") << QByteArray("ko\xe8ka;k\xf9\xf2") << u"kočka;kůň"_s;
        // One ill-formed sequence stands against no well-formed one, and there is no byte-order
        // mark, so the text falls back to windows-1250, where c4 is "Ä".
        QTest::newRow("UTF-8 cut off at the end") << QByteArray("ko\xc4") << u"koÄ"_s;
        QTest::newRow("ASCII") << QByteArray("dog;pes") << u"dog;pes"_s;
    }

    void decodeCsv()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(importer::decodeCsv(bytes), expected);
    }

    // Read as windows-1250, a UTF-8 list with one bad byte would convert garbled.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("lines");
        // Counted from 1; 0 marks a list that must convert, and lines is then what it converts to.
        QTest::addColumn<int>("badLine");

        const QStringList animals{u"-lekce=Zvířata"_s, u"dog=pes]#[zvíře"_s, u"cat=kočka]#["_s};
        // The literals are split before "ata" and "e" because a hex escape takes in every hex
        // digit that follows it, and "a" and "e" are hex digits.
        QTest::newRow("windows-1250") << QByteArray("*Zv\xed\xf8"
                                                    "ata;\r\ndog;pes;zv\xed\xf8"
                                                    "e\r\ncat;ko\xe8ka\r\n")
                                      << animals << 0;
        // "Úž" and "ÍŠ" are well-formed UTF-8 pairs in windows-1250.
        QTest::newRow("windows-1250 with chance UTF-8 pairs")
            << QByteArray("*\xda\x9e"
                          "asn\xe1 slova;\r\nP\xd8\xcd\x8aT\xcd;p\xf8\xed\x9at\xed\r\n")
            << QStringList{u"-lekce=Úžasná slova"_s, u"PŘÍŠTÍ=příští]#["_s} << 0;
        QTest::newRow("UTF-8") << utf8(u"*Zvířata;\ndog;pes;zvíře\ncat;kočka\n"_s) << animals << 0;
        QTest::newRow("UTF-8 with a mark")
            << QByteArray("\xef\xbb\xbf") + utf8(u"*Zvířata;\r\ndog;pes;zvíře\r\ncat;kočka"_s)
            << animals << 0;
        QTest::newRow("UTF-8, one windows-1250 byte")
            << QByteArray("*Zv\xc3\xad\xc5\x99"
                          "ata;\ndog;pes;zv\xc3\xad\xc5\x99"
                          "e\ncat;ko\xe8ka\n")
            << QStringList{} << 3;
        // There is no well-formed multi-byte sequence here to outnumber the bad byte. The
        // byte-order mark alone makes the list UTF-8.
        QTest::newRow("mark, ASCII, one bad byte")
            << QByteArray("\xef\xbb\xbf*Lesson;\r\ndog;pes\xff\r\n") << QStringList{} << 2;
        // The same cut-off byte as in decodeCsv's "ko\xc4" row, but here three complete pairs come
        // before it, so the list is refused instead of being read as windows-1250.
        QTest::newRow("UTF-8 cut off at the end")
            << utf8(u"*Zvířata;\ncat;kočka"_s) + QByteArray("\xc4") << QStringList{} << 2;
        QTest::newRow("line ends CR, CR LF and LF before the bad byte")
            << utf8(u"*Zvířata;\rdog;pes\r\n\ncat;ko"_s) + QByteArray("\x8dka\n") << QStringList{}
            << 4;
    }

    void encodings()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, lines);
        QFETCH(int, badLine);
        try {
            const importer::CsvConversion result = importer::convertCsv(csv);
            QVERIFY2(badLine == 0, "a list with a bad UTF-8 sequence was converted");
            QCOMPARE(wordlist::splitLines(textOf(result)), lines);
        } catch (const importer::ConversionProblem& problem) {
            QVERIFY2(badLine > 0, problem.what());
            QVERIFY2(problem.description().contains(u"UTF-8"_s), problem.what());
            QVERIFY2(problem.description().contains(u"řádek %1 "_s.arg(badLine)), problem.what());
        }
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("lines");

        const QStringList three{u"-lekce=L"_s, u"a=b]#["_s, u"c=d]#["_s};
        QTest::newRow("CR LF") << QByteArray("*L;\r\na;b\r\nc;d\r\n") << three;
        QTest::newRow("LF") << QByteArray("*L;\na;b\nc;d\n") << three;
        QTest::newRow("CR") << QByteArray("*L;\ra;b\rc;d") << three;
        QTest::newRow("mixed, no end") << QByteArray("*L;\na;b\r\nc;d") << three;
        // Five source lines give five output lines: the two blank ones and "hello" each become an
        // empty line, so line numbers stay the same in source and result.
        QTest::newRow("blank lines kept") << QByteArray("*L;\n\nhello\r\n\r\na;b\n")
                                          << QStringList{u"-lekce=L"_s, {}, {}, {}, u"a=b]#["_s};
        QTest::newRow("entries above the first lesson stay there")
            << QByteArray("x;y\n*L;\n") << QStringList{u"x=y]#["_s, u"-lekce=L"_s};
    }

    void lineEnds()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, lines);
        const importer::CsvConversion result = importer::convertCsv(csv);
        QCOMPARE(wordlist::splitLines(textOf(result)), lines);
        // The expected lines are plain ASCII, for which Latin-1 and windows-1250 give the same
        // bytes. The joined text also demands a CR LF after the last line, even where the source
        // has none.
        QCOMPARE(result.plainText, (lines.join(u"\r\n"_s) + u"\r\n"_s).toLatin1());
        QCOMPARE(result.lineEnds.size(), size_t(lines.size()));
        for (qsizetype end : result.lineEnds)
            QCOMPARE(result.plainText.mid(end, 2), QByteArray("\r\n"));
    }

    void longListHasNoLineLimit()
    {
        QByteArray csv = "*Lekce;\n";
        // With the lesson line this makes 40001 lines, more than a signed 16-bit counter could
        // hold.
        for (int i = 0; i < 40000; ++i)
            csv += "w" + QByteArray::number(i) + ";p\n";
        const importer::CsvConversion result = importer::convertCsv(csv);
        const QStringList lines = wordlist::splitLines(textOf(result));
        QCOMPARE(lines.size(), 40001);
        QCOMPARE(lines.last(), u"w39999=p]#["_s);
        QCOMPARE(result.lineEnds.size(), size_t(40001));
        for (qsizetype end : result.lineEnds)
            QCOMPARE(result.plainText.mid(end, 2), QByteArray("\r\n"));
    }

    void badLessonLineNamesItsLine()
    {
        try {
            importer::convertCsv("*A;\nx;y\n*B\n");
            QFAIL("the lesson line without ; was converted");
        } catch (const wordlist::Error& error) {
            // The bad line is the third, so the error has to carry the position in the list, which
            // a call on the single line could not know.
            QVERIFY2(error.description().contains(u"Řádek 3"_s), error.what());
        }
    }

    void outcome_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("plain"); // empty: the import fails
        QTest::addColumn<QString>("problem");

        // A list with no lesson would give a file no program of the suite opens.
        const int csv = int(importer::SourceFormat::Csv);
        const int old = int(importer::SourceFormat::OldFormat);
        const QString noLesson = u"žádnou lekci"_s;
        QTest::newRow("CSV without *")
            << csv << QByteArray("dog;pes\nhello\n") << QByteArray() << noLesson;
        QTest::newRow("empty CSV") << csv << QByteArray() << QByteArray() << noLesson;
        QTest::newRow("CSV with a lesson") << csv << QByteArray("dog;pes\n*L;\n")
                                           << QByteArray("dog=pes]#[\r\n-lekce=L\r\n") << QString();
        QTest::newRow("old list without -lekce=")
            << old << QByteArray("dog=pes]#[\r\n") << QByteArray() << noLesson;
        // With blanks around the word the line does not start a lesson, so the list is refused
        // like one with no lesson line.
        QTest::newRow("old list, - lekce = only")
            << old << QByteArray("- lekce = X\r\n") << QByteArray() << noLesson;
        QTest::newRow("empty old list") << old << QByteArray() << QByteArray() << noLesson;
        QTest::newRow("old list with a lesson")
            << old << QByteArray("-lekce=L\r\ndog=pes]#[\r\n")
            << QByteArray("-lekce=L\r\ndog=pes]#[\r\n") << QString();

        // One line with no line end, as large as a pasted file.
        const qsizetype size = 10 * 1024 * 1024;
        // Two bytes short of the full size, so that "*" and ";" bring the line to exactly 10 *
        // 1024 * 1024 bytes.
        const QByteArray name(size - 2, 'x');
        QTest::newRow("10 MB lesson line")
            << csv << QByteArray("*" + name + ";") << "-lekce=" + name + "\r\n"
            << QString();
        QTest::newRow("10 MB of ;") << csv << QByteArray(size, ';') << QByteArray() << noLesson;
        QByteArray czech;
        while (czech.size() < size - 1)
            czech += "\xc4\x8d";
        QTest::newRow("10 MB of UTF-8, bad byte at its end")
            << csv << czech + "\xff" << QByteArray() << u"řádek 1 "_s;
    }

    // Converted, or refused with its reason: never a crash, never a file left beside the
    // source.
    void outcome()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, plain);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString sourcePath = dir.filePath(u"list"_s);
        const QString target = dir.filePath(u"list.qvd"_s);
        QVERIFY(writeBytes(sourcePath, source));
        try {
            importer::importFile(importer::SourceFormat(format), sourcePath, target,
                                 wordlist::defaultSuiteKey());
            QVERIFY(!plain.isEmpty());
            QCOMPARE(wordlist::readDictionaryBytes(target, wordlist::defaultSuiteKey()), plain);
            // Just the source and the target may be in the folder, so a temporary file left behind
            // by the writing would fail the row.
            QCOMPARE(folderListing(dir.path()), (QStringList{u"list"_s, u"list.qvd"_s}));
        } catch (const importer::ConversionProblem& failure) {
            QVERIFY2(plain.isEmpty(), failure.what());
            QVERIFY2(failure.description().contains(problem), failure.what());
            // A refused list must leave no target, not even an empty or partly written one.
            QCOMPARE(folderListing(dir.path()), QStringList{u"list"_s});
        }
    }

    void unencodable_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("message");

        // The code point names a character that a font shows as an empty box.
        QTest::newRow("Greek in a word")
            << u"*L;\ndog;pes\nalpha;α\n"_s << u"Znak „α“ na řádku 3 (U+03B1)"_s;
        QTest::newRow("in a lesson name")
            << u"\n*Lekce €→;\n"_s << u"Znak „→“ na řádku 2 (U+2192)"_s;
        // In UTF-16 this character is a pair of surrogates. The message must show the whole
        // character and its full code point, not one half.
        QTest::newRow("outside the BMP")
            << u"*L;\nsmile;😀\n"_s << u"Znak „😀“ na řádku 2 (U+1F600)"_s;
        QTest::newRow("outside the BMP, in a note")
            << u"*L;\ndog;pes;🐶\n"_s << u"Znak „🐶“ na řádku 2 (U+1F436)"_s;
        QTest::newRow("after a long part of the list")
            << u"*L;\n"_s + u"dog;pes\r\n"_s.repeated(30000) + u"alpha;α\n"_s
            << u"Znak „α“ na řádku 30002 (U+03B1)"_s;
    }

    void unencodable()
    {
        QFETCH(QString, csv);
        QFETCH(QString, message);
        try {
            importer::convertCsv(utf8(csv));
            QFAIL("an unencodable character was converted");
        } catch (const importer::ConversionProblem& problem) {
            // Just the beginning is compared, so the message may go on after the code point.
            QVERIFY2(problem.description().startsWith(message), problem.what());
        }
    }

    // Letters come back right through the library's own readers, whatever the source's
    // encoding and line ends.
    void fileReadsBack_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("UTF-8, LF") << fixture(u"utf8_lf.csv"_s);
        QTest::newRow("windows-1250, CR LF") << fixture(u"cp1250_crlf.csv"_s);
    }

    void fileReadsBack()
    {
        QFETCH(QString, source);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"slova.qvd"_s);
        importer::CsvConversion converted;
        importer::importFile(importer::SourceFormat::Csv, source, target,
                             wordlist::defaultSuiteKey(), &converted);
        // Two lessons and four entries account for six of the eight lines. The other two yield
        // neither, yet keep their place in the result.
        QCOMPARE(converted.lineEnds.size(), size_t(8));

        const QByteArray listed =
            wordlist::readDictionaryBytes(target, wordlist::defaultSuiteKey());
        QCOMPARE(wordlist::listLessons(listed).names, (QStringList{u"Zvířata"_s, u"Slovesa"_s}));
        const std::vector<Entry> expected{
            {u"Zvířata"_s, u"dog"_s, u"pes"_s, u"zvíře"_s},
            {u"Zvířata"_s, u"cat"_s, u"kočka"_s, {}},
            {u"Zvířata"_s, u"horse"_s, u"kůň"_s, {}},
            {u"Slovesa"_s, u"to be"_s, u"být"_s, u"nepravidelné: was/were"_s},
        };
        QVERIFY(readEntries(target) == expected);

        // On disk the text is enciphered with the suite key and ends every line CR LF.
        const QByteArray plain = wordlist::readDictionaryBytes(target, wordlist::defaultSuiteKey());
        QVERIFY(plain.endsWith("were\r\n"));
        QCOMPARE(plain.count("\r\n"), 8);
        QVERIFY(readBytes(target) != plain);
        QByteArray enciphered = plain;
        // EncryptByte changes the array in place, so it works on a copy. The equality below shows
        // that the file holds the enciphered text and nothing before or after it.
        wordlist::KXOR().EncryptByte(enciphered, wordlist::defaultSuiteKey());
        QCOMPARE(readBytes(target), enciphered);
    }

    void oldFormatBytesPassUnchanged()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(u"stary.txt"_s);
        const QString target = dir.filePath(u"stary.qvd"_s);
        // Not windows-1250 text, a lone LF and no final line end: nothing is touched.
        const QByteArray bytes("-lekce=L\r\ndog=pes (zv\303\255\305\231e)\nx\201y");
        QVERIFY(writeBytes(source, bytes));
        // The existing target is much longer than the source, so a write that left its old tail
        // behind would show in the size check.
        QVERIFY(writeBytes(target, QByteArray(5000, 'z')));
        importer::importFile(importer::SourceFormat::OldFormat, source, target,
                             wordlist::defaultSuiteKey());
        QCOMPARE(readBytes(target).size(), bytes.size());
        QCOMPARE(wordlist::readDictionaryBytes(target, wordlist::defaultSuiteKey()), bytes);
    }

    void sourceMayBeTheTarget_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("plain");
        // The converted text is 18 bytes against 8 in the source, so writing over the file while
        // still reading it would destroy lines not yet converted.
        QTest::newRow("CSV") << int(importer::SourceFormat::Csv) << QByteArray("*L;\na;b\n")
                             << QByteArray("-lekce=L\r\na=b]#[\r\n");
        QTest::newRow("old") << int(importer::SourceFormat::OldFormat)
                             << QByteArray("-lekce=L\r\na=b\r\n")
                             << QByteArray("-lekce=L\r\na=b\r\n");
    }

    void sourceMayBeTheTarget()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, plain);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"list.qvd"_s);
        QVERIFY(writeBytes(path, source));
        importer::importFile(importer::SourceFormat(format), path, path,
                             wordlist::defaultSuiteKey());
        QCOMPARE(wordlist::readDictionaryBytes(path, wordlist::defaultSuiteKey()), plain);
    }

private:
    // A member of the test object, so the folder lasts for the whole run and is removed when the
    // object is destroyed.
    QTemporaryDir m_programFolder;
};

// The conversion uses no widgets, so the tests run on a QCoreApplication and need no display.
QTEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
