/*
 * Checks how the bytes of a dictionary become rows and how wide the grid's columns get for them.
 * Short texts are encoded to windows-1250, read by editor::readEditorRows and compared as joined
 * strings, together with the outcome, the bad line's number and the problem text. Larger texts
 * come from DictionaryTextWriter, to go past line numbers that 16 bits can hold and to watch the
 * progress callback. The column width cases set the longest lengths directly, so they read no
 * text.
 */
#include "dictionaryload.h"

#include "codepage.h"

#include <QTest>

using namespace Qt::StringLiterals;
using editor::LoadedDictionary;

// Lets a test table hold the enum in a column and QFETCH take it out again.
Q_DECLARE_METATYPE(editor::LoadedDictionary::Outcome)

namespace
{

QByteArray windows1250(const QString& text)
{
    return wordlist::encodeWindows1250OrThrow(text);
}

// Each row as "lesson|foreign|czech|note".
QStringList described(const LoadedDictionary& loaded)
{
    QStringList out;
    for (const wordlist::WordEntry& row : loaded.rows)
        out << QStringList{row.lesson, row.foreign, row.czech, row.note}.join(u'|');
    return out;
}

} // namespace

class TestDictionaryLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readEditorRows_data();
    void readEditorRows();
    void noSixteenBitLimits();
    void everyTextStartsAfresh();
    void progressEveryFewThousandLines_data();
    void progressEveryFewThousandLines();
    void columnWidths_data();
    void columnWidths();
};

void TestDictionaryLoad::readEditorRows_data()
{
    using Outcome = LoadedDictionary::Outcome;
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("badLine");

    QTest::newRow("saved example")
        << u"\r\n\r\n-lekce=Unit 1\r\n\r\ndog=pes]#[\r\ncat=kočka]#[zvíře\r\n\r\n"
           u"-lekce=Unit 2\r\n\r\nhouse=dům]#[\r\n"_s
        << Outcome::Loaded
        << QStringList{u"Unit 1|dog|pes|"_s, u"Unit 1|cat|kočka|zvíře"_s, u"Unit 2|house|dům|"_s}
        << 0;
    // Each line is cut at its first "=" and then at the first "]#[", so a=b=c]#[n gives the Czech
    // "b=c" and a second mark stays in the note. Without a mark, text from "(" on is an old-form
    // note whose last character is dropped: "pes (zvíře) x" leaves "zvíře) ", trimmed to "zvíře)".
    QTest::newRow("cut and trimmed")
        << u"-lekce=L\r\n house = dům ]#[ a building\r\na=b=c]#[n\r\na=b]#[n]#[m\r\n"
           u"dog=pes\r\ndog=pes (zvíře)\r\ndog=pes(zvíře)\r\ndog=pes (zvíře) x\r\n"_s
        << Outcome::Loaded << QStringList{u"L|house|dům|a building"_s,
                                          u"L|a|b=c|n"_s,
                                          u"L|a|b|n]#[m"_s,
                                          u"L|dog|pes|"_s,
                                          u"L|dog|pes|zvíře"_s,
                                          u"L|dog|pes|zvíře"_s,
                                          u"L|dog|pes|zvíře)"_s}
        << 0;
    QTest::newRow("words before the first header are no entries")
        << u"x=y]#[\r\n-lekce=A\r\na=b]#[\r\n"_s << Outcome::Loaded << QStringList{u"A|a|b|"_s}
        << 0;
    // The star counts only as the line's very first character: " *x=y" has a blank before it, so
    // it is read and trimmed to the word "*x".
    QTest::newRow("comments begin with a star, a star inside stays")
        << u"-lekce=A\r\n*x=y]#[\r\n *x=y]#[\r\na=b]#[*n\r\n"_s << Outcome::Loaded
        << QStringList{u"A|*x|y|"_s, u"A|a|b|*n"_s} << 0;
    // A line holding both "-" and "lekce" counts as a header, so the e-mail line starts a lesson
    // named by all that follows its "=", and c=d falls into it.
    QTest::newRow("headers: star in the name, e-mail line, two sections of one name")
        << u"-lekce=*A\r\na=b]#[\r\n-lekce=B\r\ne-mail=poslat]#[lekce 3\r\nc=d]#[\r\n"
           u"-lekce=*A\r\ne=f]#[\r\n"_s
        << Outcome::Loaded << QStringList{u"*A|a|b|"_s, u"poslat]#[lekce 3|c|d|"_s, u"*A|e|f|"_s}
        << 0;
    QTest::newRow("a skipped header lets its words join the lesson before")
        << u"-lekce=A\r\na=b]#[\r\n*-lekce=Old\r\nc=d]#[\r\n"_s << Outcome::Loaded
        << QStringList{u"A|a|b|"_s, u"A|c|d|"_s} << 0;
    QTest::newRow("line ends: CR alone, CR LF, a lone LF is a character")
        << u"-lekce=A\ra=b]#[\r\nc=d\ne]#[\r"_s << Outcome::Loaded
        << QStringList{u"A|a|b|"_s, u"A|c|d\ne|"_s} << 0;
    QTest::newRow("headers only") << u"-lekce=A\r\n-lekce=B\r\n\r\n"_s << Outcome::Loaded
                                  << QStringList{} << 0;
    // Spaces split the token, so the whole text is rejected as no dictionary, with no bad line
    // number.
    QTest::newRow("no lesson header token")
        << u"- lekce = X\r\na=b]#[\r\n"_s << Outcome::NotDictionary << QStringList{} << 0;
    QTest::newRow("a tab line is a bad line, and no row stays")
        << u"-lekce=A\r\na=b]#[\r\n\t\r\nc=d]#[\r\n"_s << Outcome::BadLine << QStringList{} << 3;
    QTest::newRow("note mark before =")
        << u"-lekce=A\r\n\r\na]#[b=c\r\n"_s << Outcome::BadLine << QStringList{} << 3;
    QTest::newRow("old note form, ( before =")
        << u"-lekce=A\r\na(b=c)\r\n"_s << Outcome::BadLine << QStringList{} << 2;
    QTest::newRow("old note form, ( last")
        << u"-lekce=A\r\na=b(\r\n"_s << Outcome::BadLine << QStringList{} << 2;
    QTest::newRow("a bad line outside a lesson is never looked at")
        << u"no equals sign\r\n-lekce=A\r\n"_s << Outcome::Loaded << QStringList{} << 0;
}

void TestDictionaryLoad::readEditorRows()
{
    QFETCH(QString, text);
    QFETCH(LoadedDictionary::Outcome, outcome);
    QFETCH(QStringList, rows);
    QFETCH(int, badLine);

    const LoadedDictionary loaded = editor::readEditorRows(windows1250(text));
    QCOMPARE(loaded.outcome, outcome);
    QCOMPARE(described(loaded), rows);
    QCOMPARE(loaded.bad.number, badLine);
    // Only a bad line fills the problem text. NotDictionary leaves it empty, so an empty problem
    // does not mean that the text was loaded.
    if (outcome == LoadedDictionary::Outcome::BadLine) {
        QVERIFY(loaded.problem.startsWith(
            u"Slovník nelze načíst: řádek %1 je chybný ("_s.arg(badLine)));
        QVERIFY(loaded.problem.contains(loaded.bad.reason));
    } else {
        QVERIFY(loaded.problem.isEmpty());
    }
}

void TestDictionaryLoad::noSixteenBitLimits()
{
    const QString longWord(400, u'w');
    const QString longNote(1000, u'n');
    wordlist::DictionaryTextWriter writer;
    writer.header(u"Velká"_s);
    // Row 70000 lies beyond 65,535, the largest unsigned 16-bit number, so a narrow index or
    // counter would show up here as a wrong or missing word.
    for (int i = 0; i < 100000; ++i)
        writer.word(i == 70000 ? longWord : u"slovo%1"_s.arg(i), u"č%1"_s.arg(i),
                    i == 99999 ? longNote : QString());
    const QByteArray plain = writer.toBytes();

    const LoadedDictionary loaded = editor::readEditorRows(plain);
    QCOMPARE(loaded.outcome, LoadedDictionary::Outcome::Loaded);
    QCOMPARE(loaded.rows.size(), size_t(100000));
    QCOMPARE(loaded.rows[70000].foreign, longWord);
    QCOMPARE(loaded.rows[99999].note, longNote);
    QCOMPARE(loaded.rows[99999].lesson, u"Velká"_s);
    QCOMPARE(loaded.longestForeign, 400);
    QCOMPARE(loaded.longestCzech, 6);
    QCOMPARE(loaded.longestNote, 1000);

    // A bad line far beyond line 32,767 is named by its number.
    const LoadedDictionary bad = editor::readEditorRows(plain + "no equals sign\r\n");
    QCOMPARE(bad.outcome, LoadedDictionary::Outcome::BadLine);
    // One header line, 100,000 words and the appended line: 1 + 100000 + 1.
    QCOMPARE(bad.bad.number, 100002);
    QVERIFY(bad.rows.empty());
}

void TestDictionaryLoad::everyTextStartsAfresh()
{
    // The first text ends inside a lesson; the next one's first line is no entry.
    const LoadedDictionary first = editor::readEditorRows(windows1250(u"-lekce=A\r\na=b]#[\r\n"_s));
    QCOMPARE(first.rows.size(), size_t(1));
    // Were the lesson A carried over, x=y would become a row of it; the result must show just the
    // entry under B.
    const LoadedDictionary second =
        editor::readEditorRows(windows1250(u"x=y]#[\r\n-lekce=B\r\nz=w]#[\r\n"_s));
    QCOMPARE(described(second), QStringList{u"B|z|w|"_s});
    QCOMPARE(second.longestForeign, 1);
}

void TestDictionaryLoad::progressEveryFewThousandLines_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<QList<qint64>>("reports"); // lines read at each report

    const qint64 step = editor::loadProgressStep;
    // The header and the blank line after the words count as lines too.
    QTest::newRow("a short text") << 3 << QList<qint64>{0, 5};
    // step - 3 words plus the header and the blank line make step - 1 lines, so the only reports
    // are the one at 0 and the final one.
    QTest::newRow("just below a step") << int(step) - 3 << QList<qint64>{0, step - 1};
    QTest::newRow("three steps and some")
        << int(3 * step + 10) << QList<qint64>{0, step, 2 * step, 3 * step, 3 * step + 12};
}

void TestDictionaryLoad::progressEveryFewThousandLines()
{
    QFETCH(int, words);
    QFETCH(QList<qint64>, reports);
    wordlist::DictionaryTextWriter writer;
    writer.header(u"A"_s);
    for (int i = 0; i < words; ++i)
        writer.word(u"w%1"_s.arg(i), u"s"_s, QString());
    writer.blank();
    QList<qint64> read;
    QList<qint64> counts;
    const LoadedDictionary loaded =
        editor::readEditorRows(writer.toBytes(), [&](qint64 lines, qint64 lineCount) {
            read << lines;
            counts << lineCount;
        });
    QCOMPARE(loaded.rows.size(), size_t(words));
    QCOMPARE(read, reports);
    // The total is the same in each report, the one at 0 included, so it must be known before the
    // first line is read.
    QCOMPARE(counts, QList<qint64>(reports.size(), words + 2));
}

void TestDictionaryLoad::columnWidths_data()
{
    QTest::addColumn<int>("foreign");
    QTest::addColumn<int>("czech");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<QList<int>>("widths");

    const int outer = 10665;
    // 100 for each character, held between 1200 and a cap: 17 gives 1700, 9 is raised to 1200, 40
    // is cut to 2200. The last column takes the rest, 10665 - 5100 - 190 = 5375.
    QTest::newRow("worked example")
        << 17 << 9 << 40 << 5 << QList<int>{1700, 1200, 2200, outer - 5100 - 190};
    QTest::newRow("no word lines")
        << 0 << 0 << 0 << 1 << QList<int>{1200, 1200, 1200, outer - 3600 - 190};
    // 24 entries and the caption row make 25 grid rows; here 450 is taken off instead of 190,
    // leaving 6615. With 23 entries it is still 190, leaving 6875.
    QTest::newRow("24 entries") << 12 << 12 << 12 << 25
                                << QList<int>{1200, 1200, 1200, outer - 3600 - 450};
    QTest::newRow("23 entries") << 12 << 12 << 12 << 24
                                << QList<int>{1200, 1200, 1200, outer - 3600 - 190};
    // The foreign and Czech columns stop at 3000 and the note at 2200, so 30 and 31 characters
    // come out equally wide.
    QTest::newRow("widest") << 30 << 31 << 24 << 2
                            << QList<int>{3000, 3000, 2200, outer - 8200 - 190};
    QTest::newRow("a note of 344 characters")
        << 13 << 12 << 344 << 2 << QList<int>{1300, 1200, 2200, outer - 4700 - 190};
    // Texts of any length size a column, however long.
    QTest::newRow("a note of 345 characters")
        << 13 << 12 << 345 << 2 << QList<int>{1300, 1200, 2200, outer - 4700 - 190};
    QTest::newRow("a word of 400 characters, a note of 1,000")
        << 400 << 328 << 1000 << 100001 << QList<int>{3000, 3000, 2200, outer - 8200 - 450};
}

void TestDictionaryLoad::columnWidths()
{
    QFETCH(int, foreign);
    QFETCH(int, czech);
    QFETCH(int, note);
    QFETCH(int, gridRows);
    QFETCH(QList<int>, widths);

    LoadedDictionary loaded;
    loaded.longestForeign = foreign;
    loaded.longestCzech = czech;
    loaded.longestNote = note;
    const std::array<int, 4> got = editor::columnWidths(loaded, 10665, gridRows);
    QCOMPARE((QList<int>{got.begin(), got.end()}), widths);
}

QTEST_MAIN(TestDictionaryLoad)
#include "tst_dictionaryload.moc"
