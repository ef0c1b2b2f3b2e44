/*
 * Drives a real Grid on screen and checks what it draws, where its cells lie, how it scrolls and
 * which signals it fires. Most tests call setUp() for a shown grid of known size, move the current
 * cell by code, mouse or keys, and read the result back. Two units and two origins run through the
 * code: sizes and pointer positions are in twips, 15 to a pixel, while cellRect, rowAt and colAt
 * use pixels of the whole grid, frame included. Mouse events go to the viewport, whose origin lies
 * inside that frame.
 */
#include "grid.h"

#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using wordlist::Grid;

namespace
{

// An editor-like grid, shown: a header row, no fixed column, four columns.
void setUp(Grid& g, int rows)
{
    // The header row is not set here and comes from the grid's own default. The widths below are
    // 80, 100, 60 and 80 pixels, 320 in total, which leaves free space in a grid 500 pixels wide.
    g.setFixedCols(0);
    g.setCols(4);
    g.setRows(rows);
    g.setColWidth(0, 1200);
    g.setColWidth(1, 1500);
    g.setColWidth(2, 900);
    g.setColWidth(3, 1200);
    g.resize(500, 300);
    g.show();
    // Geometry, scroll bars and grabbed images are settled once the window is exposed, so tests
    // measure after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&g));
}

QPoint centreOf(const Grid& g, int row, int col)
{
    // cellRect counts from the grid's corner, but events sent to the viewport count from the
    // viewport's, so the frame offset is taken off.
    return g.cellRect(row, col).center() - g.viewport()->pos();
}

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rendersCellColours();
    void fixedCellsStayWhileScrolling();
    void hiddenGridShowsCurrentCellWhenShown();
    void topRowSetByCodeWinsOverThePendingScroll();
    void topRowShowingAgreesWithTheMoves_data();
    void topRowShowingAgreesWithTheMoves();
    void barsOnlyWhereThereIsSomethingToScroll();
    void cellGeometryInTwips();
    void mouseMovesCurrentCell();
    void keys();
    void tabIsAKeyOfTheGrid_data();
    void tabIsAKeyOfTheGrid();
    void pointerTwipsFromTheCellArea_data();
    void pointerTwipsFromTheCellArea();
    void setFocusAlwaysFiresGotFocus();
    void scrollBarsOnlyWhereNeeded_data();
    void scrollBarsOnlyWhereNeeded();
};

void TestGrid::rendersCellColours()
{
    Grid g;
    setUp(g, 4);
    g.setGridColor(QColor(192, 192, 192));
    g.setGridColorFixed(QColor(64, 64, 64));
    g.setBackColorFixed(QColor(10, 200, 10));
    g.setBackColorBkg(QColor(128, 128, 128));
    // The setCell calls and setText act on the current cell, so row and column have to be chosen
    // first.
    g.setRow(2);
    g.setCol(1);
    g.setCellBackColor(QColor(255, 93, 93));
    g.setCellForeColor(QColor(0, 0, 255));
    g.setCellFontSize(20);
    g.setCellFontBold(true);
    // Full blocks fill their area with solid colour, so some pixels have exactly the text colour,
    // which the thin, smoothed strokes of letters might not give.
    g.setText(u"█████"_s);
    g.setRow(1); // the coloured cell is no longer current

    // grab() takes in the frame, so cellRect positions index the image without an offset. This
    // holds at a device pixel ratio of 1.
    const QImage image = g.grab().toImage();
    const QRect cell = g.cellRect(2, 1);
    QCOMPARE(image.pixelColor(cell.topLeft() + QPoint(1, 1)), QColor(255, 93, 93));
    // The grid line is the last pixel column of the cell's own rectangle, and for the header below
    // its last pixel row. One pixel inside the top left corner is plain background.
    QCOMPARE(image.pixelColor(cell.right(), cell.center().y()), QColor(192, 192, 192));
    bool textDrawn = false;
    for (int x = cell.left(); x <= cell.right() && !textDrawn; ++x)
        for (int y = cell.top(); y <= cell.bottom() && !textDrawn; ++y)
            textDrawn = image.pixelColor(x, y) == QColor(0, 0, 255);
    QVERIFY(textDrawn);

    const QRect header = g.cellRect(0, 0);
    QCOMPARE(image.pixelColor(header.topLeft() + QPoint(1, 1)), QColor(10, 200, 10));
    QCOMPARE(image.pixelColor(header.center().x(), header.bottom()), QColor(64, 64, 64));
    // Beyond the last column lies the background.
    const QRect last = g.cellRect(3, 3);
    QCOMPARE(image.pixelColor(last.right() + 5, last.bottom() + 5), QColor(128, 128, 128));
}

void TestGrid::fixedCellsStayWhileScrolling()
{
    Grid g;
    setUp(g, 300);
    g.setTextMatrix(0, 0, u"Cizím jazykem"_s);
    QSignalSpy scrolled(&g, &Grid::Scroll);
    const QRect headerBefore = g.cellRect(0, 0);

    // Making a far row current scrolls it into view by itself; the test does not touch the scroll
    // bar.
    g.setRow(250);
    QVERIFY(scrolled.count() > 0);
    QVERIFY(g.topRow() > 200);
    const QRect current = g.cellRect(250, 0);
    QVERIFY(g.viewport()->geometry().contains(current));
    QCOMPARE(g.cellRect(0, 0), headerBefore);
    // Hit-testing has to follow what is drawn: the header's position still gives row 0, although
    // the rows under it now start beyond 200.
    QCOMPARE(g.rowAt(headerBefore.center().y()), 0);
    QCOMPARE(g.rowAt(current.center().y()), 250);

    // A fixed column stays at the left while the columns scroll sideways, drawn as fixed.
    g.setCols(12);
    g.setFixedCols(1);
    g.setBackColorFixed(QColor(10, 200, 10));
    const QRect fixedBefore = g.cellRect(250, 0);
    // Column 0 is fixed, so the scrolled columns begin at 1 and a leftCol() above 1 proves that
    // they moved.
    g.setCol(11);
    QVERIFY(g.leftCol() > 1);
    QCOMPARE(g.cellRect(250, 0), fixedBefore);
    QCOMPARE(g.colAt(fixedBefore.center().x()), 0);
    QVERIFY(g.viewport()->geometry().contains(g.cellRect(250, 11)));
    const QImage image = g.grab().toImage();
    QCOMPARE(image.pixelColor(fixedBefore.topLeft() + QPoint(1, 1)), QColor(10, 200, 10));
    g.setFixedCols(0);
    g.setCols(4);

    // Code can make the header cell current; it is hit-tested like any row.
    g.setRow(0);
    // The header keeps its place while the rows are scrolled far down, so CellTop() gives its
    // unscrolled position in twips.
    QCOMPARE(g.CellTop(), headerBefore.top() * wordlist::twipsPerPixel);
    g.setRow(1);
    // Row 1 is the first row below the header, so this is the view scrolled right back to the top.
    QCOMPARE(g.topRow(), 1);
}

void TestGrid::hiddenGridShowsCurrentCellWhenShown()
{
    // The editor fills its grid hidden and moves the cursor before showing it again.
    Grid g;
    setUp(g, 2);
    g.hide();
    g.setRows(5000);
    // A hidden grid can't scroll to a useful place yet, so the move has to be remembered and
    // carried out when the grid is shown.
    g.setRow(4000);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QVERIFY(g.viewport()->geometry().contains(g.cellRect(4000, 0)));
    g.hide();
    g.setRow(1);
    g.show();
    // Read straight after show() without waiting for exposure, so the view must already be right
    // at that point.
    QCOMPARE(g.topRow(), 1);
}

void TestGrid::topRowSetByCodeWinsOverThePendingScroll()
{
    // The crib sheet moves the cursor to the last cell while printing and keeps the view.
    Grid g;
    setUp(g, 2);
    g.hide();
    g.setRows(5000);
    g.setRow(4000);
    // Has to come after setRow(): the later call decides the view, and the scroll left pending by
    // row 4000 must not override it on show(). The current cell stays at 4000.
    g.setTopRow(1);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QCOMPARE(g.topRow(), 1);
    QCOMPARE(g.Row(), 4000);
}

void TestGrid::topRowShowingAgreesWithTheMoves_data()
{
    QTest::addColumn<QList<int>>("moves"); // rows the current cell visits, from row 1
    QTest::addColumn<int>("tallRow");      // a row three times the height; 0 none

    QTest::newRow("down far") << QList<int>{250} << 0;
    QTest::newRow("beyond and back") << QList<int>{30, 52, 30} << 0;
    QTest::newRow("the last row") << QList<int>{299} << 0;
    QTest::newRow("down, then above the top") << QList<int>{250, 100} << 0;
    // The header is in view at any scroll position, so making it current must leave the top row
    // where row 120 put it.
    QTest::newRow("the header row moves nothing") << QList<int>{120, 0} << 0;
    // The moves pass over tall row 40 in both directions. A forecast that assumed equal heights
    // would miscount the rows that fit.
    QTest::newRow("rows of another height") << QList<int>{30, 52, 30, 45} << 40;
}

void TestGrid::topRowShowingAgreesWithTheMoves()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, tallRow);
    Grid g;
    setUp(g, 300);
    // 0 can stand for "none" because row 0 is the header.
    if (tallRow)
        g.setRowHeight(tallRow, 3 * g.RowHeight(1));
    g.setRow(1);
    int top = g.topRow();
    for (int row : moves) {
        // Must be asked before setRow(), since it forecasts the top row from the row to be shown
        // and the present top. The forecast is carried into the next step, so a chain of moves is
        // checked without reading the grid's own value back.
        top = g.topRowShowing(row, top);
        g.setRow(row);
        QCOMPARE(top, g.topRow());
    }
}

void TestGrid::barsOnlyWhereThereIsSomethingToScroll()
{
    Grid g;
    setUp(g, 3);
    // Absence can't be polled for: a bar that turned up late would be missed. The short wait lets
    // pending layout work finish first.
    QTest::qWait(20);
    QVERIFY(!g.horizontalScrollBar()->isVisible());
    QVERIFY(!g.verticalScrollBar()->isVisible());
    g.setRows(300);
    // Bars follow a change with some delay, so the test polls. The columns need 320 pixels and
    // still fit beside this bar, hence no horizontal one.
    QTRY_VERIFY(g.verticalScrollBar()->isVisible());
    QVERIFY(!g.horizontalScrollBar()->isVisible());
    // 9000 twips are 600 pixels, which brings the columns to 820 and well past the grid's 500.
    g.setColWidth(1, 9000);
    QTRY_VERIFY(g.horizontalScrollBar()->isVisible());
    g.setRows(3);
    g.setColWidth(1, 1500);
    QTRY_VERIFY(!g.verticalScrollBar()->isVisible() && !g.horizontalScrollBar()->isVisible());
}

void TestGrid::cellGeometryInTwips()
{
    Grid g;
    setUp(g, 5);
    g.setRowHeight(2, 450);
    g.setCurrentCell(2, 1);
    const QPoint origin = g.viewport()->pos();
    // Adding 7 before the division rounds twips to the nearest pixel: 247 gives 254 / 15 = 16, and
    // 248 gives 255 / 15 = 17.
    const int headerHeight = (g.RowHeight(0) + 7) / 15;
    const int rowHeight = (g.RowHeight(1) + 7) / 15;
    // CellLeft and CellTop count from the grid's corner and so include the frame; 80 is the width
    // of column 0, 1200 / 15. Pointer positions in the mouse signals leave the frame out.
    QCOMPARE(g.CellLeft(), (origin.x() + 80) * 15);
    QCOMPARE(g.CellTop(), (origin.y() + headerHeight + rowHeight) * 15);
    QCOMPARE(g.CellWidth(), 1500);
    QCOMPARE(g.CellHeight(), 450);
    QCOMPARE(g.ColWidth(1), 1500);
}

void TestGrid::mouseMovesCurrentCell()
{
    Grid g;
    setUp(g, 5);
    QStringList log;
    // Row() and Col() are read inside the handlers, which fixes when the cell changes: LeaveCell
    // still sees the old cell and EnterCell sees the new one.
    connect(&g, &Grid::LeaveCell, [&] { log << u"leave %1,%2"_s.arg(g.Row()).arg(g.Col()); });
    connect(&g, &Grid::EnterCell, [&] { log << u"enter %1,%2"_s.arg(g.Row()).arg(g.Col()); });
    connect(&g, &Grid::MouseDown, [&](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
        log << u"down %1,%2"_s.arg(g.MouseRow()).arg(g.MouseCol());
        // The pointer is measured from the cell area; rowAt and colAt take the grid's own.
        QCOMPARE(g.rowAt(qRound(y / 15) + g.viewport()->y()), g.MouseRow());
        QCOMPARE(g.colAt(qRound(x / 15) + g.viewport()->x()), g.MouseCol());
    });
    connect(&g, &Grid::DblClick, [&] { log << u"double"_s; });
    g.setCurrentCell(1, 0);
    // setCurrentCell() is just the starting point, so whatever it logged is dropped.
    log.clear();

    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centreOf(g, 3, 2));
    // MouseDown comes last, so its handler already finds the clicked cell current.
    QCOMPARE(log, (QStringList{u"leave 1,0"_s, u"enter 3,2"_s, u"down 3,2"_s}));

    // A press on the header row moves nothing; the handler learns the cell from MouseRow.
    log.clear();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centreOf(g, 0, 1));
    QCOMPARE(log, (QStringList{u"down 0,1"_s}));
    QCOMPARE(g.Row(), 3);

    log.clear();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ShiftModifier, centreOf(g, 1, 0));
    // Shift moves the far end of the selection and leaves the current cell in place.
    QCOMPARE(g.RowSel(), 1);
    QCOMPARE(g.ColSel(), 0);
    QCOMPARE(g.Row(), 3);
    // Rows 1 to 3 and columns 0 to 2 are selected and empty: two tabs per row, a CR between rows
    // and none after the last.
    QCOMPARE(g.Clip(), u"\t\t\r\t\t\r\t\t"_s);

    log.clear();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centreOf(g, 2, 3));
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, centreOf(g, 2, 3));
    // The click logs leave, enter and down; the double click adds just its own entry, with no
    // second MouseDown.
    QCOMPARE(log, (QStringList{u"leave 3,2"_s, u"enter 2,3"_s, u"down 2,3"_s, u"double"_s}));
}

void TestGrid::keys()
{
    Grid g;
    setUp(g, 4);
    g.setCurrentCell(1, 1);
    QList<int> typed;
    bool swallowDown = false;
    connect(&g, &Grid::KeyPress, [&](int& key) { typed << key; });
    // The handler gets the key by reference, and setting it to 0 cancels the key: the grid then
    // doesn't move.
    connect(&g, &Grid::KeyDown, [&](int& key, Qt::KeyboardModifiers) {
        if (swallowDown && key == Qt::Key_Down)
            key = 0;
    });
    QSignalSpy entered(&g, &Grid::EnterCell);

    QTest::keyClick(&g, Qt::Key_Down);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(entered.count(), 1);
    QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
    // Shift+Down extends the selection to row 3 while row 2 stays current, so the next Up starts
    // from 2 and reaches 1.
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.RowSel(), 3);
    QTest::keyClick(&g, Qt::Key_Up);
    QTest::keyClick(&g, Qt::Key_Up);
    QTest::keyClick(&g, Qt::Key_Up); // never into the header row
    QCOMPARE(g.Row(), 1);
    swallowDown = true;
    QTest::keyClick(&g, Qt::Key_Down);
    QCOMPARE(g.Row(), 1);

    // Sent by hand with key code 0, so the character can come from the event's text alone.
    QKeyEvent letter(QEvent::KeyPress, 0, Qt::NoModifier, u"ř"_s);
    QCoreApplication::sendEvent(&g, &letter);
    QTest::keyClick(&g, Qt::Key_Return);
    QTest::keyClick(&g, Qt::Key_Backspace);
    // KeyPress delivers character codes: 0x159 is the Unicode value of the letter, then 13 for
    // Return and 8 for Backspace. The arrow keys pressed earlier left nothing here.
    QCOMPARE(typed, (QList<int>{0x159, 13, 8}));
}

void TestGrid::tabIsAKeyOfTheGrid_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("swallowDown");
    QTest::addColumn<QList<int>>("typed");

    // Default construction gives an empty set of modifiers.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    // Backtab must arrive in KeyDown as Tab with Shift, and in KeyPress as 9 like a plain Tab. A
    // Tab cleared in KeyDown yields no KeyPress.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << false << QList<int>{9};
    QTest::newRow("Shift+Tab as Backtab")
        << int(Qt::Key_Backtab) << shift << false << QList<int>{9};
    QTest::newRow("Tab with Shift") << int(Qt::Key_Tab) << shift << false << QList<int>{9};
    QTest::newRow("Tab swallowed in KeyDown") << int(Qt::Key_Tab) << none << true << QList<int>{};
}

void TestGrid::tabIsAKeyOfTheGrid()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, swallowDown);
    QFETCH(QList<int>, typed);

    // The editor's window: the grid, with another control after it in the Tab order.
    QWidget window;
    // The layout makes the window the parent of both controls, so they are deleted with it.
    auto* layout = new QVBoxLayout(&window);
    auto* g = new Grid;
    auto* next = new QLineEdit;
    layout->addWidget(g);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    // A widget has keyboard focus only in the active window, so hasFocus() below would fail
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    g->SetFocus();
    QVERIFY(g->hasFocus());

    QList<std::pair<int, Qt::KeyboardModifiers>> downs;
    QList<int> got;
    connect(g, &Grid::KeyDown, [&](int& code, Qt::KeyboardModifiers shift) {
        downs.append({code, shift});
        if (swallowDown)
            code = 0;
    });
    connect(g, &Grid::KeyPress, [&](int& keyAscii) { got << keyAscii; });
    const wordlist::GridModel& m = *g->model();
    const int row = m.Row();
    const int col = m.Col();

    QTest::keyClick(g, Qt::Key(key), modifiers);
    // Shift itself comes first, as a key of its own.
    QCOMPARE(downs.size(), modifiers ? 2 : 1);
    QCOMPARE(downs.last().first, int(Qt::Key_Tab));
    QCOMPARE(downs.last().second, modifiers);
    QCOMPARE(got, typed);
    QVERIFY(g->hasFocus());
    // By default Qt uses Tab to move the focus to the next control. The line edit is there to
    // receive it if the grid let the key through.
    QVERIFY(!next->hasFocus());
    // Moving on is the handler's business.
    QCOMPARE(m.Row(), row);
    QCOMPARE(m.Col(), col);
}

void TestGrid::pointerTwipsFromTheCellArea_data()
{
    // Header row and data rows 20 pixels high; columns 80, 100, 60 and 80 pixels wide.
    QTest::addColumn<QPoint>("at"); // in the cell area
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    // The column edges lie at 80, 180, 240 and 320 pixels and the header ends at 20. Points sit on
    // the last pixel before an edge or at least one pixel past a left edge, because the rule at
    // the end of the test uses strict bounds.
    QTest::newRow("first header pixel") << QPoint(1, 1) << 0 << 0;
    QTest::newRow("last pixel of the header, column 0") << QPoint(79, 19) << 0 << 0;
    QTest::newRow("column 1 inside its left edge") << QPoint(81, 10) << 0 << 1;
    QTest::newRow("last pixel of column 1") << QPoint(179, 19) << 0 << 1;
    QTest::newRow("column 2") << QPoint(181, 1) << 0 << 2;
    QTest::newRow("last pixel of column 2") << QPoint(239, 10) << 0 << 2;
    QTest::newRow("column 3") << QPoint(241, 10) << 0 << 3;
    QTest::newRow("first pixel of row 1") << QPoint(79, 20) << 1 << 0;
    QTest::newRow("row 2") << QPoint(100, 45) << 2 << 1;
}

void TestGrid::pointerTwipsFromTheCellArea()
{
    QFETCH(QPoint, at);
    QFETCH(int, row);
    QFETCH(int, col);

    Grid g;
    setUp(g, 5);
    for (int r = 0; r < 5; ++r)
        g.setRowHeight(r, 300);
    g.setCurrentCell(1, 0);
    // No tested point gives a negative position, so -1 left over means that the signal did not
    // fire.
    double downX = -1, downY = -1, moveX = -1, moveY = -1;
    connect(&g, &Grid::MouseDown, [&](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
        downX = x;
        downY = y;
    });
    connect(&g, &Grid::MouseMove, [&](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
        moveX = x;
        moveY = y;
    });

    // A move with no button held. QApplication drops such moves for a widget without mouse
    // tracking, so this also requires tracking on the viewport.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), g.viewport()->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(g.viewport(), &move);
    QCOMPARE(moveX, at.x() * 15.0);
    QCOMPARE(moveY, at.y() * 15.0);
    QCOMPARE(g.MouseRow(), row);
    QCOMPARE(g.MouseCol(), col);

    QTest::mousePress(g.viewport(), Qt::RightButton, {}, at);
    QCOMPARE(downX, at.x() * 15.0);
    QCOMPARE(downY, at.y() * 15.0);
    QCOMPARE(g.MouseRow(), row);
    QCOMPARE(g.MouseCol(), col);

    // The editor's header test and column rule, from the current cell's height and the
    // column widths, agree with the cell under the pointer to the pixel.
    const bool header = 0 < downY && downY < g.CellHeight();
    QCOMPARE(header, row == 0);
    // Column 3 is the fallback when none of the first three match. Pixel 81 gives 1215 twips,
    // between 1200 and 2700, hence column 1.
    int ruleCol = 3;
    int right = 0;
    for (int c = 0; c < 3; ++c) {
        const int left = right;
        right += g.ColWidth(c);
        if (left < downX && downX < right) {
            ruleCol = c;
            break;
        }
    }
    QCOMPARE(ruleCol, col);
    // Ends the press, so no button counts as held in the next data row.
    QTest::mouseRelease(g.viewport(), Qt::RightButton, {}, at);
}

void TestGrid::setFocusAlwaysFiresGotFocus()
{
    Grid g;
    setUp(g, 3);
    QSignalSpy gotFocus(&g, &Grid::GotFocus);
    g.SetFocus();
    // The grid already has the focus here and Qt sends no new focus event, so SetFocus() must fire
    // the signal itself. Exactly 2 also rules out a double signal from the first call.
    g.SetFocus();
    QCOMPARE(gotFocus.count(), 2);
}

void TestGrid::scrollBarsOnlyWhereNeeded_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("widthPixels"); // the four columns together
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");

    // The grid is 500 by 300 pixels; rows are 16 pixels high.
    QTest::newRow("everything fits") << 10 << 480 << false << false;
    // 498 is the grid's 500 pixels less one pixel of frame on either side.
    QTest::newRow("just as wide as the cell area") << 10 << 498 << false << false;
    QTest::newRow("too many rows") << 40 << 400 << true << false;
    // This row and the next depend on the bar's width: 460 leaves 38 pixels of the 498 for it and
    // 490 leaves 8, so they hold for a bar wider than 8 and at most 38 pixels.
    QTest::newRow("rows and a width that fits beside the bar") << 40 << 460 << true << false;
    QTest::newRow("the rows push the columns over") << 40 << 490 << true << true;
    QTest::newRow("too wide") << 10 << 700 << false << true;
    QTest::newRow("too wide and too many rows") << 40 << 700 << true << true;
}

void TestGrid::scrollBarsOnlyWhereNeeded()
{
    QFETCH(int, rows);
    QFETCH(int, widthPixels);
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);
    // Filled while small and hidden, as a window fills its grid before it is first shown: a
    // bar needed then must not stay on once the grid has its size.
    Grid g;
    g.resize(120, 60);
    g.setFixedCols(0);
    g.setCols(4);
    g.setRows(rows);
    // 240 twips are 16 pixels. The loop includes the header, so 40 rows need 640 pixels in all and
    // 10 rows need 160.
    for (int r = 0; r < rows; ++r)
        g.setRowHeight(r, 240);
    // Spreads the remainder over the first columns, one pixel each, so that the sum is exact: 498
    // becomes 125, 125, 124 and 124.
    for (int c = 0; c < 4; ++c)
        g.setColWidth(c, wordlist::pixelsToTwips(widthPixels / 4 + (c < widthPixels % 4)));
    g.resize(500, 300);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QCOMPARE(g.verticalScrollBar()->isVisible(), vertical);
    QCOMPARE(g.horizontalScrollBar()->isVisible(), horizontal);
    // The cell area left by the bars holds what the ranges promise.
    if (!horizontal)
        QVERIFY(g.viewport()->width() >= widthPixels);
}

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
