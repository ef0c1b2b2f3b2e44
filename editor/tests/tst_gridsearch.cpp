/*
 * Checks the grid's text search in three layers: how a text compares with one cell, how the next
 * cell holding a text is found, and how one column is searched with a text remembered from the
 * search before. Each test function gets its rows from the _data function of the same name, and
 * the two searches run on a GridModel that fill() builds afresh for each row. In all three, case
 * does not matter and pattern characters stand for themselves. Row 0 of the grid is the header, so
 * expected rows count from 1 and 0 can mean that nothing was found.
 */
#include "gridmodel.h"
#include "gridrows.h"
#include "gridsearch.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The editor's grid with its captions and the rows "foreign|czech|note|lesson".
void fill(wordlist::GridModel& grid, const QStringList& rows)
{
    editor::setUpColumns(grid);
    // split() keeps empty parts, so "dog|pes||Zvířata" still gives four cells with an empty note,
    // and "|||Zvířata" puts its text in the lesson column. An entry can't contain "|" itself.
    QList<QStringList> cells;
    for (const QString& row : rows)
        cells << row.split(u'|');
    grid.setDataRows(cells);
}

const QStringList findFixture{
    u"cat|kočka||Pestrá lekce"_s,        // 1: only the lesson holds "pes"
    u"dog|pes||Zvířata"_s,               // 2
    u"|||Zvířata"_s,                     // 3: no word at all
    u"||jen poznámka|Zvířata"_s,         // 4
    u"parrot|papoušek|pestrý|Zvířata"_s, // 5
    u"peso|peso|měna|Peníze"_s,          // 6: found in its first column first
    u"C:\\*.qvd|[x]?|a+b|Znaky"_s,       // 7
};

// The odd letter stands at the end, so a run of "a" agrees with this text for 9,999 characters and
// differs only at the last.
const QString tenThousand = QString(9999, u'a') + u'b';

} // namespace

class TestGridSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added, so the two names must stay in step.
    void textComparison_data();
    void textComparison();
    void findCell_data();
    void findCell();
    void quickSearch_data();
    void quickSearch();
};

void TestGridSearch::textComparison_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("contains");
    // A cell that begins with the text also contains it, so no row may expect "begins" without
    // "contains".
    QTest::addColumn<bool>("begins");

    QTest::newRow("the same word in capitals") << u"pes"_s << u"PES"_s << true << true;
    QTest::newRow("the start of a longer word") << u"pestrý"_s << u"PES"_s << true << true;
    QTest::newRow("inside a word") << u"Strakapes"_s << u"pes"_s << true << false;
    QTest::newRow("Czech capitals and small letters")
        << u"ŽLUŤOUČKÝ KŮŇ"_s << u"žluťoučký kůň"_s << true << true;
    QTest::newRow("Czech small letters and capitals") << u"čerstvý"_s << u"ČER"_s << true << true;
    // Folding removes the difference of case but not the mark: "č" must not find "c".
    QTest::newRow("a letter with a mark is another letter")
        << u"cesta"_s << u"č"_s << false << false;
    // U+10400 and U+10428 are a capital and its small letter, each stored as two UTF-16 units:
    // D801 DC00 and D801 DC28. They match only if the pair is folded as one character; folding
    // unit by unit would leave DC00 and DC28 different.
    QTest::newRow("beyond the first plane") << u"\U00010400x"_s << u"\U00010428X"_s << true << true;
    // U+212A is the Kelvin sign, which folds to a plain "k".
    QTest::newRow("a folding outside ASCII") << u"\u212Aolo"_s << u"kolo"_s << true << true;
    // The empty text is found in a cell that has text, but not in an empty cell. The search for
    // the next filled cell in findCell relies on this difference.
    QTest::newRow("an empty cell, an empty text") << QString() << QString() << false << false;
    QTest::newRow("an empty cell") << QString() << u"a"_s << false << false;
    QTest::newRow("the empty text") << u"a"_s << QString() << true << true;
    QTest::newRow("a star is a star") << u"a*b"_s << u"*"_s << true << false;
    QTest::newRow("a star matches nothing else") << u"ab"_s << u"a*"_s << false << false;
    QTest::newRow("a question mark is one") << u"abc"_s << u"a?c"_s << false << false;
    QTest::newRow("a bracket is one") << u"[ab]"_s << u"[a"_s << true << true;
    QTest::newRow("no character class") << u"a"_s << u"[a]"_s << false << false;
    QTest::newRow("a backslash is one") << u"C:\\x"_s << u":\\"_s << true << false;
    QTest::newRow("a plus is one") << u"dog+hound"_s << u"G+H"_s << true << false;
    QTest::newRow("no pattern of dots") << u"abc"_s << u"a.c"_s << false << false;
    QTest::newRow("the text longer than the cell") << u"ab"_s << u"abc"_s << false << false;
    QTest::newRow("a text of 10,000 characters") << u"aab"_s << tenThousand << false << false;
    // The attempt at the first character fails on "x" and the one at the second succeeds, so the
    // text is contained but does not begin the cell.
    QTest::newRow("a cell that is the text of 10,000")
        << (u"x"_s + tenThousand) << tenThousand << true << false;
    // D801 is the first unit of U+10400, so a comparison of single units would find it; half a
    // character must not match a whole one.
    QTest::newRow("half a pair in the text")
        << u"\U00010400"_s << QString(QChar(0xD801)) << false << false;
}

void TestGridSearch::textComparison()
{
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QFETCH(bool, contains);
    QFETCH(bool, begins);
    QCOMPARE(editor::FoldedText(text).isIn(cell), contains);
    QCOMPARE(editor::FoldedText(text).beginsIn(cell), begins);
}

void TestGridSearch::findCell_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<QPoint>("found"); // (row, col); row 0: nothing

    QTest::newRow("PES finds pes") << findFixture << u"PES"_s << 1 << QPoint(2, 1);
    // The start row is itself searched. From row 3 the search passes rows 3 and 4 and stops in row
    // 5, whose first two cells, "parrot" and "papoušek", don't hold the text.
    QTest::newRow("and the note pestrý") << findFixture << u"PES"_s << 3 << QPoint(5, 2);
    QTest::newRow("the first column first") << findFixture << u"PES"_s << 6 << QPoint(6, 0);
    // Rows 2, 5 and 6 hold the text but lie before the start row, so the result is empty.
    QTest::newRow("no wrap past the end") << findFixture << u"PES"_s << 7 << QPoint();
    QTest::newRow("from beyond the last row") << findFixture << u"PES"_s << 50 << QPoint();
    QTest::newRow("never the lesson") << findFixture << u"lekce"_s << 1 << QPoint();
    // The start is row 0, whose second caption is this very word, and still nothing may be found.
    QTest::newRow("never the header") << findFixture << u"Česky"_s << 0 << QPoint();
    // Row 3 has text only in its lesson, which doesn't count, and the first two cells of row 4 are
    // empty. That leaves the note of row 4, at (4, 2).
    QTest::newRow("the empty text: the next cell with text")
        << findFixture << QString() << 3 << QPoint(4, 2);
    QTest::newRow("a star") << findFixture << u"*"_s << 1 << QPoint(7, 0);
    QTest::newRow("a question mark") << findFixture << u"?"_s << 1 << QPoint(7, 1);
    QTest::newRow("a bracket") << findFixture << u"[X]"_s << 1 << QPoint(7, 1);
    QTest::newRow("a backslash") << findFixture << u"\\"_s << 1 << QPoint(7, 0);
    QTest::newRow("a plus") << findFixture << u"+"_s << 1 << QPoint(7, 2);
    // Row 7 contains "*." but not ".*", so nothing matches literally; read as a pattern, the text
    // would match the first cell at once.
    QTest::newRow("no pattern") << findFixture << u".*"_s << 1 << QPoint();
    QTest::newRow("a text of 10,000 characters") << findFixture << tenThousand << 1 << QPoint();
    QTest::newRow("only the header row") << QStringList{} << QString() << 0 << QPoint();
}

void TestGridSearch::findCell()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, text);
    QFETCH(int, fromRow);
    QFETCH(QPoint, found);
    wordlist::GridModel grid;
    fill(grid, rows);
    const editor::FoundCell hit = editor::findCell(grid, text, fromRow);
    // A default QPoint is (0, 0), so a row above 0 in the table is what says that a hit is
    // expected.
    QCOMPARE(bool(hit), found.x() > 0);
    if (hit)
        QCOMPARE(QPoint(hit.row, hit.col), found);
}

void TestGridSearch::quickSearch_data()
{
    QTest::addColumn<QStringList>("entries"); // the sorted column, from row 1
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("text");
    // "last" is the text remembered before the call, and "lastAfter" the one remembered after it.
    // They are the same when the new text finds nothing.
    QTest::addColumn<QString>("last");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("lastAfter");

    const QStringList animals{u"cat"_s, u"dog+hound"_s, u"horse"_s, u"house"_s, u"mouse"_s};
    QTest::newRow("hou: an alternative on the way, then the entry")
        << animals << 0 << 1 << u"hou"_s << QString() << QList<int>{2, 4} << u"hou"_s;
    QTest::newRow("in capitals") << animals << 0 << 1 << u"HOU"_s << QString() << QList<int>{2, 4}
                                 << u"HOU"_s;
    // "hound" doesn't begin with "ound", yet row 2 is selected: in the last alternative of an
    // entry the text may stand anywhere.
    QTest::newRow("ound: remembered, the current cell holds it")
        << animals << 0 << 1 << u"ound"_s << QString() << QList<int>{2} << u"ound"_s;
    QTest::newRow("the whole entry begins with it")
        << animals << 0 << 1 << u"dog+h"_s << QString() << QList<int>{2} << u"dog+h"_s;
    QTest::newRow("the current cell holds it: the cursor stays")
        << animals << 0 << 1 << u"at"_s << u"hou"_s << QList<int>{} << u"at"_s;
    // "zz" is nowhere, so the scan is repeated with "hou". It selects rows 2 and 4 as in the first
    // case, and "hou" stays remembered.
    QTest::newRow("nothing: back to the remembered entry")
        << animals << 0 << 1 << u"zz"_s << u"hou"_s << QList<int>{2, 4} << u"hou"_s;
    QTest::newRow("nothing, nothing remembered")
        << animals << 0 << 1 << u"zz"_s << QString() << QList<int>{} << QString();
    // Neither "zz" nor "qq" is found. The second scan must be the last, or the search would go on
    // repeating itself with the same remembered text.
    QTest::newRow("the remembered entry is gone: one more scan, no more")
        << animals << 0 << 1 << u"zz"_s << u"qq"_s << QList<int>{} << u"qq"_s;
    // The scan moves from row 2 to row 1 through "ab". The check of the current cell must then
    // read row 1, which holds "a", and not the starting row "b+y", which doesn't.
    QTest::newRow("the fallback looks at the row the alternatives left")
        << QStringList{u"x+ab"_s, u"b+y"_s} << 0 << 2 << u"a"_s << QString() << QList<int>{1}
        << u"a"_s;
    QTest::newRow("an alternative before the last one begins with it")
        << QStringList{u"a+hx+b"_s, u"b"_s} << 0 << 2 << u"h"_s << QString() << QList<int>{1}
        << u"h"_s;
    // "xh" is neither the first nor the last alternative, so it would have to begin with "h" and
    // selects nothing. The text is still remembered, because the current cell contains it.
    QTest::newRow("only its start counts")
        << QStringList{u"a+xh+b"_s} << 0 << 1 << u"h"_s << QString() << QList<int>{} << u"h"_s;
    // Row 1 is listed twice: "ho" begins with the text, and "aho", the last alternative, contains
    // it.
    QTest::newRow("both alternatives select")
        << QStringList{u"xx+ho+aho"_s, u"z"_s} << 0 << 2 << u"ho"_s << QString() << QList<int>{1, 1}
        << u"ho"_s;
    QTest::newRow("empty alternatives") << QStringList{u"++"_s, u"x+"_s, u"+"_s} << 0 << 1 << u"y"_s
                                        << QString() << QList<int>{} << QString();
    QTest::newRow("another sorted column") << QStringList{u"kočka"_s, u"myš"_s, u"pes"_s} << 1 << 1
                                           << u"PE"_s << QString() << QList<int>{3} << u"PE"_s;
    // The text is the start of the first caption. With no data rows the header must not be
    // selected, and the remembered text must not change.
    QTest::newRow("only the header row: nothing")
        << QStringList{} << 0 << 0 << u"Cizím"_s << u"a"_s << QList<int>{} << u"a"_s;
    QTest::newRow("a text of 10,000 characters")
        << animals << 0 << 1 << tenThousand << QString() << QList<int>{} << QString();
}

void TestGridSearch::quickSearch()
{
    QFETCH(QStringList, entries);
    QFETCH(int, column);
    QFETCH(int, currentRow);
    QFETCH(QString, text);
    QFETCH(QString, last);
    QFETCH(QList<int>, selected);
    QFETCH(QString, lastAfter);
    QStringList rows;
    for (const QString& entry : entries) {
        // The other cells hold fillers, so the entry under test is the only part that varies,
        // whichever column is searched.
        QStringList cells{u"x"_s, u"x"_s, u"x"_s, u"L"_s};
        cells[column] = entry;
        rows << cells.join(u'|');
    }
    wordlist::GridModel grid;
    fill(grid, rows);
    const editor::QuickSearch found = editor::quickSearch(grid, column, currentRow, text, last);
    // The order and the repeats count: a result of {1} would fail where {1, 1} is expected.
    QCOMPARE(QList<int>(found.selected.begin(), found.selected.end()), selected);
    QCOMPARE(found.lastQuickSearch, lastAfter);
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code must be
// included after it, or the program won't link.
QTEST_MAIN(TestGridSearch)
#include "tst_gridsearch.moc"
