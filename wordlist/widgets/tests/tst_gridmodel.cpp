/*
 * Checks GridModel by itself, without a view: its size, cell texts, sorting, current cell and
 * selection, clipboard text, formats, and its answer to wrong calls. Many calls act on the current
 * cell or on the selection stretched from it, so the order of setCurrentCell, setRowSel and
 * setColSel matters throughout. Moving the current cell collapses the selection and fires
 * LeaveCell before and EnterCell after the move, which CellEvents records. The table-driven tests
 * build a new grid for each row of data, so no state passes between the rows.
 */
#include "error.h"
#include "gridmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using wordlist::GridModel;

using CallerBug = std::function<void(GridModel&)>;
// Lets addColumn and QFETCH carry the function through the test table, which stores its values by
// meta type.
Q_DECLARE_METATYPE(CallerBug)

namespace
{

// A grid shaped like the editor's: a header row, no fixed column.
void shape(GridModel& m, int rows, int cols)
{
    // The fixed rows stay as the model sets them up: one header row. That is why setRows(0) is
    // refused until setFixedRows(0) has been called.
    m.setFixedCols(0);
    m.setCols(cols);
    m.setRows(rows);
}

// With from left at 0 the header is included; pass 1 for the data rows alone.
QStringList column(const GridModel& m, int col, int from = 0)
{
    QStringList out;
    for (int r = from; r < m.Rows(); ++r)
        out << m.TextMatrix(r, col);
    return out;
}

// Records LeaveCell and EnterCell with the current cell at the moment each fires.
struct CellEvents {
    QStringList log;
    // The handlers keep this object's address and stay connected as long as the model lives. It
    // must therefore not be copied or moved, and must exist as long as the model can still fire.
    explicit CellEvents(GridModel& m)
    {
        QObject::connect(&m, &GridModel::LeaveCell,
                         [this, &m] { log << u"leave %1,%2"_s.arg(m.Row()).arg(m.Col()); });
        QObject::connect(&m, &GridModel::EnterCell,
                         [this, &m] { log << u"enter %1,%2"_s.arg(m.Row()).arg(m.Col()); });
    }
};

} // namespace

class TestGridModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modelTester();
    void rowsShrinkAndGrow();
    void removeItem();
    void cellsByMatrixAndArray();
    void bulkReplace();
    void sort_data();
    void sort();
    void sortMovesFormatsAndKeepsFixedRows();
    void leaveAndEnterCell();
    void fillStyle();
    void clipGet();
    void clipSet_data();
    void clipSet();
    void formatsAndSizes();
    void callerBugsAreNoFailures_data();
    void callerBugsAreNoFailures();
};

void TestGridModel::modelTester()
{
    GridModel m;
    // The tester follows the model's signals and fails the test when they do not agree with its
    // contents. It is attached before shape, so the first rows and columns are watched too, and
    // the steps below need no checks of their own.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    shape(m, 5, 4);
    m.setTextMatrix(1, 0, u"pes"_s);
    m.setTextMatrix(2, 0, u"Auto"_s);
    m.setRow(2);
    m.setCellBackColor(QColor(255, 0, 0));
    m.setCellAlignment(7);
    m.setRows(8);
    m.setCols(6);
    // Sorting goes by the column of the current cell, so the column is chosen first.
    m.setCol(0);
    m.setSort(GridModel::SortAscending);
    m.RemoveItem(3);
    m.setCols(3);
    // Both rows have fewer fields than the three columns, which takes the tester through the
    // filling up of short rows.
    m.setDataRows({{u"a"_s, u"b"_s}, {u"c"_s}});
    m.setRows(1);
    // The fixed row has to be given up first, otherwise an empty grid is refused.
    m.setFixedRows(0);
    m.setRows(0);
    m.setRows(2);
}

void TestGridModel::rowsShrinkAndGrow()
{
    GridModel m;
    shape(m, 5, 2);
    for (int r = 0; r < 5; ++r)
        m.setTextMatrix(r, 0, QString::number(r));
    // Shrinking drops rows from the end for good. Growing back to 5 gives two empty rows, not the
    // old "3" and "4".
    m.setRows(3);
    QCOMPARE(column(m, 0), (QStringList{u"0"_s, u"1"_s, u"2"_s}));
    m.setRows(5);
    QCOMPARE(column(m, 0), (QStringList{u"0"_s, u"1"_s, u"2"_s, QString(), QString()}));

    // The editor clears down to the header row and back to one empty row.
    m.setRows(1);
    QCOMPARE(m.TextMatrix(0, 0), u"0"_s);
    m.setRows(2);
    QCOMPARE(m.TextMatrix(1, 0), QString());

    // Without a fixed row the word table may be empty.
    m.setFixedRows(0);
    m.setRows(0);
    QCOMPARE(m.Rows(), 0);
    // Without rows there is no current cell. Reading then gives an empty text, and setText has no
    // effect instead of being an error.
    QCOMPARE(m.Text(), QString());
    QCOMPARE(m.Clip(), QString());
    m.setText(u"ignored"_s);
    m.setRows(1);
    // The new row must be empty, which shows that the ignored text was not kept for later.
    QCOMPARE(m.TextMatrix(0, 0), QString());
}

void TestGridModel::removeItem()
{
    GridModel m;
    shape(m, 5, 2);
    for (int r = 1; r < 5; ++r) {
        m.setTextMatrix(r, 0, u"w%1"_s.arg(r));
        // A different height for each row shows whether heights move with their rows. After row 2
        // is removed, the former row 3 stands there with its height of 303.
        m.setRowHeight(r, 300 + r);
    }
    m.RemoveItem(2);
    QCOMPARE(column(m, 0, 1), (QStringList{u"w1"_s, u"w3"_s, u"w4"_s}));
    QCOMPARE(m.RowHeight(2), 303);

    // The current row falling off the end moves the current cell, with both events.
    m.setCurrentCell(3, 1);
    CellEvents events(m);
    m.RemoveItem(3);
    QCOMPARE(events.log, (QStringList{u"leave 3,1"_s, u"enter 2,1"_s}));
    QCOMPARE(m.Row(), 2);

    // Removing a row above keeps the index (the row below moves up into it): no event.
    m.setRows(5);
    m.setRow(3);
    events.log.clear();
    m.RemoveItem(1);
    QCOMPARE(m.Row(), 3);
    QVERIFY(events.log.isEmpty());
    QCOMPARE(column(m, 0), (QStringList{QString(), u"w3"_s, QString(), QString()}));
}

void TestGridModel::cellsByMatrixAndArray()
{
    GridModel m;
    shape(m, 3, 4);
    // Spaces at the edges, a tab and a plus sign must come back unchanged; the text is not trimmed
    // or split.
    const QString odd = u"  mezery\tTAB + ř "_s;
    m.setTextMatrix(0, 3, u"Lekce"_s);
    m.setTextMatrix(2, 1, odd);
    QCOMPARE(m.TextMatrix(2, 1), odd);
    // TextArray counts cells row by row: row times columns plus column. With four columns, row 2
    // and column 1 give 9, and index 3 is the last cell of row 0.
    QCOMPARE(m.TextArray(2 * 4 + 1), odd);
    QCOMPARE(m.TextArray(3), u"Lekce"_s);
    m.setTextArray(4 * 1 + 2, u"x"_s);
    QCOMPARE(m.TextMatrix(1, 2), u"x"_s);
    m.setCurrentCell(0, 3);
    QCOMPARE(m.Text(), u"Lekce"_s);
}

void TestGridModel::bulkReplace()
{
    GridModel m;
    shape(m, 4, 3);
    m.setTextMatrix(0, 0, u"hlava"_s);
    m.setCurrentCell(0, 0);
    m.setCellForeColor(QColor(0, 0, 255));
    // Moves off the header cell just coloured, so the current cell lies among the rows about to be
    // replaced.
    m.setCurrentCell(3, 2);
    QList<QStringList> rows;
    for (int i = 0; i < 100000; ++i)
        rows.append({QString::number(i), u"č"_s, u"n"_s, u"too many"_s});
    // This is the second data row, so it lands in grid row 2, below the header. Its missing fields
    // must read as empty.
    rows[1] = {u"short"_s};
    m.setDataRows(rows);
    // setDataRows replaces everything below the fixed rows: 100000 new rows and the header that
    // stays. The header keeps its text and its colour.
    QCOMPARE(m.Rows(), 100001);
    QCOMPARE(m.TextMatrix(0, 0), u"hlava"_s);
    QCOMPARE(m.TextMatrix(100000, 0), u"99999"_s);
    QCOMPARE(m.TextMatrix(2, 0), u"short"_s);
    QCOMPARE(m.TextMatrix(2, 2), QString());
    m.setCurrentCell(0, 0);
    QCOMPARE(m.CellForeColor(), QColor(0, 0, 255));

    m.setCurrentCell(100000, 1);
    CellEvents events(m);
    m.setDataRows({{u"one"_s}});
    // Only the rows 0 and 1 are left, so the current cell goes from row 100000 to row 1 and keeps
    // its column. The whole replacement fires a single pair of events.
    QCOMPARE(events.log, (QStringList{u"leave 100000,1"_s, u"enter 1,1"_s}));
}

void TestGridModel::sort_data()
{
    // The keys go into the rows below the header. Mode 5 sorts ascending and mode 6 descending.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");

    // Czech order counts "ch" as one letter between "h" and "i", and puts "č" after "c" and "ř"
    // after "r". A comparison by character codes would fail here.
    QTest::newRow("Czech letters")
        << QStringList{u"s"_s, u"ř"_s, u"i"_s, u"ch"_s, u"h"_s, u"d"_s, u"č"_s, u"c"_s, u"r"_s} << 5
        << QStringList{u"c"_s, u"č"_s, u"d"_s, u"h"_s, u"ch"_s, u"i"_s, u"r"_s, u"ř"_s, u"s"_s};
    QTest::newRow("Czech words") << QStringList{u"chata"_s, u"hrad"_s, u"čaj"_s,
                                                u"cukr"_s,  u"řeka"_s, u"ryba"_s}
                                 << 5 << QStringList{u"cukr"_s,  u"čaj"_s,  u"hrad"_s,
                                                     u"chata"_s, u"ryba"_s, u"řeka"_s};
    // An empty text sorts before any letter, so it comes last when descending.
    QTest::newRow("descending") << QStringList{u"c"_s, u"ch"_s, u"Čaj"_s, u"h"_s, u""_s} << 6
                                << QStringList{u"ch"_s, u"h"_s, u"Čaj"_s, u"c"_s, u""_s};
    QTest::newRow("case ignored, order kept")
        << QStringList{u"b"_s, u"pes"_s, u"Pes"_s, u"a"_s, u"PES"_s} << 5
        << QStringList{u"a"_s, u"b"_s, u"pes"_s, u"Pes"_s, u"PES"_s};
    // The three spellings of "pes" are equal, so they keep their loaded order although the
    // direction is reversed.
    QTest::newRow("case ignored, order kept, descending")
        << QStringList{u"Pes"_s, u"a"_s, u"pes"_s, u"PES"_s, u"b"_s} << 6
        << QStringList{u"Pes"_s, u"pes"_s, u"PES"_s, u"b"_s, u"a"_s};
}

void TestGridModel::sort()
{
    QFETCH(QStringList, keys);
    QFETCH(int, mode);
    QFETCH(QStringList, expected);

    GridModel m;
    // The keys go into column 1 and column 0 stays empty, so a sort by the wrong column would
    // leave the rows as they were.
    shape(m, 1 + static_cast<int>(keys.size()), 2);
    for (int i = 0; i < keys.size(); ++i)
        m.setTextMatrix(1 + i, 1, keys[i]);
    // The column of the current cell is the sort key. Its row may be the header, which stays in
    // place.
    m.setCurrentCell(0, 1);
    m.setSort(mode);
    QCOMPARE(column(m, 1, 1), expected);
}

void TestGridModel::sortMovesFormatsAndKeepsFixedRows()
{
    GridModel m;
    shape(m, 5, 3);
    // With two fixed rows "zz" stays in row 1, although it would sort last among the data.
    m.setFixedRows(2);
    const QStringList keys{u"header"_s, u"zz"_s, u"b"_s, u"c"_s, u"a"_s};
    for (int r = 0; r < 5; ++r) {
        m.setTextMatrix(r, 0, keys[r]);
        m.setTextMatrix(r, 2, u"tag%1"_s.arg(r));
    }
    // The formats go onto the row with key "c", in a column other than the sorted one. Sorting
    // moves that row from 3 to 4, and its formats and height must go with it.
    m.setCurrentCell(3, 2);
    m.setCellBackColor(QColor(255, 93, 93));
    m.setCellFontBold(true);
    m.setRowHeight(3, 500);

    // Chooses column 0 as the key and puts the current cell in a fixed row, away from the rows
    // that move.
    m.setCurrentCell(0, 0);
    CellEvents events(m);
    m.setSort(GridModel::SortAscending);
    QCOMPARE(column(m, 0), (QStringList{u"header"_s, u"zz"_s, u"a"_s, u"b"_s, u"c"_s}));
    QCOMPARE(column(m, 2), (QStringList{u"tag0"_s, u"tag1"_s, u"tag4"_s, u"tag2"_s, u"tag3"_s}));
    // Sorting moves contents under the current cell but not the cell itself, so no event fires.
    QVERIFY(events.log.isEmpty());
    QCOMPARE(m.Row(), 0);

    m.setCurrentCell(4, 2);
    QCOMPARE(m.CellBackColor(), QColor(255, 93, 93));
    QVERIFY(m.CellFontBold());
    QCOMPARE(m.RowHeight(4), 500);
    // Row 3 now holds "b", which had no formats. An invalid colour means that no background is
    // set.
    m.setRow(3);
    QVERIFY(!m.CellBackColor().isValid());
    QVERIFY(!m.CellFontBold());
}

void TestGridModel::leaveAndEnterCell()
{
    GridModel m;
    shape(m, 4, 3);
    m.setCurrentCell(1, 0);
    CellEvents events(m);

    m.setRow(2);
    m.setCol(2);
    m.setRow(0); // the header row can be current by code
    // Row and column change together here, giving one pair of events instead of a stop at 3,2 or
    // 0,1 in between.
    m.setCurrentCell(3, 1);
    QCOMPARE(events.log,
             (QStringList{u"leave 1,0"_s, u"enter 2,0"_s, u"leave 2,0"_s, u"enter 2,2"_s,
                          u"leave 2,2"_s, u"enter 0,2"_s, u"leave 0,2"_s, u"enter 3,1"_s}));

    // Setting the same cell changes nothing but still collapses the selection.
    events.log.clear();
    // Stretching the selection moves only its far corner. The current cell stays, so nothing is
    // logged.
    m.setRowSel(1);
    m.setColSel(2);
    m.setRow(3);
    QVERIFY(events.log.isEmpty());
    QCOMPARE(m.RowSel(), 3);
    QCOMPARE(m.ColSel(), 1);

    // Setting Col collapses too, and EnterCell already sees the collapsed selection.
    m.setRowSel(1);
    // Connected after the handler in CellEvents and so called after it: each "sel" entry follows
    // its "enter" entry.
    QObject::connect(&m, &GridModel::EnterCell,
                     [&] { events.log << u"sel %1,%2"_s.arg(m.RowSel()).arg(m.ColSel()); });
    m.setCol(0);
    QCOMPARE(events.log, (QStringList{u"leave 3,1"_s, u"enter 3,0"_s, u"sel 3,0"_s}));

    // Shrinking away the current row moves it onto the new last row.
    events.log.clear();
    // Two rows leave 1 as the last row, so the current cell goes from 3,0 to 1,0 and the selection
    // collapses with it.
    m.setRows(2);
    QCOMPARE(events.log, (QStringList{u"leave 3,0"_s, u"enter 1,0"_s, u"sel 1,0"_s}));
}

void TestGridModel::fillStyle()
{
    GridModel m;
    shape(m, 5, 4);
    m.setCurrentCell(3, 2);
    m.setRowSel(1);
    m.setColSel(1); // selection rows 1-3, columns 1-2, current cell at the far corner

    // In the initial fill style a change reaches only the current cell, even with a larger
    // selection.
    m.setText(u"one"_s);
    QCOMPARE(m.TextMatrix(3, 2), u"one"_s);
    QCOMPARE(m.TextMatrix(1, 1), QString());

    // Style 1 spreads text and formats over the whole selection. All 3 by 2 cells change, and the
    // current cell loses "one".
    m.setFillStyle(1);
    m.setText(u" all "_s);
    m.setCellAlignment(1);
    m.setCellBackColor(QColor(173, 233, 111));
    m.setFillStyle(0);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            const bool inside = r >= 1 && r <= 3 && c >= 1 && c <= 2;
            QCOMPARE(m.TextMatrix(r, c), inside ? u" all "_s : QString());
            // Formats can be read only through the current cell, so the loop visits each cell.
            // Outside the selection the defaults must remain: alignment 9 and no background.
            m.setCurrentCell(r, c);
            QCOMPARE(m.CellAlignment(), inside ? 1 : 9);
            QCOMPARE(m.CellBackColor(), inside ? QColor(173, 233, 111) : QColor());
        }
    }
}

void TestGridModel::clipGet()
{
    GridModel m;
    shape(m, 4, 4);
    m.setTextMatrix(1, 0, u"a"_s);
    m.setTextMatrix(1, 2, u"c"_s);
    m.setTextMatrix(2, 1, u"e"_s);
    // Selected from the bottom-right corner up: the text still runs top-left first.
    m.setCurrentCell(3, 3);
    m.setRowSel(1);
    m.setColSel(0);
    // Tabs separate the cells and a carriage return the rows, with none after the last row. Row 1
    // holds a, empty, c, empty and so gives "a", two tabs, "c" and one tab.
    QCOMPARE(m.Clip(), u"a\t\tc\t\r\te\t\t\r\t\t\t"_s);
    // Moving the current cell collapses the selection, so Clip gives just the text of this one
    // empty cell.
    m.setCurrentCell(0, 0);
    QCOMPARE(m.Clip(), QString());
}

void TestGridModel::clipSet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // rows 1-4 of columns 0-3, joined by "|"

    // Each expected string is one row with one character for each cell: "." lies outside the
    // selection, "-" is selected but untouched, and "|" stands for a cell that became empty.
    QTest::newRow("same size") << u"a\tb\rc\td"_s
                               << QStringList{u"...."_s, u".ab."_s, u".cd."_s, u"...."_s};
    // Fields and rows beyond the 2 by 2 selection are dropped and do not spill into the cells
    // around it.
    QTest::newRow("larger than the selection")
        << u"a\tb\tX\rc\td\tX\rX\tX\tX"_s
        << QStringList{u"...."_s, u".ab."_s, u".cd."_s, u"...."_s};
    QTest::newRow("smaller: the rest keeps its text")
        << u"a"_s << QStringList{u"...."_s, u".a-."_s, u".--."_s, u"...."_s};
    // If the final return began another row, its empty first field would clear a cell, and the
    // third string would be ".|-." instead.
    QTest::newRow("a final CR only ends the row")
        << u"a\tb\r"_s << QStringList{u"...."_s, u".ab."_s, u".--."_s, u"...."_s};
    // A field that is present but empty clears its cell, unlike a missing one. The lone tab after
    // the return makes two empty fields, so both cells of the second row are cleared.
    QTest::newRow("empty fields clear")
        << u"\tb\r\t"_s << QStringList{u"...."_s, u".|b."_s, u".||."_s, u"...."_s};
}

void TestGridModel::clipSet()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    // 4 data rows x 4 columns of "." with a 2 x 2 selection of "-" at rows 2-3, columns 1-2.
    GridModel m;
    shape(m, 5, 4);
    for (int r = 1; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            m.setTextMatrix(r, c, (r == 2 || r == 3) && (c == 1 || c == 2) ? u"-"_s : u"."_s);
    // The current cell is the bottom left corner and the selection goes up and to the right, yet
    // the text has to be filled in from the top left cell, 2,1.
    m.setCurrentCell(3, 1);
    m.setRowSel(2);
    m.setColSel(2);
    m.setClip(text);
    QStringList got;
    for (int r = 1; r < 5; ++r) {
        QString line;
        for (int c = 0; c < 4; ++c) {
            const QString cell = m.TextMatrix(r, c);
            line += cell.isEmpty() ? u"|"_s : cell;
        }
        got << line;
    }
    QCOMPARE(got, expected);
}

void TestGridModel::formatsAndSizes()
{
    GridModel m;
    shape(m, 3, 3);
    // This font belongs to the whole grid, and a cell without its own font reports it. The cell
    // setters further down override it for cell 1,1 alone.
    m.setFontName(u"DejaVu Serif"_s);
    m.setFontSize(12);
    m.setCurrentCell(1, 1);
    QCOMPARE(m.CellFontName(), u"DejaVu Serif"_s);
    QCOMPARE(m.CellFontSize(), 12.0);
    QVERIFY(!m.CellBackColor().isValid());
    QCOMPARE(m.CellForeColor(), QColor(0, 0, 0));
    QCOMPARE(m.CellAlignment(), 9);

    m.setCellFontName(u"DejaVu Sans Mono"_s);
    m.setCellFontSize(20);
    m.setCellFontItalic(true);
    m.setCellFontUnderline(true);
    m.setCellForeColor(QColor(0, 0, 255));
    QCOMPARE(m.CellFontName(), u"DejaVu Sans Mono"_s);
    QCOMPARE(m.CellFontSize(), 20.0);
    QVERIFY(m.CellFontItalic() && m.CellFontUnderline() && !m.CellFontBold());
    QCOMPARE(m.CellForeColor(), QColor(0, 0, 255));
    const QFont font = m.cellFont(1, 1);
    QCOMPARE(font.family(), u"DejaVu Sans Mono"_s);
    QCOMPARE(font.pointSizeF(), 20.0);
    // An empty font name gives the cell the grid's font back rather than an arbitrary one.
    m.setCellFontName(QString());
    QCOMPARE(m.cellFont(1, 1).family(), u"DejaVu Serif"_s);

    // Alignment codes: horizontal by thirds, vertical within each third, 9 by content.
    m.setTextMatrix(1, 1, u" 42"_s);
    m.setTextMatrix(2, 1, u"pes"_s);
    m.setCurrentCell(2, 1);
    QCOMPARE(m.cellQtAlignment(1, 1), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(m.cellQtAlignment(2, 1), Qt::AlignLeft | Qt::AlignVCenter);
    // A code is three times the horizontal place plus the vertical one, each counted from 0: 6 is
    // 3 * 2 + 0, right and top, and 8 is 3 * 2 + 2, right and bottom.
    const std::pair<int, Qt::Alignment> codes[] = {
        {0, Qt::AlignLeft | Qt::AlignTop},    {1, Qt::AlignLeft | Qt::AlignVCenter},
        {2, Qt::AlignLeft | Qt::AlignBottom}, {4, Qt::AlignHCenter | Qt::AlignVCenter},
        {6, Qt::AlignRight | Qt::AlignTop},   {8, Qt::AlignRight | Qt::AlignBottom}};
    for (const auto& [code, alignment] : codes) {
        m.setCellAlignment(code);
        QCOMPARE(m.CellAlignment(), code);
        QCOMPARE(m.cellQtAlignment(2, 1), alignment);
    }

    // Sizes read back exactly as set, not rounded to pixels.
    m.setColWidth(0, 1234);
    // A width of 0 is a size of its own and must not be taken for "not set"; -1 is the value that
    // returns a column to the default width.
    m.setColWidth(1, 0);
    m.setRowHeight(2, 333);
    QCOMPARE(m.ColWidth(0), 1234);
    QCOMPARE(m.ColWidth(1), 0);
    QCOMPARE(m.ColWidth(2), m.defaultColWidth());
    QCOMPARE(m.RowHeight(2), 333);
    m.setColWidth(0, -1);
    QCOMPARE(m.ColWidth(0), m.defaultColWidth());

    m.setMergeCells(1);
    // Merging is switched on for single rows and columns, so their neighbours must still report
    // false.
    m.setMergeRow(2, true);
    m.setMergeCol(1, true);
    QCOMPARE(m.MergeCells(), 1);
    QVERIFY(m.MergeRow(2) && !m.MergeRow(1) && m.MergeCol(1) && !m.MergeCol(0));
}

void TestGridModel::callerBugsAreNoFailures_data()
{
    // Each call is one mistake on a grid of 3 rows and 2 columns, where the rows 0 to 2, the
    // columns 0 to 1 and the cell indexes 0 to 5 are valid. Most values lie just past a limit.
    QTest::addColumn<CallerBug>("bug");

    QTest::newRow("cell row beyond the end") << CallerBug([](GridModel& m) { m.TextMatrix(3, 0); });
    QTest::newRow("cell column beyond the end")
        << CallerBug([](GridModel& m) { m.setTextMatrix(0, 2, u"x"_s); });
    QTest::newRow("cell index beyond the end") << CallerBug([](GridModel& m) { m.TextArray(6); });
    QTest::newRow("negative cell index")
        << CallerBug([](GridModel& m) { m.setTextArray(-1, u"x"_s); });
    QTest::newRow("negative row") << CallerBug([](GridModel& m) { m.setRow(-1); });
    QTest::newRow("column beyond the end") << CallerBug([](GridModel& m) { m.setCol(2); });
    QTest::newRow("selection beyond the end") << CallerBug([](GridModel& m) { m.setRowSel(3); });
    QTest::newRow("removing the fixed row") << CallerBug([](GridModel& m) { m.RemoveItem(0); });
    QTest::newRow("rows below the fixed rows") << CallerBug([](GridModel& m) { m.setRows(0); });
    QTest::newRow("more fixed rows than rows")
        << CallerBug([](GridModel& m) { m.setFixedRows(4); });
    QTest::newRow("unknown sort mode") << CallerBug([](GridModel& m) { m.setSort(1); });
    QTest::newRow("unknown fill style") << CallerBug([](GridModel& m) { m.setFillStyle(2); });
    // The codes end at 9, so 10 is the first unknown one.
    QTest::newRow("unknown alignment") << CallerBug([](GridModel& m) { m.setCellAlignment(10); });
    QTest::newRow("width below -1") << CallerBug([](GridModel& m) { m.setColWidth(0, -2); });
    QTest::newRow("font size 0") << CallerBug([](GridModel& m) { m.setFontSize(0); });
    QTest::newRow("line width 0") << CallerBug([](GridModel& m) { m.setGridLineWidth(0); });
}

void TestGridModel::callerBugsAreNoFailures()
{
    QFETCH(CallerBug, bug);
    GridModel m;
    shape(m, 3, 2);
    // A handler of a learner's failures, as the windows have them, must let a bug through.
    bool takenForFailure = false;
    // The inner handler takes wordlist::Error, the outer one wordlist::ProgrammingError. If the
    // second type were derived from the first, the inner handler would catch the bug and the test
    // would fail. An exception of another type passes both handlers and fails the test as well.
    bool passedThrough = false;
    try {
        try {
            bug(m);
        } catch (const wordlist::Error&) {
            takenForFailure = true;
        }
    } catch (const wordlist::ProgrammingError&) {
        passedThrough = true;
    }
    QVERIFY(!takenForFailure);
    QVERIFY(passedThrough);
    // A refused call must leave the size of the grid as it was.
    QCOMPARE(m.Rows(), 3);
    QCOMPARE(m.Cols(), 2);
}

QTEST_MAIN(TestGridModel)
#include "tst_gridmodel.moc"
