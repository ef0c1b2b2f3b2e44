/*
 * Drives the editor window with simulated keys and mouse clicks and with direct calls of its menu
 * handlers, then compares the grid's cells, the cursor, the open text box and the unsaved flag
 * with expected values. A slot ending in _data fills a table, and Qt Test runs the slot of the
 * same name once per table row. Every run builds a fresh TestEditor, so no state passes between
 * cases. Most tests fill the grid, place the cursor or selection, act and then look. Row 0 of the
 * grid is the header, so data starts at row 1.
 */
#include "support/testeditor.h"

#include "grid.h"
#include "hlavni.h"
#include "textbox.h"
#include "toolbar.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;
using editor::hlavni;

namespace
{

// Two data rows, the four cells of a row joined by '|'. The third cell of row 2 is empty, so the
// tests have a blank to fill, copy and open.
const QStringList twoRows{u"a|b|n|L"_s, u"c|d||L"_s};

struct Key {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

// addColumn and QFETCH handle values by meta type, so the struct needs this declaration, at global
// scope and outside the unnamed namespace.
Q_DECLARE_METATYPE(Key)

class TestEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridKeys_data();
    void gridKeys();
    void editorKeys_data();
    void editorKeys();
    void commitRules_data();
    void commitRules();
    void commitOnScrollAndCellChange();
    void editorLiesOverTheCell();
    void noEditingOfTheHeader();
    void paste_data();
    void paste();
    void copyWritesLinuxLineEnds();
    void fillAndClear_data();
    void fillAndClear();
    void addAndRemoveRows();
    void statusBarShowsTheRow();
    void headerClick_data();
    void headerClick();
    void rightClickShowsTheEditMenu_data();
    void rightClickShowsTheEditMenu();
};

// Keys pressed while the grid, not the text box, has the focus. Points hold the row in x and the
// column in y: QPoint(1, 3) is the fourth cell of the first data row.
void TestEditing::gridKeys_data()
{
    QTest::addColumn<QPoint>("from"); // (row, col)
    QTest::addColumn<Key>("key");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("editor"); // the open editor's text; "-" closed
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("unsaved");

    const QStringList appended = twoRows + QStringList{u"|||"_s};
    // A letter and Backspace differ in the text they start from: x takes the place of the cell's
    // a, while Backspace offers the a for editing. An editor just opened is no change yet, hence
    // unsaved false.
    QTest::newRow("a letter opens the editor holding it")
        << QPoint(1, 0) << Key{Qt::Key_X, {}} << QPoint(1, 0) << u"x"_s << twoRows << false;
    QTest::newRow("Backspace opens it on the whole text")
        << QPoint(1, 0) << Key{Qt::Key_Backspace, {}} << QPoint(1, 0) << u"a"_s << twoRows << false;
    QTest::newRow("Enter goes down to column 0")
        << QPoint(1, 2) << Key{Qt::Key_Return, {}} << QPoint(2, 0) << u"-"_s << twoRows << false;
    QTest::newRow("Enter on the last row appends one")
        << QPoint(2, 1) << Key{Qt::Key_Return, {}} << QPoint(3, 0) << u"-"_s << appended << true;
    QTest::newRow("Tab goes right")
        << QPoint(1, 1) << Key{Qt::Key_Tab, {}} << QPoint(1, 2) << u"-"_s << twoRows << false;
    QTest::newRow("Tab from the lesson goes to the next row")
        << QPoint(1, 3) << Key{Qt::Key_Tab, {}} << QPoint(2, 0) << u"-"_s << twoRows << false;
    // With no next row the cursor wraps to column 0 of the same row and nothing is appended,
    // unlike Enter.
    QTest::newRow("Tab from the last cell stays in its row")
        << QPoint(2, 3) << Key{Qt::Key_Tab, {}} << QPoint(2, 0) << u"-"_s << twoRows << false;
    QTest::newRow("Ctrl with a letter types nothing")
        << QPoint(1, 0) << Key{Qt::Key_A, Qt::ControlModifier} << QPoint(1, 0) << u"-"_s << twoRows
        << false;
    QTest::newRow("Esc types nothing")
        << QPoint(1, 0) << Key{Qt::Key_Escape, {}} << QPoint(1, 0) << u"-"_s << twoRows << false;
    QTest::newRow("Delete clears the cell")
        << QPoint(1, 0) << Key{Qt::Key_Delete, {}} << QPoint(1, 0) << u"-"_s
        << QStringList{u"|b|n|L"_s, u"c|d||L"_s} << true;
    QTest::newRow("Delete with Ctrl too")
        << QPoint(1, 1) << Key{Qt::Key_Delete, Qt::ControlModifier} << QPoint(1, 1) << u"-"_s
        << QStringList{u"a||n|L"_s, u"c|d||L"_s} << true;
    // The cursor moves to the new third row but keeps its column, so (1, 2) becomes (3, 2). Enter
    // lands in column 0 instead.
    QTest::newRow("Insert appends a row")
        << QPoint(1, 2) << Key{Qt::Key_Insert, {}} << QPoint(3, 2) << u"-"_s << appended << true;
    // The row below moves up and the cursor stays at (1, 2), which now belongs to the former row
    // 2.
    QTest::newRow("Shift+Delete removes the row")
        << QPoint(1, 2) << Key{Qt::Key_Delete, Qt::ShiftModifier} << QPoint(1, 2) << u"-"_s
        << QStringList{u"c|d||L"_s} << true;
    // The text comes from the queued input box and keeps its blanks; a fill does not get the
    // trimming that typed text gets.
    QTest::newRow("Shift+Insert fills the cell")
        << QPoint(2, 2) << Key{Qt::Key_Insert, Qt::ShiftModifier} << QPoint(2, 2) << u"-"_s
        << QStringList{u"a|b|n|L"_s, u"c|d| z |L"_s} << true;
}

void TestEditing::gridKeys()
{
    QFETCH(QPoint, from);
    QFETCH(Key, key);
    QFETCH(QPoint, to);
    QFETCH(QString, editor);
    QFETCH(QStringList, rows);
    QFETCH(bool, unsaved);
    TestEditor t;
    hlavni& w = t.shownWindow();
    t.setRows(twoRows);
    w.gotoCell(from.x(), from.y());
    w.tabul->SetFocus();
    // Focus arrives through the event loop, so wait for it before sending the key.
    QTRY_VERIFY(w.tabul->hasFocus());
    // Queued in every case, though its text shows up only in the rows of the Shift+Insert case.
    t.boxes.queueInput(u" z "_s);

    QTest::keyClick(w.tabul, Qt::Key(key.key), key.modifiers);
    QCOMPARE(QPoint(w.tabul->Row(), w.tabul->Col()), to);
    // A closed editor is given the text "-", so an editor that is open but empty cannot pass for a
    // closed one.
    QCOMPARE(w.editorOpen() ? w.Textedit->text() : u"-"_s, editor);
    // The caret stands behind the x, so the next letter continues the word.
    if (editor == u"x"_s)
        QCOMPARE(w.Textedit->cursorPosition(), 1);
    // The whole text is selected, so the next letter replaces it.
    if (editor == u"a"_s)
        QCOMPARE(w.Textedit->selectedText(), u"a"_s);
    QCOMPARE(t.rows(), rows);
    QCOMPARE(w.unsaved(), unsaved);
    QCOMPARE(w.pendingKeyText, QString());
}

// Keys pressed inside the open editor. The test types "  new " beforehand, so a committed cell
// reads new without the blanks. Each of these keys closes the editor, so the table needs no column
// for it.
void TestEditing::editorKeys_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("Enter commits and goes right")
        << QPoint(1, 0) << int(Qt::Key_Return) << QPoint(1, 1)
        << QStringList{u"new|b|n|L"_s, u"c|d||L"_s} << true;
    QTest::newRow("Enter of the keypad too") << QPoint(2, 1) << int(Qt::Key_Enter) << QPoint(2, 2)
                                             << QStringList{u"a|b|n|L"_s, u"c|new||L"_s} << true;
    QTest::newRow("Enter from the lesson goes down")
        << QPoint(1, 3) << int(Qt::Key_Return) << QPoint(2, 0)
        << QStringList{u"a|b|n|new"_s, u"c|d||L"_s} << true;
    // Enter commits, finds no row to move to and appends one: two data rows become three, with the
    // cursor at (3, 0).
    QTest::newRow("Enter from the last lesson cell appends a row")
        << QPoint(2, 3) << int(Qt::Key_Return) << QPoint(3, 0)
        << QStringList{u"a|b|n|L"_s, u"c|d||new"_s, u"|||"_s} << true;
    QTest::newRow("Tab commits and goes right") << QPoint(1, 1) << int(Qt::Key_Tab) << QPoint(1, 2)
                                                << QStringList{u"a|new|n|L"_s, u"c|d||L"_s} << true;
    // Tab commits the same text but appends nothing; the cursor returns to column 0 of row 2.
    QTest::newRow("Tab from the last cell stays in its row")
        << QPoint(2, 3) << int(Qt::Key_Tab) << QPoint(2, 0)
        << QStringList{u"a|b|n|L"_s, u"c|d||new"_s} << true;
    QTest::newRow("Esc keeps the old text")
        << QPoint(1, 0) << int(Qt::Key_Escape) << QPoint(1, 0) << twoRows << false;
}

void TestEditing::editorKeys()
{
    QFETCH(QPoint, from);
    QFETCH(int, key);
    QFETCH(QPoint, to);
    QFETCH(QStringList, rows);
    QFETCH(bool, unsaved);
    TestEditor t;
    hlavni& w = t.shownWindow();
    t.setRows(twoRows);
    t.typeIntoCell(from.x(), from.y(), u"  new "_s);
    QTRY_VERIFY(w.Textedit->hasFocus());

    QTest::keyClick(w.Textedit, Qt::Key(key));
    QVERIFY(!w.editorOpen());
    QCOMPARE(QPoint(w.tabul->Row(), w.tabul->Col()), to);
    QCOMPARE(t.rows(), rows);
    QCOMPARE(w.unsaved(), unsaved);
    QTRY_VERIFY(w.tabul->hasFocus());
}

// What typed text goes through on its way into a cell that held a. The unsaved flag follows from
// comparing the trimmed text with the old one, not from the mere fact of typing.
void TestEditing::commitRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("blanks at both ends go") << u"  pes  "_s << u"pes"_s << true;
    // The tab in front survives while the blank at the end goes.
    QTest::newRow("only blanks are trimmed") << u"\tpes "_s << u"\tpes"_s << true;
    QTest::newRow("the same text after trimming") << u"a "_s << u"a"_s << false;
    QTest::newRow("the text unchanged") << u"a"_s << u"a"_s << false;
    // An emptied editor is a real edit: a gives way to the empty text.
    QTest::newRow("emptied") << QString() << QString() << true;
}

void TestEditing::commitRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(bool, unsaved);
    TestEditor t;
    hlavni& w = t.window();
    t.setRows(twoRows);
    t.typeIntoCell(1, 0, typed);
    // Focusing the grid is what commits here. The next check does not retry, so the commit must be
    // finished when SetFocus returns.
    w.tabul->SetFocus();
    QVERIFY(!w.editorOpen());
    QCOMPARE(w.tabul->TextMatrix(1, 0), cell);
    QCOMPARE(w.unsaved(), unsaved);
    // CellAlignment takes no cell and reads the current one, so the cursor goes to the committed
    // cell first.
    w.gotoCell(1, 0);
    QCOMPARE(w.tabul->CellAlignment(), 1);
}

void TestEditing::commitOnScrollAndCellChange()
{
    TestEditor t;
    hlavni& w = t.shownWindow();
    QStringList many;
    // Grid row i + 1 gets w followed by i, so row 4 starts out as w3. A hundred rows leave room to
    // scroll to row 40.
    for (int i = 0; i < 100; ++i)
        many << u"w%1|s||L"_s.arg(i);
    t.setRows(many);

    // The program moves the cursor: the text lands in the cell it was typed on.
    t.typeIntoCell(1, 0, u"first"_s);
    w.gotoCell(2, 1);
    QVERIFY(!w.editorOpen());
    QCOMPARE(w.tabul->TextMatrix(1, 0), u"first"_s);
    QCOMPARE(w.tabul->TextMatrix(2, 1), u"s"_s);

    // The grid scrolls under the editor.
    t.typeIntoCell(3, 0, u"scrolled"_s);
    // Row 3 leaves the view, so the commit has to remember its cell and not use what now lies
    // under the editor.
    w.tabul->setTopRow(40);
    QVERIFY(!w.editorOpen());
    QCOMPARE(w.tabul->TextMatrix(3, 0), u"scrolled"_s);

    // Focus on another control leaves the editor open; back on the grid it commits.
    w.tabul->setTopRow(1);
    t.typeIntoCell(4, 0, u"later"_s);
    w.Text1->setFocus();
    QTRY_VERIFY(w.Text1->hasFocus());
    QVERIFY(w.editorOpen());
    // Still the old text: the typed one waits in the editor while Text1 has the focus.
    QCOMPARE(w.tabul->TextMatrix(4, 0), u"w3"_s);
    w.tabul->setFocus();
    QTRY_VERIFY(!w.editorOpen());
    QCOMPARE(w.tabul->TextMatrix(4, 0), u"later"_s);
}

// The editor is a sibling of the grid, not its child. Its geometry is therefore in the parent's
// coordinates, and the cell's rectangle must be shifted by the grid's position before the two
// compare.
void TestEditing::editorLiesOverTheCell()
{
    TestEditor t;
    hlavni& w = t.shownWindow();
    t.setRows(twoRows);
    w.gotoCell(2, 2);
    w.tabul_DblClick();
    QVERIFY(w.editorOpen());
    QCOMPARE(w.Textedit->text(), QString());
    const QRect cell = w.tabul->cellRect(2, 2);
    QCOMPARE(w.Textedit->geometry(), cell.translated(w.tabul->pos()));
    QCOMPARE(w.Textedit->parentWidget(), w.tabul->parentWidget());
    // The same place in twips, the unit of CellLeft and CellWidth. CellLeft counts from the grid's
    // left edge, hence the subtraction.
    QCOMPARE(wordlist::pixelsToTwips(w.Textedit->x() - w.tabul->x()), w.tabul->CellLeft());
    QCOMPARE(wordlist::pixelsToTwips(w.Textedit->width()), w.tabul->CellWidth());
}

void TestEditing::noEditingOfTheHeader()
{
    // A dictionary of lesson headers only leaves the header row alone in the grid.
    TestEditor t;
    hlavni& w = t.shownWindow();
    t.open(t.writeDictionary(u"a.qvd"_s, u"-lekce=A\r\n"_s));
    QCOMPARE(w.tabul->Rows(), 1);
    w.tabul->SetFocus();
    // On a data row these keys would open the editor and clear the cell; on row 0 both must do
    // nothing.
    QTest::keyClick(w.tabul, Qt::Key_X);
    QTest::keyClick(w.tabul, Qt::Key_Delete);
    QVERIFY(!w.editorOpen());
    QCOMPARE(w.tabul->TextMatrix(0, 0), u"<Cizím jazykem"_s);
    QVERIFY(!w.unsaved());
    // Insert gives the first row to type into.
    QTest::keyClick(w.tabul, Qt::Key_Insert);
    QCOMPARE(w.tabul->Rows(), 2);
    QTest::keyClick(w.tabul, Qt::Key_X);
    QVERIFY(w.editorOpen());
}

void TestEditing::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QRect>("selection"); // columns x, rows y
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("unsaved");

    // QRect takes x, y, width and height, so this is columns 0 to 1 and rows 1 to 2.
    const QRect block(0, 1, 2, 2);
    const QStringList pasted{u"x|y|n|L"_s, u"z|w||L"_s};
    QTest::newRow("CR LF row ends") << u"x\ty\r\nz\tw\r\n"_s << block << pasted << true;
    QTest::newRow("LF row ends, as Linux programs copy")
        << u"x\ty\nz\tw\n"_s << block << pasted << true;
    QTest::newRow("CR row ends") << u"x\ty\rz\tw"_s << block << pasted << true;
    // The tab makes a second, empty column, so b is cleared. The line end starts no further row,
    // so c and d stay.
    QTest::newRow("kept as it stands")
        << u" x \t\r\n"_s << block << QStringList{u" x ||n|L"_s, u"c|d||L"_s} << true;
    // The one selected cell takes x; y, z and w fall outside the selection and are dropped.
    QTest::newRow("only the selection fills")
        << u"x\ty\nz\tw\n"_s << QRect(1, 2, 1, 1) << QStringList{u"a|b|n|L"_s, u"c|x||L"_s} << true;
    QTest::newRow("an empty clipboard changes nothing") << QString() << block << twoRows << false;
}

void TestEditing::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(QRect, selection);
    QFETCH(QStringList, rows);
    QFETCH(bool, unsaved);
    TestEditor t;
    hlavni& w = t.window();
    t.setRows(twoRows);
    // The anchor comes first, since setCurrentCell also shrinks the selection to that cell.
    // QRect's bottom and right are inclusive, 2 and 1 for the block, which is what setRowSel and
    // setColSel take.
    w.tabul->setCurrentCell(selection.top(), selection.left());
    w.tabul->setRowSel(selection.bottom());
    w.tabul->setColSel(selection.right());
    QGuiApplication::clipboard()->setText(clipboard);
    w.menuvschr_Click();
    QCOMPARE(t.rows(), rows);
    QCOMPARE(w.unsaved(), unsaved);
}

// One window goes through copy, paste and cut, so each step works on the rows the one before left.
void TestEditing::copyWritesLinuxLineEnds()
{
    TestEditor t;
    hlavni& w = t.window();
    t.setRows(twoRows);
    w.tabul->setCurrentCell(1, 1);
    w.tabul->setRowSel(2);
    w.tabul->setColSel(2);
    w.menukop_Click();
    // The empty cell keeps the tab in front of it, and no line end follows the last row.
    QCOMPARE(QGuiApplication::clipboard()->text(), u"b\tn\nd\t"_s);
    QVERIFY(!w.unsaved());

    // The block pasted over a selection of its size comes back as it was.
    w.tabul->setCurrentCell(1, 0);
    w.tabul->setRowSel(2);
    w.tabul->setColSel(1);
    w.menuvschr_Click();
    // In row 1 b and n land on a and b; in row 2 d and the empty text land on c and d. The two
    // columns to the right keep their text.
    QCOMPARE(t.rows(), QStringList({u"b|n|n|L"_s, u"d|||L"_s}));

    // Cut copies, then clears.
    w.tabul->setCurrentCell(1, 3);
    // No setColSel is needed: setCurrentCell moved both ends of the selection to column 3, so the
    // old end in column 1 no longer counts.
    w.tabul->setRowSel(2);
    w.menuCut_Click();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"L\nL"_s);
    QCOMPARE(t.rows(), QStringList({u"b|n|n|"_s, u"d|||"_s}));
}

void TestEditing::fillAndClear_data()
{
    QTest::addColumn<QString>("command");
    // An empty optional stands for the cancelled box, a null QString for a box with nothing typed.
    // Neither may change a row.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("fill") << u"fill"_s << std::optional<QString>(u"x"_s)
                          << QStringList{u"a|x|x|L"_s, u"c|x|x|L"_s} << true;
    // Two blanks count as an answer and are written untrimmed.
    QTest::newRow("fill with blanks only") << u"fill"_s << std::optional<QString>(u"  "_s)
                                           << QStringList{u"a|  |  |L"_s, u"c|  |  |L"_s} << true;
    QTest::newRow("fill, nothing typed")
        << u"fill"_s << std::optional<QString>(QString()) << twoRows << false;
    QTest::newRow("fill, the box cancelled")
        << u"fill"_s << std::optional<QString>() << twoRows << false;
    QTest::newRow("clear") << u"clear"_s << std::optional<QString>()
                           << QStringList{u"a|||L"_s, u"c|||L"_s} << true;
}

void TestEditing::fillAndClear()
{
    QFETCH(QString, command);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QStringList, rows);
    QFETCH(bool, unsaved);
    TestEditor t;
    hlavni& w = t.window();
    t.setRows(twoRows);
    w.tabul->setCurrentCell(1, 1);
    w.tabul->setRowSel(2);
    w.tabul->setColSel(2);
    t.boxes.queueInput(answer);
    if (command == u"fill"_s) {
        w.menudopln_Click();
        QCOMPARE(t.boxes.inputsShown.size(), size_t(1));
        QCOMPARE(t.boxes.inputsShown[0].prompt, u"Zadejte výraz pro vložení"_s);
        QCOMPARE(t.boxes.inputsShown[0].title, u"Quorvil - vložit do označených buňek"_s);
        QCOMPARE(t.boxes.inputsShown[0].initial, QString());
        // value_or folds a cancelled box and an empty answer together: answerText is empty after
        // both.
        QCOMPARE(w.answerText, answer.value_or(QString()));
    } else {
        w.menuvymaz_Click();
    }
    QCOMPARE(t.rows(), rows);
    QCOMPARE(w.unsaved(), unsaved);
    // The setting lives in the grid and outlasts the command, so every path, the cancelled box
    // included, must end with it at 0.
    QCOMPARE(w.tabul->FillStyle(), 0);
}

void TestEditing::addAndRemoveRows()
{
    TestEditor t;
    hlavni& w = t.window();
    // A single data row is never removed.
    w.menuvymazradek_Click();
    // The header and the one data row a new window starts with.
    QCOMPARE(w.tabul->Rows(), 2);
    QVERIFY(!w.unsaved());

    t.setRows(twoRows + QStringList{u"e|f||M"_s});
    w.gotoCell(2, 1);
    w.menuvymazradek_Click();
    QCOMPARE(t.rows(), QStringList({u"a|b|n|L"_s, u"e|f||M"_s}));
    // The row below moved up under the cursor, so the number stays 2.
    QCOMPARE(w.Panels(1)->text(), u"Řádek 2"_s);
    QVERIFY(w.unsaved());

    // Appending commits the pending edit into its own cell first.
    t.typeIntoCell(1, 1, u"typed"_s);
    w.menuvloz_Click();
    QCOMPARE(t.rows(), QStringList({u"a|typed|n|L"_s, u"e|f||M"_s, u"|||"_s}));
    // As with the Insert key, the cursor goes to the new row and keeps its column.
    QCOMPARE(QPoint(w.tabul->Row(), w.tabul->Col()), QPoint(3, 1));
    QVERIFY(!w.editorOpen());
}

void TestEditing::statusBarShowsTheRow()
{
    TestEditor t;
    hlavni& w = t.window();
    t.setRows(twoRows);
    w.gotoCell(2, 3);
    QCOMPARE(w.Panels(1)->text(), u"Řádek 2"_s);
    w.gotoCell(0, 3);
    QCOMPARE(w.Panels(1)->text(), u"Řádek 0"_s);
    w.loading = true;
    w.gotoCell(1, 3);
    // The cursor is in row 1 by now, but while loading is set the panel keeps its last text.
    QCOMPARE(w.Panels(1)->text(), u"Řádek 0"_s);
    w.loading = false;
}

// Header hits are worked out in twips, 15 to a pixel. The columns begin at pixels 0, 80, 144 and
// 208, and the last ends at 288.
void TestEditing::headerClick_data()
{
    QTest::addColumn<QPoint>("pixel"); // in the cell area
    QTest::addColumn<int>("sorted");   // -1: no sort

    // Columns of 1200, 960, 960 and 1200 twips (80, 64, 64, 80 pixels), a header row of 240
    // twips (16 pixels).
    QTest::newRow("inside the first header") << QPoint(1, 1) << 0;
    QTest::newRow("the first header's last pixel") << QPoint(79, 8) << 0;
    // Pixel 80 is exactly 1200 twips, which neither neighbour claims, so the click falls to the
    // last column. One pixel on, 1215 twips belong to the second column.
    QTest::newRow("on the line between two headers") << QPoint(80, 8) << 3;
    QTest::newRow("the second header") << QPoint(81, 8) << 1;
    QTest::newRow("the header row's last pixel") << QPoint(100, 15) << 1;
    QTest::newRow("the third header") << QPoint(200, 8) << 2;
    QTest::newRow("the lesson header") << QPoint(270, 8) << 3;
    QTest::newRow("beyond the last column") << QPoint(500, 8) << 3;
    // Pixel row 16 is 240 twips, where the header ends. Pixel row 0 does not count as header
    // either.
    QTest::newRow("the first data row") << QPoint(100, 16) << -1;
    QTest::newRow("the top edge") << QPoint(100, 0) << -1;
}

void TestEditing::headerClick()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, sorted);
    TestEditor t;
    hlavni& w = t.shownWindow();
    // No column starts in ascending order, so the check at the end passes only after a real sort.
    t.setRows({u"b|2|y|B"_s, u"a|3|z|A"_s, u"c|1|x|C"_s});
    // No column has this number, so it is still there afterwards if the click did not sort.
    w.sort.sortColumn = -1;
    w.lastQuickSearch = u"b"_s;
    QTest::mouseMove(w.tabul->viewport(), pixel);
    QTest::mouseClick(w.tabul->viewport(), Qt::LeftButton, {}, pixel);
    QCOMPARE(w.pointerX, pixel.x() * 15);
    QCOMPARE(w.pointerY, pixel.y() * 15);
    QCOMPARE(w.sort.sortColumn, sorted);
    if (sorted < 0) {
        QCOMPARE(w.lastQuickSearch, u"b"_s);
        return;
    }
    QCOMPARE(w.lastQuickSearch, QString());
    QVERIFY(w.tabul->TextMatrix(0, sorted).startsWith(u'<'));
    const QStringList order{w.tabul->TextMatrix(1, sorted), w.tabul->TextMatrix(2, sorted),
                            w.tabul->TextMatrix(3, sorted)};
    // The column is compared with its own sorted copy, so the check needs no table of expected
    // rows.
    QStringList expected = order;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(order, expected);
}

void TestEditing::rightClickShowsTheEditMenu_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("sorted");
    QTest::newRow("on the header: sorts, then the menu") << QPoint(100, 8) << 1;
    // 30 pixels down lies below the 16 pixels of the header, so the sort column stays at 0.
    QTest::newRow("on a data cell") << QPoint(100, 30) << 0;
}

void TestEditing::rightClickShowsTheEditMenu()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, sorted);
    TestEditor t;
    hlavni& w = t.shownWindow();
    t.setRows(twoRows);
    t.typeIntoCell(1, 1, u"typed"_s);
    QTest::mouseClick(w.tabul->viewport(), Qt::RightButton, {}, pixel);
    QTRY_VERIFY(w.menuedit->isVisible());
    QCOMPARE(w.sort.sortColumn, sorted);
    // The press gave the grid the focus: the typed text is in its cell.
    QVERIFY(!w.editorOpen());
    // Looked for anywhere in the grid, because sorting by column 1 puts d before typed and swaps
    // the rows.
    QVERIFY(t.rows().contains(u"a|typed|n|L"_s));
    // An open popup takes the application's mouse and keyboard input, so it must be gone before
    // the next case.
    w.menuedit->hide();
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
