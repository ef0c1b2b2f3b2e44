/*
 * Checks how the grid is written back to a dictionary file, and what is kept when that does not
 * succeed. Tests fill the grid by opening a file or setting rows, queue the answers for the Save
 * box and the overwrite question, then save and compare the deciphered bytes, the folder and the
 * window's state. A save sorts by lesson first, so row numbers in its messages refer to that order
 * and the earlier sort has to be restored afterwards. Write failures are forced through a static
 * fault in AtomicWriter, which must be reset between tests.
 */
#include "support/testeditor.h"

#include "atomicwriter.h"
#include "codepage.h"
#include "dictionarytext.h"
#include "grid.h"
#include "hlavni.h"
#include "testdictionary.h"
#include "toolbar.h"

#include <QAction>
#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;
using editor::hlavni;
using wordlist::BoxAnswer;
using wordlist::BoxIcon;

// Test data columns carry their values as meta types, so the enum is declared as one for addColumn
// and QFETCH; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(wordlist::WriteFault)

namespace
{

// Also the exact layout expected from a save: CRLF line ends, blank lines around each lesson
// header, and the ]#[ separator even where the note is empty.
const QString tenLines = u"\r\n\r\n-lekce=Unit 1\r\n\r\ndog=pes]#[\r\ncat=kočka]#[zvíře\r\n\r\n"
                         u"-lekce=Unit 2\r\n\r\nhouse=dům]#[\r\n"_s;

// Deciphers a saved file with the default suite key, so tests can compare the windows-1250 text
// instead of the bytes on disk.
QByteArray plainOf(const QString& file)
{
    return wordlist::readDictionaryBytes(file, wordlist::defaultSuiteKey());
}

} // namespace

class TestSaving : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void tenLineExample();
    void plainSaveReplacesTheFile();
    void refusedRows_data();
    void refusedRows();
    void checkCommand_data();
    void checkCommand();
    void failingSave_data();
    void failingSave();
    void cancelledSaveBoxIsSilent();
    void overwriteQuestion();
    void markersAfterASave_data();
    void markersAfterASave();
};

// Qt Test runs this after every test function and data row, also after a failed one. QCOMPARE
// returns from the test at once on failure, so without this a fault set in failingSave would break
// the saves of later tests.
void TestSaving::cleanup()
{
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::None);
}

void TestSaving::tenLineExample()
{
    TestEditor t;
    hlavni& w = t.window();
    // A new dictionary has no file yet, so the save below must ask for one; that is why a choice
    // is queued before it.
    w.menuvytvor_Click();
    // Typed in this order; the save keeps it within each lesson.
    t.setRows({u"dog|pes||Unit 1"_s, u"house|dům||Unit 2"_s, u"cat|kočka|zvíře|Unit 1"_s});
    const QString file = t.path(u"slovník.qvd"_s);
    t.fileBoxes.queueChoice(file);
    QVERIFY(w.saveDictionary());

    QCOMPARE(t.boxes.texts(), QStringList());
    QCOMPARE(t.fileBoxes.requests.back().kind, wordlist::FileBoxRequest::Kind::Save);
    QCOMPARE(t.fileBoxes.requests.back().title, u"Quorvil - uložit slovník"_s);
    QCOMPARE(plainOf(file), wordlist::encodeWindows1250OrThrow(tenLines));
    // Enciphered on disk, and nothing else left in the folder.
    QVERIFY(wordlist::test::readBytes(file) != plainOf(file));
    QCOMPARE(wordlist::test::folderListing(t.folder()), QStringList{u"slovník.qvd"_s});

    QCOMPARE(w.windowTitle(), u"slovník.qvd - Quorvil Vidadid"_s);
    QCOMPARE(w.dictionaryTitle, u"slovník.qvd"_s);
    QVERIFY(!w.untitled);
    QVERIFY(!w.unsaved());
    QVERIFY(!w.Toolbar1->Buttons(12)->isEnabled());
    QCOMPARE(w.otevritdialog.FileName(), file);

    // Read back entry by entry.
    t.open(file);
    QCOMPARE(t.rows(), QStringList({u"cat|kočka|zvíře|Unit 1"_s, u"dog|pes||Unit 1"_s,
                                    u"house|dům||Unit 2"_s}));
}

void TestSaving::plainSaveReplacesTheFile()
{
    TestEditor t;
    hlavni& w = t.window();
    const QString file = t.writeDictionary(u"a.qvd"_s, tenLines);
    t.open(file);
    // Row 1 is cat and column 2 its note. The blanks around malá must be gone in the file, which
    // is checked further down.
    t.typeIntoCell(1, 2, u" malá "_s);
    // Opening the menu commits the edit, which turns Save on.
    QVERIFY(!w.menuuloz->isEnabled());
    // A disabled action ignores trigger(), so the menu handler has to run first to commit the edit
    // and enable Save.
    w.menuslovnik_Click();
    w.menuuloz->trigger();
    QVERIFY(t.fileBoxes.requests.size() == 1); // only the Open box
    QCOMPARE(t.boxes.texts(), QStringList());
    QVERIFY(plainOf(file).contains(wordlist::encodeWindows1250OrThrow(u"cat=kočka]#[malá\r\n"_s)));
    QVERIFY(!w.unsaved());
    QCOMPARE(wordlist::test::folderListing(t.folder()), QStringList{u"a.qvd"_s});
}

void TestSaving::refusedRows_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("row"); // in the grid sorted by lesson

    // Sorted by lesson the rows become dog (A), a (B), c (C), so the faulty second row is reported
    // as row 1.
    QTest::newRow("no Czech, named in the grid sorted by lesson")
        << QStringList{u"a|b||B"_s, u"dog|||A"_s, u"c|d||C"_s}
        << u"Řádek 1 není správně vyplněn !"_s << 1;
    QTest::newRow("a foreign word that would be a comment")
        << QStringList{u"a|b||A"_s, u"*x|y||B"_s}
        << u"Řádek 2 nelze uložit: cizí slovo začíná hvězdičkou „*“, takže by se řádek při "
           u"příštím otevření slovníku vynechal."_s
        << 2;
    // Both characters of 日本 are outside windows-1250; the message names the first. The rows share
    // lesson A and keep their order, so the row is 2.
    QTest::newRow("a character windows-1250 cannot hold")
        << QStringList{u"a|b||A"_s, u"c|日本||A"_s}
        << u"Znak „日“ na řádku 2 (U+65E5) nelze uložit v kódování windows-1250."_s << 2;
}

void TestSaving::refusedRows()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    QFETCH(int, row);
    TestEditor t;
    hlavni& w = t.window();
    const QString file = t.writeDictionary(u"a.qvd"_s, tenLines);
    t.open(file);
    const QByteArray before = wordlist::test::readBytes(file);
    t.setRows(rows);
    // Setting rows directly does not mark the dictionary as changed, so the flag is raised by hand
    // to see that a refused save leaves it up.
    w.setUnsaved(true);

    QVERIFY(!w.saveDictionary());
    QCOMPARE(t.boxes.texts(), QStringList{message});
    QCOMPARE(t.boxes.shown[0].icon, BoxIcon::Information);
    // Wrapping row and column in a QPoint compares both at once and prints both on failure. The
    // refusal moves to the faulty row, in the lesson column.
    QCOMPARE(QPoint(w.tabul->Row(), w.tabul->Col()), QPoint(row, 3));
    QVERIFY(!w.editorOpen());
    // Left sorted by lesson, so the number matches the row shown.
    QCOMPARE(w.tabul->TextMatrix(0, 3), u"<Lekce"_s);
    QCOMPARE(wordlist::test::readBytes(file), before);
    QVERIFY(w.unsaved());
    // The one request is the Open box from t.open.
    QCOMPARE(t.fileBoxes.requests.size(), size_t(1));
}

void TestSaving::checkCommand_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("row"); // -1: all rows are right

    QTest::newRow("every row right, an empty one at the end")
        << QStringList{u"a|b||L"_s, u"|||"_s} << u"Všechny řádky jsou správně vyplněné."_s << -1;
    QTest::newRow("a row with only a note is right")
        << QStringList{u"a|b||L"_s, u"||note|"_s} << u"Všechny řádky jsou správně vyplněné."_s
        << -1;
    // Sorted by lesson the rows would be c, e, a and the fault would be in row 2. Expecting 3
    // proves that the check, unlike a save, leaves the order alone.
    QTest::newRow("the rows as shown, not sorted")
        << QStringList{u"a|b||B"_s, u"c|d||A"_s, u"e|||A"_s} << u"Řádek 3 není správně vyplněn !"_s
        << 3;
    QTest::newRow("a lesson of blanks counts as filled")
        << QStringList{u"a|b||  "_s} << u"Všechny řádky jsou správně vyplněné."_s << -1;
}

void TestSaving::checkCommand()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    QFETCH(int, row);
    TestEditor t;
    hlavni& w = t.window();
    t.setRows(rows);
    // A known starting cell: a clean check must stay in row 1, and a fault must change the row but
    // keep column 1.
    w.gotoCell(1, 1);
    w.menukontrol_Click();
    QCOMPARE(t.boxes.texts(), QStringList{message});
    QCOMPARE(t.boxes.shown[0].icon, BoxIcon::Information);
    QCOMPARE(w.tabul->Row(), row < 0 ? 1 : row);
    QCOMPARE(w.tabul->Col(), 1);
    QVERIFY(!w.editorOpen());
    QVERIFY(!w.unsaved());
    QCOMPARE(t.rows(), rows);
}

// The two faults hit a plain save on either side of the final replacement. The Save As rows need
// no fault, because a missing folder and a folder in place of the file make the write fail by
// themselves.
void TestSaving::failingSave_data()
{
    QTest::addColumn<QString>("how"); // save: a plain save; as: Save As to target
    QTest::addColumn<QString>("target");
    QTest::addColumn<wordlist::WriteFault>("fault");

    QTest::newRow("failing before the commit")
        << u"save"_s << QString() << wordlist::WriteFault::BeforeCommit;
    QTest::newRow("failing at the commit")
        << u"save"_s << QString() << wordlist::WriteFault::AtCommit;
    QTest::newRow("Save As into a missing folder")
        << u"as"_s << u"chybí/b.qvd"_s << wordlist::WriteFault::None;
    QTest::newRow("Save As onto a folder") << u"as"_s << u"složka"_s << wordlist::WriteFault::None;
}

void TestSaving::failingSave()
{
    QFETCH(QString, how);
    QFETCH(QString, target);
    QFETCH(wordlist::WriteFault, fault);
    TestEditor t;
    hlavni& w = t.window();
    const QString file = t.writeDictionary(u"a.qvd"_s, tenLines);
    // Created for every row, before the listing is taken, so it belongs to the expected folder
    // contents.
    QDir(t.folder()).mkdir(u"složka"_s);
    t.open(file);
    t.typeIntoCell(1, 1, u"kocour"_s);
    // Commits the typed cell, so that the rows recorded below already contain kocour and the
    // dictionary counts as unsaved.
    w.tabul_GotFocus();
    const QByteArray before = wordlist::test::readBytes(file);
    const QStringList listing = wordlist::test::folderListing(t.folder());
    const QStringList rows = t.rows();
    if (how == u"as"_s)
        t.fileBoxes.queueChoice(t.path(target));
    // Set as late as possible and cleared right after the save, so that it affects this one write.
    wordlist::AtomicWriter::setFault(fault);
    if (how == u"as"_s)
        w.menujako_Click();
    else
        QVERIFY(!w.saveDictionary());
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::None);

    const QString failure = t.boxes.texts().last();
    QVERIFY2(failure.startsWith(u"Uložení slovníku se nezdařilo !\n\n"_s), qPrintable(failure));
    // Something must follow the fixed heading, so the user also gets a reason.
    QVERIFY(failure.size() > u"Uložení slovníku se nezdařilo !\n\n"_s.size());
    QCOMPARE(t.boxes.shown.back().icon, BoxIcon::Critical);
    QCOMPARE(wordlist::test::readBytes(file), before);
    // An equal listing means that no temporary file was left behind by the broken write.
    QCOMPARE(wordlist::test::folderListing(t.folder()), listing);
    QVERIFY(w.unsaved());
    QVERIFY(w.Toolbar1->Buttons(12)->isEnabled());
    QCOMPARE(w.windowTitle(), u"a.qvd - Quorvil Vidadid"_s);
    QCOMPARE(w.otevritdialog.FileName(), file);
    // Save As makes the dictionary untitled before it writes, and a failure leaves it so; a plain
    // save keeps its name. The path and title stay those of a.qvd in both cases.
    QCOMPARE(w.untitled, how == u"as"_s);
    // The sort of before the save is back.
    QCOMPARE(w.tabul->TextMatrix(0, 0), u"<Cizím jazykem"_s);
    QCOMPARE(t.rows(), rows);
}

void TestSaving::cancelledSaveBoxIsSilent()
{
    TestEditor t;
    hlavni& w = t.window();
    const QString file = t.writeDictionary(u"a.qvd"_s, tenLines);
    t.open(file);
    t.typeIntoCell(1, 1, u"kocour"_s);
    t.fileBoxes.queueCancel();
    w.menujako_Click();
    QCOMPARE(t.boxes.texts(), QStringList());
    QVERIFY(w.unsaved());
    QCOMPARE(w.otevritdialog.FileName(), file);
    // A cancelled Save As leaves the dictionary untitled: the next save asks again.
    QVERIFY(w.untitled);
    // Picking the dictionary's own file still brings up the overwrite question, so a Yes has to be
    // queued too.
    t.fileBoxes.queueChoice(file);
    t.boxes.queueAnswer(BoxAnswer::Yes);
    QVERIFY(w.saveDictionary());
    QCOMPARE(t.boxes.texts(), QStringList{u"Chcete přepsat soubor a.qvd ?"_s});
}

void TestSaving::overwriteQuestion()
{
    TestEditor t;
    hlavni& w = t.window();
    const QString existing = t.writeDictionary(u"b.qvd"_s, tenLines);
    const QByteArray before = wordlist::test::readBytes(existing);
    t.setRows({u"x|y||L"_s});
    // The queue order follows the dialogue: b.qvd, No, then c.qvd. The last name does not exist
    // yet, so a single question is expected.
    t.fileBoxes.queueChoice(existing);
    t.boxes.queueAnswer(BoxAnswer::No);
    t.fileBoxes.queueChoice(t.path(u"c.qvd"_s));
    QVERIFY(w.saveDictionary());

    QCOMPARE(t.boxes.texts(), QStringList{u"Chcete přepsat soubor b.qvd ?"_s});
    QCOMPARE(t.boxes.shown[0].icon, BoxIcon::Exclamation);
    QCOMPARE(t.boxes.shown[0].buttons, wordlist::BoxButtons::YesNo);
    // No brought the box back; the other name was saved and b.qvd left alone.
    QCOMPARE(t.fileBoxes.requests.size(), size_t(2));
    QCOMPARE(wordlist::test::readBytes(existing), before);
    QCOMPARE(w.dictionaryTitle, u"c.qvd"_s);

    // Yes replaces the file.
    t.boxes.clear();
    t.fileBoxes.queueChoice(existing);
    t.boxes.queueAnswer(BoxAnswer::Yes);
    w.menujako_Click();
    QCOMPARE(t.boxes.texts(), QStringList{u"Chcete přepsat soubor b.qvd ?"_s});
    QCOMPARE(plainOf(existing),
             wordlist::encodeWindows1250OrThrow(u"\r\n\r\n-lekce=L\r\n\r\nx=y]#[\r\n"_s));
    QCOMPARE(w.windowTitle(), u"b.qvd - Quorvil Vidadid"_s);
}

// Each column is sorted descending before the save, but the first three come back ascending. The
// lesson column, which the save itself sorts by, comes back descending.
void TestSaving::markersAfterASave_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("header");

    QTest::newRow("the foreign column") << 0 << u"<Cizím jazykem"_s;
    QTest::newRow("the Czech column") << 1 << u"<Česky"_s;
    QTest::newRow("the notes") << 2 << u"<Poznámky"_s;
    QTest::newRow("the lesson column comes back descending") << 3 << u">Lekce"_s;
}

void TestSaving::markersAfterASave()
{
    QFETCH(int, column);
    QFETCH(QString, header);
    TestEditor t;
    hlavni& w = t.window();
    const QString file = t.writeDictionary(u"a.qvd"_s, tenLines);
    t.open(file);
    // Twice, so that the column was sorted descending last.
    const QStringList captions{u"Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u"Lekce"_s};
    wordlist::sortByColumn(*w.tabul->model(), captions, w.sort, column);
    // The load has already sorted column 0 ascending, so one call turns it descending; the others
    // need an ascending call first.
    if (column != 0)
        wordlist::sortByColumn(*w.tabul->model(), captions, w.sort, column);
    w.setUnsaved(true);
    QVERIFY(w.saveDictionary());
    QCOMPARE(w.sort.sortColumn, column);
    // Just the sorted column may carry a mark; the other headers must be back to their plain
    // captions.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(w.tabul->TextMatrix(0, c), c == column ? header : captions[c]);
    // Makes the header cell current, because CellForeColor reads the current cell.
    w.gotoCell(0, column);
    QCOMPARE(w.tabul->CellForeColor(), QColor(0, 0, 255));
}

QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
