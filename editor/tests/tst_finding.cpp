/*
 * Exercises the window's two searches: find and find next, which report in message boxes, and the
 * quick search, which runs whenever the text in Text1 changes. Both move the grid's cursor and
 * keep state in the window between calls: findText and findNextRow for the first, lastQuickSearch
 * and the sorted column for the second. The tests queue answers for the input boxes, run a search,
 * then compare the cursor, the boxes and that state. A search must change no cell and set no
 * unsaved flag, but an edit still open is committed before the search looks.
 */
#include "support/testeditor.h"

#include "grid.h"
#include "hlavni.h"
#include "progressbar.h"
#include "textbox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using editor::hlavni;
using wordlist::BoxIcon;

namespace
{

// Sorted by the foreign word on loading: cat, dog, hen, parrot, peso.
const QString findFixture = u"-lekce=Pestrá lekce\r\ncat=kočka]#[\r\nhen=slepice]#[\r\n"
                            u"-lekce=Zvířata\r\ndog=pes]#[\r\nparrot=papoušek]#[pestrý\r\n"
                            u"-lekce=Peníze\r\npeso=peso]#[měna\r\n"_s;

// Ordered by the first column. The '+' in row 2 separates alternatives of one entry, so a search
// for hou meets hound there before it reaches house in row 4.
const QStringList animals{u"cat|kočka||L"_s, u"dog+hound|pes||L"_s, u"horse|kůň||L"_s,
                          u"house|dům||L"_s, u"mouse|myš||L"_s};

// Grid row i + 1 holds w and i padded to three digits, so w029 sits in row 30. Up to a thousand
// rows the padding keeps text order and number order the same.
QStringList longList(int rows)
{
    QStringList out;
    for (int i = 0; i < rows; ++i)
        out << u"w%1|slovo||L"_s.arg(i, 3, 10, QChar(u'0'));
    return out;
}

// A press on the header of the column, as the pointer makes it.
void clickHeader(hlavni& w, int column)
{
    // In twips, like the column widths. The extra 30 keeps the point off the line between two
    // headers, which belongs to neither of them.
    int x = 30;
    for (int c = 0; c < column; ++c)
        x += w.tabul->ColWidth(c);
    w.tabul_MouseDown(Qt::LeftButton, {}, x, 60);
}

// Keys into the search box; "\b" is Backspace.
void typeIntoSearchBox(hlavni& w, const QString& keys)
{
    // One key at a time, since each change of the text starts a search and the tests count on the
    // searches in between.
    for (QChar key : keys) {
        if (key == u'\b')
            QTest::keyClick(w.Text1, Qt::Key_Backspace);
        else
            QTest::keyClicks(w.Text1, QString(key));
    }
}

QPoint cursorOf(const hlavni& w)
{
    return QPoint(w.tabul->Row(), w.tabul->Col());
}

// What the search box's enabled state was each time the loading bar was drawn.
class StateAtEachDraw : public QObject
{
public:
    // The filter sits on the drawn widget. The watched one is neither owned nor guarded, so it
    // must outlive the painting.
    StateAtEachDraw(QWidget* drawn, const QWidget* watched) : m_watched(watched)
    {
        drawn->installEventFilter(this);
    }
    QList<bool> enabled;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Read at the moment of painting, while the load is still running; once it is over the box
        // is enabled again.
        if (event->type() == QEvent::Paint)
            enabled << m_watched->isEnabled();
        // False passes the event on, so the bar still gets painted.
        return false;
    }

private:
    const QWidget* m_watched;
};

// One letter throughout, so test texts can differ from it in nothing but length or the last
// letter.
const QString tenThousand = QString(10000, u'p');

} // namespace

class TestFinding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findAndFindNext();
    void findKeepsItsPlaceAcrossLoadSaveAndClear();
    void findNextPastRow32767();
    void quickSearch_data();
    void quickSearch();
    void searchesChangeNoCell_data();
    void searchesChangeNoCell();
    void pendingEditCommittedOnceIntoItsCell_data();
    void pendingEditCommittedOnceIntoItsCell();
    void onlyTheHeaderRow();
    void longSearchTexts();
    void clickSelectsTheSearchText();
    void searchBoxOffWhileLoading_data();
    void searchBoxOffWhileLoading();
};

// One window walks through all the steps in order, so a step starts from the cursor, findText and
// findNextRow that the one before left. findNextRow is the row after the hit: dog in row 2 gives
// 3.
void TestFinding::findAndFindNext()
{
    TestEditor t;
    hlavni& w = t.shownWindow();
    t.open(t.writeDictionary(u"a.qvd"_s, findFixture));
    QVERIFY(!w.menunajitdalsi->isEnabled());
    // Disabled, F3 does nothing.
    QTest::keyClick(w.tabul, Qt::Key_F3);
    QVERIFY(t.boxes.shown.empty());

    struct Step {
        const char* name;
        QString command;              // "Ctrl+F" or "F3" keys, "find" or "next" calls
        std::optional<QString> input; // for a find
        QString box;                  // empty: none
        QString title;                // of the box
        QPoint cursor;
        int nextRow;
        bool nextEnabled;
    };
    const QString notFound = u"Výraz nenalezen."_s;
    const QString titled = u"Quorvil - hledání výrazu "_s;
    // Find looks row by row and within a row from column 0 on, ignoring case. In the sorted
    // fixture pes is at (2, 1), pestrý at (4, 2) and peso at (5, 0). After that a miss leaves the
    // cursor and findNextRow alone and disables find next.
    const Step steps[] = {
        {"PES finds pes",
         u"Ctrl+F"_s,
         u"PES"_s,
         u"dog = pes ()\nlekce Zvířata"_s,
         titled + u"PES"_s,
         {2, 1},
         3,
         true},
        {"and the note pestrý",
         u"F3"_s,
         {},
         u"parrot = papoušek (pestrý)\nlekce Zvířata"_s,
         titled + u"PES"_s,
         {4, 2},
         5,
         true},
        {"a row's first column first",
         u"F3"_s,
         {},
         u"peso = peso (měna)\nlekce Peníze"_s,
         titled + u"PES"_s,
         {5, 0},
         6,
         true},
        {"the end", u"F3"_s, {}, notFound, u"Quorvil"_s, {5, 0}, 6, false},
        {"no wrap to the top", u"next"_s, {}, notFound, u"Quorvil"_s, {5, 0}, 6, false},
        {"never the lesson", u"find"_s, u"LEKCE"_s, notFound, u"Quorvil"_s, {5, 0}, 6, false},
        {"found again",
         u"find"_s,
         u"pes"_s,
         u"dog = pes ()\nlekce Zvířata"_s,
         titled + u"pes"_s,
         {2, 1},
         3,
         true},
        {"cancelled: nothing, find next stays on",
         u"find"_s,
         std::nullopt,
         {},
         {},
         {2, 1},
         3,
         true},
        {"the empty text stops at the next row with text",
         u"F3"_s,
         {},
         u"hen = slepice ()\nlekce Pestrá lekce"_s,
         titled,
         {3, 0},
         4,
         true},
        {"nothing typed: nothing", u"find"_s, QString(), {}, {}, {3, 0}, 4, true},
    };
    for (const Step& step : steps) {
        // Boxes of earlier steps are dropped, so the counts below belong to this step.
        t.boxes.clear();
        if (step.command == u"Ctrl+F"_s || step.command == u"find"_s)
            t.boxes.queueInput(step.input);
        // The keys work through the menu's shortcuts, which a disabled action ignores. The direct
        // calls reach the handler even then, as the step right after the end needs.
        if (step.command == u"Ctrl+F"_s)
            QTest::keyClick(w.tabul, Qt::Key_F, Qt::ControlModifier);
        else if (step.command == u"F3"_s)
            QTest::keyClick(w.tabul, Qt::Key_F3);
        else if (step.command == u"find"_s)
            w.menunajit_Click();
        else
            w.menunajitdalsi_Click();

        // QVERIFY2 prints the step's name when it fails, which QCOMPARE has no room for.
        const QByteArray name = step.name;
        if (step.command == u"Ctrl+F"_s || step.command == u"find"_s) {
            QVERIFY2(t.boxes.inputsShown.size() == 1, name);
            QCOMPARE(t.boxes.inputsShown[0].prompt, u"Zadejte hledaný výraz :"_s);
            QCOMPARE(t.boxes.inputsShown[0].title, u"Quorvil - hledání"_s);
            QCOMPARE(t.boxes.inputsShown[0].initial, QString());
            // A cancelled box empties findText as well, while find next stays enabled. That is why
            // the F3 after it matches the first cell of row 3.
            QCOMPARE(w.findText, step.input.value_or(QString()));
        }
        if (step.box.isEmpty()) {
            QVERIFY2(t.boxes.shown.empty(), name);
        } else {
            QVERIFY2(t.boxes.shown.size() == 1, name);
            QCOMPARE(t.boxes.shown[0].text, step.box);
            QCOMPARE(t.boxes.shown[0].title, step.title);
            QCOMPARE(t.boxes.shown[0].icon, BoxIcon::Information);
            QCOMPARE(t.boxes.shown[0].buttons, wordlist::BoxButtons::Ok);
        }
        QVERIFY2(cursorOf(w) == step.cursor, name);
        QVERIFY2(w.findNextRow == step.nextRow, name);
        QVERIFY2(w.menunajitdalsi->isEnabled() == step.nextEnabled, name);
        QVERIFY2(!w.editorOpen(), name);
        // The focus comes back to the grid once the box is closed, by way of the event loop, hence
        // the retry.
        if (step.box.startsWith(u"dog"_s))
            QTRY_VERIFY(w.tabul->hasFocus());
    }
    QVERIFY(!w.unsaved());
}

void TestFinding::findKeepsItsPlaceAcrossLoadSaveAndClear()
{
    TestEditor t;
    hlavni& w = t.window();
    t.open(t.writeDictionary(u"a.qvd"_s, findFixture));
    t.boxes.queueInput(u"pes"_s);
    w.menunajit_Click();
    // pes is in row 2 of the sorted dictionary, so the next look starts at row 3.
    QCOMPARE(w.findNextRow, 3);

    // Another dictionary: find next goes on from the row it remembers, past row 2's pes.
    t.open(t.writeDictionary(u"b.qvd"_s,
                             u"-lekce=L\r\na=pes]#[\r\nb=pes]#[\r\nc=x]#[\r\nd=pes]#[\r\n"_s));
    QCOMPARE(w.findNextRow, 3);
    QCOMPARE(w.findText, u"pes"_s);
    t.boxes.clear();
    w.menunajitdalsi_Click();
    QCOMPARE(t.boxes.texts(), QStringList{u"d = pes ()\nlekce L"_s});
    // d is in row 4, so the place moves on to 5.
    QCOMPARE(w.findNextRow, 5);

    QVERIFY(w.saveDictionary());
    w.clearDictionary();
    // Saving and clearing must leave alone all that find next builds on: the row, the text and the
    // enabled menu item.
    QCOMPARE(w.findNextRow, 5);
    QCOMPARE(w.findText, u"pes"_s);
    QVERIFY(w.menunajitdalsi->isEnabled());
}

// 32767 is the largest signed 16-bit number; hits beyond it show that rows are counted in a wider
// type.
void TestFinding::findNextPastRow32767()
{
    TestEditor t;
    hlavni& w = t.window();
    QStringList rows = longList(40000);
    // The list counts from 0 and the grid has its header in row 0, so index 34999 is grid row
    // 35000.
    rows[34999] = u"a|b|needle|L"_s;
    rows[35999] = u"a|b|needle|L"_s;
    t.setRows(rows);
    t.boxes.queueInput(u"NEEDLE"_s);
    w.menunajit_Click();
    QCOMPARE(cursorOf(w), QPoint(35000, 2));
    QCOMPARE(w.findNextRow, 35001);
    w.menunajitdalsi_Click();
    QCOMPARE(cursorOf(w), QPoint(36000, 2));
    QCOMPARE(w.findNextRow, 36001);
    w.menunajitdalsi_Click();
    QCOMPARE(t.boxes.texts().last(), u"Výraz nenalezen."_s);
    QCOMPARE(cursorOf(w), QPoint(36000, 2));
}

// The selects column lists the rows the cursor is put on, stops on the way included. The test
// replays them in a second window to learn which part of the grid should be in view.
void TestFinding::quickSearch_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("headerClick");    // the column clicked first; -1 none
    QTest::addColumn<QString>("keys");       // "\b" is Backspace
    QTest::addColumn<QList<int>>("selects"); // the rows selected, keystroke after keystroke
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QString>("lastAfter");

    // h and ho stop at 2 for hound and end on horse in 3; hou stops at 2 again and ends on house
    // in 4. That gives the pairs 2 3, 2 3 and 2 4.
    QTest::newRow("hou: dog+hound on the way, ends on house")
        << animals << QPoint(1, 0) << QString() << -1 << u"hou"_s << QList<int>{2, 3, 2, 3, 2, 4}
        << QPoint(4, 0) << u"hou"_s;
    QTest::newRow("ound: dog+hound, remembered as the current cell holds it")
        << animals << QPoint(1, 0) << QString() << -1 << u"ound"_s << QList<int>{2, 2, 2, 2}
        << QPoint(2, 0) << u"ound"_s;
    // cat holds both a and at, so no row is selected, yet the remembered text still changes from
    // hou to at.
    QTest::newRow("the current cell holds it: the cursor stays")
        << animals << QPoint(1, 0) << u"hou"_s << -1 << u"at"_s << QList<int>{} << QPoint(1, 0)
        << u"at"_s;
    // No entry fits z, so the search runs for the remembered hou, by way of 2 to 4. The text that
    // failed is not remembered.
    QTest::newRow("nothing: back to the entry of the remembered text")
        << animals << QPoint(1, 0) << u"hou"_s << -1 << u"z"_s << QList<int>{2, 4} << QPoint(4, 0)
        << u"hou"_s;
    // The header click empties the remembered text, so z has nothing to go back to. The cursor is
    // at (1, 0) because of the click, not the search.
    QTest::newRow("right after a header click it stays")
        << animals << QPoint(3, 2) << u"hou"_s << 0 << u"z"_s << QList<int>{} << QPoint(1, 0)
        << QString();
    // Six keys but five pairs: h and ho reach 3, hoz fails and goes back by ho, two Backspaces
    // search for ho and h again, and the last leaves an empty box, which selects nothing.
    QTest::newRow("typing, then deleting every character")
        << animals << QPoint(1, 0) << QString() << -1 << u"hoz\b\b\b"_s
        << QList<int>{2, 3, 2, 3, 2, 3, 2, 3, 2, 3} << QPoint(3, 0) << u"h"_s;
    // Sorted by column 1 the rows run kočka, myš, pes. P and PE both find pes in row 3, ignoring
    // case, and PE is remembered as typed.
    QTest::newRow("in the column sorted last")
        << QStringList{u"b|pes||L"_s, u"a|kočka||L"_s, u"c|myš||L"_s} << QPoint(1, 0) << QString()
        << 1 << u"PE"_s << QList<int>{3, 3} << QPoint(3, 1) << u"PE"_s;
    // w and w0 fit w000 in row 1, w02 fits w020 in row 21, and w029 is in row 30.
    QTest::newRow("a hit in row 30 of a long list scrolls towards the top")
        << longList(100) << QPoint(1, 0) << QString() << -1 << u"w029"_s << QList<int>{1, 1, 21, 30}
        << QPoint(30, 0) << u"w029"_s;
    QTest::newRow("near the end of a long list")
        << longList(100) << QPoint(1, 0) << QString() << -1 << u"w09"_s << QList<int>{1, 1, 91}
        << QPoint(91, 0) << u"w09"_s;
}

void TestFinding::quickSearch()
{
    QFETCH(QStringList, rows);
    QFETCH(QPoint, start);
    QFETCH(QString, last);
    QFETCH(int, headerClick);
    QFETCH(QString, keys);
    QFETCH(QList<int>, selects);
    QFETCH(QPoint, end);
    QFETCH(QString, lastAfter);
    // Both windows are prepared by the same steps, so a difference at the end comes from the
    // search. The remembered text is set before the header click, because the click has to be able
    // to clear it.
    auto prepare = [&](TestEditor& editor) -> hlavni& {
        hlavni& w = editor.shownWindow();
        editor.setRows(rows);
        w.gotoCell(start.x(), start.y());
        w.lastQuickSearch = last;
        if (headerClick >= 0)
            clickHeader(w, headerClick);
        return w;
    };

    TestEditor t;
    hlavni& w = prepare(t);
    typeIntoSearchBox(w, keys);
    QCOMPARE(cursorOf(w), end);
    QCOMPARE(w.lastQuickSearch, lastAfter);
    QVERIFY(!w.editorOpen());
    QVERIFY(!w.unsaved());
    // A header click reorders the rows; their cells stay as they were.
    QStringList cells = t.rows();
    QStringList cellsBefore = rows;
    cells.sort();
    cellsBefore.sort();
    QCOMPARE(cells, cellsBefore);

    // The same selections made as moves of the cursor, each to its row, 22 rows further from
    // row 24 on, and back: the grid shows the same rows.
    TestEditor twin;
    hlavni& v = prepare(twin);
    // The quick search works in the column sorted last, so the replayed moves use that column too.
    const int column = v.sort.sortColumn;
    for (int row : selects) {
        v.gotoCell(row, column);
        // Row 30, for example, means going to 30, on to 52 and back to 30. Up to row 23 there is
        // no such detour.
        if (row > 23)
            v.gotoCell(row + 22, column);
        v.tabul->setRow(row);
    }
    QCOMPARE(cursorOf(v), end);
    QCOMPARE(w.tabul->topRow(), v.tabul->topRow());
    QCOMPARE(w.Panels(1)->text(), v.Panels(1)->text());
    // Backs up the comparison of the top rows: two grids that had never scrolled would agree as
    // well.
    if (end.x() > 23)
        QVERIFY(w.tabul->topRow() > 1);
}

void TestFinding::searchesChangeNoCell_data()
{
    QTest::addColumn<QString>("command"); // "find", "next" after a find, "quick"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("cell"); // the current cell's text afterwards

    QTest::newRow("find, onto a cell with blanks")
        << u"find"_s << u"pes"_s << QString() << u" pes "_s;
    QTest::newRow("find next, onto a filled cell")
        << u"next"_s << u"myší"_s << QString() << u"  myší nora "_s;
    QTest::newRow("quick search: an alternative with blanks on the way")
        << u"quick"_s << u"hou"_s << QString() << u"house"_s;
    QTest::newRow("quick search, back to the remembered entry")
        << u"quick"_s << u"zz"_s << u"hou"_s << u"house"_s;
    // The blank typed in front is part of the search text and matches the blank the entry starts
    // with.
    QTest::newRow("quick search, ending on the entry with blanks")
        << u"quick"_s << u" dog"_s << QString() << u" dog+hound "_s;
}

void TestFinding::searchesChangeNoCell()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QString, last);
    QFETCH(QString, cell);
    TestEditor t;
    hlavni& w = t.shownWindow();
    t.open(t.writeDictionary(u"a.qvd"_s,
                             u"-lekce=A\r\nham=šunka]#[\r\nhouse=dům]#[\r\nmouse=myš]#[\r\n"_s));
    // Blanks around texts come only from a paste or a fill; the save keeps them in the grid.
    w.tabul->setCurrentCell(1, 0);
    w.tabul->setColSel(1);
    QGuiApplication::clipboard()->setText(u" dog+hound \t pes "_s);
    w.menuvschr_Click();
    w.tabul->setCurrentCell(3, 2);
    t.boxes.queueInput(u"  myší nora "_s);
    w.menudopln_Click();
    // Saved before the searches, so an unsaved flag at the end can only come from them.
    QVERIFY(w.saveDictionary());
    QVERIFY(!w.unsaved());
    const QStringList before = t.rows();
    QVERIFY(before.contains(u" dog+hound | pes ||A"_s));

    w.gotoCell(1, 0);
    w.lastQuickSearch = last;
    if (command == u"quick"_s) {
        w.Text1->setFocus();
        QTest::keyClicks(w.Text1, text);
    } else {
        t.boxes.queueInput(text);
        w.menunajit_Click();
        if (command == u"next"_s) {
            // Back to row 1, so find next meets the same filled cell again, this time with the
            // cursor already on it.
            w.findNextRow = 1;
            w.menunajitdalsi_Click();
        }
    }
    // Text reads the current cell. Its blanks must still be there: moving the cursor onto a cell
    // must not trim it as a commit would.
    QCOMPARE(w.tabul->Text(), cell);
    QCOMPARE(t.rows(), before);
    QVERIFY(!w.unsaved());
    QVERIFY(!w.editorOpen());
}

void TestFinding::pendingEditCommittedOnceIntoItsCell_data()
{
    QTest::addColumn<QString>("command"); // "find", "next", "quick"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("cursor");

    // The typed text is in its cell before the search looks.
    QTest::newRow("find finds the text just typed") << u"find"_s << u"zebra"_s << QPoint(1, 1);
    QTest::newRow("find, a hit elsewhere") << u"find"_s << u"myš"_s << QPoint(3, 1);
    QTest::newRow("find next") << u"next"_s << u"zebra"_s << QPoint(1, 1);
    // The quick search looks in column 0, not in the column being edited, and stops at mouse in
    // row 3.
    QTest::newRow("quick search") << u"quick"_s << u"mo"_s << QPoint(3, 0);
}

void TestFinding::pendingEditCommittedOnceIntoItsCell()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QPoint, cursor);
    TestEditor t;
    hlavni& w = t.shownWindow();
    t.setRows({u"ham|šunka||A"_s, u"house|dům||A"_s, u"mouse| myš ||A"_s});
    // zebra is meant for the cell holding šunka but is still in the editor. A search that looked
    // before the commit would find no zebra at all.
    t.typeIntoCell(1, 1, u"  zebra  "_s);
    QVERIFY(w.editorOpen());
    if (command == u"quick"_s) {
        // The editor stays open while the search box has the focus.
        w.Text1->setFocus();
        QTRY_VERIFY(w.Text1->hasFocus());
        QVERIFY(w.editorOpen());
        QTest::keyClicks(w.Text1, text);
    } else if (command == u"find"_s) {
        t.boxes.queueInput(text);
        w.menunajit_Click();
    } else {
        // No find ran before, so the state it would have left is set by hand: the text and the row
        // to start from.
        w.findText = text;
        w.findNextRow = 1;
        w.menunajitdalsi_Click();
    }
    QVERIFY(!w.editorOpen());
    QCOMPARE(cursorOf(w), cursor);
    // Into its own cell, trimmed, once: the cell found keeps its blanks.
    QCOMPARE(t.rows(), QStringList({u"ham|zebra||A"_s, u"house|dům||A"_s, u"mouse| myš ||A"_s}));
    QVERIFY(w.unsaved());
    // Find and find next report their hit in one box; the quick search has none to count.
    if (command != u"quick"_s)
        QCOMPARE(t.boxes.shown.size(), size_t(1));
}

// A dictionary with a lesson but no words loads as the header row alone. C occurs in the caption
// <Cizím jazykem, so a search that took in row 0 would find it.
void TestFinding::onlyTheHeaderRow()
{
    TestEditor t;
    hlavni& w = t.shownWindow();
    t.open(t.writeDictionary(u"a.qvd"_s, u"-lekce=A\r\n"_s));
    QCOMPARE(w.tabul->Rows(), 1);
    const QPoint cursor = cursorOf(w);

    t.boxes.queueInput(u"C"_s);
    w.menunajit_Click();
    QCOMPARE(t.boxes.texts(), QStringList{u"Výraz nenalezen."_s});
    QVERIFY(!w.menunajitdalsi->isEnabled());

    // The header's captions are no entry, not even for the current cell's fallback.
    w.lastQuickSearch = u"x"_s;
    QTest::keyClicks(w.Text1, u"C"_s);
    QCOMPARE(cursorOf(w), cursor);
    // C found nothing, so it does not replace the remembered text.
    QCOMPARE(w.lastQuickSearch, u"x"_s);
    QCOMPARE(w.tabul->TextMatrix(0, 0), u"<Cizím jazykem"_s);
    QVERIFY(!w.unsaved());
}

void TestFinding::longSearchTexts()
{
    TestEditor t;
    hlavni& w = t.shownWindow();
    t.setRows(animals + QStringList{tenThousand + u"|dlouhé||L"_s});
    // One letter longer than the cell, so a search that cut its text short would report a hit
    // here.
    t.boxes.queueInput(tenThousand + u'p');
    w.menunajit_Click();
    QCOMPARE(t.boxes.texts(), QStringList{u"Výraz nenalezen."_s});

    t.boxes.clear();
    t.boxes.queueInput(tenThousand);
    w.menunajit_Click();
    QCOMPARE(t.boxes.shown.size(), size_t(1));
    QCOMPARE(t.boxes.shown[0].title, u"Quorvil - hledání výrazu "_s + tenThousand);
    // Row 6 comes right after the five animals.
    QCOMPARE(cursorOf(w), QPoint(6, 0));

    // Away from row 6, so that a hit shows as a move of the cursor.
    w.gotoCell(1, 0);
    // setText changes the box in one go, so the whole text is searched at once. It differs from
    // the long cell in the last letter alone.
    w.Text1->setText(tenThousand.left(9999) + u'x');
    QCOMPARE(cursorOf(w), QPoint(1, 0));
    w.Text1->setText(tenThousand);
    QCOMPARE(cursorOf(w), QPoint(6, 0));
    QCOMPARE(w.lastQuickSearch, tenThousand);
}

void TestFinding::clickSelectsTheSearchText()
{
    TestEditor t;
    hlavni& w = t.shownWindow();
    w.Text1->setText(u"kůň"_s);
    // The caret starts inside the text with nothing selected, so the selection checked below comes
    // from the click.
    w.Text1->setCursorPosition(1);
    QTest::mouseClick(w.Text1, Qt::LeftButton, {}, QPoint(4, w.Text1->height() / 2));
    QCOMPARE(w.Text1->selectionStart(), 0);
    QCOMPARE(w.Text1->selectedText(), u"kůň"_s);
}

void TestFinding::searchBoxOffWhileLoading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");

    // The header and the five words of the fixture.
    QTest::newRow("a dictionary") << findFixture << 6;
    // The line holding just a tab adds no row, which leaves the header and a. The search box has
    // to come back on after such a load too.
    QTest::newRow("a bad line") << u"-lekce=A\r\na=b]#[\r\n\t\r\n"_s << 2;
}

void TestFinding::searchBoxOffWhileLoading()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    TestEditor t;
    hlavni& w = t.shownWindow();
    // Set up before the load, since earlier paints would go unrecorded. Being declared after the
    // editor, it is destroyed before the widgets it refers to.
    const StateAtEachDraw drawn(w.nacitani, w.Text1);
    t.open(t.writeDictionary(u"a.qvd"_s, text));
    QCOMPARE(w.tabul->Rows(), rows);
    // Without a single paint, the next comparison would hold between two empty lists and prove
    // nothing.
    QVERIFY(!drawn.enabled.isEmpty());
    QCOMPARE(drawn.enabled, QList<bool>(drawn.enabled.size(), false));
    QVERIFY(w.Text1->isEnabled());
}

QTEST_MAIN(TestFinding)
#include "tst_finding.moc"
