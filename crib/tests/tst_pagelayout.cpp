/*
 * Checks how a document is broken into lines and pages: word wrapping, row heights, vertical
 * spans, repeated table headings, headers and footers, units and the refusal of bad values. Most
 * tests build a fresh document with fakeDocument(), fill it with addRow, addTable or addTallRow,
 * and compare Pages(), pageTexts() or the rectangles in layout() with numbers worked out by hand.
 * Those numbers rest on one fixed geometry: the body is 5000 by 5000 twips with its top left
 * corner at (500, 500), and a 10 pt line is 200 twips high, so 25 lines fill a page. A change to
 * the fake paper or measurer therefore moves nearly every expected value.
 */
#include "pagelayout.h"
#include "printdocument.h"
#include "support/layouthelpers.h"
#include "support/printfakes.h"
#include "textmeasurer.h"

#include <QTest>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace crib;
using namespace cribtest;

namespace
{

// A heading line of two blocks, then `rows` data lines of one 200-twip block each.
void addTable(PrintDocument& doc, int rows)
{
    // The heading takes item indexes 0 and 1, so data row r sits at index r + 1. Tests that reach
    // into the table rely on this offset.
    addRow(doc, {{u"H1"_s, 0, 2000}, {u"H2"_s, 2000, 2000}});
    doc.DocumentItems().at(0).setPageHeaderRepeatStart(true);
    doc.DocumentItems().at(1).setPageHeaderRepeatEnd(true);
    for (int r = 1; r <= rows; ++r)
        addRow(doc, {{u"r%1"_s.arg(r), 0, 4000}});
}

// A block of `lines` lines of "x", alone on its line.
void addTallRow(PrintDocument& doc, const QString& name, int lines)
{
    // The name becomes the first line and the filler follows it, so a test can recognise the row
    // by the text before its first line end. The loop starts at 1 because the name already counts
    // as a line.
    QStringList text(name);
    for (int i = 1; i < lines; ++i)
        text.append(u"x"_s);
    addRow(doc, {{text.join(u'\n'), 0, 4000}});
}

// Sets the page type and text only; the other fields keep their defaults, which a caller may
// change before handing the content to the document.
HeadFootContent content(int pageType, const QString& text)
{
    HeadFootContent c;
    c.PageType = pageType;
    c.Text = text;
    return c;
}

// A missing header or footer gives "-", while one that is present but empty gives an empty string,
// so the two cases stay apart in a comparison.
QString joinedText(const std::optional<PlacedText>& text)
{
    return text ? text->lines.join(u'|') : u"-"_s;
}

} // namespace

// Qt Test runs each private slot as a test. A slot named like another plus _data runs first and
// fills a table, and the test then runs once per row. A failed QCOMPARE or QVERIFY returns from
// the slot, so later lines may rely on what was checked before them.
class TestPageLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("chars"); // the width in characters of the fake measurer
        QTest::addColumn<QString>("lines");

        // The expected lines are joined with "|". A blank at which a line breaks belongs to
        // neither line, as in "aaa bbb|ccc".
        QTest::newRow("fits") << u"abc"_s << 5.0 << u"abc"_s;
        // The limit is inclusive: six characters in a width of six stay on one line.
        QTest::newRow("exactly fits") << u"abc de"_s << 6.0 << u"abc de"_s;
        QTest::newRow("between words") << u"aaa bbb ccc"_s << 7.0 << u"aaa bbb|ccc"_s;
        QTest::newRow("word wider than a line") << u"abcdefghij"_s << 4.0 << u"abcd|efgh|ij"_s;
        // The wide word starts on a line of its own and is cut there; it does not fill the two
        // places left after "ab".
        QTest::newRow("short word, then a wide one")
            << u"ab cdefghij"_s << 4.0 << u"ab|cdef|ghij"_s;
        // A carriage return followed by a line feed counts as one line end, and each of them alone
        // counts as one too.
        QTest::newRow("line ends") << u"a\r\nb\rc\nd"_s << 10.0 << u"a|b|c|d"_s;
        QTest::newRow("empty line kept") << u"a\n\nb"_s << 10.0 << u"a||b"_s;
        QTest::newRow("empty text") << QString() << 5.0 << QString();
        QTest::newRow("one blank") << u" "_s << 5.0 << u" "_s;
        // Even with no width at all, a line takes one character, so wrapping moves forward and
        // comes to an end.
        QTest::newRow("no room") << u"ab"_s << 0.0 << u"a|b"_s;
        QTest::newRow("surrogate pair stays whole")
            << u"\U0001F600\U0001F600"_s << 1.0 << u"\U0001F600|\U0001F600"_s;
    }
    void wrap()
    {
        QFETCH(QString, text);
        QFETCH(double, chars);
        QFETCH(QString, lines);
        FakeTextMeasurer measurer;
        TextStyle font;
        font.size = 10;
        // At size 10 the fake measurer gives a character 100 twips, so a column value of 7.0
        // becomes a width of 700.
        QCOMPARE(wrapText(measurer, font, text, chars * 100).join(u'|'), lines);
    }

    void blockTakesItsLinesAndMargins()
    {
        auto doc = fakeDocument();
        addRow(*doc, {{u"aaa bbb ccc ddd"_s, 300, 1000}});
        doc->DocumentItems().at(0).setBorderMargin(50);
        const PlacedBlock& placed = doc->layout().pages.at(0).blocks.at(0);
        QCOMPARE(placed.lines, QStringList({u"aaa bbb"_s, u"ccc ddd"_s}));
        // Left is the body edge plus the indent, 500 + 300. The border margin is added above and
        // below the two lines, 400 + 100 = 500, and does not widen the block.
        QCOMPARE(placed.rect, QRectF(800, 500, 1000, 2 * 200 + 2 * 50));
    }

    void lineIsAsTallAsItsTallestBlock()
    {
        auto doc = fakeDocument();
        addRow(*doc, {{u"a"_s, 0, 1000}, {u"b\nb\nb"_s, 1000, 1000}, {u"c\nc"_s, 2000, 1000}});
        addRow(*doc, {{u"next"_s, 0, 1000}});
        const auto& blocks = doc->layout().pages.at(0).blocks;
        // The blocks hold one, three and two lines. All three get the height of the tallest, 3 *
        // 200 = 600, so the next row starts at 500 + 600 = 1100.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(blocks.at(size_t(i)).rect.top(), 500.0);
            QCOMPARE(blocks.at(size_t(i)).rect.height(), 600.0);
        }
        QCOMPARE(blocks.at(3).rect.top(), 1100.0);
    }

    // A on the left reaches down over the lines that leave its column free: C and D, not E.
    void verticalSpan_data()
    {
        QTest::addColumn<int>("blockSpan");
        QTest::addColumn<int>("aLines");
        QTest::addColumn<double>("aHeight");
        QTest::addColumn<double>("dHeight");
        QTest::addColumn<double>("eTop");

        // Without a span, A, C and D take one line each, at 500, 700 and 900, and E follows at
        // 1100.
        QTest::newRow("no span") << 1 << 1 << 200.0 << 200.0 << 1100.0;
        // A span of 5 asks for more than there is: E uses A's column again, so A ends above it
        // after three lines, 600 twips.
        QTest::newRow("over the free lines") << 5 << 1 << 600.0 << 200.0 << 1100.0;
        QTest::newRow("bounded by the span") << 2 << 1 << 400.0 << 200.0 << 1100.0;
        // A needs 5 * 200 = 1000 twips, but its three lines offer 600. The missing 400 go to the
        // last of them, so D grows from 200 to 600 and E moves from 1100 to 1500.
        QTest::newRow("taller than its lines: the last grows")
            << 5 << 5 << 1000.0 << 600.0 << 1500.0;
    }
    void verticalSpan()
    {
        QFETCH(int, blockSpan);
        QFETCH(int, aLines);
        QFETCH(double, aHeight);
        QFETCH(double, dHeight);
        QFETCH(double, eTop);
        auto doc = fakeDocument();
        QStringList aText(u"A"_s);
        while (aText.size() < aLines)
            aText.append(u"a"_s);
        // The rows create the items in the order A, B, C, D, E, which gives them the indexes 0 to
        // 4 used below. B, C and D leave A's column free; E does not.
        addRow(*doc, {{aText.join(u'\n'), 0, 1000}, {u"B"_s, 1000, 1000}});
        addRow(*doc, {{u"C"_s, 1000, 1000}});
        addRow(*doc, {{u"D"_s, 1000, 1000}});
        addRow(*doc, {{u"E"_s, 0, 1000}});
        doc->DocumentItems().at(0).setBlockSpan(blockSpan);
        const auto& blocks = doc->layout().pages.at(0).blocks;
        QCOMPARE(blocks.at(0).rect.height(), aHeight);
        QCOMPARE(blocks.at(3).rect.height(), dHeight);
        QCOMPARE(blocks.at(4).rect.top(), eTop);
    }

    void spannedLinesStayOnOnePage()
    {
        auto doc = fakeDocument();
        for (int r = 0; r < 24; ++r)
            addRow(*doc, {{u"r"_s, 0, 1000}});
        // Lines 25 and 26 are bound by the span: the page has room for one line only.
        addRow(*doc, {{u"A"_s, 0, 1000}, {u"B"_s, 1000, 1000}});
        addRow(*doc, {{u"C"_s, 1000, 1000}});
        // The 24 single rows take the indexes 0 to 23, so 24 is A. The line of A and B would still
        // fit on page 1, but it moves to page 2 together with C. The span of 3 reaches past the
        // last line and simply ends there.
        doc->DocumentItems().at(24).setBlockSpan(3);
        QCOMPARE(doc->Pages(), 2);
        QCOMPARE(pageTexts(*doc, 1), QStringList({u"A"_s, u"B"_s, u"C"_s}));
    }

    // 60 rows under a heading: 24 rows on each page below it; the heading is repeated on
    // the pages that start no later than the stop line.
    void headingRepeated_data()
    {
        QTest::addColumn<int>("stopRow"); // 0: no stop mark
        QTest::addColumn<bool>("withEnd");
        QTest::addColumn<QList<bool>>("repeated"); // per page from 2

        // Page 1 holds the heading and rows 1 to 24. With the heading repeated, page 2 holds rows
        // 25 to 48 and page 3 starts at row 49.
        QTest::newRow("stop on the last block") << 60 << true << QList<bool>{true, true};
        QTest::newRow("no stop mark") << 0 << true << QList<bool>{true, true};
        // Page 2 starts at row 25, before the stop at row 30, and keeps the heading. Page 3 starts
        // at row 49, after it, and goes without.
        QTest::newRow("stop on page 2") << 30 << true << QList<bool>{true, false};
        // The comparison is inclusive: a page that starts exactly on the stop line still gets the
        // heading.
        QTest::newRow("stop on the first row of page 3") << 49 << true << QList<bool>{true, true};
        QTest::newRow("no end mark: no heading") << 60 << false << QList<bool>{false, false};
    }
    void headingRepeated()
    {
        QFETCH(int, stopRow);
        QFETCH(bool, withEnd);
        QFETCH(QList<bool>, repeated);
        auto doc = fakeDocument();
        addTable(*doc, 60);
        if (stopRow > 0)
            doc->DocumentItems().at(stopRow + 1).setPageHeaderStop(true);
        // addTable has already set the end mark, so this line matters for the case that takes it
        // away again.
        doc->DocumentItems().at(1).setPageHeaderRepeatEnd(withEnd);

        const int pages = doc->Pages();
        // Must come before the loop: it makes sure that repeated.at(p - 1) has an entry for each
        // page after the first.
        QCOMPARE(pages, 1 + int(repeated.size()));
        QCOMPARE(pageTexts(*doc, 0).mid(0, 3), QStringList({u"H1"_s, u"H2"_s, u"r1"_s}));
        int nextRow = 25;
        for (int p = 1; p < pages; ++p) {
            const QStringList texts = pageTexts(*doc, p);
            const bool repeats = repeated.at(p - 1);
            const int firstRow = repeats ? 2 : 0;
            if (repeats) {
                // A repeated heading block comes back from pageTexts with a leading "*", unlike
                // the original on page 1. It is one line high, so the data below starts at 500 +
                // 200 = 700.
                QCOMPARE(texts.mid(0, 2), QStringList({u"*H1"_s, u"*H2"_s}));
                const auto& blocks = doc->layout().pages.at(size_t(p)).blocks;
                QCOMPARE(blocks.at(0).rect.top(), 500.0);
                QCOMPARE(blocks.at(2).rect.top(), 700.0);
            }
            QCOMPARE(texts.at(firstRow), u"r%1"_s.arg(nextRow));
            // Each data row is one block, so the number of texts less the two heading blocks is
            // the number of rows on the page.
            nextRow += int(texts.size()) - firstRow;
        }
        // Ending at 61 shows that the pages hold 60 rows in all, so none was lost or laid out
        // twice.
        QCOMPARE(nextRow, 61);
    }

    void headingDoesNotStayBehindAlone()
    {
        auto doc = fakeDocument();
        // The tall row takes 24 of the 25 lines. The heading alone would fit into the last one,
        // but it moves on so that it stays with its first data row.
        addTallRow(*doc, u"top"_s, 24);
        addTable(*doc, 1);
        QCOMPARE(doc->Pages(), 2);
        QCOMPARE(pageTexts(*doc, 1), QStringList({u"H1"_s, u"H2"_s, u"r1"_s}));
    }

    // 25 lines fill the test body; a row of 30 lines is taller than any page.
    void rowTallerThanPage_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("pages");

        // The tall row has a page to itself in all three cases: no empty page comes before it when
        // it is first, and the rows after it start a new page.
        QTest::newRow("first") << QStringList{u"tall"_s, u"r0"_s, u"r1"_s} << u"tall|r0 r1"_s;
        QTest::newRow("between") << QStringList{u"r0"_s, u"tall"_s, u"r1"_s} << u"r0|tall|r1"_s;
        QTest::newRow("last") << QStringList{u"r0"_s, u"r1"_s, u"tall"_s} << u"r0 r1|tall"_s;
    }
    void rowTallerThanPage()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, pages);
        auto doc = fakeDocument();
        for (const QString& row : rows) {
            if (row == u"tall"_s)
                addTallRow(*doc, row, 30);
            else
                addRow(*doc, {{row, 0, 1000}});
        }
        QStringList laidOut;
        for (int p = 0; p < doc->Pages(); ++p) {
            QStringList names;
            for (const QString& text : pageTexts(*doc, p))
                names.append(text.section(u'\n', 0, 0));
            laidOut.append(names.join(u' '));
        }
        QCOMPARE(laidOut.join(u'|'), pages);
    }

    // Rows of 200 twips in a body of 5000: 25 a page; a header or footer of 10 pt takes
    // 200 + 170, leaving room for 23.
    void pageCount_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("firstHeader");
        QTest::addColumn<bool>("footer");
        QTest::addColumn<int>("pages");

        // A document without rows still has one page.
        QTest::newRow("empty document") << 0 << false << false << 1;
        QTest::newRow("one row") << 1 << false << false << 1;
        QTest::newRow("full page") << 25 << false << false << 1;
        QTest::newRow("one more") << 26 << false << false << 2;
        QTest::newRow("first-page header") << 24 << true << false << 2;
        // The header takes room on page 1 only: 23 rows there and 25 on page 2 make 48, so row 49
        // needs a third page.
        QTest::newRow("first-page header, room below") << 48 << true << false << 2;
        QTest::newRow("first-page header, one more") << 49 << true << false << 3;
        // The footer takes room on both pages, so two pages hold 2 * 23 = 46 rows.
        QTest::newRow("footer on every page") << 46 << false << true << 2;
        QTest::newRow("footer, one more") << 47 << false << true << 3;
    }
    void pageCount()
    {
        QFETCH(int, rows);
        QFETCH(bool, firstHeader);
        QFETCH(bool, footer);
        QFETCH(int, pages);
        auto doc = fakeDocument();
        for (int r = 0; r < rows; ++r)
            addRow(*doc, {{u"r"_s, 0, 1000}});
        // Content is set in every case, also where the header or footer is off. Only the switch
        // makes it show and take up room.
        doc->SetHeaderContent(content(FirstPage_hf, u"Title"_s));
        doc->SetHeader(FirstPage_hf, firstHeader);
        doc->SetFooterContent(content(Standard_hf, u"#PageNumber# z #PageTotal#"_s));
        doc->SetFooter(Standard_hf, footer);
        QCOMPARE(doc->Pages(), pages);
    }

    // Three rows, each taller than half a page, make three pages whatever is switched on.
    void pageKinds_data()
    {
        QTest::addColumn<bool>("firstHeader");
        QTest::addColumn<bool>("standardHeader");
        QTest::addColumn<bool>("firstFooter");
        QTest::addColumn<bool>("standardFooter");
        QTest::addColumn<QString>("headers");
        QTest::addColumn<QString>("footers");

        QTest::newRow("nothing on") << false << false << false << false << u"- - -"_s << u"- - -"_s;
        // With only the first-page header on, later pages have none. With only the standard one
        // on, page 1 uses it as well; when both are on, the first-page one takes its place there.
        QTest::newRow("crib sheet: first header, standard footer")
            << true << false << false << true << u"T1 - -"_s << u"1/3 2/3 3/3"_s;
        QTest::newRow("standard only")
            << false << true << false << true << u"S1 S2 S3"_s << u"1/3 2/3 3/3"_s;
        QTest::newRow("first and standard")
            << true << true << true << true << u"T1 S2 S3"_s << u"F1 2/3 3/3"_s;
        QTest::newRow("first footer only")
            << false << false << true << false << u"- - -"_s << u"F1 - -"_s;
    }
    void pageKinds()
    {
        QFETCH(bool, firstHeader);
        QFETCH(bool, standardHeader);
        QFETCH(bool, firstFooter);
        QFETCH(bool, standardFooter);
        QFETCH(QString, headers);
        QFETCH(QString, footers);
        auto doc = fakeDocument();
        for (int r = 0; r < 3; ++r)
            addTallRow(*doc, u"r%1"_s.arg(r), 14);
        doc->SetHeaderContent(content(FirstPage_hf, u"T#PageNumber#"_s));
        doc->SetHeaderContent(content(Standard_hf, u"S#PageNumber#"_s));
        doc->SetFooterContent(content(FirstPage_hf, u"F#PageNumber#"_s));
        doc->SetFooterContent(content(Standard_hf, u"#PageNumber#/#PageTotal#"_s));
        doc->SetHeader(FirstPage_hf, firstHeader);
        doc->SetHeader(Standard_hf, standardHeader);
        doc->SetFooter(FirstPage_hf, firstFooter);
        doc->SetFooter(Standard_hf, standardFooter);

        const DocumentLayout& layout = doc->layout();
        QCOMPARE(layout.pages.size(), size_t(3));
        QStringList h, f;
        for (const LaidOutPage& page : layout.pages) {
            h.append(joinedText(page.header));
            f.append(joinedText(page.footer));
            if (page.header)
                QCOMPARE(page.header->rect.top(), 500.0);
            if (page.footer)
                QCOMPARE(page.footer->rect.bottom(), 5500.0);
            // The body may not overlap the header or footer, and without them it has to stay
            // between the paper margins at 500 and 5500. A gap between them is allowed.
            QVERIFY(page.body.top() >= (page.header ? page.header->rect.bottom() : 500.0));
            QVERIFY(page.body.bottom() <= (page.footer ? page.footer->rect.top() : 5500.0));
        }
        QCOMPARE(h.join(u' '), headers);
        QCOMPARE(f.join(u' '), footers);
    }

    void headerFooterAlignmentAndIndents()
    {
        auto doc = fakeDocument();
        HeadFootContent footer = content(Standard_hf, u"x"_s);
        footer.Align = eCentre;
        footer.IndentLeft = 1000;
        footer.IndentRight = 500;
        doc->SetFooterContent(footer);
        doc->SetFooter(Standard_hf, true);
        const PlacedText& placed = *doc->layout().pages.at(0).footer;
        // Both indents narrow the rectangle: left is 500 + 1000, width is 5000 - 1000 - 500. The
        // footer stands on the lower margin, so its top is 5500 - 200 = 5300.
        QCOMPARE(placed.rect, QRectF(1500, 5300, 3500, 200));
        QCOMPARE(placed.alignment, eCentre);
    }

    // The available width is 5000.
    void widthReadBack_data()
    {
        QTest::addColumn<double>("indentLeft");
        QTest::addColumn<double>("indentRight");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("taken");

        // A width of 0 means whatever the line has left after both indents.
        QTest::newRow("0: the whole line") << 0.0 << 0.0 << 0.0 << 5000.0;
        QTest::newRow("0: the rest of the line") << 1000.0 << 0.0 << 0.0 << 4000.0;
        QTest::newRow("0: less the right indent") << 1000.0 << 500.0 << 0.0 << 3500.0;
        QTest::newRow("as set") << 1000.0 << 0.0 << 2000.0 << 2000.0;
        // Only 5000 - 4000 = 1000 twips remain, so the 2000 asked for is cut down to that.
        QTest::newRow("never past the margin") << 4000.0 << 0.0 << 2000.0 << 1000.0;
        // The remainder would be -1000 here; the width stops at 0 instead of turning negative.
        QTest::newRow("indent past the margin") << 6000.0 << 0.0 << 0.0 << 0.0;
    }
    void widthReadBack()
    {
        QFETCH(double, indentLeft);
        QFETCH(double, indentRight);
        QFETCH(double, width);
        QFETCH(double, taken);
        auto doc = fakeDocument();
        addRow(*doc, {{u"a"_s, indentLeft, width}});
        FormatBlock& block = doc->DocumentItems().at(0);
        block.setIndentRight(indentRight);
        // Width() gives the width really taken, not the number that was set, and has to agree with
        // the rectangle in the layout.
        QCOMPARE(block.Width(), taken);
        QCOMPARE(doc->layout().pages.at(0).blocks.at(0).rect.width(), taken);
    }

    void scaleMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("available");

        // An inch is 1440 twips, 72 points or 25.4 millimetres. A point is thus 20 twips, and a
        // pixel counts as 15, which is 96 to the inch.
        QTest::newRow("twips") << ScaleTwips << 5000.0;
        QTest::newRow("points") << ScalePoints << 250.0;
        QTest::newRow("pixels") << ScalePixels << 5000.0 / 15;
        QTest::newRow("inches") << ScaleInches << 5000.0 / 1440;
        QTest::newRow("millimetres") << ScaleMillimetres << 5000.0 * 25.4 / 1440;
        QTest::newRow("centimetres") << ScaleCentimetres << 5000.0 * 2.54 / 1440;
    }
    void scaleMode()
    {
        QFETCH(int, mode);
        QFETCH(double, available);
        auto doc = fakeDocument();
        // The mode is set before the row is added, because the indent and width given there are
        // read in the current unit.
        doc->setScaleMode(mode);
        QCOMPARE(doc->AvailableWidth(), available);
        addRow(*doc, {{u"a"_s, available / 5, available / 2}});
        FormatBlock& block = doc->DocumentItems().at(0);
        QCOMPARE(block.IndentLeft(), available / 5);
        QCOMPARE(block.Width(), available / 2);
        // A fifth of the available width is 1000 twips in whichever unit it was given. Changing
        // the mode afterwards keeps the length and alters only the number read back, so half the
        // width then reads 2500.
        QCOMPARE(block.indentLeftTwips(), 1000.0);
        doc->setScaleMode(ScaleTwips);
        QCOMPARE(block.Width(), 2500.0);
    }

    void badValuesAreRefused()
    {
        auto doc = fakeDocument();
        // Values outside the accepted range raise an exception at the setter itself, before any
        // layout is asked for.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, doc->setScaleMode(0));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, doc->SetHeader(2, true));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, doc->SetFooterContent(content(-1, u"x"_s)));
        addRow(*doc, {{u"a"_s}});
        FormatBlock& block = doc->DocumentItems().at(0);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, block.setAlignment(3));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, block.setColumnSpan(0));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, block.setWidth(-1));
    }

    void resetRestoresTheDefaults()
    {
        auto doc = fakeDocument();
        addTable(*doc, 80);
        doc->SetHeaderContent(content(Standard_hf, u"S"_s));
        doc->SetHeader(Standard_hf, true);
        doc->setScaleMode(ScaleMillimetres);
        // The header leaves room for 23 lines, and the repeated heading takes one of them. At 22
        // rows a page, 80 rows need four pages.
        QCOMPARE(doc->Pages(), 4);
        doc->Reset();
        QCOMPARE(doc->DocumentItems().count(), 0);
        QCOMPARE(doc->DocumentItems().RecentFormat(), nullptr);
        QCOMPARE(doc->ScaleMode(), ScaleTwips);
        QCOMPARE(doc->Pages(), 1);
        QVERIFY(!doc->layout().pages.at(0).header);
        // The content is gone too: switching the header on shows an empty one.
        doc->SetHeader(Standard_hf, true);
        // An empty header holds one empty line rather than no line at all.
        QCOMPARE(doc->layout().pages.at(0).header->lines, QStringList(QString()));
    }

    void layoutFollowsEveryChange()
    {
        auto doc = fakeDocument();
        // The heading and 24 rows fill the 25 lines exactly, so the smallest growth, or any loss
        // of room, gives a second page. Asking for Pages() after nearly every change makes a
        // layout left over from the step before show up as a wrong count.
        addTable(*doc, 24);
        QCOMPARE(doc->Pages(), 1);
        doc->DocumentItems().at(2).setText(u"a\nb"_s);
        QCOMPARE(doc->Pages(), 2);
        doc->DocumentItems().at(2).setText(u"a"_s);
        QCOMPARE(doc->Pages(), 1);
        // The margin counts above and below, 2 * 100 twips, which is as much as one more line.
        doc->DocumentItems().at(2).setBorderMargin(100);
        QCOMPARE(doc->Pages(), 2);
        doc->DocumentItems().at(2).setBorderMargin(0);
        PaperGeometry shorter = testPaper();
        // The body shrinks to 4600 twips, or 23 lines.
        shorter.height -= 400;
        doc->setPaper(shorter);
        QCOMPARE(doc->Pages(), 2);
        doc->setPaper(testPaper());
        QCOMPARE(doc->Pages(), 1);
        // No content was set, yet the footer takes up room as soon as it is switched on.
        doc->SetFooter(Standard_hf, true);
        QCOMPARE(doc->Pages(), 2);
    }
};

// Starts the tests without a GUI application object. The include after it is needed because a
// class with Q_OBJECT is defined in a .cpp file, so its generated code has to be compiled here.
QTEST_GUILESS_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
