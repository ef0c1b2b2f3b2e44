/*
 * Runs the crib-sheet window, which loads one lesson of a dictionary into a grid, shows it in a
 * chosen font and lays it out for preview and print. Start-up, a successful open and a choice in
 * the lesson, font or size box lead to nahled_Click, which settles the size, reloads the lesson,
 * applies the font and rebuilds the print document. The boxes hold the current choices and
 * otevritdialog the path of the open dictionary, so a failed open must put the dialog back. Sort
 * flags are shared by loading, lesson choice and clicks on the headings. Leaving saves the
 * settings and then ends the program.
 */
#include "nahled.h"

#include "atomicwriter.h"
#include "controls.h"
#include "cribsheet.h"
#include "dictionarytext.h"
#include "didiv.h"
#include "didivsettings.h"
#include "error.h"
#include "files.h"
#include "fontsize.h"
#include "funkce.h"
#include "grid.h"
#include "lessonrows.h"
#include "lineshape.h"
#include "messageboxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCollator>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

using namespace Qt::StringLiterals;
using wordlist::ControlRow;
using wordlist::makeControl;

namespace crib
{

namespace
{

// The window's client area and the places of its controls, in twips.
constexpr int clientWidth = 11535;
constexpr int clientHeight = 8460;
// Used by the grid and by the marker's lines, so the tip of the arrow stays on the grid's upper
// edge when this changes.
constexpr int gridTop = 1680;
// Where the printable page width ends, over the grid.
constexpr int pageEndX = 10680;

const ControlRow imageRow{u"Image1"_s, {}, 120, 90, 720, 720};
const ControlRow zevedRow{u"zeved"_s, u"Stiskněte tlačítko otevřít"_s, 960, 180, 7800, 390};
const ControlRow labCountRow{u"labCount"_s, u"1"_s, 8880, 225, 2535, 285};
// "Lekce", "Písmo" and "Velikost" stand at characters 1, 95 and 175, over their boxes.
const ControlRow label1Row{
    u"Label1"_s, u"Lekce"_s + QString(89, u' ') + u"Písmo"_s + QString(75, u' ') + u"Velikost"_s,
    120,         930,
    9300,        255};
const ControlRow vyberRow{u"vyber"_s, {}, 120, 1185, 4215, 375};
const ControlRow pismoRow{u"pismo"_s, {}, 4440, 1185, 3615, 375};
const ControlRow velikostRow{u"velikost"_s, {}, 8160, 1185, 975, 375};
const ControlRow label3Row{u"Label3"_s, u"konec stránky"_s, 9240, 1290, 1350, 255};
const ControlRow gridRow{u"tabultisk"_s, {}, 120, gridTop, 11295, 6135};
// The constructor picks these by position, so a change of order here must be matched there.
const ControlRow buttonRows[] = {
    {u"Command3"_s, u"Otevřít..."_s, 120, 7935, 1815, 405},
    {u"Command2"_s, u"Náhled tisku..."_s, 2055, 7935, 1815, 405},
    {u"Command4"_s, u"Ttisk"_s, 3990, 7935, 1815, 405},
    {u"Command1"_s, u"Zavřít"_s, 9600, 7935, 1815, 405},
};
// Made but never shown by the constructor. Two of them still carry values: the printer name goes
// into the settings, and the check box is passed on when the document is built.
const ControlRow hiddenRows[] = {
    {u"nahled"_s, u"Náhled"_s, 5925, 7935, 1215, 405},
    {u"vybertisk"_s, {}, 4440, 660, 3615, 375},
    {u"Label2"_s, u"Tiskárna"_s, 4440, 450, 1215, 255},
    {u"chkFull"_s, u"Check1"_s, 7200, 7935, 1215, 405},
};

const QColor markerBlue(0, 0, 255);
const QString fallbackFont = u"Times New Roman"_s;
const QString startSize = u"9"_s;

// Always bold; the box titles need a plain font and therefore build their own.
QFont arial(double points)
{
    QFont font(u"Arial"_s);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The added empty name sorts to the front. Choosing it makes nahled_Click put the fallback font
// into the box. Names that differ only in case count as equal and keep the order in which they
// came.
QStringList screenFonts()
{
    QStringList fonts = QFontDatabase::families();
    fonts.append(QString());
    QCollator collator{QLocale(QLocale::Czech)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(fonts.begin(), fonts.end(), collator);
    return fonts;
}

// Changes the text without choosing an item, so a value from the settings can stand in the box
// even when the list does not contain it.
void setBoxText(QComboBox& box, const QString& text)
{
    const QSignalBlocker blocker(&box);
    box.setEditText(text);
}

// After an open the first lesson of the file is chosen.
void chooseFirstItem(QComboBox& box)
{
    setBoxText(box, box.count() > 0 ? box.itemText(0) : QString());
}

} // namespace

// The column count comes first, because the captions and widths below need all three columns to
// exist.
void setUpLessonGrid(wordlist::GridModel& grid)
{
    grid.setCols(3);
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    const QStringList captions = nahled::columnCaptions();
    const int widths[] = {3000, 3600, 3000};
    for (int col = 0; col < 3; ++col) {
        grid.setTextMatrix(0, col, captions[col]);
        grid.setColWidth(col, widths[col]);
    }
}

// Sets the font, size and alignment of all cells, the heading included, by selecting the whole
// grid. Fill style 1 makes the cell settings apply to the selection; it goes back to 0 so that
// later settings do not. The current cell ends on the last cell.
void formatLessonCells(wordlist::GridModel& grid, const QString& font, double size)
{
    grid.setFillStyle(1);
    grid.setCurrentCell(0, 0);
    // The selection reaches from the current cell to this row and column, so the current cell has
    // to be set first.
    grid.setRowSel(grid.Rows() - 1);
    grid.setColSel(grid.Cols() - 1);
    grid.setCellFontName(font);
    grid.setCellFontSize(size);
    grid.setCellAlignment(1);
    grid.setFillStyle(0);
    grid.setCurrentCell(grid.Rows() - 1, grid.Cols() - 1);
}

QStringList nahled::columnCaptions()
{
    return {u"Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s};
}

QStringList nahled::sizeList()
{
    QStringList sizes;
    for (int size = 5; size <= 20; ++size)
        sizes.append(QString::number(size));
    for (int size : {22, 32, 42, 52, 62, 72})
        sizes.append(QString::number(size));
    return sizes;
}

nahled::nahled(Didiv& owner)
    : otevritdialog(owner.fileBoxes()), printer(owner.printDialog(), owner.previewWindow()),
      m_owner(owner)
{
    setObjectName(u"nahled"_s);
    setWindowTitle(windowCaption);
    wordlist::setFixedWindow(*this, clientWidth, clientHeight);
    setSizeGripEnabled(false);
    const QPixmap picture(u":/art/crib.png"_s);
    if (!picture.isNull())
        setWindowIcon(QIcon(picture));

    Image1 = makeControl<QLabel>(this, imageRow);
    Image1->setScaledContents(true);
    Image1->setPixmap(picture);

    zeved = makeControl<QLabel>(this, zevedRow);
    zeved->setFont(arial(12));
    labCount = makeControl<QLabel>(this, labCountRow);
    labCount->setFont(arial(8.25));
    labCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label1 = makeControl<QLabel>(this, label1Row);
    // Blanks as wide as the design's, so that the three titles stand over their boxes.
    QFont titles(u"Arial"_s);
    titles.setPointSizeF(8);
    Label1->setFont(titles);

    vyber = wordlist::listComboBox(this, vyberRow.name);
    vyber->setGeometry(vyberRow.geometry());
    pismo = wordlist::listComboBox(this, pismoRow.name);
    pismo->setGeometry(pismoRow.geometry());
    velikost = wordlist::listComboBox(this, velikostRow.name);
    velikost->setGeometry(velikostRow.geometry());

    tabultisk = makeControl<wordlist::Grid>(this, gridRow);

    // The marker: a blue arrow down to the grid where the printable width ends.
    Label3 = makeControl<QLabel>(this, label3Row);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wordlist::setTextColour(*Label3, markerBlue);
    // The shaft comes down to the grid's edge, and the two strokes after it form the head, each
    // starting 90 twips to the side and 105 twips above the tip.
    Line1 = new LineShape(pageEndX, 1095, pageEndX, gridTop, markerBlue, this);
    Line1->setObjectName(u"Line1"_s);
    Line2 = new LineShape(pageEndX - 90, gridTop - 105, pageEndX, gridTop, markerBlue, this);
    Line2->setObjectName(u"Line2"_s);
    Line3 = new LineShape(pageEndX + 90, gridTop - 105, pageEndX, gridTop, markerBlue, this);
    Line3->setObjectName(u"Line3"_s);

    Command3 = makeControl<QPushButton>(this, buttonRows[0]);
    Command2 = makeControl<QPushButton>(this, buttonRows[1]);
    Command4 = makeControl<QPushButton>(this, buttonRows[2]);
    Command1 = makeControl<QPushButton>(this, buttonRows[3]);
    // Buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // whichever has the focus. With this off, Enter stays with Command3.
    for (QPushButton* button : {Command3, Command2, Command4, Command1})
        button->setAutoDefault(false);
    Command3->setDefault(true);

    nahledButton = makeControl<QPushButton>(this, hiddenRows[0]);
    nahledButton->setAutoDefault(false);
    nahledButton->hide();
    vybertisk = wordlist::listComboBox(this, hiddenRows[1].name);
    vybertisk->setGeometry(hiddenRows[1].geometry());
    vybertisk->hide();
    Label2 = makeControl<QLabel>(this, hiddenRows[2]);
    Label2->hide();
    chkFull = makeControl<QCheckBox>(this, hiddenRows[3]);
    chkFull->hide();

    connect(Command3, &QPushButton::clicked, this, &nahled::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &nahled::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &nahled::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &nahled::Command1_Click);
    connect(nahledButton, &QPushButton::clicked, this, &nahled::nahled_Click);
    // activated comes only from a choice by the user, also when the same item is chosen again, so
    // the texts set by the program do not start a reload.
    connect(vyber, &QComboBox::activated, this, &nahled::vyber_Click);
    connect(pismo, &QComboBox::activated, this, &nahled::pismo_Click);
    connect(velikost, &QComboBox::activated, this, &nahled::velikost_Click);
    connect(tabultisk, &wordlist::Grid::MouseDown, this, &nahled::tabultisk_MouseDown);
}

nahled::~nahled() = default;

QString nahled::settingsPath() const
{
    return m_owner.programPath(didivSettingsFileName);
}

void nahled::report(const QString& message)
{
    m_owner.boxes().show(message, wordlist::BoxIcon::Critical, wordlist::BoxButtons::Ok);
}

// The order counts: the boxes are filled with start values, the dictionary from the command line
// is opened, the saved settings replace the start values, and the refresh then works with the
// result.
void nahled::Form_Load(const QString& commandTail)
{
    // Grid: the headers, the widths and 24 rows; no cell is ever drawn in an empty font.
    wordlist::GridModel& grid = *tabultisk->model();
    setUpLessonGrid(grid);
    grid.setRows(24);
    grid.setFontName(fallbackFont);

    wordlist::fillComboBox(*pismo, screenFonts(), QString());
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    wordlist::fillComboBox(*vybertisk, printers, printers.value(0));
    wordlist::fillComboBox(*velikost, sizeList(), startSize);
    sortAscending.sortAscending[0] = true;

    bool opened = false;
    if (wordlist::fileexist(commandTail, 0, m_owner.boxes())) {
        // A copy of the dialog, put back when the open fails, so that the window does not keep the
        // path of a file it could not show.
        const wordlist::FileDialog before = otevritdialog;
        otevritdialog.setFileName(commandTail);
        try {
            opened =
                wordlist::loadLessonList(otevritdialog, *vyber, *this, true, m_owner.boxes(),
                                         m_owner.suiteKey()) == wordlist::LessonListOutcome::Shown;
        } catch (const wordlist::Error& error) {
            report(error.description());
        }
        if (opened) {
            chooseFirstItem(*vyber);
            try {
                loadLesson(vyber->currentText(), otevritdialog, grid,
                           readFontSize(velikost->currentText()).whole, pismo->currentText());
            } catch (const wordlist::Error& error) {
                // The refresh below loads the lesson again and reports the failure then.
                if (vyber->currentText().isEmpty())
                    report(error.description());
            }
        } else {
            otevritdialog = before;
        }
    }
    // Read after the lists are filled, which would overwrite the saved texts, and before the
    // refresh, which uses them.
    nactinastaveni();
    nahled_Click();
    if (opened)
        zeved->setText(QFileInfo(commandTail).fileName());
}

void nahled::Command3_Click()
{
    if (m_owner.ending())
        return;
    // A file that is no dictionary, or does not open, leaves the window as it was.
    const wordlist::FileDialog before = otevritdialog;
    wordlist::LessonListOutcome outcome = wordlist::LessonListOutcome::FileMissing;
    try {
        outcome = wordlist::loadLessonList(otevritdialog, *vyber, *this, false, m_owner.boxes(),
                                           m_owner.suiteKey());
    } catch (const wordlist::Error& error) {
        otevritdialog = before;
        report(error.description());
        return;
    }
    // Any outcome but Shown, without an error, puts the old path back; the current lesson stays on
    // view.
    if (outcome != wordlist::LessonListOutcome::Shown) {
        otevritdialog = before;
        return;
    }
    chooseFirstItem(*vyber);
    nahled_Click();
}

// Gives a usable size whatever was typed. A good text is remembered; another is replaced in the
// box by the last good one, so after 12 was accepted an unusable entry turns back into 12.
FontSize nahled::fontSizeInForce()
{
    const FontSize size = readFontSize(velikost->currentText());
    if (size.usable) {
        m_usableSize = velikost->currentText();
        return size;
    }
    setBoxText(*velikost, m_usableSize);
    return readFontSize(m_usableSize);
}

void nahled::nahled_Click()
{
    // Settled before the lesson is loaded, since its cells are formatted with this size. The cells
    // take the whole number, the grid's own font takes the points.
    const FontSize size = fontSizeInForce();
    if (!vyber->currentText().isEmpty()) {
        try {
            loadLesson(vyber->currentText(), otevritdialog, *tabultisk->model(), size.whole,
                       pismo->currentText());
        } catch (const wordlist::Error& error) {
            // A failed load is reported but does not stop the refresh: the font is still applied
            // and the document is built from whatever rows the grid now holds.
            report(error.description());
        }
    }
    // Has to come before the lines below, because the grid's font and the print document both read
    // the name from the box.
    if (pismo->currentText().isEmpty())
        setBoxText(*pismo, fallbackFont);
    tabultisk->setFontName(pismo->currentText());
    tabultisk->setFontSize(size.points);
    buildPrintDocument();
}

void nahled::vyber_Click()
{
    if (vyber->count() == 0)
        return;
    // Flips the direction of every column. For the first one this has no lasting effect when the
    // reload succeeds, as loadLesson sets that flag itself.
    for (auto&& ascending : sortAscending.sortAscending)
        ascending = !ascending;
    nahled_Click();
}

void nahled::pismo_Click()
{
    nahled_Click();
}

void nahled::velikost_Click()
{
    // The refresh asks for the size again and gets the same answer, because an unusable text has
    // already been replaced in the box.
    tabultisk->setFontSize(fontSizeInForce().points);
    nahled_Click();
}

void nahled::tabultisk_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double, double)
{
    const int col = tabultisk->MouseCol();
    // Only the heading row sorts, and only the three columns that have a caption.
    if (tabultisk->MouseRow() != 0 || col < 0 || col > 2)
        return;
    wordlist::sortByColumn(*tabultisk->model(), columnCaptions(), sortAscending, col);
}

// Fills the grid with one lesson, formatted and sorted by its first column. Throws when no
// dictionary is open, when it cannot be read or when the lesson has a bad line; in the last case
// the rows before that line are left in the grid, unsorted and in file order.
void nahled::loadLesson(const QString& lesson, wordlist::FileDialog& dlg, wordlist::GridModel& grid,
                        quint8 size, const QString& font)
{
    // Done before anything can throw, so a failure does not leave the long list of the previous
    // lesson standing.
    grid.setRows(2);
    const QString path = dlg.FileName();
    if (path.isEmpty())
        throw wordlist::Error(u"Není otevřen žádný slovník. Otevřete ho tlačítkem „Otevřít...“."_s);
    // The dictionary is read again at each refresh, a mere change of font included, because the
    // window keeps only its path.
    const QByteArray plain = wordlist::readDictionaryBytes(path, m_owner.suiteKey());
    LessonRows read = readLessonRows(plain, lesson, QFileInfo(path).fileName());
    if (!read.problem.isEmpty()) {
        // The rows read so far, and the spare row the next word would have gone into.
        read.rows.append(QStringList());
        grid.setDataRows(read.rows);
        throw wordlist::Error(read.problem);
    }
    grid.setDataRows(read.rows);

    // Comes after the rows are in place, since the formatting selects down to the last row.
    formatLessonCells(grid, font, size);

    // Set before sorting, so that every load orders the first column the same way, whatever
    // earlier clicks left in the flag.
    sortAscending.sortAscending[0] = false;
    wordlist::sortByColumn(grid, columnCaptions(), sortAscending, 0);
}

void nahled::uloznastaveni()
{
    wordlist::AtomicWriter::write(settingsPath(),
                                  didivSettingsText({pismo->currentText(), velikost->currentText(),
                                                     vybertisk->currentText()}));
}

// A settings file that cannot be read changes nothing, and a value absent from it leaves its box
// with the text it had.
void nahled::nactinastaveni()
{
    const std::optional<QByteArray> text = wordlist::readFileIfReadable(settingsPath());
    if (!text)
        return;
    const DidivSettingsRead read = parseDidivSettings(*text);
    if (read.pis)
        setBoxText(*pismo, *read.pis);
    if (read.velp)
        setBoxText(*velikost, *read.velp);
    if (read.tisk)
        setBoxText(*vybertisk, *read.tisk);
}

void nahled::Command1_Click()
{
    if (m_owner.ending())
        return;
    // The program ends also when its settings cannot be kept.
    try {
        uloznastaveni();
    } catch (const wordlist::Error& error) {
        report(error.description());
    }
    m_owner.endProgram();
}

void nahled::Form_Unload()
{
    Command1_Click();
}

void nahled::closeEvent(QCloseEvent* event)
{
    // A close that comes while the program is already ending skips this, so the settings are not
    // saved twice.
    if (!m_owner.ending())
        Form_Unload();
    event->accept();
}

// Lays out the sheet from the grid as it stands. Gives false once a problem has been reported, and
// the callers then neither print nor preview; the page count changes only on success.
bool nahled::buildPrintDocument()
{
    // After a start with a command-line path no box has named the file: the label does.
    QString dictionaryName = otevritdialog.FileTitle();
    if (dictionaryName.isEmpty())
        dictionaryName = zeved->text();
    // The conversion leaves the current cell on the last cell; the learner's view stays.
    const int topRow = tabultisk->topRow();
    const int leftCol = tabultisk->leftCol();
    const CribSheetBuild build =
        buildCribSheet(printer.Document(), *tabultisk->model(), dictionaryName,
                       vyber->currentText(), pismo->currentText(), chkFull->isChecked());
    tabultisk->setTopRow(topRow);
    tabultisk->setLeftCol(leftCol);
    if (!build.problem.isEmpty()) {
        report(build.problem);
        return false;
    }
    printer.setLanguage(llCzech);
    labCount->setText(u"Počet stran: "_s + QString::number(build.pages));
    return true;
}

void nahled::Command4_Click()
{
    // A click on a heading sorts the grid without touching the document, so it is built again here
    // to print the rows in the order shown.
    if (m_owner.ending() || !buildPrintDocument())
        return;
    try {
        printer.PrintDoc(PrintDocArgs{});
    } catch (const wordlist::Error& error) {
        report(error.description());
    }
}

void nahled::Command2_Click()
{
    if (m_owner.ending())
        return;
    printer.setPrintOptions(ShowPrinter_po | ShowCopies_po);
    // Rebuilt for the same reason as before printing; a problem has already been reported when
    // this gives false.
    if (!buildPrintDocument())
        return;
    try {
        printer.Preview(PreviewArgs{});
    } catch (const wordlist::Error& error) {
        report(error.description());
    }
}

} // namespace crib
