/*
 * Checks how a grid is turned into a list of print blocks, and how such a list is laid out on a
 * page. A test fills a GridModel, passes it with a fresh PrintDocument to flexGridToDocument, and
 * reads the blocks back in the order they were appended, row by row from the left. The table test
 * writes each block as a short text that names its departures from a plain cell. Grids and
 * documents are local to a test, but cellIndex works with the column count kept from the last
 * conversion, so a conversion has to come first.
 */
#include "gridmodel.h"
#include "modflexgrid.h"
#include "printdocument.h"
#include "support/lessongrid.h"
#include "support/printfakes.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using namespace crib;
using wordlist::GridModel;

using GridSetup = std::function<void(GridModel&)>;
// QTest keeps column values as meta types, so the alias has to be known to Qt's type system. The
// table holds functions and not grids because a model is a QObject and cannot be copied; convert()
// builds a new one for each row.
Q_DECLARE_METATYPE(GridSetup)

namespace
{

// An available width of 10000 twips.
std::unique_ptr<PrintDocument> document()
{
    // The fake measurer keeps the results independent of the fonts installed on the machine.
    auto doc = std::make_unique<PrintDocument>(std::make_shared<cribtest::FakeTextMeasurer>());
    // 11000 less a margin of 500 on both sides leaves 10000, the width against which the scaling
    // rows below are worked out.
    doc->setPaper({11000, 16000, QMarginsF(500, 500, 500, 500)});
    return doc;
}

// A grid of the given column widths and cell texts (row 0 first), 10 pt, one fixed row and
// no fixed column unless the setup says otherwise.
void fill(GridModel& grid, const QList<int>& widths, const QList<QStringList>& rows,
          int fixedRows = 1)
{
    // Both fixed counts go to 0 before the size changes, so that no old count can conflict with a
    // small grid such as one row by one column.
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.setCols(int(widths.size()));
    grid.setRows(int(rows.size()));
    // The fixed rows are set when the rows exist. With the default of 1, row 0 becomes the
    // heading.
    grid.setFixedRows(fixedRows);
    grid.setFontName(u"DejaVu Sans"_s);
    // summary() leaves out a size of 10 pt, so a changed value here would put a pt mark on the
    // blocks of nearly all the rows below.
    grid.setFontSize(10);
    for (int c = 0; c < widths.size(); ++c)
        grid.setColWidth(c, widths[c]);
    // The inner loop runs over the texts given for the row, not over the columns, so a short row
    // leaves its last cells as they were.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
}

template <typename Fn> void forCell(GridModel& grid, int row, int col, Fn&& fn)
{
    // The setCell... calls work on the current cell, so it has to be moved first. It stays there
    // afterwards, and a test that cares about the current cell must set it again.
    grid.setCurrentCell(row, col);
    fn(grid);
}

QString colour(const QColor& c)
{
    // The name has the form #rrggbb, the spelling used in the expected lists. It does not show the
    // alpha value.
    return c.name();
}

// One block as text: text@indent+width, then what differs from a plain data cell.
QString summary(const FormatBlock& b, const GridModel& grid)
{
    // Rounding drops the tiny fractions that scaling can leave. A second column behind one of 3000
    // twips, itself 3600 wide, reads text@3000+3600.
    QString s = u"%1@%2+%3"_s.arg(b.Text()).arg(qRound(b.IndentLeft())).arg(qRound(b.Width()));
    if (b.ColumnSpan() != 1)
        s += u" cs%1"_s.arg(b.ColumnSpan());
    if (b.BlockSpan() != 1)
        s += u" bs%1"_s.arg(b.BlockSpan());
    if (b.Alignment() != eLeft)
        s += u" al%1"_s.arg(b.Alignment());
    // A scaled size is a floating-point product, so it is compared with tolerance: 10 scaled by
    // 0.8 has to print as 8, and an unscaled 10 has to print nothing.
    if (!qFuzzyCompare(b.FontSize(), 10.0))
        s += u" pt=%1"_s.arg(b.FontSize());
    if (b.FontBold())
        s += u" b"_s;
    if (b.FontItalic())
        s += u" i"_s;
    if (b.FontUnderline())
        s += u" u"_s;
    if (b.FontColor() != QColor(Qt::black))
        s += u" fg="_s + colour(b.FontColor());
    // The fixed colour is taken from the grid and tested first, so the expected lists say "fixed"
    // and do not depend on its value. White is the plain background and is left out.
    if (b.BorderShading() == grid.BackColorFixed())
        s += u" bg=fixed"_s;
    else if (b.BorderShading() != QColor(Qt::white))
        s += u" bg="_s + colour(b.BorderShading());
    if (b.BorderColor() != grid.GridColor())
        s += u" bc="_s + colour(b.BorderColor());
    if (b.BorderLine() != 1)
        s += u" line%1"_s.arg(b.BorderLine());
    if (!b.Key().isEmpty())
        s += u" key="_s + b.Key();
    if (b.PageHeaderRepeatStart())
        s += u" [start"_s;
    if (b.PageHeaderRepeatEnd())
        s += u" end]"_s;
    // A block with this flag off is the last of its row, and the next block starts below it. The
    // bar therefore shows where the rows end in the flat list.
    if (!b.VAlignNextItem())
        s += u" |"_s;
    if (b.PageHeaderStop())
        s += u" stop"_s;
    return s;
}

QStringList summaries(PrintDocument& doc, const GridModel& grid)
{
    QStringList list;
    // The list keeps the document's order, which is part of what is checked: spans and row ends
    // have a meaning only in relation to the blocks around them.
    for (int i = 0; i < doc.DocumentItems().count(); ++i)
        list.append(summary(doc.DocumentItems().at(i), grid));
    return list;
}

void cribGrid(GridModel& grid)
{
    // The heading texts come from the helper. Only the two data rows are given here, which makes
    // three rows of three cells, or nine blocks.
    cribtest::fillLessonGrid(grid,
                             {{u"dog"_s, u"pes"_s, QString()}, {u"cat"_s, u"kočka"_s, u"zvíře"_s}});
}

} // namespace

class TestModFlexGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void convert_data()
    {
        QTest::addColumn<GridSetup>("setup");
        QTest::addColumn<QString>("keyPrefix");
        QTest::addColumn<bool>("fitToWidth");
        QTest::addColumn<QStringList>("blocks");

        // The widths 3000, 3600 and 3000 add up to 9600, less than 10000, so nothing is scaled and
        // the indents are 0, 3000 and 6600. The empty note still gives a block, with a blank as
        // its text, so that the cell gets its border.
        QTest::newRow("crib grid, an empty cell as a blank")
            << GridSetup(cribGrid) << QString() << false
            << QStringList{u"<Cizím jazykem@0+3000 fg=#0000ff bg=fixed bc=#000000 [start"_s,
                           u"Česky@3000+3600 bg=fixed bc=#000000"_s,
                           u"Poznámky@6600+3000 bg=fixed bc=#000000 end] |"_s,
                           u"dog@0+3000"_s,
                           u"pes@3000+3600"_s,
                           u" @6600+3000 |"_s,
                           u"cat@0+3000"_s,
                           u"kočka@3000+3600"_s,
                           u"zvíře@6600+3000 | stop"_s};
        // 6000 + 6500 = 12500, and 10000 / 12500 = 0.8. The widths become 4800 and 5200, and the
        // font shrinks with them from 10 to 8 pt.
        QTest::newRow("wider than the page: widths and fonts scaled")
            << GridSetup([](GridModel& g) {
                   fill(g, {6000, 6500}, {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}});
               })
            << QString() << false
            << QStringList{u"a@0+4800 pt=8 bg=fixed bc=#000000 [start"_s,
                           u"b@4800+5200 pt=8 bg=fixed bc=#000000 end] |"_s, u"c@0+4800 pt=8"_s,
                           u"d@4800+5200 pt=8 | stop"_s};
        QTest::newRow("narrower: widths kept") << GridSetup([](GridModel& g) {
            fill(g, {2000, 3000}, {{u"a"_s, u"b"_s}}, 0);
        }) << QString() << false << QStringList{u"a@0+2000"_s, u"b@2000+3000 | stop"_s};
        // Here the same factor works upwards: 10000 / 5000 = 2 doubles both widths and the font.
        // Without the flag, as in the row before, a narrow grid is left alone.
        QTest::newRow("narrower, fit to width") << GridSetup([](GridModel& g) {
            fill(g, {2000, 3000}, {{u"a"_s, u"b"_s}}, 0);
        }) << QString() << true << QStringList{u"a@0+4000 pt=20"_s, u"b@4000+6000 pt=20 | stop"_s};
        // Row 0 has the merge flag, so the three equal neighbours become one block 3000 wide that
        // spans 3 columns, and B keeps its indent of 3000. Row 1 holds equal neighbours too but
        // has no flag, so it gives four blocks.
        QTest::newRow("merged row A A A B; a row that does not merge")
            << GridSetup([](GridModel& g) {
                   fill(g, {1000, 1000, 1000, 1000},
                        {{u"A"_s, u"A"_s, u"A"_s, u"B"_s}, {u"A"_s, u"A"_s, u"x"_s, u"x"_s}}, 0);
                   g.setMergeCells(1);
                   g.setMergeRow(0, true);
               })
            << QString() << false
            << QStringList{u"A@0+3000 cs3"_s, u"B@3000+1000 |"_s, u"A@0+1000"_s,
                           u"A@1000+1000"_s,  u"x@2000+1000"_s,   u"x@3000+1000 | stop"_s};
        // Two empty neighbours are equal, yet they stay two cells with a blank each. A merge needs
        // a text.
        QTest::newRow("merged row: empty cells do not merge")
            << GridSetup([](GridModel& g) {
                   fill(g, {1000, 1000, 1000}, {{QString(), QString(), u"c"_s}}, 0);
                   g.setMergeCells(1);
                   g.setMergeRow(0, true);
               })
            << QString() << false
            << QStringList{u" @0+1000"_s, u" @1000+1000"_s, u"c@2000+1000 | stop"_s};
        // X gives one block in row 1 and none in rows 2 and 3. Its block span is 5, not the three
        // rows it covers: here that equals the number of blocks after it up to the end of row 3,
        // namely c1, a2, c2, a3 and c3.
        QTest::newRow("merged column X in rows 1 to 3")
            << GridSetup([](GridModel& g) {
                   fill(g, {1000, 1000, 1000},
                        {{u"h0"_s, u"h1"_s, u"h2"_s},
                         {u"a1"_s, u"X"_s, u"c1"_s},
                         {u"a2"_s, u"X"_s, u"c2"_s},
                         {u"a3"_s, u"X"_s, u"c3"_s},
                         {u"a4"_s, u"y"_s, u"c4"_s}});
                   g.setMergeCells(1);
                   g.setMergeCol(1, true);
               })
            << QString() << false
            << QStringList{u"h0@0+1000 bg=fixed bc=#000000 [start"_s,
                           u"h1@1000+1000 bg=fixed bc=#000000"_s,
                           u"h2@2000+1000 bg=fixed bc=#000000 end] |"_s,
                           u"a1@0+1000"_s,
                           u"X@1000+1000 bs5"_s,
                           u"c1@2000+1000 |"_s,
                           u"a2@0+1000"_s,
                           u"c2@2000+1000 |"_s,
                           u"a3@0+1000"_s,
                           u"c3@2000+1000 |"_s,
                           u"a4@0+1000"_s,
                           u"y@1000+1000"_s,
                           u"c4@2000+1000 | stop"_s};
        // The row and column flags take effect only when setMergeCells has switched merging on for
        // the grid, which this setup does not do.
        QTest::newRow("merging off: the flags alone do nothing")
            << GridSetup([](GridModel& g) {
                   fill(g, {1000, 1000}, {{u"A"_s, u"A"_s}, {u"A"_s, u"b"_s}}, 0);
                   g.setMergeRow(0, true);
                   g.setMergeCol(0, true);
               })
            << QString() << false
            << QStringList{u"A@0+1000"_s, u"A@1000+1000 |"_s, u"A@0+1000"_s,
                           u"b@1000+1000 | stop"_s};
        // In row 0 no alignment is set, so the text decides: 12 and 4.5 read as numbers and go
        // right, dog goes left. In row 1 the grid's 4, 7 and 2 become the block's centre, right
        // and left. Left is the default and shows no mark.
        QTest::newRow("alignment: general 12 and dog, centre, right, left")
            << GridSetup([](GridModel& g) {
                   fill(g, {1000, 1000, 1000},
                        {{u"12"_s, u"dog"_s, u"4.5"_s}, {u"c"_s, u"r"_s, u"l"_s}}, 0);
                   forCell(g, 1, 0, [](GridModel& m) { m.setCellAlignment(4); });
                   forCell(g, 1, 1, [](GridModel& m) { m.setCellAlignment(7); });
                   forCell(g, 1, 2, [](GridModel& m) { m.setCellAlignment(2); });
               })
            << QString() << false
            << QStringList{u"12@0+1000 al2"_s, u"dog@1000+1000"_s,   u"4.5@2000+1000 al2 |"_s,
                           u"c@0+1000 al1"_s,  u"r@1000+1000 al2"_s, u"l@2000+1000 | stop"_s};
        // A key is the prefix, the row, a dot and the column, so row 2, column 1 with the prefix T
        // gives T2.1. With an empty prefix no key is set at all, which the other rows show.
        QTest::newRow("keys") << GridSetup([](GridModel& g) {
            fill(g, {1000, 1000}, {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}, {u"e"_s, u"f"_s}}, 0);
        }) << u"T"_s << false
                              << QStringList{
                                     u"a@0+1000 key=T0.0"_s, u"b@1000+1000 key=T0.1 |"_s,
                                     u"c@0+1000 key=T1.0"_s, u"d@1000+1000 key=T1.1 |"_s,
                                     u"e@0+1000 key=T2.0"_s, u"f@1000+1000 key=T2.1 | stop"_s};
        // A width of 0 hides column 1. The block for c moves up to 1000, straight after a, and the
        // row end is carried by c.
        QTest::newRow("a hidden column adds no block and no room") << GridSetup([](GridModel& g) {
            fill(g, {1000, 0, 1000}, {{u"a"_s, u"b"_s, u"c"_s}}, 0);
        }) << QString() << false << QStringList{u"a@0+1000"_s, u"c@1000+1000 | stop"_s};
        // The widths add up to 0, so there is no sensible factor to fit them to the page. The
        // result has to be an empty list, and convert() still expects at least one page of it.
        QTest::newRow("every width 0, fit to width: no block, no failure")
            << GridSetup([](GridModel& g) {
                   fill(g, {0, 0}, {{u"a"_s, u"b"_s}});
               })
            << QString() << true << QStringList{};
        // A row height of 0 hides the heading, so there is nothing to repeat and no block carries
        // the start or end mark. The stop mark stays on the last block, as it does in a grid
        // without fixed rows.
        QTest::newRow("hidden fixed row: no heading marks") << GridSetup([](GridModel& g) {
            fill(g, {1000, 1000}, {{u"h"_s, u"h"_s}, {u"c"_s, u"d"_s}});
            g.setRowHeight(0, 0);
        }) << QString() << false << QStringList{u"c@0+1000"_s, u"d@1000+1000 | stop"_s};
        // With the lines off, the border is still there but takes a background colour: that of the
        // fixed cells for f, white for the data cells, even for y on its yellow ground. The line
        // width of 3 is passed on all the same.
        QTest::newRow("cell formats, lines off, a fixed column")
            << GridSetup([](GridModel& g) {
                   fill(g, {1000, 1000, 1000}, {{u"f"_s, u"y"_s, u"s"_s}}, 0);
                   g.setFixedCols(1);
                   g.setGridLines(0);
                   g.setGridLinesFixed(0);
                   g.setGridLineWidth(3);
                   forCell(g, 0, 1, [](GridModel& m) {
                       m.setCellBackColor(QColor(255, 255, 0));
                       m.setCellFontBold(true);
                       m.setCellFontItalic(true);
                   });
                   forCell(g, 0, 2, [](GridModel& m) {
                       m.setCellFontUnderline(true);
                       m.setCellFontSize(12);
                       m.setCellForeColor(QColor(255, 0, 0));
                   });
               })
            << QString() << false
            << QStringList{u"f@0+1000 bg=fixed bc=#f0f0f0 line3"_s,
                           u"y@1000+1000 b i bg=#ffff00 bc=#ffffff line3"_s,
                           u"s@2000+1000 pt=12 u fg=#ff0000 bc=#ffffff line3 | stop"_s};
    }
    void convert()
    {
        QFETCH(GridSetup, setup);
        QFETCH(QString, keyPrefix);
        QFETCH(bool, fitToWidth);
        QFETCH(QStringList, blocks);
        GridModel grid;
        setup(grid);
        auto doc = document();
        modFlexGrid::flexGridToDocument(grid, *doc, keyPrefix, fitToWidth, true);
        QCOMPARE(summaries(*doc, grid), blocks);
        for (int i = 0; i < doc->DocumentItems().count(); ++i) {
            const FormatBlock& block = doc->DocumentItems().at(i);
            // Margin and border are the same for all blocks, so they are checked here and not
            // written into the texts.
            QCOMPARE(block.BorderMargin(), 56.0);
            QVERIFY(block.ShowBorder());
        }
        // This holds for the row with no blocks as well: an empty document still counts as one
        // page.
        QVERIFY(doc->Pages() >= 1);
    }

    void withoutRepeatHeaderNoHeadingMarks()
    {
        GridModel grid;
        cribGrid(grid);
        auto doc = document();
        modFlexGrid::flexGridToDocument(grid, *doc, QString(), false, false);
        // Three rows of three cells. The last argument is false, so even the stop mark, which
        // otherwise appears without a heading too, has to be missing.
        QCOMPARE(doc->DocumentItems().count(), 9);
        for (int i = 0; i < 9; ++i) {
            const FormatBlock& block = doc->DocumentItems().at(i);
            QVERIFY(!block.PageHeaderRepeatStart());
            QVERIFY(!block.PageHeaderRepeatEnd());
            QVERIFY(!block.PageHeaderStop());
        }
    }

    void leavesTheCurrentCellOnTheLastCellAndTheScaleModeAsFound()
    {
        GridModel grid;
        // The tester stays attached while the grid is filled and converted, and reports a test
        // failure if the model's signals or indexes become inconsistent.
        QAbstractItemModelTester tester(&grid);
        cribGrid(grid);
        grid.setCurrentCell(1, 0);
        // The spy starts after the move to (1, 0), so it counts only what the conversion causes.
        // One signal for nine cells means that the walk over the cells is not announced step by
        // step.
        QSignalSpy entered(&grid, &GridModel::EnterCell);
        auto doc = document();
        // The caller's unit is millimetres, while the grid's widths are twips. The conversion has
        // to work in twips and then put the caller's unit back.
        doc->setScaleMode(ScaleMillimetres);
        modFlexGrid::flexGridToDocument(grid, *doc, QString(), false, true);
        QCOMPARE(grid.Row(), 2);
        QCOMPARE(grid.Col(), 2);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(doc->ScaleMode(), ScaleMillimetres);
        // Lengths were set in twips, whatever the mode around the call.
        QCOMPARE(doc->DocumentItems().at(1).indentLeftTwips(), 3000.0);
    }

    void appendsToWhatTheDocumentHolds()
    {
        GridModel grid;
        fill(grid, {1000}, {{u"a"_s}}, 0);
        auto doc = document();
        modFlexGrid::flexGridToDocument(grid, *doc, QString(), false, false);
        modFlexGrid::flexGridToDocument(grid, *doc, QString(), false, false);
        // One block from each call: the conversion does not clear the document, so a caller who
        // wants a fresh one must do that first.
        QCOMPARE(doc->DocumentItems().count(), 2);
    }

    void cellIndexUsesTheLastColumnCount()
    {
        GridModel grid;
        fill(grid, {1000, 1000, 1000}, {{u"a"_s, u"b"_s, u"c"_s}}, 0);
        auto doc = document();
        modFlexGrid::flexGridToDocument(grid, *doc, QString(), false, false);
        QCOMPARE(modFlexGrid::cellIndex(0, 0), 0);
        // Row times columns plus column: 2 * 3 + 1 = 7. The 3 comes from the conversion above, not
        // from an argument.
        QCOMPARE(modFlexGrid::cellIndex(2, 1), 7);
        // (1 << 30) * 3 is 3221225472, more than an int can hold, so the call has to throw and
        // must not return a wrapped index.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, modFlexGrid::cellIndex(1 << 30, 0));
    }

    // The layout reads the conversion as a table: merged columns one wide block, the merged
    // column's block down over three rows.
    void mergesLayOutAsTable()
    {
        GridModel grid;
        fill(grid, {1000, 1000, 1000},
             {{u"A"_s, u"A"_s, u"b"_s},
              {u"c"_s, u"X"_s, u"d"_s},
              {u"e"_s, u"X"_s, u"f"_s},
              {u"g"_s, u"X"_s, u"h"_s},
              {u"i"_s, u"j"_s, u"k"_s}},
             0);
        grid.setMergeCells(1);
        grid.setMergeRow(0, true);
        grid.setMergeCol(1, true);
        auto doc = document();
        // With this row height of 312 twips, X starts at 500 + 312 = 812 and is 936 high. Row 3
        // starts at 1436 and row 4 at 1748.
        modFlexGrid::flexGridToDocument(grid, *doc, QString(), false, false);
        // A 10 pt line of the fake measurer is 200 twips, with 56 above and below.
        const double row = 200 + 2 * 56;
        // The rectangles are looked up by text, so the texts in this grid must differ except where
        // cells merge. A text that was not placed gives a null rectangle, which fails the
        // comparison.
        QHash<QString, QRectF> rects;
        for (const PlacedBlock& placed : doc->layout().pages.at(0).blocks)
            rects.insert(placed.block->Text(), placed.rect);
        QCOMPARE(rects.value(u"A"_s), QRectF(500, 500, 2000, row));
        QCOMPARE(rects.value(u"X"_s), QRectF(1500, 500 + row, 1000, 3 * row));
        QCOMPARE(rects.value(u"h"_s), QRectF(2500, 500 + 3 * row, 1000, row));
        QCOMPARE(rects.value(u"j"_s), QRectF(1500, 500 + 4 * row, 1000, row));
    }
};

QTEST_MAIN(TestModFlexGrid)
#include "tst_modflexgrid.moc"
