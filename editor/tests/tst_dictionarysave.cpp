/*
 * Checks the path from grid rows to a dictionary file and back. Rows described as joined strings
 * go through editor::buildSaveText, which yields either the plain windows-1250 bytes or a refusal
 * naming a row. writeDictionaryFile enciphers the bytes into a file in a temporary folder, and
 * reloaded reads them with editor::readEditorRows. The refused rows include words that reading
 * would take for something else, so the rules for saving and reading must be changed together. The
 * last test makes the write fail on purpose through a static fault setting, which cleanup resets.
 */
#include "dictionaryload.h"
#include "dictionarysave.h"
#include "gridcommands.h"
#include "gridmodel.h"
#include "gridrows.h"

#include "atomicwriter.h"
#include "codepage.h"
#include "error.h"
#include "suitekey.h"
#include "testdictionary.h"
#include "textlines.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using wordlist::WordEntry;

Q_DECLARE_METATYPE(wordlist::WriteFault)

namespace
{

using Rows = std::vector<WordEntry>;

// "foreign|czech|note|lesson" per row.
Rows rowsFrom(const QStringList& described)
{
    Rows rows;
    for (const QString& text : described) {
        const QStringList cells = text.split(u'|');
        rows.push_back({cells.value(0), cells.value(1), cells.value(2), cells.value(3)});
    }
    return rows;
}

QStringList described(const Rows& rows)
{
    QStringList out;
    for (const WordEntry& row : rows)
        out << QStringList{row.foreign, row.czech, row.note, row.lesson}.join(u'|');
    return out;
}

// The editor's grid: its captions in row 0, the rows below.
void fill(wordlist::GridModel& grid, const Rows& rows)
{
    editor::setUpColumns(grid);
    editor::fillGrid(grid, rows);
}

Rows reloaded(const QString& path)
{
    const editor::LoadedDictionary loaded =
        editor::readEditorRows(wordlist::readDictionaryBytes(path, wordlist::defaultSuiteKey()));
    // A failed load only warns: the rows returned are then empty, and the caller's comparison is
    // what fails.
    if (loaded.outcome != editor::LoadedDictionary::Outcome::Loaded)
        qWarning() << "reload failed:" << loaded.problem;
    return loaded.rows;
}

} // namespace

class TestDictionarySave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, even one that stopped at a
    // failed check, so a fault set there cannot reach the next test.
    void cleanup() { wordlist::AtomicWriter::setFault(wordlist::WriteFault::None); }

    void savedExample();
    void saveText_data();
    void saveText();
    void readsBackAsSaved_data();
    void readsBackAsSaved();
    void refusedRows_data();
    void refusedRows();
    void gridRows();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
};

void TestDictionarySave::savedExample()
{
    // Entered out of lesson order; the save sorts the grid by lesson first.
    wordlist::GridModel grid;
    fill(grid,
         rowsFrom({u"house|dům||Unit 2"_s, u"dog|pes||Unit 1"_s, u"cat|kočka|zvíře|Unit 1"_s}));
    wordlist::SortState sort(4);
    // Column 3 is the lesson. Within Unit 1 dog stays before cat, the order they were entered in,
    // so equal lessons must not be reshuffled.
    wordlist::sortByColumn(grid, editor::columnCaptions(), sort, 3);
    const editor::SaveText saved = editor::buildSaveText(editor::rowsOf(grid));
    QVERIFY(!saved.refused);
    // The literal is split after \xf8 because a hex escape takes every hex digit that follows, and
    // the "e" of "zvíře" would become part of it.
    const QByteArray expected("\r\n"
                              "\r\n"
                              "-lekce=Unit 1\r\n"
                              "\r\n"
                              "dog=pes]#[\r\n"
                              "cat=ko\xe8ka]#[zv\xed\xf8"
                              "e\r\n"
                              "\r\n"
                              "-lekce=Unit 2\r\n"
                              "\r\n"
                              "house=d\xf9m]#[\r\n");
    QCOMPARE(saved.plainBytes, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"anglictina.qvd"_s);
    wordlist::writeDictionaryFile(path, saved.plainBytes, wordlist::defaultSuiteKey());
    // Enciphering changes the bytes but not their number.
    QCOMPARE(wordlist::test::readBytes(path).size(), expected.size());
    QVERIFY(wordlist::test::readBytes(path) != expected);
    QCOMPARE(
        described(reloaded(path)),
        (QStringList{u"dog|pes||Unit 1"_s, u"cat|kočka|zvíře|Unit 1"_s, u"house|dům||Unit 2"_s}));
}

void TestDictionarySave::saveText_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("text");

    QTest::newRow("no data row") << QStringList{} << u"\r\n"_s;
    QTest::newRow("a new dictionary's empty row") << QStringList{u"|||"_s} << u"\r\n"_s;
    // A note alone does not make an entry: the row is passed over like an empty one, without a
    // refusal.
    QTest::newRow("a row with only a note") << QStringList{u"||just a note|"_s} << u"\r\n"_s;
    // The text opens with an empty line, and each header has an empty line before and after it;
    // the empty rows add no line of their own.
    QTest::newRow("empty rows write nothing")
        << QStringList{u"|||"_s, u"a|b||L"_s, u"|||"_s} << u"\r\n\r\n-lekce=L\r\n\r\na=b]#[\r\n"_s;
    // The lesson is compared with the row before, case included, so three rows give three sections
    // although the first and third names match.
    QTest::newRow("a header at every change of exact text")
        << QStringList{u"a|b||lekce"_s, u"c|d||Lekce"_s, u"e|f||lekce"_s}
        << u"\r\n\r\n-lekce=lekce\r\n\r\na=b]#[\r\n\r\n-lekce=Lekce\r\n\r\nc=d]#[\r\n"
           u"\r\n-lekce=lekce\r\n\r\ne=f]#[\r\n"_s;
    // Blanks are written untrimmed and a lesson of three blanks counts as filled in. "c=d" and
    // "e]#[f" stand after the first "=" and the first "]#[", so reading still cuts the line in the
    // right places.
    QTest::newRow("cells as they stand")
        << QStringList{u" dog |  pes | zvíře | L1 "_s, u"a|c=d|e]#[f|   "_s}
        << u"\r\n\r\n-lekce= L1 \r\n\r\n dog =  pes ]#[ zvíře \r\n\r\n-lekce=   \r\n\r\n"
           u"a=c=d]#[e]#[f\r\n"_s;
}

void TestDictionarySave::saveText()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, text);
    const editor::SaveText saved = editor::buildSaveText(rowsFrom(rows));
    QVERIFY2(!saved.refused, qPrintable(saved.refused.message));
    QCOMPARE(saved.plainBytes, wordlist::encodeWindows1250OrThrow(text));
}

void TestDictionarySave::readsBackAsSaved_data()
{
    QTest::addColumn<QStringList>("rows");

    // The line is a=b=c]#[n]#[m=x: the first "=" ends the foreign word and the first "]#[" ends
    // the Czech text, so the later ones survive.
    QTest::newRow("= and ]#[ where reading allows them")
        << QStringList{u"a|b=c|n]#[m=x|L"_s, u"x|y|z|a=b]#[c"_s};
    QTest::newRow("blanks around texts are trimmed")
        << QStringList{u"  house | dům  | a building |  Unit 1  "_s, u"dog|pes||   "_s};
    // The blank before *dog keeps the star from being the line's first character, so the line is
    // no comment; it reads back trimmed, as "*dog".
    QTest::newRow("stars that are no comment")
        << QStringList{u" *dog|pes|*note|*Lekce"_s, u"a*|b*|c|L"_s};
    // The written "]#[" is present even with an empty note, and it keeps "(" from being read as
    // the start of an old-form note.
    QTest::newRow("brackets that are no old note form")
        << QStringList{u"dog|pes (zvíře)||L"_s, u"cat|kočka(|x)|L"_s, u"(a)|b||L"_s};
    // A word line is taken for a header only with both "-" and "lekce" in it; here each word line
    // has at most one of them. The lesson "lekce-1" stands in a header line already.
    QTest::newRow("a dash or lekce alone")
        << QStringList{u"e-mail|poslat||L"_s, u"lesson|lekce||L"_s, u"x|y|-|lekce-1"_s};
    QTest::newRow("tabs, line feeds, every windows-1250 character")
        << QStringList{u"\ta|b\t|c\nd|L"_s,
                       u"žluťoučký kůň|úpěl ďábelské ódy|\u0081\u0083\u0088\u0090\u0098€„“|Ř"_s};
    QTest::newRow("lessons interleaved") << QStringList{u"a|b||A"_s, u"c|d||B"_s, u"e|f||A"_s};
    QTest::newRow("long texts") << QStringList{QString(400, u'w') + u"|"_s + QString(400, u'č') +
                                               u"|"_s + QString(1000, u'n') + u"|"_s +
                                               QString(300, u'l')};
}

void TestDictionarySave::readsBackAsSaved()
{
    QFETCH(QStringList, rows);
    const Rows saved = rowsFrom(rows);
    const editor::SaveText text = editor::buildSaveText(saved);
    QVERIFY2(!text.refused, qPrintable(text.refused.message));

    QTemporaryDir dir;
    const QString path = dir.filePath(u"slovnik.qvd"_s);
    wordlist::writeDictionaryFile(path, text.plainBytes, wordlist::defaultSuiteKey());
    const Rows back = reloaded(path);
    QCOMPARE(back.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        // Reading trims what saving writes as it stands, so the saved texts are trimmed before
        // comparing.
        QCOMPARE(back[i].foreign, wordlist::trimBlanks(saved[i].foreign));
        QCOMPARE(back[i].czech, wordlist::trimBlanks(saved[i].czech));
        QCOMPARE(back[i].note, wordlist::trimBlanks(saved[i].note));
        QCOMPARE(back[i].lesson, wordlist::trimBlanks(saved[i].lesson));
    }
}

void TestDictionarySave::refusedRows_data()
{
    QTest::addColumn<QStringList>("rows");
    // Rows count from 1; 0 stands for no problem.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");

    const QString ok = u"dog|pes||L"_s;
    QTest::newRow("no Czech") << QStringList{ok, u"dog||note|L"_s} << 2
                              << u"Řádek 2 není správně vyplněn !"_s;
    QTest::newRow("no lesson") << QStringList{u"dog|pes||"_s} << 1
                               << u"Řádek 1 není správně vyplněn !"_s;
    // Unlike a lone note, a lone lesson makes the row count as started, so its missing words are
    // refused.
    QTest::newRow("only a lesson")
        << QStringList{ok, ok, u"|||L"_s} << 3 << u"Řádek 3 není správně vyplněn !"_s;
    QTest::newRow("character outside windows-1250")
        << QStringList{ok, u"tree|日本|x|L"_s} << 2
        << u"Znak „日“ na řádku 2 (U+65E5) nelze uložit v kódování windows-1250."_s;
    // The character takes two QChars, a surrogate pair; the message has to join them to name
    // U+1F600 whole.
    QTest::newRow("character beyond U+FFFF in a note")
        << QStringList{u"smile|úsměv|\U0001F600|L"_s} << 1
        << u"Znak „\U0001F600“ na řádku 1 (U+1F600) nelze uložit v kódování windows-1250."_s;
    QTest::newRow("character outside windows-1250 in a lesson")
        << QStringList{ok, ok, u"a|b||Ωmega"_s} << 3
        << u"Znak „Ω“ na řádku 3 (U+03A9) nelze uložit v kódování windows-1250."_s;
    QTest::newRow("a foreign word beginning with a star")
        << QStringList{u"*dog|pes||L"_s} << 1
        << u"Řádek 1 nelze uložit: cizí slovo začíná hvězdičkou „*“, takže by se řádek při "
           u"příštím otevření slovníku vynechal."_s;
    QTest::newRow("= in the foreign word")
        << QStringList{ok, u"a=b|c||L"_s} << 2
        << u"Řádek 2 nelze uložit: cizí slovo obsahuje znak „=“, který odděluje cizí slovo od "
           u"českého."_s;
    QTest::newRow("]#[ in the foreign word")
        << QStringList{u"a]#[b|c||L"_s} << 1
        << u"Řádek 1 nelze uložit: cizí slovo obsahuje oddělovač poznámky „]#[“."_s;
    QTest::newRow("]#[ in the Czech text")
        << QStringList{u"a|b]#[c||L"_s} << 1
        << u"Řádek 1 nelze uložit: český výraz obsahuje oddělovač poznámky „]#[“."_s;
    const QString header =
        u"nelze uložit: řádek obsahuje znak „-“ i slovo „lekce“, takže by se při příštím "
        u"otevření slovníku četl jako začátek lekce."_s;
    // The line would be e-mail=poslat]#[lekce 3, which the reader takes for a lesson header,
    // losing the entry.
    QTest::newRow("a word line that reads as a header")
        << QStringList{ok, u"e-mail|poslat|lekce 3|L"_s} << 2 << u"Řádek 2 "_s + header;
    QTest::newRow("dash and lekce in different texts")
        << QStringList{u"lekce|x-y||L"_s} << 1 << u"Řádek 1 "_s + header;
    QTest::newRow("a line end inside a cell")
        << QStringList{u"a|b|c\rd|L"_s} << 1
        << u"Řádek 1 nelze uložit: buňka obsahuje konec řádku."_s;
    QTest::newRow("a line end inside a lesson")
        << QStringList{u"a|b||L\r1"_s} << 1
        << u"Řádek 1 nelze uložit: buňka obsahuje konec řádku."_s;
    // Row 2 is both incomplete and unencodable; the message about the incomplete row wins, and the
    // problems in rows 3 and 4 are not reported.
    QTest::newRow("the first row wins") << QStringList{ok, u"|日||"_s, u"*a|b|日|L"_s, u"a|||"_s}
                                        << 2 << u"Řádek 2 není správně vyplněn !"_s;
    // An empty row's note is never written.
    QTest::newRow("an empty row's note is no problem")
        << QStringList{u"||日 e-mail lekce|"_s, ok} << 0 << QString();
}

void TestDictionarySave::refusedRows()
{
    QFETCH(QStringList, rows);
    QFETCH(int, row);
    QFETCH(QString, message);

    const editor::RowProblem checked = editor::checkRows(rowsFrom(rows));
    QCOMPARE(checked.row, row);
    QCOMPARE(checked.message, message);

    const editor::SaveText saved = editor::buildSaveText(rowsFrom(rows));
    QCOMPARE(saved.refused.row, row);
    QCOMPARE(saved.refused.message, message);
    // Accepted rows give at least one line end, so empty bytes go with a refusal and nothing else.
    QCOMPARE(saved.plainBytes.isEmpty(), row > 0);
}

void TestDictionarySave::gridRows()
{
    wordlist::GridModel grid;
    const Rows rows = rowsFrom({u"dog|pes||L"_s, u"100|sto|číslo|Čísla"_s});
    fill(grid, rows);
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.TextMatrix(0, 3), u"Lekce"_s);
    QCOMPARE(described(editor::rowsOf(grid)), described(rows));
    // A number shows left like any word.
    grid.setCurrentCell(2, 0);
    QCOMPARE(grid.CellAlignment(), 1);
    grid.setCurrentCell(0, 0);
    QCOMPARE(grid.CellAlignment(), 9);

    // An empty list clears the rows but leaves the caption row, which rowsOf does not return as an
    // entry.
    editor::fillGrid(grid, {});
    QCOMPARE(grid.Rows(), 1);
    QVERIFY(editor::rowsOf(grid).empty());
}

void TestDictionarySave::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<wordlist::WriteFault>("fault");
    QTest::newRow("before the commit") << wordlist::WriteFault::BeforeCommit;
    QTest::newRow("at the commit") << wordlist::WriteFault::AtCommit;
}

void TestDictionarySave::failedWriteKeepsOldFile()
{
    QFETCH(wordlist::WriteFault, fault);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"anglictina.qvd"_s);
    wordlist::test::writeDictionary(path, u"\r\n\r\n-lekce=Old\r\n\r\nold=starý]#[\r\n"_s);
    const QByteArray before = wordlist::test::readBytes(path);
    // Compared again after the failure, to show that no temporary file is left beside the
    // dictionary.
    const QStringList listing = wordlist::test::folderListing(dir.path());

    const editor::SaveText saved = editor::buildSaveText(rowsFrom({u"new|nový||New"_s}));
    // Set after the old file is in place, so that it strikes the replacing write.
    wordlist::AtomicWriter::setFault(fault);
    QVERIFY_THROWS_EXCEPTION(
        wordlist::Error,
        wordlist::writeDictionaryFile(path, saved.plainBytes, wordlist::defaultSuiteKey()));
    QCOMPARE(wordlist::test::readBytes(path), before);
    QCOMPARE(wordlist::test::folderListing(dir.path()), listing);

    // The same bytes must now go through, which shows the failed attempt does not block a later
    // save.
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::None);
    wordlist::writeDictionaryFile(path, saved.plainBytes, wordlist::defaultSuiteKey());
    QCOMPARE(described(reloaded(path)), QStringList{u"new|nový||New"_s});
}

QTEST_MAIN(TestDictionarySave)
#include "tst_dictionarysave.moc"
