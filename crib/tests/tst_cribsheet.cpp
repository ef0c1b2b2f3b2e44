/*
 * Checks the crib sheet built from a lesson grid by looking at the resulting layout rather than at
 * painted output. Each test fills a grid, builds into a document that uses the fake measurer, and
 * then reads pages, headers, footers and block texts back. The fake's round figures make the page
 * breaks independent of installed fonts, so exact page counts can be expected.
 */
#include "cribsheet.h"
#include "gridmodel.h"
#include "printdocument.h"
#include "support/layouthelpers.h"
#include "support/lessongrid.h"
#include "support/printfakes.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace crib;
using namespace cribtest;

namespace
{

// On A4 with the fake measurer, a 9 pt row is 180 + 2 * 56 twips: 52 rows (the header row and
// 51 words) fit below the title of the first page.
std::unique_ptr<PrintDocument> a4Document()
{
    return std::make_unique<PrintDocument>(std::make_shared<FakeTextMeasurer>());
}

// Lines are joined with a bar, and a page without a header gives an empty string, so the two cases
// compare in the same way.
QString headerOf(PrintDocument& doc, int page)
{
    const auto& header = doc.layout().pages.at(size_t(page)).header;
    return header ? header->lines.join(u'|') : QString();
}

QString footerOf(PrintDocument& doc, int page)
{
    const auto& footer = doc.layout().pages.at(size_t(page)).footer;
    return footer ? footer->lines.join(u'|') : QString();
}

} // namespace

// QTest runs each private slot as a test, and pages_data supplies the rows that pages is run with.
class TestCribSheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noFontLeavesTheDocumentEmpty()
    {
        wordlist::GridModel grid;
        fillLessonGrid(grid, czechWords(10));
        auto doc = a4Document();
        // A block from before the build, which shows that a refused build still empties the
        // document. The empty font name is what makes it refuse.
        addRow(*doc, {{u"left over"_s}});
        const CribSheetBuild build = buildCribSheet(*doc, grid, u"a.qvd"_s, u"L"_s, {}, false);
        QCOMPARE(build.problem, u"Není nastaveno písmo!"_s);
        QCOMPARE(doc->DocumentItems().count(), 0);
        QCOMPARE(doc->Pages(), 1);
        QVERIFY(!doc->layout().pages.at(0).header);
        QVERIFY(!doc->layout().pages.at(0).footer);
    }

    // The counts follow from the row height: 51 words and the header row are the 52 rows that fill
    // the first page, so a 52nd word opens a second one.
    void pages_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<int>("pages");

        QTest::newRow("10 words at 9 pt") << 10 << 9.0 << 1;
        QTest::newRow("a full first page") << 51 << 9.0 << 1;
        QTest::newRow("one word more") << 52 << 9.0 << 2;
        QTest::newRow("three pages") << 140 << 9.0 << 3;
        QTest::newRow("14 pt") << 51 << 14.0 << 2;
    }
    void pages()
    {
        QFETCH(int, words);
        QFETCH(double, fontSize);
        QFETCH(int, pages);
        wordlist::GridModel grid;
        fillLessonGrid(grid, czechWords(words), u"DejaVu Sans"_s, fontSize);
        auto doc = a4Document();
        const CribSheetBuild build =
            buildCribSheet(*doc, grid, u"slovník.qvd"_s, u"Unit 1"_s, u"Arial"_s, false);
        QCOMPARE(build.problem, QString());
        QCOMPARE(build.pages, pages);
        QCOMPARE(doc->Pages(), pages);

        QCOMPARE(headerOf(*doc, 0), u"Quorvil - slovník.qvd, Lekce Unit 1"_s);
        const PlacedText& title = *doc->layout().pages.at(0).header;
        QCOMPARE(title.font, (TextStyle{u"Arial"_s, 12, false, false, false}));
        QCOMPARE(title.alignment, eLeft);
        for (int p = 0; p < pages; ++p) {
            // The title stands on the first page only.
            if (p > 0)
                QCOMPARE(headerOf(*doc, p), QString());
            // A one-page sheet has no footer; a longer one numbers every page.
            QCOMPARE(footerOf(*doc, p),
                     pages == 1 ? QString() : u"%1 z %2"_s.arg(p + 1).arg(pages));
            const QStringList texts = pageTexts(*doc, p);
            // pageTexts marks repeated heading blocks with a star, so the column headers must be
            // original on the first page and repeats on every later one.
            const QString star = p == 0 ? QString() : u"*"_s;
            QCOMPARE(texts.mid(0, 3), QStringList({star + u"<Cizím jazykem"_s, star + u"Česky"_s,
                                                   star + u"Poznámky"_s}));
        }
        if (pages > 1) {
            const PlacedText& footer = *doc->layout().pages.at(1).footer;
            QCOMPARE(footer.font, (TextStyle{u"Arial"_s, 10, false, false, false}));
            QCOMPARE(footer.alignment, eCentre);
        }
    }

    void largerFontRaisesThePageCount()
    {
        QList<int> counts;
        // Only the font size differs between the rounds, as each one gets a fresh grid and
        // document.
        for (double size : {9.0, 14.0, 30.0}) {
            wordlist::GridModel grid;
            fillLessonGrid(grid, czechWords(51), u"DejaVu Sans"_s, size);
            auto doc = a4Document();
            counts.append(buildCribSheet(*doc, grid, u"a.qvd"_s, u"L"_s, u"Arial"_s, false).pages);
        }
        QVERIFY2(counts[0] < counts[1] && counts[1] < counts[2],
                 qPrintable(u"%1 %2 %3"_s.arg(counts[0]).arg(counts[1]).arg(counts[2])));
    }

    void fitToWidthFillsTheLine()
    {
        wordlist::GridModel grid;
        fillLessonGrid(grid, czechWords(3));
        auto doc = a4Document();
        buildCribSheet(*doc, grid, u"a.qvd"_s, u"L"_s, u"Arial"_s, true);
        // Index 2 is the third block of the header row, so its right edge is the end of the line.
        // Rounding both sides absorbs small floating-point differences.
        const FormatBlock& last = doc->DocumentItems().at(2);
        QCOMPARE(qRound(last.IndentLeft() + last.Width()), qRound(doc->AvailableWidth()));
    }

    void everyBuildStartsAfresh()
    {
        wordlist::GridModel grid;
        fillLessonGrid(grid, czechWords(140));
        auto doc = a4Document();
        QCOMPARE(buildCribSheet(*doc, grid, u"a.qvd"_s, u"L"_s, u"Arial"_s, false).pages, 3);
        // The same grid and document are used again, so anything left from the 140 words would
        // show in the checks below.
        fillLessonGrid(grid, czechWords(5));
        QCOMPARE(buildCribSheet(*doc, grid, u"a.qvd"_s, u"L"_s, u"Arial"_s, false).pages, 1);
        // Five words and the header row make six rows of three blocks each.
        QCOMPARE(doc->DocumentItems().count(), 18);
        // The three-page build had a footer, which must be gone now that the sheet has one page.
        QCOMPARE(footerOf(*doc, 0), QString());
    }
};

QTEST_MAIN(TestCribSheet)
#include "tst_cribsheet.moc"
