/*
 * Shows the outcome of a finished test and offers the ways on from it. nacti() copies the practice
 * window's word table into the grid, adds percent and class to each row, colours and sorts the
 * rows and then shows the window. After that the grid is the store of the problem words: saving
 * reads it here and the retest reads it from the practice window, so leaving this window only
 * hides it. Form_Load() writes the headings once, and nacti() replaces the rows below them.
 */
#include "vysl.h"

#include "cestnik.h"
#include "clock.h"
#include "controls.h"
#include "dictionarytext.h"
#include "error.h"
#include "filedialog.h"
#include "grid.h"
#include "gridmodel.h"
#include "messageboxes.h"
#include "nastav.h"
#include "picturebutton.h"
#include "savedtest.h"
#include "setup.h"
#include "trainer.h"
#include "wordresult.h"
#include "zkouseni.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace trainer
{

namespace
{

constexpr int columnCount = 7;
// The window's width with its fixed frame, in twips, as designed: the last column reaches the
// right edge. The frame a window manager draws is known only after the first showing, so the
// design's width keeps the columns the same every time.
constexpr int outerWidth = 9465;
constexpr int classColumn = 6;

// Gives 100 twips a character, held between 1200 and `widest`, which must not be below 1200. With
// a limit of 3000, 5 characters give 500 and so 1200, 20 give 2000, and 40 are cut to 3000.
// Working in 64 bits keeps a very long text from overflowing before the clamp.
int columnWidth(qsizetype longest, int widest)
{
    return int(std::clamp<qint64>(qint64(longest) * 100, 1200, widest));
}

} // namespace

vysl::vysl(Trainer& owner, QWidget* parent) : QDialog(parent), m_owner(owner)
{
    setObjectName(u"vysl"_s);
    setWindowTitle(u"Výsledky zkoušení - Quorvil"_s);
    wordlist::setFixedWindow(*this, 9375, 7095);

    Image1 = wordlist::makeControl<QLabel>(this, {u"Image1"_s, {}, 0, 0, 9465, 795});
    Image1->setPixmap(QPixmap(u":/art/results_banner.png"_s));

    const QColor grey(64, 64, 64);
    nadpis = wordlist::makeControl<QLabel>(this, {u"nadpis"_s, {}, 720, 360, 7575, 360});
    QFont title(u"MS Sans Serif"_s);
    title.setStyleHint(QFont::SansSerif);
    title.setPointSizeF(12);
    nadpis->setFont(title);
    wordlist::setTextColour(*nadpis, grey);

    Label1 =
        wordlist::makeControl<QLabel>(this, {u"Label1"_s, u"Úspěšnost"_s, 8160, 120, 975, 360});
    QFont small = captionFont(9.75);
    small.setBold(true);
    Label1->setFont(small);
    wordlist::setTextColour(*Label1, grey);
    labProcenta = wordlist::makeControl<QLabel>(this, {u"labProcenta"_s, {}, 8280, 360, 975, 360});
    QFont large = captionFont(12);
    large.setBold(true);
    labProcenta->setFont(large);
    wordlist::setTextColour(*labProcenta, grey);

    tabul = wordlist::makeControl<wordlist::Grid>(this, {u"tabul"_s, {}, 0, 800, 9375, 5775});
    tabul->setCols(columnCount);
    tabul->setFixedCols(0);
    tabul->setFixedRows(1);
    // Only the heading row exists until nacti() brings the words.
    tabul->setRows(1);
    // The design's columns and buttons are sized for a small, narrow face.
    QFont compact = captionFont(8.25);
    compact.setBold(false);
    tabul->setFontName(compact.family());
    tabul->setFontSize(compact.pointSizeF());

    Line1 = wordlist::makeNamed<QFrame>(this, u"Line1"_s);
    Line1->setGeometry(0, wordlist::twipsToPixels(6570), wordlist::twipsToPixels(9370), 1);
    Line1->setAutoFillBackground(true);
    QPalette line = Line1->palette();
    line.setColor(QPalette::Window, grey);
    Line1->setPalette(line);

    Command1 = wordlist::makeControl<QPushButton>(
        this,
        {u"Command1"_s, u"Uložit problémová slovíčka do souboru ..."_s, 120, 6690, 3135, 325});
    // Until a test's results show a problem word.
    Command1->setEnabled(false);
    Command2 = wordlist::makeControl<QPushButton>(
        this, {u"Command2"_s, u"Nové zkoušení ..."_s, 3360, 6690, 1935, 325});
    zkus = wordlist::makeControl<QPushButton>(
        this, {u"zkus"_s, u"Vyzkoušet problémová slovíčka"_s, 5400, 6690, 2655, 325});
    zkus->setDefault(true);
    zavri =
        wordlist::makeControl<QPushButton>(this, {u"zavri"_s, u"Zavřít"_s, 8160, 6690, 1095, 325});

    for (QPushButton* button : {Command1, Command2, zkus, zavri})
        button->setFont(compact);

    // The grid takes every key for itself; here Enter presses the default button and Tab
    // moves on, as in any dialog.
    connect(tabul, &wordlist::Grid::KeyDown, this,
            [this](int& keyCode, Qt::KeyboardModifiers shift) {
                // The key code is a reference: it is set to 0 to take the key from the grid before
                // the dialog acts on it.
                if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
                    keyCode = 0;
                    // When the results hold no problem word, zkus is disabled and Enter does
                    // nothing.
                    if (zkus->isEnabled())
                        zkus->click();
                } else if (keyCode == Qt::Key_Tab) {
                    keyCode = 0;
                    focusNextPrevChild(!(shift & Qt::ShiftModifier));
                }
            });
    connect(Command1, &QPushButton::clicked, this, &vysl::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &vysl::Command2_Click);
    connect(zkus, &QPushButton::clicked, this, &vysl::zkus_Click);
    connect(zavri, &QPushButton::clicked, this, &vysl::zavri_Click);
}

void vysl::Form_Load()
{
    static const char16_t* const headings[] = {u"Cizím jazykem", u"Česky", u"Poznámky", u"Správně",
                                               u"Špatně"};
    // Columns 5 and 6, percent and class, get no heading: nacti() sizes the others so that these
    // two start past the right edge.
    for (int col = 0; col < 5; ++col)
        tabul->setTextMatrix(0, col, QString::fromUtf16(headings[col]));
    tabul->setGridColor(QColor(192, 192, 192));
    tabul->setGridColorFixed(QColor(64, 64, 64));
}

void vysl::nacti(const QString& uspesnost)
{
    const zkouseni& practice = m_owner.zkouseni();
    nadpis->setText(practice.nadpis->text());
    labProcenta->setText(uspesnost);

    // The practice table has no heading row, so its row r becomes row r + 1 of the grid.
    const wordlist::GridModel& words = *practice.tabu;
    const bool problemPlus = m_owner.setup().Check2->isChecked();
    QList<QStringList> rows;
    QList<QColor> colours;
    rows.reserve(words.Rows());
    colours.reserve(words.Rows());
    qsizetype longest[3] = {0, 0, 0};
    bool problemFound = false;
    for (int r = 0; r < words.Rows(); ++r) {
        QStringList cells;
        for (int col = 0; col < 5; ++col)
            cells.append(words.TextMatrix(r, col));
        for (int col = 0; col < 3; ++col)
            longest[col] = std::max(longest[col], cells.at(col).size());
        // Columns 3 and 4 are the right and wrong counts; percent and class are appended as
        // columns 5 and 6.
        const WordResult result = wordResult(cells.at(3), cells.at(4), problemPlus);
        cells << result.successPercent << result.resultClass;
        problemFound = problemFound || result.problem;
        rows.append(cells);
        colours.append(result.colour);
    }
    resultRowCount = rows.size();

    wordlist::GridModel& grid = *tabul->model();
    grid.setDataRows(rows);
    // With fill style 1 a cell setting applies to the whole selected block, in the loop below
    // columns 0 to 4 of one row.
    grid.setFillStyle(1);
    // The colours go on before the sort, while grid row r still belongs to colours[r - 1];
    // afterwards that link is lost.
    for (int r = 1; r < grid.Rows(); ++r) {
        grid.setCurrentCell(r, 0);
        grid.setRowSel(r);
        grid.setColSel(4);
        grid.setCellBackColor(colours.at(r - 1));
    }
    grid.setCurrentCell(0, 0);
    // Selects the whole grid, headings included, for the alignment. With no words Rows() - 1 is 0
    // and the heading row alone is selected.
    grid.setRowSel(grid.Rows() - 1);
    grid.setColSel(columnCount - 1);
    grid.setCellAlignment(1);
    // Back to single cells, so that later cell settings do not spread over a selection.
    grid.setFillStyle(0);

    zkus->setEnabled(problemFound);
    Command1->setEnabled(problemFound);

    grid.setColWidth(0, columnWidth(longest[0], 3000));
    grid.setColWidth(1, columnWidth(longest[1], 3000));
    grid.setColWidth(2, columnWidth(longest[2], 2400));
    grid.setColWidth(3, 800);
    // The fifth column takes what the others leave of the width: the shortest texts leave 9465 - 3
    // * 1200 - 800 = 5065 twips, the longest 9465 - 9200 = 265.
    grid.setColWidth(4, std::max(0, outerWidth - grid.ColWidth(0) - grid.ColWidth(1) -
                                        grid.ColWidth(2) - grid.ColWidth(3)));

    // The sort goes by the current column, so the cell is first put into the class column. The
    // classes are the texts "1" to "4", which ascending order turns into green, orange, red, grey.
    // With no words there is no row 1, and row 0 is taken.
    grid.setCurrentCell(grid.Rows() > 1 ? 1 : 0, classColumn);
    grid.setSort(wordlist::GridModel::SortAscending);
    grid.setCurrentCell(grid.Rows() > 1 ? 1 : 0, 0);
    wordlist::showModeless(*this);
}

void vysl::Command1_Click()
{
    saveProblemWords();
}

// Works in three steps: build the file's bytes, ask until a name is settled, write. An error in
// building or writing is shown in a box and ends the save.
void vysl::saveProblemWords()
{
    const QString failed = u"Uložení zkoušení se nezdařilo !"_s;
    wordlist::MessageBoxes& boxes = m_owner.boxes();

    QList<PracticeRow> rows;
    const wordlist::GridModel& grid = *tabul->model();
    rows.reserve(grid.Rows());
    // Starts below the headings. Every word is handed over, problem or not, together with the
    // option that decides between them.
    for (int r = 1; r < grid.Rows(); ++r)
        rows.append({grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2),
                     grid.TextMatrix(r, 3), grid.TextMatrix(r, 4)});
    const trainer::nastav& settings = m_owner.nastav();
    const QString lesson = settings.vyber->currentText();
    // Built whole before the box: a word the code page cannot hold stops the save here.
    QByteArray plain;
    try {
        plain = savedTestBytes(lesson, rows, m_owner.setup().Check2->isChecked());
    } catch (const wordlist::Error& error) {
        boxes.show(failed + u"\n\n"_s + error.description(), wordlist::BoxIcon::Critical);
        return;
    }

    // The dialog's file name is the trainer's current dictionary: it comes back on every path.
    wordlist::FileDialog& dialog = m_owner.cestnik().otevritdialog;
    // Name and title are copied now and put back however the function is left, by a return or by
    // an exception.
    const auto restore =
        qScopeGuard([&dialog, fileName = dialog.FileName(), title = dialog.DialogTitle()] {
            dialog.setFileName(fileName);
            dialog.setDialogTitle(title);
        });
    dialog.setDialogTitle(u"Quorvil - uložit zkoušení"_s);
    const QString proposed = proposedSavedTestName(m_owner.programFolder(), m_owner.clock().today(),
                                                   lesson, settings.zeved->text());

    QString path;
    // Runs until the name is free, an overwrite is accepted or the dialog is cancelled; a No to
    // overwriting asks for a name again.
    for (;;) {
        // Set on each round, so after a refused overwrite the dialog opens with the proposal and
        // not with the refused name.
        dialog.setFileName(proposed);
        // Cancelling can arrive as false or as DialogCancelled; both end the save without a
        // message.
        try {
            if (!dialog.ShowSave())
                return;
        } catch (const wordlist::DialogCancelled&) {
            return;
        }
        path = dialog.FileName();
        if (dialog.FileTitle().isEmpty()) {
            boxes.show(failed, wordlist::BoxIcon::Critical);
            return;
        }
        // Asked for any file of that name, also one that would not open for reading.
        if (!QFileInfo(path).isFile())
            break;
        if (boxes.show(u"Chcete přepsat soubor "_s + dialog.FileTitle() + u" ?"_s,
                       wordlist::BoxIcon::Exclamation,
                       wordlist::BoxButtons::YesNo) == wordlist::BoxAnswer::Yes)
            break;
    }

    try {
        wordlist::writeDictionaryFile(path, std::move(plain), m_owner.suiteKey());
    } catch (const wordlist::Error& error) {
        boxes.show(failed + u"\n\n"_s + error.description(), wordlist::BoxIcon::Critical);
    }
}

void vysl::Command2_Click()
{
    wordlist::showModeless(m_owner.cestnik());
    wordlist::showModeless(m_owner.nastav());
    hide();
}

// The practice window is shown before restart_mini() runs, because a start without words hides it
// again; shown afterwards, it would stay open with nothing to practise.
void vysl::zkus_Click()
{
    hide();
    wordlist::showModeless(m_owner.zkouseni());
    m_owner.zkouseni().restart_mini();
}

void vysl::zavri_Click()
{
    hide();
    wordlist::showModeless(m_owner.cestnik());
}

void vysl::Form_Unload()
{
    zavri_Click();
}

void vysl::closeEvent(QCloseEvent* event)
{
    // The main menu comes back only when a visible window is closed. While the trainer is ending,
    // or when the window is already hidden, the close must not open it.
    if (!m_owner.ending() && isVisible())
        Form_Unload();
    event->accept();
}

void vysl::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred at the first showing only, so that later showings keep the place the window was
    // moved to.
    if (m_centred)
        return;
    m_centred = true;
    wordlist::centreOnScreen(*this);
}

void vysl::reject()
{
    // Escape leaves the results as they are.
}

} // namespace trainer
