/*
 * Checks how a dictionary file gets into the editor's grid, through a TestEditor that scripts the
 * Open box and records message boxes. Tests write an enciphered file, open it and compare rows,
 * column widths, sort state, title and save state. The failure tests start from a dictionary with
 * an uncommitted change and demand that a load which fails or is cancelled leaves all of that as
 * it was. Answers must be queued before the call that shows the box. The last tests load 20000 and
 * 100000 entries.
 */
#include "support/testeditor.h"

#include "dictionarytext.h"
#include "grid.h"
#include "hlavni.h"
#include "progressbar.h"
#include "testdictionary.h"
#include "textbox.h"
#include "toolbar.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using editor::hlavni;

namespace
{

// Dog stands before cat on purpose: the loaded grid must show cat first, so a load that kept file
// order would fail.
const QString tenLines = u"\r\n\r\n-lekce=Unit 1\r\n\r\ndog=pes]#[\r\ncat=kočka]#[zvíře\r\n\r\n"
                         u"-lekce=Unit 2\r\n\r\nhouse=dům]#[\r\n"_s;

// A text of `words` word lines in one lesson, each `length` characters of foreign word.
QString oneLesson(int words, int foreignLength = 5, int noteLength = 0)
{
    wordlist::DictionaryTextWriter writer;
    writer.header(u"L"_s);
    // The last letter runs from a to z and then repeats, so oneLesson(2) gives wwwwa and wwwwb,
    // while more than 26 entries contain duplicates. The total length stays at foreignLength,
    // which is what the width tests depend on.
    for (int i = 0; i < words; ++i)
        writer.word(QString(foreignLength - 1, u'w') + QChar(u'a' + i % 26), u"slovo"_s,
                    QString(noteLength, u'n'));
    return writer.text();
}

// Reads the four widths in one list, so that a single QCOMPARE covers them all and a test can cut
// off the last one with mid(0, 3).
QList<int> widthsOf(const wordlist::Grid& g)
{
    return {g.ColWidth(0), g.ColWidth(1), g.ColWidth(2), g.ColWidth(3)};
}

// A changed dictionary a.qvd is open; returns its path.
QString openChanged(TestEditor& t)
{
    const QString file = t.writeDictionary(u"a.qvd"_s, tenLines);
    t.open(file);
    // The load has sorted the rows, so row 1 is cat and the edit turns kočka into kocour. The
    // focus handler then commits the cell, which leaves the dictionary unsaved.
    t.typeIntoCell(1, 1, u"kocour"_s);
    t.window().tabul_GotFocus();
    // Emptying the record makes the save question entry 0 and the error entry 1 in the tests that
    // go on to open another file.
    t.boxes.clear();
    return file;
}

} // namespace

class TestLoading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added, so the two names must stay in step.
    void loadsIntoTheGrid_data();
    void loadsIntoTheGrid();
    void columnWidths_data();
    void columnWidths();
    void secondLoadStartsAfresh();
    void badLineChangesNothing();
    void badInput_data();
    void badInput();
    void cancelledOpenBoxKeepsChanges();
    void noEventLoopDuringALoad();
    void hundredThousandRows();
};

void TestLoading::loadsIntoTheGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("the saved example, sorted by the foreign word")
        << u"anglictina.qvd"_s << tenLines
        << QStringList{u"cat|kočka|zvíře|Unit 1"_s, u"dog|pes||Unit 1"_s, u"house|dům||Unit 2"_s};
    // The word before the first lesson header and the line starting with an asterisk yield no row.
    // The first equals sign splits a=b=c into a and b=c, a bracketed ending becomes the note, and
    // the e-mail line is taken as a lesson header, which is why f belongs to lesson
    // "poslat]#[lekce 3".
    QTest::newRow("cut and trimmed, old note form, comments")
        << u"a.qvd"_s
        << u"x=y]#[\r\n-lekce=L\r\n house = dům ]#[ a building\r\n*skip=me]#[\r\n"
           u"a=b=c]#[n\r\ndog=pes (zvíře)\r\ne-mail=poslat]#[lekce 3\r\nf=g\r\n"_s
        << QStringList{u"a|b=c|n|L"_s, u"dog|pes|zvíře|L"_s, u"f|g||poslat]#[lekce 3"_s,
                       u"house|dům|a building|L"_s};
    // The lines are stored out of order to test Czech sorting: č follows c, and ch counts as a
    // letter after h, so the grid must read c, č, h, ch.
    QTest::newRow("a saved test's one lesson")
        << u"zkouska.zks"_s
        << u"\r\n-lekce=Chyby\r\n\r\nč=c]#[\r\nc=č]#[\r\nch=h]#[\r\nh=ch]#[\r\n"_s
        << QStringList{u"c|č||Chyby"_s, u"č|c||Chyby"_s, u"h|ch||Chyby"_s, u"ch|h||Chyby"_s};
    // A text with headers but no words is still a valid dictionary: no error box, and a grid
    // holding just its header row.
    QTest::newRow("lesson headers only")
        << u"prazdny.qvd"_s << u"-lekce=A\r\n-lekce=B\r\n"_s << QStringList{};
}

void TestLoading::loadsIntoTheGrid()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    TestEditor t;
    hlavni& w = t.window();
    const QString file = t.writeDictionary(name, text);
    t.open(file);

    QCOMPARE(t.boxes.texts(), QStringList());
    QCOMPARE(t.rows(), rows);
    // The extra row is the header, row 0; entries start at row 1.
    QCOMPARE(w.tabul->Rows(), rows.size() + 1);
    QCOMPARE(w.windowTitle(), name + u" - Quorvil Vidadid"_s);
    QCOMPARE(w.dictionaryTitle, name);
    QCOMPARE(t.fileBoxes.requests.at(0).title, u"Quorvil - otevřít slovník"_s);
    QCOMPARE(w.otevritdialog.FileName(), file);
    QVERIFY(!w.untitled);
    QVERIFY(!w.unsaved());
    // Button 12 follows the unsaved state, so it has to be off right after a load.
    QVERIFY(!w.Toolbar1->Buttons(12)->isEnabled());
    QVERIFY(!w.loading);
    QVERIFY(w.nacitani->isHidden());
    QVERIFY(w.Toolbar1->isEnabled() && w.Text1->isEnabled());
    QVERIFY(w.menuslovnik->menuAction()->isEnabled() && w.menuedit->menuAction()->isEnabled() &&
            w.menunapoveda->menuAction()->isEnabled());
    QVERIFY(w.Textedit->isHidden());

    // Sorted by the foreign column, ascending, its header marked in blue.
    wordlist::Grid& g = *w.tabul;
    // A leading < marks an ascending sort and > a descending one; the mark is part of the header's
    // text.
    QCOMPARE(g.TextMatrix(0, 0), u"<Cizím jazykem"_s);
    QCOMPARE(w.sort.sortColumn, 0);
    QCOMPARE(w.sort.sortAscending, QList<bool>({true, false, false, false}));
    // Colour and alignment are read from the current cell, so the row and column must be set
    // before the getter is called.
    g.setRow(0);
    g.setCol(0);
    QCOMPARE(g.CellForeColor(), QColor(0, 0, 255));
    g.setCol(3);
    QCOMPARE(g.CellForeColor(), QColor(0, 0, 0));
    QCOMPARE(g.TextMatrix(0, 3), u"Lekce"_s);
    for (int r = 1; r < g.Rows(); ++r) {
        for (int c = 0; c < 4; ++c) {
            g.setCurrentCell(r, c);
            QCOMPARE(g.CellAlignment(), 1);
        }
    }
}

// A width is 100 per character of the longest entry, held between limits: 5 characters would give
// 500 but get 1200, 17 give 1700, and 400 stop at 3000. Notes stop at 2200. From 24 entries on,
// the margin is 450 instead of 190, so rows 23 and 24 pin both sides of that change.
void TestLoading::columnWidths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("widths"); // of columns 0 to 2; column 3 takes the rest
    QTest::addColumn<int>("margin");

    QTest::newRow("headers only") << u"-lekce=A\r\n"_s << QList<int>{1200, 1200, 1200} << 190;
    QTest::newRow("23 entries") << oneLesson(23) << QList<int>{1200, 1200, 1200} << 190;
    QTest::newRow("24 entries") << oneLesson(24) << QList<int>{1200, 1200, 1200} << 450;
    QTest::newRow("a word of 17, a note of 40")
        << oneLesson(2, 17, 40) << QList<int>{1700, 1200, 2200} << 190;
    QTest::newRow("a word of 400, a note of 1,000")
        << oneLesson(2, 400, 1000) << QList<int>{3000, 1200, 2200} << 190;
}

void TestLoading::columnWidths()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, widths);
    QFETCH(int, margin);
    TestEditor t;
    hlavni& w = t.window();
    t.open(t.writeDictionary(u"a.qvd"_s, text));
    QCOMPARE(t.boxes.texts(), QStringList());
    // This comes to 10665. With 24 entries, column 3 gets 10665 - 3 * 1200 - 450 = 6615; with 23
    // it gets 6875.
    const int outer = 703 * 15 + 120;
    QCOMPARE(w.outerWidthTwips(), outer);
    QCOMPARE(widthsOf(*w.tabul),
             widths + QList<int>{outer - widths[0] - widths[1] - widths[2] - margin});
}

void TestLoading::secondLoadStartsAfresh()
{
    TestEditor t;
    hlavni& w = t.window();
    // Thirty characters reach the upper limit of 3000, so a width left over from this load would
    // show up after the short one.
    t.open(t.writeDictionary(u"long.qvd"_s, oneLesson(3, 30, 30)));
    QCOMPARE(w.tabul->ColWidth(0), 3000);
    // A click on "Česky" sorted it; the next load marks the foreign column again.
    wordlist::sortByColumn(*w.tabul->model(),
                           {u"Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u"Lekce"_s}, w.sort, 1);
    // The first call sorts Česky ascending and this second one turns it round, hence the > checked
    // below.
    wordlist::sortByColumn(*w.tabul->model(),
                           {u"Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u"Lekce"_s}, w.sort, 1);
    QCOMPARE(w.tabul->TextMatrix(0, 1), u">Česky"_s);
    w.lastQuickSearch = u"wa"_s;

    t.open(t.writeDictionary(u"short.qvd"_s, oneLesson(2)));
    QCOMPARE(widthsOf(*w.tabul).mid(0, 3), QList<int>({1200, 1200, 1200}));
    QCOMPARE(w.tabul->TextMatrix(0, 0), u"<Cizím jazykem"_s);
    QCOMPARE(w.tabul->TextMatrix(0, 1), u"Česky"_s);
    QCOMPARE(w.sort.sortAscending, QList<bool>({true, false, false, false}));
    // The last quick search is the one thing here that a new load must not reset.
    QCOMPARE(w.lastQuickSearch, u"wa"_s);
    QCOMPARE(w.windowTitle(), u"short.qvd - Quorvil Vidadid"_s);
}

void TestLoading::badLineChangesNothing()
{
    TestEditor t;
    hlavni& w = t.window();
    const QString file = openChanged(t);
    const QStringList before = t.rows();
    const QString bad =
        t.writeDictionary(u"bad.qvd"_s, u"-lekce=A\r\na=b]#[\r\n\t\r\nc=d]#[\r\n"_s);
    const QByteArray badBytes = wordlist::test::readBytes(bad);

    // No declines to save the changes, yet they must survive, because the load that would have
    // replaced them fails.
    t.boxes.queueAnswer(wordlist::BoxAnswer::No);
    t.open(bad);
    QCOMPARE(t.boxes.shown.size(), size_t(2));
    QVERIFY(t.boxes.shown[1].text.startsWith(u"Slovník nelze načíst: řádek 3 je chybný ("_s));
    QCOMPARE(t.boxes.shown[1].icon, wordlist::BoxIcon::Critical);
    QCOMPARE(t.rows(), before);
    QCOMPARE(w.windowTitle(), u"a.qvd - Quorvil Vidadid"_s);
    QCOMPARE(w.otevritdialog.FileName(), file);
    QVERIFY(!w.untitled);
    QVERIFY(w.unsaved());
    QVERIFY(w.Toolbar1->Buttons(12)->isEnabled());
    QVERIFY(w.nacitani->isHidden());
    QVERIFY(w.Toolbar1->isEnabled());

    // A save now goes to the open dictionary's own file, never over the file that failed.
    QVERIFY(w.saveDictionary());
    QCOMPARE(wordlist::test::readBytes(bad), badBytes);
    // Reading the file back proves that kocour was written there. No answer is queued, since after
    // the save nothing is left to ask about.
    t.open(file);
    QVERIFY(t.rows().contains(u"cat|kocour|zvíře|Unit 1"_s));
}

void TestLoading::badInput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    const QString notDictionary =
        u"Chyba, soubor, který chcete otevřít neobsahuje žádný slovník !"_s;
    const QString missing = u"Chyba, soubor neexistuje !"_s;
    // Bytes that do not decipher to a dictionary share one message, whether they are noise or a
    // good text under another key. An empty file has its own message, and a folder or a quoted
    // path is reported as not existing.
    QTest::newRow("random bytes") << u"random"_s << notDictionary;
    QTest::newRow("another key") << u"key"_s << notDictionary;
    QTest::newRow("50 MB of noise") << u"noise"_s << notDictionary;
    QTest::newRow("a 0-byte file") << u"empty"_s << u"Soubor „x.qvd“ je prázdný."_s;
    QTest::newRow("a folder") << u"folder"_s << missing;
    QTest::newRow("a quoted path") << u"quoted"_s << missing;
    QTest::newRow("a missing file") << u"missing"_s << missing;
}

void TestLoading::badInput()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    TestEditor t;
    hlavni& w = t.window();
    const QString file = openChanged(t);
    const QStringList before = t.rows();

    // The kind decides what is put at x.qvd. "missing" matches no branch, so nothing is created,
    // and "quoted" points at the open dictionary's real path wrapped in quotation marks.
    QString chosen = t.path(u"x.qvd"_s);
    if (kind == u"random"_s)
        wordlist::test::writeBytes(chosen, wordlist::test::noise(4096, 7));
    else if (kind == u"noise"_s)
        wordlist::test::writeBytes(chosen, wordlist::test::noise(50 * 1024 * 1024, 7));
    else if (kind == u"key"_s)
        wordlist::test::writeDictionary(chosen, tenLines, u"Another-key-of-22-char"_s);
    else if (kind == u"empty"_s)
        wordlist::test::writeBytes(chosen, {});
    else if (kind == u"folder"_s)
        QDir(t.folder()).mkdir(u"x.qvd"_s);
    else if (kind == u"quoted"_s)
        chosen = u'"' + file + u'"';
    // Taken after the input has been created, so the later comparison shows that the failed load
    // neither added nor removed a file.
    const QStringList listing = wordlist::test::folderListing(t.folder());

    t.boxes.queueAnswer(wordlist::BoxAnswer::No);
    t.open(chosen);
    QCOMPARE(t.boxes.texts(), QStringList({u"Chcete uložit otevřený slovník a.qvd ?"_s, message}));
    QCOMPARE(t.boxes.shown[1].icon, wordlist::BoxIcon::Critical);
    QCOMPARE(t.rows(), before);
    QCOMPARE(w.otevritdialog.FileName(), file);
    QCOMPARE(w.windowTitle(), u"a.qvd - Quorvil Vidadid"_s);
    QVERIFY(w.unsaved());
    QVERIFY(!w.loading);
    QCOMPARE(wordlist::test::folderListing(t.folder()), listing);
}

void TestLoading::cancelledOpenBoxKeepsChanges()
{
    TestEditor t;
    hlavni& w = t.window();
    openChanged(t);
    const QStringList before = t.rows();
    // The save question comes before the Open box, so No is given first and the cancel second.
    // Answering No must not drop the changes at that point.
    t.boxes.queueAnswer(wordlist::BoxAnswer::No);
    t.fileBoxes.queueCancel();
    w.menuotevrit_Click();
    QCOMPARE(t.rows(), before);
    QVERIFY(w.unsaved());
    QVERIFY(w.Toolbar1->Buttons(12)->isEnabled());
    QCOMPARE(t.boxes.shown.size(), size_t(1));

    // Cancel on the question shows no Open box at all.
    t.fileBoxes.requests.clear();
    t.boxes.queueAnswer(wordlist::BoxAnswer::Cancel);
    w.menuotevrit_Click();
    QVERIFY(t.fileBoxes.requests.empty());
}

void TestLoading::noEventLoopDuringALoad()
{
    TestEditor t;
    hlavni& w = t.shownWindow();
    bool ran = false;
    // A zero timer fires as soon as events are processed. If the load ran the event loop, for
    // instance to repaint the progress bar, ran would be true before t.open returns, and user
    // input could reach a half-filled grid.
    QTimer::singleShot(0, &w, [&] { ran = true; });
    t.open(t.writeDictionary(u"a.qvd"_s, oneLesson(20000)));
    QCOMPARE(w.tabul->Rows(), 20001);
    // The bar counted every line, then went away.
    QCOMPARE(w.nacitani->Max(), 20001);
    QCOMPARE(w.nacitani->Value(), 20001);
    QVERIFY(w.nacitani->isHidden());
    QVERIFY(!ran);
    // This wait does run the event loop, which lets the timer fire; the row panel is checked after
    // it.
    QTRY_VERIFY(ran);
    QCOMPARE(w.Panels(1)->text(), u"Řádek 1"_s);
}

void TestLoading::hundredThousandRows()
{
    TestEditor t;
    hlavni& w = t.window();
    wordlist::DictionaryTextWriter writer;
    for (int lesson = 0; lesson < 100; ++lesson) {
        writer.header(u"Lekce %1"_s.arg(lesson));
        // Numbers run on across lessons, from 0 to 99999, so all words differ. "slovo 0" is first
        // and "slovo 99999" last in text order as well as in number order, so the checks below do
        // not depend on which one the sort uses.
        for (int i = 0; i < 1000; ++i)
            writer.word(u"slovo %1"_s.arg(lesson * 1000 + i), u"word"_s, QString());
    }
    const QString file = t.path(u"velky.qvd"_s);
    wordlist::writeDictionaryFile(file, writer.toBytes(), t.owner->suiteKey());
    t.open(file);
    // 100 lessons of 1000 words make 100000 entries, plus the header row.
    QCOMPARE(w.tabul->Rows(), 100001);
    QCOMPARE(w.tabul->TextMatrix(100000, 0), u"slovo 99999"_s);
    QCOMPARE(w.tabul->TextMatrix(1, 0), u"slovo 0"_s);
}

// The test class is declared in a .cpp file, so the moc output has to be included after it for its
// slots to be found.
QTEST_MAIN(TestLoading)
#include "tst_loading.moc"
