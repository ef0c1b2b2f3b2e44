/*
 * Prints a generated crib sheet through Printer to PDF files and preview windows, then checks the
 * outcome by reading back the PDF's text, page count and pixels. CribPrinter is the common
 * fixture: build() fills the grid and lays it out into the printer's document, and this has to
 * come before PrintDoc or Preview, which work on that document. Answers of the print dialog are
 * queued ahead on a fake, so printing runs without a user. The tests of the real Qt windows
 * register a whenModal handler first, because the call that opens the window returns only after it
 * has closed.
 */
#include "cribsheet.h"
#include "error.h"
#include "gridmodel.h"
#include "modal.h"
#include "printer.h"
#include "support/lessongrid.h"
#include "support/pdftools.h"
#include "support/printfakes.h"

#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace crib;
using namespace cribtest;

namespace
{

// The page numbers in the footers "n z total" of a PDF, page by page.
QString footerNumbers(const QString& path, int total)
{
    // A page without a footer adds an empty string instead of being skipped, so the gap shows in
    // the result: three pages with the middle footer missing give "1", two blanks, "3".
    QStringList numbers;
    const QRegularExpression footer(u"(\\d+) z %1"_s.arg(total));
    for (const QString& page : pdfPages(path))
        numbers.append(footer.match(page).captured(1));
    return numbers.join(u' ');
}

// The dialog and the fake preview are declared before the printer because its constructor is
// handed them; members are built in this order and destroyed in reverse. The temporary folder and
// the PDFs in it go away with the fixture.
struct CribPrinter {
    FakePrintDialog dialog;
    FakePreviewWindow fakePreview;
    Printer printer;
    wordlist::GridModel grid;
    QTemporaryDir dir;

    // Without an argument the printer shows its previews in fakePreview. A window passed in stays
    // the caller's, and has to be declared before the fixture so that it outlives it.
    explicit CribPrinter(PreviewWindow* preview = nullptr)
        : printer(dialog, preview ? *preview : fakePreview)
    {
        // Whatever the machine's printers, the tests print to PDF files.
        printer.device().setOutputFormat(QPrinter::PdfFormat);
        // The name stays empty until a test or a dialog answer supplies one.
        // previewPrintFailureReachesTheCaller relies on this to get its missing file.
        printer.device().setOutputFileName({});
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    // The next print dialog is confirmed with this PDF file of the test's folder.
    QString confirmPdf(const QString& name)
    {
        const QString path = file(name);
        // This only queues the answer, so it has to run before the PrintDoc or Preview that asks
        // for it. The file exists once that call has printed.
        dialog.queue({.pdfFile = path});
        return path;
    }
    // Returns the number of pages laid out. Each call has to replace the grid and sheet of the
    // call before: buildPages calls it in a loop, and printsTheCribSheetToPdf then expects exactly
    // the last number of entries.
    int build(int words)
    {
        fillLessonGrid(grid, czechWords(words));
        return buildCribSheet(printer.Document(), grid, u"slovník.qvd"_s, u"Lekce 1"_s,
                              u"DejaVu Sans"_s, false)
            .pages;
    }
    // The fewest words, in steps of ten, that make `pages` pages.
    int buildPages(int pages)
    {
        int words = 10;
        // The loop ends on the first sheet with at least this many pages, and that sheet stays in
        // the printer's document, ready to print. The step of ten has to be smaller than a page of
        // words, or a page count could be jumped over.
        while (build(words) < pages)
            words += 10;
        return words;
    }
};

// Turns a thrown wordlist::Error into its text so that a test can compare it. Any other exception
// passes through, and an action that succeeds gives a text which matches none of the expected
// messages.
QString failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const wordlist::Error& error) {
        return error.description();
    }
    return u"no failure"_s;
}

// The darkest pixel on a short horizontal run around x.
QColor darkestAround(const QImage& image, int x, int y)
{
    QColor darkest(Qt::white);
    // Seven pixels, x - 3 to x + 3, are searched because the conversion from twips cuts off
    // fractions and a thin line may fall beside the computed column. With no line there the result
    // is simply the background.
    for (int dx = -3; dx <= 3; ++dx) {
        const QColor c = image.pixelColor(x + dx, y);
        if (c.lightness() < darkest.lightness())
            darkest = c;
    }
    return darkest;
}

// Compares channel by channel, limits included: 192 with a tolerance of 25 accepts 167 to 217.
// Rendering blends thin lines with their surroundings, so exact colours can't be expected.
bool near(const QColor& c, int r, int g, int b, int tolerance)
{
    return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance &&
           std::abs(c.blue() - b) <= tolerance;
}

} // namespace

// Qt Test runs each private slot as a test, apart from those ending in _data, which fill the table
// for the slot of the same name. Tests that need a sheet build a CribPrinter of their own, so none
// depends on what another printed.
class TestPrinting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void printsTheCribSheetToPdf()
    {
        CribPrinter crib;
        // The count is kept because the last word has to appear on page three and the entries of
        // all pages have to add up to it.
        const int words = crib.buildPages(3);
        const QString pdf = crib.confirmPdf(u"tahák.pdf"_s);
        QVERIFY(crib.printer.PrintDoc({}));
        QCOMPARE(crib.dialog.requests.size(), size_t(1));
        // Default arguments ask for these two options, and the dialog learns the page count of the
        // finished layout.
        QCOMPARE(crib.dialog.requests[0].options, ShowPrinter_po | ShowCopies_po);
        QCOMPARE(crib.dialog.requests[0].pageCount, 3);

        QCOMPARE(pdfPageCount(pdf), 3);
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 3);
        // The doubled "Lekce" is expected: the title puts the word before the lesson's name, and
        // the name given in build() is itself "Lekce 1".
        QVERIFY2(pages[0].contains(u"Quorvil - slovník.qvd, Lekce Lekce 1"_s),
                 qPrintable(pages[0]));
        QVERIFY(pages[0].contains(u"žluťoučký kůň 1"_s));
        QVERIFY(pages[0].contains(u"úpěl ďábelské ódy"_s));
        QVERIFY(pages[2].contains(u"word %1"_s.arg(words)));
        QCOMPARE(footerNumbers(pdf, 3), u"1 2 3"_s);
        int entries = 0;
        for (int p = 0; p < 3; ++p) {
            // The title belongs to the first page alone, whereas the three column headings are
            // repeated on every page.
            if (p > 0)
                QVERIFY(!pages[p].contains(u"Quorvil -"_s));
            for (const QString& heading : {u"<Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s})
                QVERIFY2(pages[p].contains(heading), qPrintable(pages[p]));
            // Summed over the pages, this shows that no row is lost or printed twice at a page
            // break.
            entries += int(pages[p].count(u"žluťoučký kůň"_s));
        }
        QCOMPARE(entries, words);
    }

    void onePageHasNoFooter()
    {
        CribPrinter crib;
        QCOMPARE(crib.build(10), 1);
        const QString pdf = crib.confirmPdf(u"one.pdf"_s);
        QVERIFY(crib.printer.PrintDoc({}));
        QCOMPARE(pdfPageCount(pdf), 1);
        const QString text = pdfPages(pdf).value(0);
        QVERIFY(text.contains(u"Quorvil - slovník.qvd, Lekce Lekce 1"_s));
        // A sheet of one page leaves the footer out altogether instead of printing "1 z 1".
        QVERIFY(!text.contains(u" z 1"_s));
    }

    void renderedPageShowsColoursBordersAndShading()
    {
        CribPrinter crib;
        crib.build(10);
        const QString pdf = crib.confirmPdf(u"page.pdf"_s);
        QVERIFY(crib.printer.PrintDoc({}));
        // The name has no suffix because pdftoppm appends ".png" itself; with -singlefile it adds
        // no page number.
        const QString png = crib.file(u"page"_s);
        const ToolRun render =
            runTool(u"pdftoppm"_s, {u"-r"_s, u"192"_s, u"-singlefile"_s, u"-png"_s, pdf, png});
        QVERIFY2(render.ok, qPrintable(render.output));
        const QImage image(png + u".png"_s);
        QVERIFY(!image.isNull());

        // The indexes below count three cells to a row: 0 to 2 are the header, 3 to 5 the first
        // data row, 6 to 8 the second. A change in the order of the blocks moves all these
        // samples.
        const auto& blocks = crib.printer.Document().layout().pages.at(0).blocks;
        // An inch has 1440 twips and the page is rendered at 192 dots per inch, so a pixel is 7.5
        // twips: 1500 twips become pixel 200. The 192 has to agree with the -r argument above.
        const auto px = [](double twips) { return int(twips * 192 / 1440); };
        const QRectF blue = blocks.at(0).rect;
        int bluePixels = 0;
        // Three pixels are left off on each side to keep the cell's border out of the count.
        for (int y = px(blue.top()) + 3; y < px(blue.bottom()) - 3; ++y)
            for (int x = px(blue.left()) + 3; x < px(blue.right()) - 3; ++x) {
                const QColor c = image.pixelColor(x, y);
                // The comparison adds 1 or 0. The wide limits also accept the softened edges of
                // letters, and the test asks for just over 20 such pixels so as not to depend on
                // exact glyph shapes.
                bluePixels += c.blue() > 150 && c.red() < 100 && c.green() < 100;
            }
        QVERIFY2(bluePixels > 20, qPrintable(QString::number(bluePixels)));

        // Inside a cell, clear of its text: the header's shading, white below it.
        const QRectF header = blocks.at(2).rect;
        const QColor headerShade =
            image.pixelColor(px(header.right()) - 6, px(header.bottom()) - 6);
        QVERIFY2(near(headerShade, 240, 240, 240, 6), qPrintable(headerShade.name()));
        const QRectF data = blocks.at(5).rect;
        const QColor dataShade = image.pixelColor(px(data.right()) - 6, px(data.bottom()) - 6);
        QVERIFY2(near(dataShade, 255, 255, 255, 3), qPrintable(dataShade.name()));

        // Black lines round the header cells, the grid's grey between the data cells.
        const QRectF middleHeader = blocks.at(1).rect;
        // The left edge of a middle cell is a line between two columns, not the outer edge of the
        // table. Sampling at half height stays away from the horizontal lines.
        const QColor headerLine =
            darkestAround(image, px(middleHeader.left()), px(middleHeader.center().y()));
        QVERIFY2(near(headerLine, 0, 0, 0, 60), qPrintable(headerLine.name()));
        const QRectF middleData = blocks.at(7).rect;
        const QColor dataLine =
            darkestAround(image, px(middleData.left()), px(middleData.center().y()));
        QVERIFY2(near(dataLine, 192, 192, 192, 25), qPrintable(dataLine.name()));
    }

    // The printout draws the text as wide as the layout measured it, inside its cell.
    void printedTextHasTheMeasuredSize()
    {
        CribPrinter crib;
        crib.build(10);
        const QString pdf = crib.confirmPdf(u"bbox.pdf"_s);
        QVERIFY(crib.printer.PrintDoc({}));
        // With -bbox, pdftotext gives each word's box in points; the final "-" sends the result to
        // standard output, where runTool collects it.
        const ToolRun run = runTool(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
        QVERIFY2(run.ok, qPrintable(run.output));
        const QRegularExpressionMatch word =
            QRegularExpression(u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "_s
                               u"xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">Poznámky</word>"_s)
                .match(run.output);
        QVERIFY2(word.hasMatch(), qPrintable(run.output.left(2000)));
        // Points to twips.
        const QRectF printed(
            QPointF(word.captured(1).toDouble() * 20, word.captured(2).toDouble() * 20),
            QPointF(word.captured(3).toDouble() * 20, word.captured(4).toDouble() * 20));
        // Block 2 is the third header cell, the one headed "Poznámky". Its rectangle and the
        // converted word box both count from the top left corner of the page, so they can be
        // compared directly.
        const PlacedBlock& cell = crib.printer.Document().layout().pages.at(0).blocks.at(2);
        QVERIFY(cell.rect.contains(printed));
        // Measured with the cell's own font, so a printout that scales or substitutes the font
        // shows up as a difference. Three per cent is left for rounding: 24 twips on a width of
        // 800.
        const double measured =
            crib.printer.Document().measurer().width(cell.block->font(), u"Poznámky"_s);
        QVERIFY2(std::abs(printed.width() - measured) < measured * 0.03,
                 qPrintable(u"%1 %2"_s.arg(printed.width()).arg(measured)));
        // The limits are 9 and 14 points, which catches text drawn at the wrong scale in height as
        // well.
        QVERIFY2(printed.height() > 180 && printed.height() < 280,
                 qPrintable(QString::number(printed.height())));
    }

    void qtMeasurerCountsInTwips()
    {
        QtTextMeasurer measurer;
        TextStyle font{u"DejaVu Sans"_s, 10};
        TextStyle twice = font;
        twice.size = 20;
        // Ten points are 200 twips; a line is a little more.
        QVERIFY(measurer.lineHeight(font) > 200 && measurer.lineHeight(font) < 300);
        // Sizes have to grow in proportion; 10 twips, half a point, are allowed for rounding.
        QVERIFY(std::abs(measurer.lineHeight(twice) - 2 * measurer.lineHeight(font)) < 10);
        QVERIFY(std::abs(measurer.width(twice, u"mmm"_s) - 2 * measurer.width(font, u"mmm"_s)) <
                10);
        // Three letters should be about three times as wide as one. The factor 2.5 leaves room for
        // rounding yet fails if only part of the text is measured.
        QVERIFY(measurer.width(font, u"mmm"_s) > measurer.width(font, u"m"_s) * 2.5);
    }

    void rangeAndCopies_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QString>("printed");

        // From 0 to 0 means that no range was chosen, so all pages are printed.
        QTest::newRow("all") << 0 << 0 << 1 << true << u"1 2 3"_s;
        QTest::newRow("pages 2 to 3") << 2 << 3 << 1 << true << u"2 3"_s;
        QTest::newRow("two copies, collated") << 0 << 0 << 2 << true << u"1 2 3 1 2 3"_s;
        // Uncollated copies repeat each page before the next one; collated copies repeat the whole
        // run, so pages 2 to 3 twice give 2 3 2 3.
        QTest::newRow("two copies, not collated") << 0 << 0 << 2 << false << u"1 1 2 2 3 3"_s;
        QTest::newRow("range and copies") << 2 << 3 << 2 << true << u"2 3 2 3"_s;
        // The end is cut to the last page: 3 to 9 of a three-page sheet prints page 3 alone.
        QTest::newRow("range past the end") << 3 << 9 << 1 << true << u"3"_s;
    }
    void rangeAndCopies()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QString, printed);
        CribPrinter crib;
        crib.buildPages(3);
        const QString pdf = crib.file(u"range.pdf"_s);
        crib.dialog.queue({.pdfFile = pdf, .fromPage = from, .toPage = to, .copies = copies});
        // The range and the number of copies come from the dialog's answer but collation from the
        // arguments, so PrintDoc has to combine both sources.
        PrintDocArgs args;
        args.Collate = collate;
        QVERIFY(crib.printer.PrintDoc(args));
        // Footers keep the total of the whole sheet even when only some pages are printed, hence
        // the 3 in every row.
        QCOMPARE(footerNumbers(pdf, 3), printed);
    }

    void presetRangeWithoutTheDialog()
    {
        CribPrinter crib;
        crib.buildPages(3);
        const QString pdf = crib.file(u"preset.pdf"_s);
        // With no dialog to ask for a file, the name has to be on the device before PrintDoc runs.
        crib.printer.device().setOutputFileName(pdf);
        PrintDocArgs args;
        args.StartPage = 2;
        args.EndPage = 2;
        args.ShowPrintOptions = false;
        QVERIFY(crib.printer.PrintDoc(args));
        QVERIFY(crib.dialog.requests.empty());
        QCOMPARE(footerNumbers(pdf, 3), u"2"_s);
    }

    void failuresAreReportedInCzech_data()
    {
        QTest::addColumn<QString>("fileName"); // relative to the test's folder
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("message");

        const QString noFile =
            u"Tisk se nepodařil: není zadán soubor, do kterého se má tisknout."_s;
        QTest::newRow("no file name, through the dialog") << QString() << true << noFile;
        QTest::newRow("no file name, at once") << QString() << false << noFile;
        // The message names just the file, without its folder.
        QTest::newRow("a folder that does not exist")
            << u"chybí/tahák.pdf"_s << true
            << u"Tisk se nepodařil: do souboru „tahák.pdf“ nelze zapisovat."_s;
    }
    void failuresAreReportedInCzech()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, dialog);
        QFETCH(QString, message);
        CribPrinter crib;
        crib.build(10);
        // An empty name has to stay empty. Joined to the folder it would become a path, and the
        // test would no longer reach the "no file" case.
        const QString path = fileName.isEmpty() ? QString() : crib.file(fileName);
        crib.printer.device().setOutputFileName(path);
        // This answer confirms the dialog without naming a file, so the name set on the device
        // counts. In the row without a dialog it stays unused.
        crib.dialog.queue({});
        PrintDocArgs args;
        args.ShowPrintOptions = dialog;
        QCOMPARE(failureOf([&] { crib.printer.PrintDoc(args); }), message);
        // A failed print may leave nothing behind, neither a partial file nor a newly made folder.
        QCOMPARE(QDir(crib.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    void cancelPrintsNothing()
    {
        CribPrinter crib;
        crib.build(10);
        // A usable file name is set on purpose: if the cancel were ignored, the file would appear
        // and the last check would fail. Cancelling is reported by the return value, not by an
        // exception.
        crib.printer.device().setOutputFileName(crib.file(u"x.pdf"_s));
        crib.dialog.queueCancel();
        QVERIFY(!crib.printer.PrintDoc({}));
        QVERIFY(!QFile::exists(crib.file(u"x.pdf"_s)));
    }

    void previewShowsThePagesAndPrints()
    {
        CribPrinter crib;
        crib.buildPages(3);
        // These options are for the dialog that opens when printing is started from the preview,
        // and are checked there below.
        crib.printer.setPrintOptions(ShowPrinter_po | ShowCopies_po);
        crib.fakePreview.pressPrint = true;
        const QString pdf = crib.confirmPdf(u"preview.pdf"_s);
        crib.printer.Preview({});
        QCOMPARE(crib.fakePreview.requests.size(), size_t(1));
        const PreviewRequest& request = crib.fakePreview.requests[0];
        QCOMPARE(request.pageCount, 3);
        QCOMPARE(request.startPage, 1);
        QVERIFY(!request.maximized);
        QVERIFY(request.showPrintButton);
        // The window gets the address of the printer's own device, so settings made on it while
        // previewing apply to the printing too.
        QCOMPARE(request.printer, &crib.printer.device());
        // The window's print request returned true exactly once, meaning the dialog was confirmed
        // and the sheet printed.
        QCOMPARE(crib.fakePreview.printAnswers, std::vector<bool>{true});
        QCOMPARE(crib.dialog.requests.at(0).options, ShowPrinter_po | ShowCopies_po);
        QCOMPARE(pdfPageCount(pdf), 3);
    }

    void previewStartsAtAPageThatExists()
    {
        CribPrinter crib;
        crib.build(10);
        PreviewArgs args;
        // Page 7 does not exist in a one-page sheet, so the window has to be opened at page 1.
        args.StartPage = 7;
        crib.printer.Preview(args);
        QCOMPARE(crib.fakePreview.requests.at(0).startPage, 1);
    }

    void previewPrintFailureReachesTheCaller()
    {
        CribPrinter crib;
        crib.build(10);
        crib.fakePreview.pressPrint = true;
        crib.dialog.queue({});
        // The error arises while the preview window is handling its print button and has to travel
        // through the window out of Preview, not be swallowed on the way.
        QCOMPARE(failureOf([&] { crib.printer.Preview({}); }),
                 u"Tisk se nepodařil: není zadán soubor, do kterého se má tisknout."_s);
    }

    void qtPreviewWindowShowsTheLaidOutPages()
    {
        QtPreviewWindow window;
        CribPrinter crib(&window);
        crib.buildPages(3);
        // The handler copies what it sees into these locals, since the dialog is at hand only
        // while it runs.
        int pageCount = 0;
        int currentPage = 0;
        QString label, title;
        bool printButton = false;
        wordlist::test::whenModal<QDialog>([&](QDialog* dialog) {
            auto* preview = dialog->findChild<QPrintPreviewWidget*>(u"preview"_s);
            // QVERIFY returns from the handler alone, not from the test. The values then keep
            // their initial 0 and the comparisons after Preview fail as well.
            QVERIFY(preview);
            pageCount = preview->pageCount();
            currentPage = preview->currentPage();
            label = dialog->findChild<QLabel*>(u"pageLabel"_s)->text();
            title = dialog->windowTitle();
            printButton = dialog->findChild<QPushButton*>(u"print"_s) != nullptr;
        });
        PreviewArgs args;
        args.StartPage = 2;
        crib.printer.Preview(args);
        QCOMPARE(pageCount, 3);
        QCOMPARE(currentPage, 2);
        QCOMPARE(label, u"Strana 2 z 3"_s);
        QCOMPARE(title, u"Náhled tisku"_s);
        QVERIFY(printButton);
    }

    void qtPreviewWindowPrintButtonPrintsAndCloses()
    {
        QtPreviewWindow window;
        CribPrinter crib(&window);
        crib.buildPages(3);
        const QString pdf = crib.confirmPdf(u"button.pdf"_s);
        bool closed = false;
        wordlist::test::whenModal<QDialog>([&](QDialog* dialog) {
            dialog->findChild<QPushButton*>(u"print"_s)->click();
            // Read straight after click(), which runs the whole printing before it returns; by
            // then the window must have closed itself. The print dialog is still the fake one with
            // its queued answer.
            closed = !dialog->isVisible();
        });
        crib.printer.Preview({});
        QVERIFY(closed);
        QCOMPARE(pdfPageCount(pdf), 3);
    }

    void qtPrintDialogCancels()
    {
        QtPrintDialogRunner runner;
        QPrinter printer;
        QString title;
        bool toFile = false;
        // Here the real Qt print dialog opens, so the handler has to reject it or run() would wait
        // for a user.
        wordlist::test::whenModal<QPrintDialog>([&](QPrintDialog* dialog) {
            title = dialog->windowTitle();
            toFile = dialog->testOption(QAbstractPrintDialog::PrintToFile);
            dialog->reject();
        });
        QVERIFY(!runner.run(printer, {ShowPrinter_po | ShowCopies_po, 3}));
        QCOMPARE(title, u"Tisk"_s);
        QVERIFY(toFile);
    }
};

// Widgets, fonts and printers need the application object which this macro creates. The .moc file
// is included after it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
