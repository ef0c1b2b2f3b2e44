/*
 * Runs wordlist::sortByColumn and wordlist::gotoCell against a GridModel filled by hand, and in
 * one case against a shown Grid. The sort tests build a captioned grid, pass one SortState through
 * a series of calls, then read back rows, header texts, colours, flags and the current cell. That
 * state is what makes a later call depend on the earlier ones, so each test begins with a new one.
 * The goto tests check the order of LeaveCell and EnterCell, the collapsed selection and how far
 * the view scrolls.
 */
#include "grid.h"
#include "gridcommands.h"
#include "gridmodel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using wordlist::GridModel;
using wordlist::SortState;

namespace
{

// A caption's position is its column number, so the tests below use 0 to 3 for these four and 0 to
// 2 for the crib sheet.
const QStringList editorCaptions{u"Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u"Lekce"_s};
const QStringList cribCaptions{u"Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s};
// The header of the column sorted last is expected in blue and the other headers in black.
const QColor blue(0, 0, 255);
const QColor black(0, 0, 0);

// A grid shaped like the editor's: a header row with the captions, no fixed column.
void shape(GridModel& m, const QStringList& captions, int dataRows)
{
    m.setFixedCols(0);
    m.setCols(static_cast<int>(captions.size()));
    // The extra row is the header, so data rows run from 1 to dataRows; with 0 the grid holds the
    // header alone.
    m.setRows(1 + dataRows);
    for (int c = 0; c < captions.size(); ++c)
        m.setTextMatrix(0, c, captions[c]);
}

// Starts at row 1 to leave out the header, so the result compares directly with a list of keys.
QStringList column(const GridModel& m, int col)
{
    QStringList out;
    for (int r = 1; r < m.Rows(); ++r)
        out << m.TextMatrix(r, col);
    return out;
}

QStringList headers(const GridModel& m)
{
    QStringList out;
    for (int c = 0; c < m.Cols(); ++c)
        out << m.TextMatrix(0, c);
    return out;
}

// CellForeColor reads the current cell, so the header has to become current for a moment. The old
// cell is restored afterwards, but LeaveCell and EnterCell may fire on the way and a selection is
// lost.
QColor headerColour(GridModel& m, int col)
{
    const int row = m.Row();
    const int current = m.Col();
    m.setCurrentCell(0, col);
    const QColor colour = m.CellForeColor();
    m.setCurrentCell(row, current);
    return colour;
}

} // namespace

class TestGridCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortOrder_data();
    void sortOrder();
    void markersAndFlags_data();
    void markersAndFlags();
    void sortWithoutDataRows();
    void sortRefusesCallersMistakes();
    void gotoCellOnTheModel();
    void gotoCellScrollsTheGrid();
};

void TestGridCommands::sortOrder_data()
{
    // Each row gives the keys as loaded, then the expected order after one sort and after a second
    // sort of the same column. The tags are the original places: in the Czech row "c" was loaded
    // at place 4, so "4" leads the ascending tags.
    QTest::addColumn<int>("sorted");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("ascendingTags");
    QTest::addColumn<QStringList>("descending");
    QTest::addColumn<QStringList>("descendingTags");

    // Another column tags each row with its first place, so equal keys show their order.
    QTest::newRow("Czech letters") << 0 << QStringList{u"ř"_s, u"ch"_s, u"h"_s, u"č"_s, u"c"_s}
                                   << QStringList{u"c"_s, u"č"_s, u"h"_s, u"ch"_s, u"ř"_s}
                                   << QStringList{u"4"_s, u"3"_s, u"2"_s, u"1"_s, u"0"_s}
                                   << QStringList{u"ř"_s, u"ch"_s, u"h"_s, u"č"_s, u"c"_s}
                                   << QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    // Descending is not ascending read backwards. Ascending gives the tags 1 2 4 0 3, whose
    // reverse is 3 0 4 2 1, but 0 3 1 2 4 is expected: the groups swap while equal keys inside a
    // group stay in order.
    QTest::newRow("lessons, case ignored, equal keys keep their order")
        << 3 << QStringList{u"Lekce 2"_s, u"lekce 1"_s, u"Lekce 1"_s, u"LEKCE 2"_s, u"Lekce 1"_s}
        << QStringList{u"lekce 1"_s, u"Lekce 1"_s, u"Lekce 1"_s, u"Lekce 2"_s, u"LEKCE 2"_s}
        << QStringList{u"1"_s, u"2"_s, u"4"_s, u"0"_s, u"3"_s}
        << QStringList{u"Lekce 2"_s, u"LEKCE 2"_s, u"lekce 1"_s, u"Lekce 1"_s, u"Lekce 1"_s}
        << QStringList{u"0"_s, u"3"_s, u"1"_s, u"2"_s, u"4"_s};
}

void TestGridCommands::sortOrder()
{
    QFETCH(int, sorted);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, ascendingTags);
    QFETCH(QStringList, descending);
    QFETCH(QStringList, descendingTags);

    GridModel m;
    shape(m, editorCaptions, static_cast<int>(keys.size()));
    // Picks a column other than the sorted one, as the tags would otherwise overwrite the keys.
    const int tagColumn = sorted == 0 ? 1 : 0;
    for (int i = 0; i < keys.size(); ++i) {
        m.setTextMatrix(1 + i, sorted, keys[i]);
        m.setTextMatrix(1 + i, tagColumn, QString::number(i));
    }

    SortState state(editorCaptions.size());
    wordlist::sortByColumn(m, editorCaptions, state, sorted);
    QCOMPARE(column(m, sorted), ascending);
    QCOMPARE(column(m, tagColumn), ascendingTags);

    // The same state is passed on, so this call reverses the direction. It starts from the rows as
    // the first sort left them, not from the loaded order.
    wordlist::sortByColumn(m, editorCaptions, state, sorted);
    QCOMPARE(column(m, sorted), descending);
    QCOMPARE(column(m, tagColumn), descendingTags);
}

void TestGridCommands::markersAndFlags_data()
{
    // "sorts" lists the columns sorted one after another with one shared state; the other
    // expectations describe the grid after the last of them.
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("sorts");
    QTest::addColumn<QStringList>("expectedHeaders");
    QTest::addColumn<QList<bool>>("expectedFlags");
    QTest::addColumn<int>("expectedColumn");
    QTest::addColumn<QString>("expectedFirstForeign");

    // Foreign words b, a, c with the lessons Y, X, Z and the Czech words 2, 3, 1.
    QTest::newRow("after loading")
        << editorCaptions << QList<int>{0}
        << QStringList{u"<Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u"Lekce"_s}
        << QList<bool>{true, false, false, false} << 0 << u"a"_s;
    // A flag is true only while its column is sorted ascending, so after a descending sort the
    // flags are all false and sortColumn alone tells which column was used.
    QTest::newRow("the same header again")
        << editorCaptions << QList<int>{0, 0}
        << QStringList{u">Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u"Lekce"_s}
        << QList<bool>{false, false, false, false} << 0 << u"c"_s;
    QTest::newRow("three times alternates")
        << editorCaptions << QList<int>{0, 0, 0}
        << QStringList{u"<Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u"Lekce"_s}
        << QList<bool>{true, false, false, false} << 0 << u"a"_s;
    // Czech ascending runs 1, 2, 3, which belong to c, b, a, so "c" comes first.
    QTest::newRow("another header sorts ascending first")
        << editorCaptions << QList<int>{0, 0, 1}
        << QStringList{u"Cizím jazykem"_s, u"<Česky"_s, u"Poznámky"_s, u"Lekce"_s}
        << QList<bool>{false, true, false, false} << 1 << u"c"_s;
    // Sorting column 1 clears the flag of column 0, so the return to column 0 starts ascending
    // again instead of turning to descending.
    QTest::newRow("back to a header sorted before")
        << editorCaptions << QList<int>{0, 1, 0}
        << QStringList{u"<Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u"Lekce"_s}
        << QList<bool>{true, false, false, false} << 0 << u"a"_s;
    // A save sorts by lesson and then sorts the remembered column again.
    QTest::newRow("save while sorted by Czech")
        << editorCaptions << QList<int>{1, 3, 1}
        << QStringList{u"Cizím jazykem"_s, u"<Česky"_s, u"Poznámky"_s, u"Lekce"_s}
        << QList<bool>{false, true, false, false} << 1 << u"c"_s;
    // The lessons descend Z, Y, X, so the row with "c" leads.
    QTest::newRow("lesson column twice")
        << editorCaptions << QList<int>{3, 3}
        << QStringList{u"Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u">Lekce"_s}
        << QList<bool>{false, false, false, false} << 3 << u"c"_s;
    // Column 2 is left empty here, so its sort has no keys to tell the rows apart. Czech is then
    // sorted twice and ends descending: 3, 2, 1, with "a" in front.
    QTest::newRow("three columns of the crib sheet")
        << cribCaptions << QList<int>{2, 1, 1}
        << QStringList{u"Cizím jazykem"_s, u">Česky"_s, u"Poznámky"_s}
        << QList<bool>{false, false, false} << 1 << u"a"_s;
}

void TestGridCommands::markersAndFlags()
{
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, sorts);
    QFETCH(QStringList, expectedHeaders);
    QFETCH(QList<bool>, expectedFlags);
    QFETCH(int, expectedColumn);
    QFETCH(QString, expectedFirstForeign);

    GridModel m;
    shape(m, captions, 3);
    const QStringList foreign{u"b"_s, u"a"_s, u"c"_s};
    const QStringList czech{u"2"_s, u"3"_s, u"1"_s};
    const QStringList lessons{u"Y"_s, u"X"_s, u"Z"_s};
    for (int i = 0; i < 3; ++i) {
        m.setTextMatrix(1 + i, 0, foreign[i]);
        m.setTextMatrix(1 + i, 1, czech[i]);
        // The crib sheet has no column 3, and writing beyond the last column is an error of the
        // caller.
        if (captions.size() > 3)
            m.setTextMatrix(1 + i, 3, lessons[i]);
    }
    // An earlier sort's colour stays on no header.
    m.setCurrentCell(0, 2);
    // Column 2 is the last one sorted in none of the cases, so its header must be black again at
    // the end.
    m.setCellForeColor(blue);

    SortState state(captions.size());
    for (int c : sorts)
        wordlist::sortByColumn(m, captions, state, c);

    QCOMPARE(headers(m), expectedHeaders);
    QCOMPARE(state.sortAscending, expectedFlags);
    QCOMPARE(state.sortColumn, expectedColumn);
    QCOMPARE(m.TextMatrix(1, 0), expectedFirstForeign);
    // A sort leaves the first data row current in the sorted column. The alignment read here is
    // that of this cell, where 1 means left and centred vertically.
    QCOMPARE(m.Row(), 1);
    QCOMPARE(m.Col(), expectedColumn);
    QCOMPARE(m.CellAlignment(), 1);
    for (int c = 0; c < captions.size(); ++c)
        QCOMPARE(headerColour(m, c), c == expectedColumn ? blue : black);
}

void TestGridCommands::sortWithoutDataRows()
{
    // A dictionary of lesson headers only leaves the header row; the cursor stays on it.
    GridModel m;
    // No data rows means that row 1, where the cursor goes after an ordinary sort, does not exist.
    shape(m, editorCaptions, 0);
    SortState state(editorCaptions.size());
    wordlist::sortByColumn(m, editorCaptions, state, 0);
    QCOMPARE(headers(m).first(), u"<Cizím jazykem"_s);
    QCOMPARE(m.Row(), 0);
    QCOMPARE(m.Col(), 0);
    // The current cell is the sorted header itself, so its colour can be read directly.
    QCOMPARE(m.CellForeColor(), blue);
}

void TestGridCommands::sortRefusesCallersMistakes()
{
    GridModel m;
    shape(m, editorCaptions, 2);
    SortState state(editorCaptions.size());
    // Four captions allow the columns 0 to 3, so 4 is the first number out of range.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             wordlist::sortByColumn(m, editorCaptions, state, 4));
    // Column 0 is valid here; the call is refused because three captions do not fit a grid and a
    // state of four columns.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             wordlist::sortByColumn(m, cribCaptions, state, 0));
    // Both refused calls must leave the captions without a marker.
    QCOMPARE(headers(m), editorCaptions);
}

void TestGridCommands::gotoCellOnTheModel()
{
    GridModel m;
    shape(m, editorCaptions, 5);
    QStringList log;
    // Both handlers log the cell that is current when they run: LeaveCell still sees the old one,
    // EnterCell already the new one.
    connect(&m, &GridModel::LeaveCell, [&] { log << u"leave %1,%2"_s.arg(m.Row()).arg(m.Col()); });
    connect(&m, &GridModel::EnterCell, [&] { log << u"enter %1,%2"_s.arg(m.Row()).arg(m.Col()); });
    m.setCurrentCell(1, 0);
    // Stretches the selection over rows 1 to 3, so that the later check of RowSel shows it
    // collapsed onto the new cell.
    m.setRowSel(3);
    log.clear();

    wordlist::gotoCell(m, 4, 2);
    // Column and row move one after the other, the column first, so a single call gives two pairs
    // of events and passes through cell 1,2.
    QCOMPARE(log, (QStringList{u"leave 1,0"_s, u"enter 1,2"_s, u"leave 1,2"_s, u"enter 4,2"_s}));
    QCOMPARE(m.RowSel(), 4);
    QCOMPARE(m.CellAlignment(), 1);

    // A row beyond the grid moves only the column.
    log.clear();
    // Five data rows and the header make the rows 0 to 5, so 6 is the first one beyond the grid.
    wordlist::gotoCell(m, 6, 3);
    QCOMPARE(log, (QStringList{u"leave 4,2"_s, u"enter 4,3"_s}));
    QCOMPARE(m.CellAlignment(), 1);

    // The header row can be current.
    wordlist::gotoCell(m, 0, 3);
    QCOMPARE(m.Row(), 0);
    QCOMPARE(m.CellAlignment(), 1);
}

void TestGridCommands::gotoCellScrollsTheGrid()
{
    wordlist::Grid g;
    shape(*g.model(), editorCaptions, 299);
    g.resize(500, 300);
    g.show();
    // The visible rows depend on the real size of the viewport, so the window has to be on screen
    // before scrolling is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&g));

    wordlist::gotoCell(*g.model(), 250, 1);
    QCOMPARE(g.Row(), 250);
    QCOMPARE(g.Col(), 1);
    // At a height of 300 pixels only a small part of the 300 rows fits, so row 250 can be seen
    // only after scrolling far down.
    QVERIFY(g.topRow() > 200);
    // The whole cell has to lie inside the viewport; a row cut off at the edge fails.
    QVERIFY(g.viewport()->geometry().contains(g.cellRect(250, 1)));

    // Going beyond the found row and back leaves it near the top of the visible rows.
    wordlist::gotoCell(*g.model(), 30, 0);
    // Row 52 lies below the target, so the last call comes back to row 30 from further down. The
    // top row must then be between 21 and 30.
    wordlist::gotoCell(*g.model(), 52, 0);
    wordlist::gotoCell(*g.model(), 30, 0);
    QVERIFY(g.topRow() <= 30);
    QVERIFY(g.topRow() > 20);
    QVERIFY(g.viewport()->geometry().contains(g.cellRect(30, 0)));

    wordlist::gotoCell(*g.model(), 1, 0);
    // Row 0 is the fixed header, so 1 is the lowest top row of the scrolled part.
    QCOMPARE(g.topRow(), 1);
}

QTEST_MAIN(TestGridCommands)
#include "tst_gridcommands.moc"
