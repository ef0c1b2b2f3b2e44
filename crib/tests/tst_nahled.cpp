/*
 * Drives the print window of the program from start to close with message boxes, file box, print
 * dialog and preview replaced by fakes. A Run owns the fakes and the program object. A dictionary
 * comes in by command line or open box, its lessons fill a combo box, the chosen lesson fills the
 * grid, and the grid becomes the print document whose pages the label counts. Answers have to be
 * queued in the fakes before the command that asks for them. init() empties the folders and sets
 * the program folder before a Run reads it.
 */
#include "atomicwriter.h"
#include "codepage.h"
#include "controls.h"
#include "didiv.h"
#include "fakes.h"
#include "grid.h"
#include "lineshape.h"
#include "nahled.h"
#include "support/pdftools.h"
#include "support/printfakes.h"
#include "testdictionary.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using namespace cribtest;
using wordlist::BoxIcon;
using wordlist::test::folderListing;
using wordlist::test::readBytes;
using wordlist::test::writeBytes;
using wordlist::test::writeDictionary;

namespace
{

// Unit 2 comes first in the file.
const QString unitsText = u"-lekce=Unit 2\r\nhouse=dům]#[budova\r\ncat=kočka\r\n"
                          u"apple=jablko (ovoce)\r\n\r\n-lekce=Unit 1\r\ndog=pes]#[zvíře\r\n"
                          u"ant=mravenec\r\n"_s;
// Expected when a file can be read but yields no lesson: wrong text, random bytes or another key.
// An empty file has a message of its own.
const QString noDictionary = u"Chyba, soubor, který chcete otevřít neobsahuje žádný slovník !"_s;
const QString noFont = u"Není nastaveno písmo!"_s;

// Everything one run of the program needs, with seams the test answers.
struct Run {
    // The owner is given references to the fakes. Members are built in the order of their
    // declaration, so the fakes have to stand above owner in the struct; that order also makes
    // them outlive it.
    explicit Run(const QStringList& arguments = {u"Didiv"_s})
        : owner(arguments, boxes, files, launcher, printDialog, preview)
    {
        // Ending the program is only counted here, so the test process goes on. The lambda keeps
        // this, so a Run has to stay where it was built.
        owner.setEndProgramFunction([this] { ++ends; });
    }
    // Tests reach the window through this method, and grid() does too, so the output format is set
    // before a test can print.
    crib::nahled& window()
    {
        crib::nahled& w = owner.nahled();
        // Whatever the machine's printers, the tests print to PDF files.
        w.printer.device().setOutputFormat(QPrinter::PdfFormat);
        return w;
    }
    wordlist::GridModel& grid() { return *window().tabultisk->model(); }

    wordlist::FakeMessageBoxes boxes{u"Didiv"_s};
    wordlist::FakeFileBoxRunner files;
    wordlist::FakeProcessLauncher launcher;
    FakePrintDialog printDialog;
    FakePreviewWindow preview;
    crib::Didiv owner;
    int ends = 0;
};

QStringList column(const wordlist::GridModel& grid, int col)
{
    // Row 0 holds the headings, so the data starts at 1. Empty rows are kept as empty strings,
    // which lets a test check the number of rows as well.
    QStringList texts;
    for (int row = 1; row < grid.Rows(); ++row)
        texts.append(grid.TextMatrix(row, col));
    return texts;
}

QStringList headers(const wordlist::GridModel& grid)
{
    return {grid.TextMatrix(0, 0), grid.TextMatrix(0, 1), grid.TextMatrix(0, 2)};
}

QStringList items(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

QString titleOf(crib::nahled& window)
{
    // The title is read from the laid-out page and not from the window, so it is what would be
    // printed. A page without a header gives an empty string.
    const auto& header = window.printer.Document().layout().pages.at(0).header;
    return header ? header->lines.join(u'|') : QString();
}

void choose(QComboBox& box, int index)
{
    // Setting the index in code does not emit activated, which Qt sends only for a choice by the
    // user. It is emitted by hand, so the window reacts even if the index was current already.
    box.setCurrentIndex(index);
    Q_EMIT box.activated(index);
}

void typeAndChoose(QComboBox& box, const QString& text)
{
    // Typing does not move the current index, so the index sent may belong to another entry. The
    // window has to go by the text in the box.
    box.setEditText(text);
    Q_EMIT box.activated(box.currentIndex());
}

void clickCell(wordlist::Grid& grid, int row, int col, Qt::MouseButton button = Qt::LeftButton)
{
    // The cell's rectangle is in the coordinates of the grid widget, but the mouse events go to
    // its viewport, so the centre is mapped first.
    const QPoint at = grid.viewport()->mapFrom(&grid, grid.cellRect(row, col).center());
    QTest::mousePress(grid.viewport(), button, {}, at);
    QTest::mouseRelease(grid.viewport(), button, {}, at);
}

// What the window shows, to prove that a command left it as it was.
struct WindowState {
    // The fields cover lesson list, table, labels, file box and print document, so a command that
    // restores the visible part but forgets the file name or the document is still noticed. A new
    // field counts in the comparison by itself, but only if stateOf() fills it.
    QStringList lessons;
    QString lesson;
    QStringList table;
    QString zeved;
    QString fileName;
    QString fileTitle;
    QString title;
    int blocks = 0;
    QString labCount;
    bool operator==(const WindowState&) const = default;
};

WindowState stateOf(crib::nahled& window)
{
    WindowState state;
    state.lessons = items(*window.vyber);
    state.lesson = window.vyber->currentText();
    const wordlist::GridModel& grid = *window.tabultisk->model();
    // One entry per column, the heading and then the values, such as "Česky:dům,kočka". A moved
    // sort mark changes it as well as changed rows.
    for (int col = 0; col < 3; ++col)
        state.table += headers(grid).at(col) + u':' + column(grid, col).join(u',');
    state.zeved = window.zeved->text();
    state.fileName = window.otevritdialog.FileName();
    state.fileTitle = window.otevritdialog.FileTitle();
    state.title = titleOf(window);
    state.blocks = window.printer.Document().DocumentItems().count();
    state.labCount = window.labCount->text();
    return state;
}

} // namespace

class TestNahled : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programFolder;
    // Both folders live as long as the test object and are emptied by init(). The first holds the
    // settings file, the second the dictionaries, so a stray file in either can be seen from its
    // listing.
    QTemporaryDir m_data;

    QString dataPath(const QString& name) const { return m_data.filePath(name); }
    QString dictionary(const QString& name, const QString& text = unitsText)
    {
        // A second call with the same name writes to the same path, and the path is returned so
        // that it can go straight into a command line or a queued choice.
        const QString path = dataPath(name);
        writeDictionary(path, text);
        return path;
    }
    QString iniPath() const { return m_programFolder.filePath(u"didiv.ini"_s); }
    // A file at path that is no dictionary the sheet can show, of the kind a table row names.
    void writeBadFile(const QString& kind, const QString& path)
    {
        // The second line resembles a lesson header but has blanks around the words, so it must
        // not count as one. For a kind not listed here, such as "missing", nothing is written.
        if (kind == u"text")
            writeDictionary(path, u"dog=pes\r\n- lekce = X\r\n"_s);
        else if (kind == u"noise")
            writeBytes(path, wordlist::test::noise(5000));
        else if (kind == u"key")
            writeDictionary(path, unitsText, u"AnotherKeyOf22Letters!"_s);
        else if (kind == u"empty")
            writeBytes(path, {});
        else if (kind == u"folder")
            QDir().mkdir(path);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_programFolder.isValid() && m_data.isValid());
        // This has to happen before a Run is built, so that settings are read from and written to
        // the temporary folder and not to one of the user's.
        qputenv("QUORVIL_DIR", m_programFolder.path().toLocal8Bit());
        for (const QString& folder : {m_programFolder.path(), m_data.path()}) {
            // Removing the folder takes the directory itself away too, so it is made again. As
            // init() runs before each data row, no row sees files of the one before.
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
    }
    // The fault is global to the writer. Resetting it here works even when a test stops at a
    // failed check, so later tests can save again.
    void cleanup() { wordlist::AtomicWriter::setFault(wordlist::WriteFault::None); }

    void design_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QRect>("twips");

        // The name serves twice: as the label of the data row and as the object name by which
        // design() finds the control.
        const auto row = [](const char* name, const QString& caption, bool shown, QRect twips) {
            QTest::newRow(name) << QString::fromLatin1(name) << caption << shown << twips;
        };
        row("Image1", {}, true, {120, 90, 720, 720});
        row("zeved", u"Stiskněte tlačítko otevřít"_s, true, {960, 180, 7800, 390});
        row("labCount", u"Počet stran: 1"_s, true, {8880, 225, 2535, 285});
        row("vyber", {}, true, {120, 1185, 4215, 375});
        row("pismo", u"Times New Roman"_s, true, {4440, 1185, 3615, 375});
        row("velikost", u"9"_s, true, {8160, 1185, 975, 375});
        row("Label3", u"konec stránky"_s, true, {9240, 1290, 1350, 255});
        row("tabultisk", {}, true, {120, 1680, 11295, 6135});
        row("Command3", u"Otevřít..."_s, true, {120, 7935, 1815, 405});
        row("Command2", u"Náhled tisku..."_s, true, {2055, 7935, 1815, 405});
        row("Command4", u"Ttisk"_s, true, {3990, 7935, 1815, 405});
        row("Command1", u"Zavřít"_s, true, {9600, 7935, 1815, 405});
        row("nahled", u"Náhled"_s, false, {5925, 7935, 1215, 405});
        // The list of printers depends on the machine. Its first entry is expected, or an empty
        // text if there is none.
        row("vybertisk", QPrinterInfo::availablePrinterNames().value(0), false,
            {4440, 660, 3615, 375});
        row("Label2", u"Tiskárna"_s, false, {4440, 450, 1215, 255});
        row("chkFull", u"Check1"_s, false, {7200, 7935, 1215, 405});
    }
    void design()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, shown);
        QFETCH(QRect, twips);
        Run run;
        crib::nahled& window = run.window();
        // isVisible() is true only for a control whose window is shown, so without this call the
        // rows that expect a visible control would fail.
        window.show();
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), &window);
        // The text is read according to the kind of control. Buttons and the check box are caught
        // by the text property, and a control without such a property has just its place and
        // visibility checked.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->text(), caption);
        } else if (auto* box = qobject_cast<QComboBox*>(control)) {
            QVERIFY(box->isEditable());
            QCOMPARE(box->currentText(), caption);
        } else if (control->property("text").isValid()) {
            QCOMPARE(control->property("text").toString(), caption);
        }
        QCOMPARE(control->isVisible(), shown);
        // The layout is given in twips and converted with the same function for position and size,
        // so the expected pixels follow the same rounding throughout.
        QCOMPARE(control->geometry(),
                 wordlist::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void windowAtStart()
    {
        Run run;
        crib::nahled& window = run.window();
        QCOMPARE(window.objectName(), u"nahled"_s);
        QCOMPARE(window.windowTitle(), u"Tisk - Quorvil"_s);
        QCOMPARE(window.size(), QSize(769, 564));
        // Equal limits mean that the user cannot resize the window, so the fixed positions checked
        // in design() stay valid.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.Command3->isDefault());
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(!window.Image1->pixmap().isNull());
        QVERIFY(!window.chkFull->isChecked());

        const QString caption = window.Label1->text();
        // One label holds three captions set apart by blanks. The last begins at 174 and has 8
        // letters, which gives 182. The three words have 18 letters together, so 164 blanks must
        // remain, and any other character makes the comparison fail.
        QCOMPARE(caption.size(), 182);
        QCOMPARE(caption.indexOf(u"Lekce"_s), 0);
        QCOMPARE(caption.indexOf(u"Písmo"_s), 94);
        QCOMPARE(caption.indexOf(u"Velikost"_s), 174);
        QCOMPARE(QString(caption).remove(u"Lekce"_s).remove(u"Písmo"_s).remove(u"Velikost"_s),
                 QString(182 - 18, u' '));

        QCOMPARE(window.zeved->font().family(), u"Arial"_s);
        QCOMPARE(window.zeved->font().pointSizeF(), 12.0);
        QVERIFY(window.zeved->font().bold());
        QCOMPARE(window.labCount->font().pointSizeF(), 8.25);
        QVERIFY(window.labCount->font().bold());

        // The blue arrow's tip touches the grid where the printable width ends.
        const QColor blue(0, 0, 255);
        QCOMPARE(window.Label3->palette().color(QPalette::WindowText), blue);
        const QPoint tip(wordlist::twipsToPixels(10680), window.tabultisk->geometry().top());
        // All three lines end at the tip and start above it. Line1 comes straight down as the
        // shaft; Line2 and Line3 come from the left and the right.
        for (crib::LineShape* line : {window.Line1, window.Line2, window.Line3}) {
            QCOMPARE(line->BorderColor(), blue);
            QCOMPARE(line->end(), tip);
            QVERIFY(line->start().y() < tip.y());
        }
        QCOMPARE(window.Line1->start().x(), tip.x());
        QVERIFY(window.Line2->start().x() < tip.x() && window.Line3->start().x() > tip.x());

        const wordlist::GridModel& grid = run.grid();
        QCOMPARE(grid.Rows(), 24);
        QCOMPARE(grid.Cols(), 3);
        QCOMPARE(grid.FixedRows(), 1);
        QCOMPARE(grid.FixedCols(), 0);
        QCOMPARE(headers(grid), crib::nahled::columnCaptions());
        QCOMPARE(crib::nahled::columnCaptions(),
                 QStringList({u"Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s}));
        QCOMPARE(QList<int>({grid.ColWidth(0), grid.ColWidth(1), grid.ColWidth(2)}),
                 QList<int>({3000, 3600, 3000}));
        // 24 rows less the heading leave 23, and all of them have to be empty before a dictionary
        // is opened.
        QCOMPARE(column(grid, 0), QStringList(23, QString()));

        QCOMPARE(
            items(*window.velikost),
            QStringList({u"5"_s,  u"6"_s,  u"7"_s,  u"8"_s,  u"9"_s,  u"10"_s, u"11"_s, u"12"_s,
                         u"13"_s, u"14"_s, u"15"_s, u"16"_s, u"17"_s, u"18"_s, u"19"_s, u"20"_s,
                         u"22"_s, u"32"_s, u"42"_s, u"52"_s, u"62"_s, u"72"_s}));
        // The expected list is built from the fonts of this machine. The Czech collator ignores
        // case, and the stable sort leaves names it holds equal in the order of the font database.
        QStringList fonts = QFontDatabase::families();
        QCollator collator{QLocale(QLocale::Czech)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(fonts.begin(), fonts.end(), collator);
        // The blank entry stands before the sorted names, so index 0 means "no font chosen";
        // emptyFontEntryGivesTimesNewRoman relies on that.
        QCOMPARE(items(*window.pismo), QStringList{QString()} + fonts);
        QCOMPARE(items(*window.vybertisk), QPrinterInfo::availablePrinterNames());
    }

    void startWithoutTailOrSettings()
    {
        Run run;
        crib::nahled& window = run.window();
        QCOMPARE(run.boxes.shown.size(), size_t(0));
        QCOMPARE(window.zeved->text(), u"Stiskněte tlačítko otevřít"_s);
        QCOMPARE(window.pismo->currentText(), u"Times New Roman"_s);
        QCOMPARE(window.velikost->currentText(), u"9"_s);
        QCOMPARE(window.vyber->count(), 0);
        QCOMPARE(run.grid().Rows(), 24);
        QCOMPARE(run.grid().FontName(), u"Times New Roman"_s);
        QCOMPARE(window.labCount->text(), u"Počet stran: 1"_s);
        QCOMPARE(window.otevritdialog.FileName(), QString());
        // Starting must not create a settings file. It is written on closing.
        QCOMPARE(folderListing(m_programFolder.path()), QStringList());
        QCOMPARE(run.ends, 0);
        // Printing moved the cursor to the last cell; the table still shows its top.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.tabultisk->topRow(), 1);
    }

    void startWithDictionary_data()
    {
        QTest::addColumn<bool>("splitAtBlank");
        QTest::newRow("the path as one argument") << false;
        QTest::newRow("the path split at its blank") << true;
    }
    void startWithDictionary()
    {
        QFETCH(bool, splitAtBlank);
        QDir(m_data.path()).mkdir(u"Moje slovníky"_s);
        const QString path = dictionary(u"Moje slovníky/units.qvd"_s);
        QStringList arguments{u"Didiv"_s, path};
        // The folder name contains a blank, so an unquoted path reaches the program in pieces.
        // They have to be joined with blanks again to give the same path.
        if (splitAtBlank)
            arguments = QStringList{u"Didiv"_s} + path.split(u' ');
        Run run(arguments);
        crib::nahled& window = run.window();
        QCOMPARE(run.boxes.texts(), QStringList());
        QVERIFY(window.isVisible());
        // The lessons keep the order of the file, where Unit 2 comes first. The words do not:
        // house, cat, apple in the file become apple, cat, house.
        QCOMPARE(items(*window.vyber), QStringList({u"Unit 2"_s, u"Unit 1"_s}));
        QCOMPARE(window.vyber->currentText(), u"Unit 2"_s);
        const wordlist::GridModel& grid = run.grid();
        QCOMPARE(column(grid, 0), QStringList({u"apple"_s, u"cat"_s, u"house"_s}));
        QCOMPARE(column(grid, 1), QStringList({u"jablko"_s, u"kočka"_s, u"dům"_s}));
        // A note can be written in two ways. "dům]#[budova" is split at the separator, and "jablko
        // (ovoce)" gives up the text in brackets. The word without a note has an empty cell.
        QCOMPARE(column(grid, 2), QStringList({u"ovoce"_s, QString(), u"budova"_s}));
        // The "<" marks the column by which the rows are sorted upwards, and its heading is blue.
        // A freshly loaded lesson is sorted by the first column.
        QCOMPARE(headers(grid), QStringList({u"<Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s}));
        QCOMPARE(grid.data(grid.index(0, 0), Qt::ForegroundRole).value<QColor>(),
                 QColor(0, 0, 255));
        QCOMPARE(grid.cellFont(2, 1).family(), u"Times New Roman"_s);
        QCOMPARE(grid.cellFont(0, 2).pointSizeF(), 9.0);
        QCOMPARE(window.zeved->text(), u"units.qvd"_s);
        QCOMPARE(window.otevritdialog.FileName(), path);
        // No file box was used, so the title stays empty although the file name is set. The
        // printed title therefore cannot rely on it, which
        // firstPrintAfterCommandLineStartNamesTheFile checks.
        QCOMPARE(window.otevritdialog.FileTitle(), QString());
        QCOMPARE(window.labCount->text(), u"Počet stran: 1"_s);
        QCOMPARE(folderListing(m_data.filePath(u"Moje slovníky"_s)), QStringList{u"units.qvd"_s});
    }

    void lessonChoice()
    {
        Run run({u"Didiv"_s, dictionary(u"units.qvd"_s)});
        crib::nahled& window = run.window();
        choose(*window.vyber, 1);
        QCOMPARE(window.vyber->currentText(), u"Unit 1"_s);
        // In the file dog stands before ant, so the new lesson is sorted on loading as the first
        // one was.
        QCOMPARE(column(run.grid(), 0), QStringList({u"ant"_s, u"dog"_s}));
        QCOMPARE(column(run.grid(), 2), QStringList({QString(), u"zvíře"_s}));
        QCOMPARE(headers(run.grid()).at(0), u"<Cizím jazykem"_s);
        QCOMPARE(titleOf(window), u"Quorvil - units.qvd, Lekce Unit 1"_s);
    }

    void firstPrintAfterCommandLineStartNamesTheFile_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("print") << false;
        QTest::newRow("preview, then its print button") << true;
    }
    void firstPrintAfterCommandLineStartNamesTheFile()
    {
        QFETCH(bool, preview);
        Run run({u"Didiv"_s, dictionary(u"units.qvd"_s)});
        crib::nahled& window = run.window();
        const QString pdf = dataPath(u"tahák.pdf"_s);
        // The queued answer names the PDF file, so the test can read back what was really printed.
        run.printDialog.queue({.pdfFile = pdf});
        if (preview) {
            // The fake preview presses its print button as soon as it opens. Printing from there
            // goes through the same dialog, so both data rows expect exactly one dialog request.
            run.preview.pressPrint = true;
            window.Command2_Click();
            QCOMPARE(run.preview.requests.size(), size_t(1));
        } else {
            window.Command4_Click();
        }
        QCOMPARE(run.boxes.texts(), QStringList());
        QCOMPARE(run.printDialog.requests.size(), size_t(1));
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages[0].contains(u"Quorvil - units.qvd, Lekce Unit 2"_s), qPrintable(pages[0]));
        QVERIFY(pages[0].contains(u"<Cizím jazykem"_s));
        QVERIFY(pages[0].contains(u"kočka"_s));
    }

    void openBoxNamesTheFileTitle()
    {
        Run run;
        crib::nahled& window = run.window();
        const QString path = dictionary(u"druhý slovník.qvd"_s);
        run.files.queueChoice(path);
        window.Command3_Click();
        QCOMPARE(window.zeved->text(), u"druhý slovník.qvd"_s);
        // Here the choice came from the box, so the title is filled, unlike after a start with a
        // path.
        QCOMPARE(window.otevritdialog.FileTitle(), u"druhý slovník.qvd"_s);
        QCOMPARE(window.vyber->currentText(), u"Unit 2"_s);
        QCOMPARE(column(run.grid(), 0), QStringList({u"apple"_s, u"cat"_s, u"house"_s}));
        QCOMPARE(titleOf(window), u"Quorvil - druhý slovník.qvd, Lekce Unit 2"_s);
    }

    void openAlwaysChoosesTheFirstLesson_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("another dictionary") << false;
        QTest::newRow("a cancelled box goes on with the same file") << true;
    }
    void openAlwaysChoosesTheFirstLesson()
    {
        QFETCH(bool, cancel);
        Run run;
        crib::nahled& window = run.window();
        run.files.queueChoice(dictionary(u"units.qvd"_s));
        window.Command3_Click();
        choose(*window.vyber, 1);
        QCOMPARE(window.vyber->currentText(), u"Unit 1"_s);
        if (cancel)
            run.files.queueCancel();
        else
            run.files.queueChoice(dictionary(
                u"more.qvd"_s, u"-lekce=Extra\r\nzebra=zebra\r\n-lekce=Unit 1\r\ndog=pes\r\n"_s));
        window.Command3_Click();
        // After a cancelled box the window loads the old file once more, so the choice goes back
        // from Unit 1 to Unit 2.
        QCOMPARE(window.vyber->currentText(), cancel ? u"Unit 2"_s : u"Extra"_s);
        QCOMPARE(column(run.grid(), 0), cancel ? QStringList({u"apple"_s, u"cat"_s, u"house"_s})
                                               : QStringList{u"zebra"_s});
        QCOMPARE(window.zeved->text(), cancel ? u"units.qvd"_s : u"more.qvd"_s);
        QCOMPARE(run.boxes.texts(), QStringList());
    }

    void openingANonDictionaryLeavesTheWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no lesson header") << u"text"_s << QStringList{noDictionary};
        QTest::newRow("random bytes") << u"noise"_s << QStringList{noDictionary};
        QTest::newRow("another key") << u"key"_s << QStringList{noDictionary};
        QTest::newRow("0 bytes") << u"empty"_s << QStringList{u"Soubor „x.qvd“ je prázdný."_s};
        QTest::newRow("a folder") << u"folder"_s << QStringList();
        QTest::newRow("a cancelled first box") << u"cancel"_s << QStringList();
    }
    void openingANonDictionaryLeavesTheWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, messages);
        Run run;
        crib::nahled& window = run.window();
        const QString bad = dataPath(u"x.qvd"_s);
        writeBadFile(kind, bad);

        // A good dictionary is opened first and its second lesson chosen, so that a silent return
        // to the first lesson would show up. The cancel row skips this and covers a window with
        // nothing opened yet.
        if (kind != u"cancel") {
            run.files.queueChoice(dictionary(u"units.qvd"_s));
            window.Command3_Click();
            choose(*window.vyber, 1);
        }
        // The state and the listing are taken after the bad file is written and before it is
        // opened, so only the effect of the command is compared.
        const WindowState before = stateOf(window);
        const QStringList files = folderListing(m_data.path());
        if (kind == u"cancel")
            run.files.queueCancel();
        else
            run.files.queueChoice(bad);
        window.Command3_Click();
        QCOMPARE(run.boxes.texts(), messages);
        for (const wordlist::BoxRequest& box : run.boxes.shown)
            QCOMPARE(box.icon, BoxIcon::Critical);
        const WindowState after = stateOf(window);
        // The fields most likely to differ are compared one by one, so that a failure names the
        // field and its values. The comparison of the whole state after them adds the title, the
        // block count and the page label.
        QCOMPARE(after.lessons, before.lessons);
        QCOMPARE(after.lesson, before.lesson);
        QCOMPARE(after.table, before.table);
        QCOMPARE(after.zeved, before.zeved);
        QCOMPARE(after.fileName, before.fileName);
        QCOMPARE(after.fileTitle, before.fileTitle);
        QVERIFY(after == before);
        QCOMPARE(folderListing(m_data.path()), files);
    }

    void badTailsStartEmpty_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("the trainer's pattern") << u"pattern"_s << QStringList();
        QTest::newRow("a folder") << u"folder"_s << QStringList();
        QTest::newRow("a missing file") << u"missing"_s << QStringList();
        QTest::newRow("a quoted path") << u"quoted"_s << QStringList();
        QTest::newRow("0 bytes") << u"empty"_s << QStringList{u"Soubor „x.qvd“ je prázdný."_s};
        QTest::newRow("random bytes") << u"noise"_s << QStringList{noDictionary};
        QTest::newRow("another key") << u"key"_s << QStringList{noDictionary};
        QTest::newRow("no lesson header") << u"text"_s << QStringList{noDictionary};
    }
    void badTailsStartEmpty()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, messages);
        QString tail = dataPath(u"x.qvd"_s);
        // Neither of these tails can be opened as it stands. The quoted one names a file that does
        // exist, and the quotation marks are not taken off, so it is treated like a missing file.
        if (kind == u"pattern")
            tail = u"*.qvd; *.zks"_s;
        else if (kind == u"quoted")
            tail = u'"' + dictionary(u"x.qvd"_s) + u'"';
        else
            writeBadFile(kind, tail);
        const QStringList files = folderListing(m_data.path());
        Run run({u"Didiv"_s, tail});
        crib::nahled& window = run.window();
        // Tails that name no readable file are passed over in silence. A file that opens but is
        // empty or no dictionary gets a message. Either way the window looks as it does without a
        // tail.
        QCOMPARE(run.boxes.texts(), messages);
        QCOMPARE(window.zeved->text(), u"Stiskněte tlačítko otevřít"_s);
        QCOMPARE(window.vyber->count(), 0);
        QCOMPARE(window.otevritdialog.FileName(), QString());
        QCOMPARE(run.grid().Rows(), 24);
        QCOMPARE(window.labCount->text(), u"Počet stran: 1"_s);
        QCOMPARE(folderListing(m_data.path()), files);
        QCOMPARE(run.ends, 0);
    }

    void badLineKeepsTheRowsRead()
    {
        const QString path = dictionary(
            u"bad.qvd"_s, u"-lekce=A\r\nb=2\r\na=1\r\nbroken line\r\nc=3\r\n-lekce=B\r\nx=y\r\n"_s);
        Run run({u"Didiv"_s, path});
        crib::nahled& window = run.window();
        // The line number counts from the start of the file with the lesson header included:
        // header 1, b=2 is 2, a=1 is 3, and the broken line is 4.
        const QString message = u"Lekci „A“ nelze načíst celou: řádek 4 slovníku „bad.qvd“ je "
                                u"chybný (řádek neobsahuje znak „=“)."_s;
        QCOMPARE(run.boxes.texts(), QStringList{message});
        QCOMPARE(run.boxes.shown[0].icon, BoxIcon::Critical);
        // Reading stops at the bad line, so c never arrives. The rows read so far stay in file
        // order, b before a, and an empty row is left at the end: the load does not get as far as
        // sorting and trimming.
        QCOMPARE(column(run.grid(), 0), QStringList({u"b"_s, u"a"_s, QString()}));
        QCOMPARE(column(run.grid(), 1), QStringList({u"2"_s, u"1"_s, QString()}));
        QCOMPARE(window.zeved->text(), u"bad.qvd"_s);
        QCOMPARE(window.labCount->text(), u"Počet stran: 1"_s);
        QCOMPARE(folderListing(m_data.path()), QStringList{u"bad.qvd"_s});

        // The boxes are cleared so that the next checks see only new messages. Lesson B loads
        // without one, and going back to A reports the same line again, because the file is read
        // anew.
        run.boxes.clear();
        choose(*window.vyber, 1);
        QCOMPARE(run.boxes.texts(), QStringList());
        QCOMPARE(column(run.grid(), 0), QStringList{u"x"_s});
        choose(*window.vyber, 0);
        QCOMPARE(run.boxes.texts(), QStringList{message});
        QCOMPARE(run.ends, 0);
    }

    // The refresh loads no lesson without a name, so start-up's own load reports it.
    void badLineInALessonWithoutName()
    {
        Run run({u"Didiv"_s, dictionary(u"bad.qvd"_s, u"-lekce=\r\na=1\r\nbroken\r\n"_s)});
        run.window();
        QCOMPARE(run.boxes.texts(),
                 QStringList{u"Lekci „“ nelze načíst celou: řádek 3 slovníku „bad.qvd“ je "
                             u"chybný (řádek neobsahuje znak „=“)."_s});
        QCOMPARE(column(run.grid(), 0), QStringList({u"a"_s, QString()}));
    }

    void dictionaryThatCannotBeReadAtRefresh_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("message");
        QTest::newRow("emptied") << false << u"Soubor „units.qvd“ je prázdný."_s;
        QTest::newRow("removed") << true << u"Soubor „units.qvd“ nelze otevřít pro čtení."_s;
    }
    void dictionaryThatCannotBeReadAtRefresh()
    {
        QFETCH(bool, removed);
        QFETCH(QString, message);
        const QString path = dictionary(u"units.qvd"_s);
        Run run({u"Didiv"_s, path});
        crib::nahled& window = run.window();
        // The file changes behind the open window. Choosing a lesson reads it from disk again, so
        // the loss is noticed now and not at the next opening.
        if (removed)
            QFile::remove(path);
        else
            writeBytes(path, {});
        choose(*window.vyber, 1);
        QCOMPARE(run.boxes.texts(), QStringList{message});
        // The old words are gone and only the heading with one empty row is left, so the table
        // cannot show one lesson under the name of another.
        QCOMPARE(run.grid().Rows(), 2);
        QCOMPARE(window.labCount->text(), u"Počet stran: 1"_s);
        QCOMPARE(run.ends, 0);
    }

    void lessonWithoutDictionary()
    {
        Run run;
        crib::nahled& window = run.window();
        typeAndChoose(*window.pismo, u"DejaVu Sans"_s);
        QCOMPARE(run.boxes.texts(), QStringList());
        // With an empty lesson box a refresh loads nothing and stays silent. A lesson name typed
        // while no dictionary is open makes the same refresh try to load it, and that gives the
        // message.
        window.vyber->setEditText(u"Unit 1"_s);
        window.pismo_Click();
        QCOMPARE(run.boxes.texts(),
                 QStringList{u"Není otevřen žádný slovník. Otevřete ho tlačítkem „Otevřít...“."_s});
        QCOMPARE(run.grid().Rows(), 2);
    }

    void headerClickSorts()
    {
        Run run({u"Didiv"_s, dictionary(u"units.qvd"_s)});
        crib::nahled& window = run.window();
        wordlist::Grid& grid = *window.tabultisk;
        const auto colour = [&](int col) {
            return run.grid().data(run.grid().index(0, col), Qt::ForegroundRole).value<QColor>();
        };
        const QColor blue(0, 0, 255);
        const QColor black(0, 0, 0);

        // The first click on a new column sorts upwards and moves the mark and the blue colour
        // there; the first column loses both.
        clickCell(grid, 0, 1);
        QCOMPARE(headers(run.grid()),
                 QStringList({u"Cizím jazykem"_s, u"<Česky"_s, u"Poznámky"_s}));
        QCOMPARE(column(run.grid(), 1), QStringList({u"dům"_s, u"jablko"_s, u"kočka"_s}));
        QCOMPARE(column(run.grid(), 0), QStringList({u"house"_s, u"apple"_s, u"cat"_s}));
        QCOMPARE(colour(1), blue);
        QCOMPARE(colour(0), black);

        // A second click on the same heading turns the order round, shown by ">".
        clickCell(grid, 0, 1);
        QCOMPARE(headers(run.grid()).at(1), u">Česky"_s);
        QCOMPARE(column(run.grid(), 1), QStringList({u"kočka"_s, u"jablko"_s, u"dům"_s}));
        QCOMPARE(colour(1), blue);

        // Clicks below the heading, with either button, must leave order and marks alone.
        clickCell(grid, 1, 0);
        clickCell(grid, 2, 2, Qt::RightButton);
        QCOMPARE(headers(run.grid()).at(1), u">Česky"_s);
        QCOMPARE(column(run.grid(), 1), QStringList({u"kočka"_s, u"jablko"_s, u"dům"_s}));

        // On the heading the right button sorts like the left one. A new column starts upwards
        // again even though the last order was downwards, and an empty note comes before the
        // others.
        clickCell(grid, 0, 2, Qt::RightButton);
        QCOMPARE(headers(run.grid()),
                 QStringList({u"Cizím jazykem"_s, u"Česky"_s, u"<Poznámky"_s}));
        QCOMPARE(column(run.grid(), 2), QStringList({QString(), u"budova"_s, u"ovoce"_s}));
        QCOMPARE(colour(1), black);
        QCOMPARE(colour(2), blue);

        // The marker and its colour are printed with the header.
        QVERIFY(window.buildPrintDocument());
        // With three columns, items 0 to 2 are the heading, so index 2 is the third heading cell.
        const crib::FormatBlock& sorted = window.printer.Document().DocumentItems().at(2);
        QCOMPARE(sorted.Text(), u"<Poznámky"_s);
        QCOMPARE(sorted.FontColor(), blue);
    }

    void emptyFontEntryGivesTimesNewRoman()
    {
        Run run({u"Didiv"_s, dictionary(u"units.qvd"_s)});
        crib::nahled& window = run.window();
        typeAndChoose(*window.pismo, u"DejaVu Serif"_s);
        QCOMPARE(run.grid().cellFont(1, 0).family(), u"DejaVu Serif"_s);
        // Index 3 is the first cell of the first data row, as the heading takes 0 to 2. The font
        // has to reach the printed block as well as the grid.
        QCOMPARE(window.printer.Document().DocumentItems().at(3).font().name, u"DejaVu Serif"_s);
        choose(*window.pismo, 0);
        QCOMPARE(window.pismo->currentText(), u"Times New Roman"_s);
        QCOMPARE(run.grid().FontName(), u"Times New Roman"_s);
        QCOMPARE(run.grid().cellFont(1, 0).family(), u"Times New Roman"_s);
        QCOMPARE(run.boxes.texts(), QStringList());
    }

    void sizeBox_data()
    {
        QTest::addColumn<QString>("before"); // chosen first, when not empty
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("gridSize");
        QTest::addColumn<double>("cellSize");

        QTest::newRow("14") << QString() << u"14"_s << u"14"_s << 14.0 << 14.0;
        QTest::newRow("smallest") << QString() << u"1"_s << u"1"_s << 1.0 << 1.0;
        QTest::newRow("largest") << QString() << u"255"_s << u"255"_s << 255.0 << 255.0;
        // The grid keeps 10.5, but the font of a cell comes out as 10, so the two columns of the
        // table differ in this row alone.
        QTest::newRow("a fraction") << QString() << u"10.5"_s << u"10.5"_s << 10.5 << 10.0;
        QTest::newRow("abc") << QString() << u"abc"_s << u"9"_s << 9.0 << 9.0;
        QTest::newRow("0") << QString() << u"0"_s << u"9"_s << 9.0 << 9.0;
        QTest::newRow("300") << QString() << u"300"_s << u"9"_s << 9.0 << 9.0;
        QTest::newRow("empty") << QString() << QString() << u"9"_s << 9.0 << 9.0;
        // Text that is no usable size is replaced by the size in force, not by the start value:
        // after 14 it falls back to 14, and without an earlier choice to 9.
        QTest::newRow("abc after 14") << u"14"_s << u"abc"_s << u"14"_s << 14.0 << 14.0;
        QTest::newRow("300 after 72") << u"72"_s << u"300"_s << u"72"_s << 72.0 << 72.0;
    }
    void sizeBox()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, gridSize);
        QFETCH(double, cellSize);
        Run run({u"Didiv"_s, dictionary(u"units.qvd"_s)});
        crib::nahled& window = run.window();
        if (!before.isEmpty())
            typeAndChoose(*window.velikost, before);
        typeAndChoose(*window.velikost, typed);
        QCOMPARE(window.velikost->currentText(), shown);
        QCOMPARE(run.grid().FontSize(), gridSize);
        QCOMPARE(run.grid().cellFont(1, 0).pointSizeF(), cellSize);
        QCOMPARE(run.boxes.texts(), QStringList());
        QCOMPARE(run.ends, 0);
        // A refresh from another box keeps the size in force.
        typeAndChoose(*window.velikost, typed);
        choose(*window.vyber, 1);
        QCOMPARE(window.velikost->currentText(), shown);
        QCOMPARE(run.grid().cellFont(1, 0).pointSizeF(), cellSize);
    }

    void largerSizeRaisesThePageCount()
    {
        QString text = u"-lekce=L\r\n"_s;
        // Forty words and a heading fit on one page at 9 pt and need more than two at 32 pt. The
        // label is compared with the document's own count, so it must be updated after the new
        // layout.
        for (int i = 0; i < 40; ++i)
            text += u"word %1=slovo %1\r\n"_s.arg(i);
        Run run({u"Didiv"_s, dictionary(u"long.qvd"_s, text)});
        crib::nahled& window = run.window();
        QCOMPARE(window.labCount->text(), u"Počet stran: 1"_s);
        typeAndChoose(*window.velikost, u"32"_s);
        QCOMPARE(window.labCount->text(),
                 u"Počet stran: %1"_s.arg(window.printer.Document().Pages()));
        QVERIFY(window.printer.Document().Pages() > 2);
    }

    void settingsRestored_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("printer");

        QTest::newRow("the three lines")
            << QByteArray("pis=Arial\r\nvelp=12\r\ntisk=X\r\n") << u"Arial"_s << u"12"_s << u"X"_s;
        // The printer's name begins with the letters of the font key. The value must not be
        // mistaken for a font line.
        QTest::newRow("a printer named pisarna")
            << QByteArray("pis=DejaVu Sans\r\nvelp=10\r\ntisk=pisarna\r\n") << u"DejaVu Sans"_s
            << u"10"_s << u"pisarna"_s;
        QTest::newRow("a size that is no font size")
            << QByteArray("pis=Arial\r\nvelp=abc\r\ntisk=\r\n") << u"Arial"_s << u"9"_s
            << QString();
        // The name contains letters outside ASCII, which are single bytes in this code page and do
        // not form valid UTF-8. The reader has to fall back to the older encoding.
        QByteArray windows1250;
        wordlist::encodeWindows1250(u"pis=Liberation Serif\r\nvelp=11\r\ntisk=Tiskárna č. 2\r\n"_s,
                                    &windows1250);
        QTest::newRow("not UTF-8")
            << windows1250 << u"Liberation Serif"_s << u"11"_s << u"Tiskárna č. 2"_s;
        // The font line is there but empty and gives Times New Roman. The printer line is missing
        // and gives the machine's first printer, whereas an empty printer line, as two rows above,
        // leaves the box empty.
        QTest::newRow("an empty font") << QByteArray("pis=\r\nvelp=9\r\n") << u"Times New Roman"_s
                                       << u"9"_s << QPrinterInfo::availablePrinterNames().value(0);
    }
    void settingsRestored()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, font);
        QFETCH(QString, size);
        QFETCH(QString, printer);
        // The settings are read when the program starts, so the file has to exist before the Run
        // is built.
        writeBytes(iniPath(), file);
        Run run({u"Didiv"_s, dictionary(u"units.qvd"_s)});
        crib::nahled& window = run.window();
        QCOMPARE(run.boxes.texts(), QStringList());
        QCOMPARE(window.pismo->currentText(), font);
        QCOMPARE(window.velikost->currentText(), size);
        QCOMPARE(window.vybertisk->currentText(), printer);
        QCOMPARE(run.grid().cellFont(1, 0).family(), font);
        QCOMPARE(run.grid().cellFont(1, 0).pointSizeF(), size.toDouble());
        QCOMPARE(window.printer.Document().DocumentItems().at(3).font().name, font);
    }

    void settingsFileThatIsAFolder()
    {
        // The path exists but cannot be read as a file. That counts as having no settings, with no
        // message.
        QDir().mkdir(iniPath());
        Run run;
        crib::nahled& window = run.window();
        QCOMPARE(window.pismo->currentText(), u"Times New Roman"_s);
        QCOMPARE(run.boxes.texts(), QStringList());
    }

    void closeSavesTheSettings_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Zavřít") << false;
        QTest::newRow("the close box") << true;
    }
    void closeSavesTheSettings()
    {
        QFETCH(bool, closeBox);
        writeBytes(iniPath(), "pis=Old\r\n");
        Run run;
        crib::nahled& window = run.window();
        window.show();
        typeAndChoose(*window.pismo, u"Žluťák Sans"_s);
        typeAndChoose(*window.velikost, u"12"_s);
        // The printer text is set without a choice signal: closing reads what stands in the box at
        // that moment.
        window.vybertisk->setEditText(u"pisarna"_s);
        if (closeBox)
            window.close();
        else
            window.Command1->click();
        QCOMPARE(run.ends, 1);
        // The old content is replaced as a whole, in UTF-8 and with CRLF line ends. The listing
        // after it shows that saving leaves no temporary file behind.
        QCOMPARE(readBytes(iniPath()),
                 u"pis=Žluťák Sans\r\nvelp=12\r\ntisk=pisarna\r\n"_s.toUtf8());
        QCOMPARE(folderListing(m_programFolder.path()), QStringList{u"didiv.ini"_s});
        // The window can be told to close again after it has ended the program. The count has to
        // stay at 1.
        window.close();
        QCOMPARE(run.ends, 1);
        QCOMPARE(run.boxes.texts(), QStringList());
    }

    void failedWriteAtCloseIsReportedOnce_data()
    {
        QTest::addColumn<wordlist::WriteFault>("fault");
        QTest::newRow("before the commit") << wordlist::WriteFault::BeforeCommit;
        QTest::newRow("at the commit") << wordlist::WriteFault::AtCommit;
    }
    void failedWriteAtCloseIsReportedOnce()
    {
        QFETCH(wordlist::WriteFault, fault);
        writeBytes(iniPath(), "pis=Old\r\nvelp=10\r\ntisk=\r\n");
        Run run;
        crib::nahled& window = run.window();
        window.show();
        typeAndChoose(*window.pismo, u"DejaVu Sans"_s);
        // The fault is set after the start, so it hits only the write at closing.
        wordlist::AtomicWriter::setFault(fault);
        window.Command1_Click();
        QCOMPARE(run.boxes.texts(), QStringList{u"Soubor „didiv.ini“ nelze uložit."_s});
        QCOMPARE(run.boxes.shown[0].icon, BoxIcon::Critical);
        // A failed save is reported but does not keep the program open.
        QCOMPARE(run.ends, 1);
        // The fault is still in force here, so another attempt to save would bring a second
        // message. Neither way of closing may try again.
        window.close();
        window.Command1_Click();
        QCOMPARE(run.boxes.shown.size(), size_t(1));
        QCOMPARE(run.ends, 1);
        // The old settings survive unchanged in both rows, since the new content replaces them
        // only when the write succeeds.
        QCOMPARE(readBytes(iniPath()), QByteArray("pis=Old\r\nvelp=10\r\ntisk=\r\n"));
        QCOMPARE(folderListing(m_programFolder.path()), QStringList{u"didiv.ini"_s});
    }

    void noFontPrintsNothing_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("Ttisk") << false;
        QTest::newRow("Náhled tisku...") << true;
    }
    void noFontPrintsNothing()
    {
        QFETCH(bool, preview);
        Run run({u"Didiv"_s, dictionary(u"units.qvd"_s)});
        crib::nahled& window = run.window();
        const QString count = window.labCount->text();
        // The box is emptied without a choice signal, so no refresh puts Times New Roman back, and
        // the print command meets the empty font itself.
        window.pismo->setEditText(QString());
        if (preview)
            window.Command2_Click();
        else
            window.Command4_Click();
        QCOMPARE(run.boxes.texts(), QStringList{noFont});
        QCOMPARE(run.boxes.shown[0].icon, BoxIcon::Critical);
        QCOMPARE(run.boxes.shown[0].title, u"Didiv"_s);
        QVERIFY(run.printDialog.requests.empty());
        QVERIFY(run.preview.requests.empty());
        QCOMPARE(window.labCount->text(), count);
        // The document is left without blocks, while the label keeps the count of the last good
        // layout.
        QCOMPARE(window.printer.Document().DocumentItems().count(), 0);
    }

    void printThatCannotStartSaysSo_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QString noFile =
            u"Tisk se nepodařil: není zadán soubor, do kterého se má tisknout."_s;
        const QString folder = u"Tisk se nepodařil: do souboru „tahák.pdf“ nelze zapisovat."_s;
        QTest::newRow("no file") << false << QString() << noFile;
        QTest::newRow("no file, from the preview") << true << QString() << noFile;
        QTest::newRow("a folder that does not exist") << false << u"chybí/tahák.pdf"_s << folder;
    }
    void printThatCannotStartSaysSo()
    {
        QFETCH(bool, preview);
        QFETCH(QString, file);
        QFETCH(QString, message);
        Run run({u"Didiv"_s, dictionary(u"units.qvd"_s)});
        crib::nahled& window = run.window();
        // With an empty name the printer has no file to write to; otherwise the name points into a
        // folder that was never made. The queued answer accepts the dialog without giving a file,
        // so this name stays in force.
        window.printer.device().setOutputFileName(file.isEmpty() ? QString() : dataPath(file));
        run.printDialog.queue({});
        const QStringList files = folderListing(m_data.path());
        if (preview) {
            run.preview.pressPrint = true;
            window.Command2_Click();
        } else {
            window.Command4_Click();
        }
        // The preview path has to give the same single message as the direct one, and the program
        // goes on after it.
        QCOMPARE(run.boxes.texts(), QStringList{message});
        QCOMPARE(run.boxes.shown[0].icon, BoxIcon::Critical);
        QCOMPARE(folderListing(m_data.path()), files);
        QCOMPARE(run.ends, 0);
    }

    void cancelledPrintDialogPrintsNothing()
    {
        Run run({u"Didiv"_s, dictionary(u"units.qvd"_s)});
        crib::nahled& window = run.window();
        // A valid file name is set beforehand, so that printing in spite of the cancel would leave
        // a file for the check below to find.
        window.printer.device().setOutputFileName(dataPath(u"x.pdf"_s));
        run.printDialog.queueCancel();
        window.Command4_Click();
        QCOMPARE(run.printDialog.requests.size(), size_t(1));
        QVERIFY(!QFile::exists(dataPath(u"x.pdf"_s)));
        QCOMPARE(run.boxes.texts(), QStringList());
    }

    void previewOpensAtPageOne()
    {
        QString text = u"-lekce=L\r\n"_s;
        for (int i = 0; i < 150; ++i)
            text += u"word %1=slovo %1]#[poznámka\r\n"_s.arg(i);
        Run run({u"Didiv"_s, dictionary(u"long.qvd"_s, text)});
        crib::nahled& window = run.window();
        // The options are cleared so that the values checked at the end can only come from the
        // preview command itself.
        window.printer.setPrintOptions(0);
        window.Command2_Click();
        QCOMPARE(run.preview.requests.size(), size_t(1));
        const crib::PreviewRequest& request = run.preview.requests[0];
        QCOMPARE(request.startPage, 1);
        QVERIFY(!request.maximized);
        QVERIFY(request.showPrintButton);
        // The preview, the document and the label have to agree on the count. The 150 words need
        // more than one page, so a fixed 1 would not pass.
        QCOMPARE(request.pageCount, window.printer.Document().Pages());
        QVERIFY(request.pageCount > 1);
        QCOMPARE(window.labCount->text(), u"Počet stran: %1"_s.arg(request.pageCount));
        QCOMPARE(window.printer.PrintOptions(), crib::ShowPrinter_po | crib::ShowCopies_po);
        QCOMPARE(window.printer.Language(), crib::llCzech);
    }

    void bigLessonAndLongCell()
    {
        QString text = u"-lekce=Velká\r\n"_s;
        // The long row tests cells of 2000 characters. The words after it end with the separator
        // and no note, which has to give an empty third cell.
        text += u"long=%1]#[%2\r\n"_s.arg(QString(2000, u'ž'), QString(2000, u'x'));
        for (int i = 0; i < 20000; ++i)
            text += u"word %1=slovo %1]#[\r\n"_s.arg(i);
        Run run({u"Didiv"_s, dictionary(u"big.qvd"_s, text)});
        crib::nahled& window = run.window();
        QCOMPARE(run.boxes.texts(), QStringList());
        // 20000 words, the long row and the heading make 20002 rows, so the last index is 20001.
        QCOMPARE(run.grid().Rows(), 20002);
        // The order is that of text, not of numbers: "word 9999" comes after "word 19999" and is
        // therefore last, while "long" comes first.
        QCOMPARE(run.grid().TextMatrix(20001, 0), u"word 9999"_s);
        const int pages = window.printer.Document().Pages();
        QVERIFY(pages > 300);
        QCOMPARE(window.labCount->text(), u"Počet stran: %1"_s.arg(pages));
        // The learner still sees the top of the table.
        QCOMPARE(window.tabultisk->topRow(), 1);
    }
};

QTEST_MAIN(TestNahled)
#include "tst_nahled.moc"
