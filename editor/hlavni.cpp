/*
 * Runs the window in which a list of words is edited as a four-column grid, with a text box laid
 * over the current cell while it is edited. A load reads a file into rows, fills the grid and
 * sorts it; a save sorts by lesson, turns the rows into text and writes them. The visible text box
 * is itself the mark of a pending edit, so code that reads or changes rows first calls
 * commitPendingEdit. The Save item's enabled state is the unsaved flag, and untitled decides
 * whether a save asks for a name. Form_Load completes what the constructor builds.
 */
#include "hlavni.h"

#include "clock.h"
#include "controls.h"
#include "dictionaryload.h"
#include "dictionarysave.h"
#include "editor.h"
#include "error.h"
#include "funkce.h"
#include "grid.h"
#include "gridrows.h"
#include "gridsearch.h"
#include "help.h"
#include "messageboxes.h"
#include "numbers.h"
#include "oprogramu.h"
#include "progressbar.h"
#include "startup.h"
#include "textbox.h"
#include "textlines.h"
#include "toolbar.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace editor
{

namespace
{

constexpr int toolbarHeightTwips = 360;
constexpr int statusBarHeightTwips = 330;
// A fixed single border on each side, which the lesson column's width leaves room for.
constexpr int borderTwips = 60;
// Zero-based index of the last of the four columns. Moving on from a cell wraps to the next row
// after this column, and a save sorts by it.
constexpr int lessonColumn = 3;

const QString titleSuffix = u" - Quorvil Vidadid"_s;

} // namespace

// The order of the steps matters. Text1 must exist before buildToolbar hands it to the toolbar,
// and setUnsaved at the end touches both the Save item and button 12, so menus and toolbar must be
// built by then.
hlavni::hlavni(Editor& owner) : otevritdialog(owner.fileBoxes()), m_owner(owner)
{
    setObjectName(u"hlavni"_s);
    setWindowTitle(u"Vidadid - Quorvil"_s);
    setWindowIcon(QIcon(u":/art/menu2.png"_s));

    auto* central = wordlist::makeNamed<QWidget>(this, u"central"_s);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    tabul = wordlist::makeNamed<wordlist::Grid>(central, u"tabul"_s);
    layout->addWidget(tabul);
    setCentralWidget(central);

    // Laid over the current cell while a cell is edited; not part of the layout.
    Textedit = wordlist::makeNamed<wordlist::TextBox>(central, u"Textedit"_s);
    Textedit->setFrame(false);
    // Hidden means that no cell is being edited; editorOpen reads exactly this state.
    Textedit->hide();
    Textedit->installEventFilter(this);

    Text1 = wordlist::makeNamed<wordlist::TextBox>(this, u"Text1"_s);
    QFont searchFont(u"Arial"_s);
    searchFont.setPointSizeF(8.25);
    Text1->setFont(searchFont);
    Text1->setFixedWidth(wordlist::twipsToPixels(2400));
    Text1->installEventFilter(this);

    // Never shown here; its click leads to the same slot that menuotevrit_Click and Form_Load call
    // directly.
    otevrit = wordlist::makeNamed<QPushButton>(central, u"otevrit"_s, u"..."_s);
    otevrit->hide();

    buildMenus();
    buildToolbar();
    buildStatusBar();

    otevritdialog.setDefaultExt(u"qvd"_s);
    otevritdialog.setFileName(u"*.qvd; *.zks"_s);
    otevritdialog.setFilter(u"Vidadidy Quorvilu a Soubory zkoušení (*.qvd; *.zks)"_s);
    otevritdialog.setDialogTitle(u"Quorvil - otevření slovníku"_s);
    // Cancelling a dialog then arrives as DialogCancelled, which otevrit_Click and saveDictionary
    // catch and treat as a quiet end rather than an error.
    otevritdialog.setCancelError(true);

    connect(tabul, &wordlist::Grid::GotFocus, this, &hlavni::tabul_GotFocus);
    connect(tabul, &wordlist::Grid::LeaveCell, this, &hlavni::tabul_LeaveCell);
    connect(tabul, &wordlist::Grid::EnterCell, this, &hlavni::tabul_EnterCell);
    connect(tabul, &wordlist::Grid::Scroll, this, &hlavni::tabul_Scroll);
    connect(tabul, &wordlist::Grid::KeyDown, this, &hlavni::tabul_KeyDown);
    connect(tabul, &wordlist::Grid::KeyPress, this, &hlavni::tabul_KeyPress);
    connect(tabul, &wordlist::Grid::DblClick, this, &hlavni::tabul_DblClick);
    connect(tabul, &wordlist::Grid::MouseMove, this, &hlavni::tabul_MouseMove);
    connect(tabul, &wordlist::Grid::MouseDown, this, &hlavni::tabul_MouseDown);
    connect(Textedit, &wordlist::TextBox::KeyDown, this, &hlavni::Textedit_KeyDown);
    connect(Text1, &QLineEdit::textChanged, this, &hlavni::Text1_Change);
    connect(Text1, &wordlist::TextBox::Click, this, &hlavni::Text1_Click);
    connect(otevrit, &QPushButton::clicked, this, &hlavni::otevrit_Click);

    // The menu bar stands above the client area; its height in twips adds whole pixels.
    const int menuHeight = menuBar()->sizeHint().height();
    wordlist::setFixedWindow(*this, clientWidthTwips,
                             wordlist::pixelsToTwips(menuHeight) + clientHeightTwips);
    // Nothing has been changed yet, so both ways to save start disabled.
    setUnsaved(false);
}

hlavni::~hlavni() = default;

namespace
{

// One item of the window's menus, in menu order: a menu (no handler) or a command.
struct MenuRow {
    QMenu* hlavni::*parent; // nullptr: a top menu of the menu bar
    // A row of the table sets either this or command, and buildMenus tells the two kinds apart by
    // testing this one.
    QMenu* hlavni::*menu;
    QAction* hlavni::*command;
    QString name;
    QString caption;
    QString shortcut;
    void (hlavni::*handler)();
};

} // namespace

// Builds the menus from one table through pointers to members. A submenu's row must stand before
// the rows that name it as parent, because the parent pointer is followed as soon as a child row
// is reached: menuvlozitroz comes before menuvschr, for example.
void hlavni::buildMenus()
{
    using H = hlavni;
    // "INS" and "DEL" are part of two captions: the grid handles those keys itself.
    const MenuRow rows[] = {
        {nullptr, &H::menuslovnik, nullptr, u"menuslovnik"_s, u"Vidadid"_s, {}, nullptr},
        {&H::menuslovnik, nullptr, &H::menuotevrit, u"menuotevrit"_s, u"Otevřít"_s, u"Ctrl+O"_s,
         &H::menuotevrit_Click},
        {&H::menuslovnik, nullptr, &H::menuvytvor, u"menuvytvor"_s, u"Vytvořit nový"_s, u"Ctrl+N"_s,
         &H::menuvytvor_Click},
        {&H::menuslovnik, nullptr, &H::menuuloz, u"menuuloz"_s, u"Uložit"_s, u"Ctrl+S"_s,
         &H::menuuloz_Click},
        {&H::menuslovnik,
         nullptr,
         &H::menujako,
         u"menujako"_s,
         u"Uložit jako ..."_s,
         {},
         &H::menujako_Click},
        {&H::menuslovnik, nullptr, &H::menuukoncit, u"menuukoncit"_s, u"Ukončit"_s, u"Ctrl+Q"_s,
         &H::menuukoncit_Click},
        {nullptr, &H::menuedit, nullptr, u"menuedit"_s, u"Úpravy"_s, {}, nullptr},
        {&H::menuedit, nullptr, &H::menuCut, u"menuCut"_s, u"Vystřihnout"_s, u"Ctrl+X"_s,
         &H::menuCut_Click},
        {&H::menuedit, nullptr, &H::menukop, u"menukop"_s, u"Kopírovat"_s, u"Ctrl+C"_s,
         &H::menukop_Click},
        {&H::menuedit, &H::menuvlozitroz, nullptr, u"menuvlozitroz"_s, u"Vložit"_s, {}, nullptr},
        {&H::menuvlozitroz, nullptr, &H::menuvschr, u"menuvschr"_s, u"Ze schránky"_s, u"Ctrl+V"_s,
         &H::menuvschr_Click},
        {&H::menuvlozitroz,
         nullptr,
         &H::menuvloz,
         u"menuvloz"_s,
         u"Vložit nový řádek            INS"_s,
         {},
         &H::menuvloz_Click},
        {&H::menuvlozitroz, nullptr, &H::menudopln, u"menudopln"_s,
         u"Vložit text do vybraných buněk ..."_s, u"Shift+Ins"_s, &H::menudopln_Click},
        {&H::menuedit, &H::menuvymazroz, nullptr, u"menuvymazroz"_s, u"Vymazat"_s, {}, nullptr},
        {&H::menuvymazroz,
         nullptr,
         &H::menuvymaz,
         u"menuvymaz"_s,
         u"Vymazat obsah označených buňek   DEL"_s,
         {},
         &H::menuvymaz_Click},
        {&H::menuvymazroz, nullptr, &H::menuvymazradek, u"menuvymazradek"_s,
         u"Odebrat vybraný řádek"_s, u"Shift+Del"_s, &H::menuvymazradek_Click},
        {&H::menuedit, &H::menunajdi, nullptr, u"menunajdi"_s, u"Najít"_s, {}, nullptr},
        {&H::menunajdi, nullptr, &H::menunajit, u"menunajit"_s, u"Najít slovíčko"_s, u"Ctrl+F"_s,
         &H::menunajit_Click},
        {&H::menunajdi, nullptr, &H::menunajitdalsi, u"menunajitdalsi"_s, u"Najít další"_s, u"F3"_s,
         &H::menunajitdalsi_Click},
        {&H::menuedit, nullptr, &H::menukontrol, u"menukontrol"_s, u"Zkontrolovat"_s, u"F5"_s,
         &H::menukontrol_Click},
        {nullptr, &H::menunapoveda, nullptr, u"menunapoveda"_s, u"Nápověda"_s, {}, nullptr},
        {&H::menunapoveda, nullptr, &H::menuctime, u"menuctime"_s, u"Quorvil.htm"_s, u"F1"_s,
         &H::menuctime_Click},
        {&H::menunapoveda,
         nullptr,
         &H::menuoprog,
         u"menuoprog"_s,
         u"O programu"_s,
         {},
         &H::menuoprog_Click},
    };
    for (const MenuRow& row : rows) {
        if (row.menu) {
            QMenu* menu = row.parent ? (this->*row.parent)->addMenu(row.caption)
                                     : menuBar()->addMenu(row.caption);
            menu->setObjectName(row.name);
            this->*row.menu = menu;
            continue;
        }
        QAction* action = (this->*row.parent)->addAction(row.caption);
        action->setObjectName(row.name);
        if (!row.shortcut.isEmpty()) {
            action->setShortcut(QKeySequence(row.shortcut));
            // Kept so that isMenuShortcut can recognise these keys while one of the text boxes has
            // the focus.
            m_shortcutActions.push_back(action);
        }
        connect(action, &QAction::triggered, this, row.handler);
        this->*row.command = action;
    }
    // There is nothing to continue until a search has found a cell; findFrom turns this on and
    // off.
    menunajitdalsi->setEnabled(false);

    // Opening one of these menus gives the grid the focus, and that commits a pending edit before
    // a command is chosen.
    connect(menuslovnik, &QMenu::aboutToShow, this, &hlavni::menuslovnik_Click);
    connect(menuedit, &QMenu::aboutToShow, this, &hlavni::menuedit_Click);
    connect(menunapoveda, &QMenu::aboutToShow, this, &hlavni::menunapoveda_Click);
}

// The number that starts each entry is the button's identity, not its position.
// Toolbar1_ButtonClick switches on it and setUnsaved asks for Buttons(12), so a number changed
// here must be changed there too.
void hlavni::buildToolbar()
{
    const std::vector<ToolbarButton> buttons = {
        {8, u":/art/tool_find.png"_s, u"Najít výraz (Ctrl+F; najít další - F3)"_s},
        {10, u":/art/tool_new.png"_s, u"Vytvořit nový slovník (Ctr+N)"_s},
        {11, u":/art/tool_open.png"_s, u"Otevřít slovník (Ctrl+O)"_s},
        {12, u":/art/tool_save.png"_s, u"Uložit slovník (Ctrl+S)"_s},
        {14, u":/art/tool_cut.png"_s, u"Vystřihnout (Ctrl+X)"_s},
        {15, u":/art/tool_copy.png"_s, u"Kopírovat (Ctrl+C)"_s},
        {16, u":/art/tool_paste.png"_s, u"Vložit (Ctrl+V)"_s},
        {18, u":/art/tool_addrow.png"_s, u"Přidat řádek (Ins)"_s},
        {19, u":/art/tool_removerow.png"_s, u"Odebrat řádek (Shift+Del)"_s},
        {21, u":/art/tool_fill.png"_s, u"Vložit text do vybraných buňek (Shift+Ins)"_s},
        {22, u":/art/tool_check.png"_s, u"Zkontrolovat (F5)"_s},
    };
    Toolbar1 = new Toolbar(22, Text1, buttons, this);
    Toolbar1->setObjectName(u"Toolbar1"_s);
    Toolbar1->setFixedHeight(wordlist::twipsToPixels(toolbarHeightTwips));
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    connect(Toolbar1, &Toolbar::ButtonClick, this, &hlavni::Toolbar1_ButtonClick);
}

void hlavni::buildStatusBar()
{
    StatusBar2 = new QStatusBar(this);
    StatusBar2->setObjectName(u"StatusBar2"_s);
    StatusBar2->setSizeGripEnabled(false);
    StatusBar2->setFixedHeight(wordlist::twipsToPixels(statusBarHeightTwips));
    // The first width is not used: panel 1 is added with a stretch factor and takes the room the
    // four fixed panels leave.
    const int widths[5] = {0, 90, 60, 50, 50};
    for (int i = 0; i < 5; ++i) {
        QLabel* panel = wordlist::plainLabel(StatusBar2, u"panel%1"_s.arg(i + 1));
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        panel->setContentsMargins(3, 0, 3, 0);
        if (i == 0) {
            StatusBar2->addWidget(panel, 1);
        } else {
            panel->setFixedWidth(widths[i]);
            panel->setAlignment(Qt::AlignCenter);
            StatusBar2->addPermanentWidget(panel);
        }
        m_panels[size_t(i)] = panel;
    }
    setStatusBar(StatusBar2);

    // Placed by hand and not added to the status bar's layout, so it lies over the first panel
    // during a load and moves nothing when it appears or goes.
    nacitani = wordlist::makeNamed<wordlist::ProgressBar>(StatusBar2, u"nacitani"_s);
    // Two pixels stay free above and below: the top edge is at 2 and the height is the bar's
    // height less 4.
    nacitani->setGeometry(2, 2, wordlist::twipsToPixels(4500),
                          wordlist::twipsToPixels(statusBarHeightTwips) - 4);
    nacitani->hide();

    auto* clockTimer = new QTimer(this);
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, &hlavni::updateClockPanels);
    clockTimer->start();
}

// Panels are counted from 1, so Panels(1) is m_panels[0]. An index of 0 or one past the last panel
// throws instead of reading outside the array.
QLabel* hlavni::Panels(int index) const
{
    if (index < 1 || index > int(m_panels.size()))
        throw wordlist::ProgrammingError(u"StatusBar2: panel %1"_s.arg(index));
    return m_panels[size_t(index - 1)];
}

// Runs on each tick of the one-second timer, and once from Form_Load so that the panels are filled
// before the first tick. The Czech formats are used whatever the system's locale is.
void hlavni::updateClockPanels()
{
    const QDateTime now = m_owner.clock().now();
    const QLocale locale(QLocale::Czech, QLocale::Czechia);
    Panels(2)->setText(locale.toString(now.date(), QLocale::ShortFormat));
    Panels(3)->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

// Adds the border on both sides, 120 twips in all, to the window's own width. The column rule of a
// load starts from this figure.
int hlavni::outerWidthTwips() const
{
    return wordlist::pixelsToTwips(width()) + 2 * borderTwips;
}

// No separate flag exists: the Save item's enabled state is the record. Disabling that item for
// another reason would make the program forget unsaved changes, which is why setCommandsEnabled
// disables the menu around it and not the item.
bool hlavni::unsaved() const
{
    return menuuloz->isEnabled();
}

// Item and button are switched together so that they agree; changing one alone would leave the
// toolbar showing the wrong state.
void hlavni::setUnsaved(bool on)
{
    menuuloz->setEnabled(on);
    Toolbar1->Buttons(12)->setEnabled(on);
}

// Asks for the hidden flag and not for isVisible, which is false for as long as the window itself
// has not been shown, even when the editor has been opened in it.
bool hlavni::editorOpen() const
{
    return !Textedit->isHidden();
}

void hlavni::setCaption()
{
    setWindowTitle(dictionaryTitle + titleSuffix);
}

// Gives the grid its columns, colours and font, then opens a dictionary named in the program's
// arguments, if there is one. The font has to be set before it is copied to the editor further
// down.
void hlavni::Form_Load()
{
    wordlist::GridModel& grid = *tabul->model();
    setUpColumns(grid);
    grid.setBackColorBkg(QColor(128, 128, 128));
    grid.setGridColor(QColor(192, 192, 192));
    grid.setGridColorFixed(QColor(64, 64, 64));
    // The narrow face of the window's classic look, so that the column rule's widths hold
    // their texts.
    grid.setFontName(u"Arial"_s);
    grid.setFontSize(8.25);
    // The folder need not exist; the boxes then open elsewhere.
    otevritdialog.setInitDir(m_owner.programPath(u"slovníky"_s));
    // Starting widths for the first and last columns; a successful load replaces all four.
    grid.setColWidth(0, 1200);
    grid.setColWidth(lessonColumn, 1200);
    untitled = true;
    grid.setGridLines(1);
    grid.setSelectionMode(0);
    // The cursor starts on the first word's first cell.
    gotoCell(1, 0);
    // The editor covers the cell, so it takes the grid's font to make the text look the same while
    // it is edited.
    QFont cellFont(grid.FontName());
    cellFont.setPointSizeF(grid.FontSize());
    Textedit->setFont(cellFont);
    updateClockPanels();

    const QString path = startupDictionary(m_owner.arguments());
    if (!path.isEmpty()) {
        otevritdialog.setFileName(path);
        // Tells otevrit_Click to take the file name just set instead of asking. It stays on until
        // menuotevrit_Click turns it off.
        openWithoutDialog = true;
        otevrit_Click();
        Textedit->hide();
    }
}

// Centres the window the first time it is shown. Later shows return early, so a place the user has
// moved it to is kept.
void hlavni::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (QScreen* screen = this->screen()) {
        // The frame's rectangle includes the title bar, so the whole window is centred and not
        // just its client area.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    tabul->setFocus();
}

// Writes an open edit into its cell, and does nothing when no cell is being edited, so commands
// can call it freely at their start.
void hlavni::commitPendingEdit()
{
    if (!editorOpen())
        return;
    // Asked before the commit, because hiding a focused widget makes Qt pass its focus on. If the
    // focus was elsewhere, as in Text1, it is left there.
    const bool editorHadFocus = Textedit->hasFocus();
    tabul_GotFocus();
    if (editorHadFocus)
        tabul->setFocus();
}

// Used around a load, so that no command can start on a grid that is being filled.
void hlavni::setCommandsEnabled(bool enabled)
{
    Toolbar1->setEnabled(enabled);
    menuslovnik->menuAction()->setEnabled(enabled);
    menuedit->menuAction()->setEnabled(enabled);
    menunapoveda->menuAction()->setEnabled(enabled);
    Text1->setEnabled(enabled);
}

// Returns true when the caller may discard the open dictionary: nothing was unsaved, the answer
// was No, or Yes led to a completed save. A refused row or a cancelled file dialog makes
// saveDictionary return false, and the caller then stops as it does for Cancel.
bool hlavni::saveQuestion(const QString& text, wordlist::BoxIcon icon)
{
    // Comes before the test below, since committing a changed cell is what may turn the unsaved
    // state on.
    commitPendingEdit();
    if (!unsaved())
        return true;
    switch (m_owner.boxes().show(text, icon, wordlist::BoxButtons::YesNoCancel)) {
    case wordlist::BoxAnswer::Yes:
        return saveDictionary();
    case wordlist::BoxAnswer::No:
        return true;
    default:
        return false;
    }
}

bool hlavni::Form_QueryUnload()
{
    return saveQuestion(u"Chcete uložit otevřený slovník "_s + dictionaryTitle + u" ?"_s,
                        wordlist::BoxIcon::Exclamation);
}

void hlavni::closeEvent(QCloseEvent* event)
{
    // When the program is already ending the question is skipped and the window closes at once.
    // Otherwise a false answer ignores the event and the window stays open.
    if (m_owner.ending() || Form_QueryUnload()) {
        event->accept();
        m_owner.endProgram();
        return;
    }
    event->ignore();
}

void hlavni::menuukoncit_Click()
{
    if (Form_QueryUnload())
        m_owner.endProgram();
}

void hlavni::menuotevrit_Click()
{
    // A dictionary opened at startup leaves this on; without the reset the dialog would be skipped
    // and the same name loaded again.
    openWithoutDialog = false;
    if (saveQuestion(u"Chcete uložit otevřený slovník "_s + dictionaryTitle + u" ?"_s,
                     wordlist::BoxIcon::Exclamation))
        otevrit_Click();
}

void hlavni::menuvytvor_Click()
{
    const bool wasUntitled = untitled;
    // The save of the answer Yes asks for a name, even for a dictionary that has one.
    untitled = true;
    if (!saveQuestion(u"Chcete uložit předchozí slovník "_s + dictionaryTitle + u" ?"_s,
                      wordlist::BoxIcon::Question)) {
        // The old dictionary stays open, so it gets its state back. If it came from a file,
        // untitled is false again and a plain save goes to that file without asking.
        untitled = wasUntitled;
        return;
    }
    // A new dictionary has no file, also after the previous one was saved under a name.
    untitled = true;
    clearDictionary();
}

// Leaves an empty dictionary with one blank row to type in, and marks it unsaved so that it can be
// saved straight away.
void hlavni::clearDictionary()
{
    commitPendingEdit();
    dictionaryTitle.clear();
    setCaption();
    // Shrinking to the header row drops the words; growing to two rows then adds one blank row.
    // Setting two rows directly would keep the first word.
    tabul->setRows(1);
    tabul->setRows(2);
    gotoCell(1, tabul->Col());
    setUnsaved(true);
}

void hlavni::menuuloz_Click()
{
    saveDictionary();
}

void hlavni::menujako_Click()
{
    // This flag is what makes saveDictionary show its dialog, even for a dictionary that already
    // has a file.
    untitled = true;
    saveDictionary();
}

void hlavni::menuslovnik_Click()
{
    tabul->SetFocus();
}

void hlavni::menuedit_Click()
{
    tabul->SetFocus();
}

void hlavni::menunapoveda_Click()
{
    tabul->SetFocus();
}

void hlavni::menuctime_Click()
{
    commitPendingEdit();
    m_owner.help().openHelpPage(m_owner.programFolder());
}

void hlavni::menuoprog_Click()
{
    commitPendingEdit();
    editor::oprogramu& about = m_owner.oprogramu();
    // Centred over this window only while it is closed; one that is already open stays where the
    // user put it.
    if (!about.isVisible()) {
        QRect place = about.frameGeometry();
        place.moveCenter(frameGeometry().center());
        about.move(place.topLeft());
    }
    wordlist::showModeless(about);
}

void hlavni::menunajit_Click()
{
    commitPendingEdit();
    findText = m_owner.boxes()
                   .input(u"Zadejte hledaný výraz :"_s, u"Quorvil - hledání"_s, QString())
                   .value_or(QString());
    // A cancelled box and an empty answer both end up as an empty string here, and neither starts
    // a search.
    if (findText.isEmpty())
        return;
    findFrom(tabul->FixedRows());
}

// Goes on from the row after the last hit: after a hit in row 5 it starts at row 6, so a second
// match within row 5 is passed over.
void hlavni::menunajitdalsi_Click()
{
    commitPendingEdit();
    findFrom(findNextRow);
}

// Shared by both search commands. A hit is shown in a message, becomes the current cell and sets
// where the next search starts; a miss turns off the command for continuing.
void hlavni::findFrom(int row)
{
    const FoundCell hit = findCell(*tabul->model(), findText, row);
    if (!hit) {
        m_owner.boxes().show(u"Výraz nenalezen."_s, wordlist::BoxIcon::Information);
        menunajitdalsi->setEnabled(false);
        return;
    }
    // A row holding a, b, c and 4 is shown as "a = b (c)" with "lekce 4" on the line below.
    const auto cell = [&](int col) { return tabul->TextMatrix(hit.row, col); };
    m_owner.boxes().show(cell(0) + u" = "_s + cell(1) + u" ("_s + cell(2) + u")\n"_s + u"lekce "_s +
                             cell(lessonColumn),
                         wordlist::BoxIcon::Information, wordlist::BoxButtons::Ok,
                         u"Quorvil - hledání výrazu "_s + findText);
    gotoCell(hit.row, hit.col);
    findNextRow = hit.row + 1;
    menunajitdalsi->setEnabled(true);
    // The cell is shown, not edited: a search never trims or changes it.
    tabul->SetFocus();
}

void hlavni::Text1_Click()
{
    Text1->selectAll();
}

void hlavni::Text1_Change()
{
    // Emptying the box searches for nothing and leaves the cursor where it is.
    if (!Text1->text().isEmpty())
        quickSearch(Text1->text());
}

// Searches the column the grid is sorted by, passing on the current row and the text remembered
// from the previous quick search. The focus goes back to the box at the end so that typing can
// continue.
void hlavni::quickSearch(const QString& searchText)
{
    commitPendingEdit();
    // The namespace has to be written out, because inside the class the plain name means this
    // method. The same holds for checkRows.
    const QuickSearch found = editor::quickSearch(*tabul->model(), sort.sortColumn, tabul->Row(),
                                                  searchText, lastQuickSearch);
    selectQuickSearchRows(found.selected);
    lastQuickSearch = found.lastQuickSearch;
    Text1->setFocus();
}

void hlavni::selectQuickSearchRows(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    const int column = sort.sortColumn;
    // Each selection goes to its row, to 22 rows further down from row 24 on, and back, so
    // that the row ends near the top of the visible rows. The cursor moves once; the grid
    // scrolls to where those moves would have left it.
    int row = tabul->Row();
    int col = tabul->Col();
    int top = tabul->topRow();
    // Follows one move in row, col and top alone, without touching the grid. A target past the
    // last row is skipped. From row 5 of 100, a selected row 30 gives the path 30, 52, 30; with 40
    // rows the step to 52 falls away. Row 23 makes no detour.
    const auto moveTo = [&](int target) {
        if (col != column) {
            col = column;
            top = tabul->topRowShowing(row, top);
        }
        if (target < tabul->Rows() && target != row) {
            row = target;
            top = tabul->topRowShowing(row, top);
        }
    };
    for (int selected : rows) {
        moveTo(selected);
        if (selected > 23)
            moveTo(selected + 22);
        moveTo(selected);
    }
    gotoCell(rows.back(), column);
    // A hidden grid scrolls to the cursor once it is shown, as it would after those moves.
    if (tabul->isVisible())
        tabul->setTopRow(top);
}

// Each button calls its menu command's handler, so both routes commit a pending edit and check
// their conditions alike.
void hlavni::Toolbar1_ButtonClick(int index)
{
    switch (index) {
    case 8:
        menunajit_Click();
        break;
    case 10:
        menuvytvor_Click();
        break;
    case 11:
        menuotevrit_Click();
        break;
    case 12:
        menuuloz_Click();
        break;
    case 14:
        menuCut_Click();
        break;
    case 15:
        menukop_Click();
        break;
    case 16:
        menuvschr_Click();
        break;
    case 18:
        menuvloz_Click();
        break;
    case 19:
        menuvymazradek_Click();
        break;
    case 21:
        menudopln_Click();
        break;
    case 22:
        menukontrol_Click();
        break;
    default:
        break;
    }
}

void hlavni::showLoadProgress(qint64 linesRead, qint64 lineCount)
{
    // The bar counts in int while the line numbers are 64-bit, so both are capped at INT_MAX
    // instead of wrapping to a negative number.
    nacitani->setMax(int(std::min<qint64>(lineCount, INT_MAX)));
    nacitani->setValue(int(std::min<qint64>(linesRead, INT_MAX)));
    // The load hands nothing to the event loop: the bar is drawn at once.
    if (nacitani->isVisible())
        nacitani->repaint();
}

void hlavni::showRowInStatusBar()
{
    Panels(1)->setText(u"Řádek "_s + QString::number(tabul->Row()));
}

// Picks a file, reads it completely, and touches the grid only if reading succeeded. A file that
// is not a dictionary or has a bad line therefore leaves the old words in place, and its message
// is shown at the end.
void hlavni::otevrit_Click()
{
    commitPendingEdit();
    otevritdialog.setDialogTitle(u"Quorvil - otevřít slovník"_s);
    // A load that does not succeed leaves the dictionary's file name as it was, so that a
    // later save never writes this grid over the file that failed to load.
    const QString previousFile = otevritdialog.FileName();
    auto keepPreviousFile = [&] { otevritdialog.setFileName(previousFile); };
    try {
        if (!openWithoutDialog)
            otevritdialog.ShowOpen();
    } catch (const wordlist::DialogCancelled&) {
        return;
    }
    const QString path = otevritdialog.FileName();
    if (!wordlist::fileexist(path, 1, m_owner.boxes())) {
        keepPreviousFile();
        return;
    }

    LoadedDictionary loaded;
    try {
        // Read before the progress bar appears and the commands are disabled, so a failure here
        // goes to the error box with nothing to undo.
        const QByteArray plain = wordlist::readDictionaryBytes(path, m_owner.suiteKey());
        loading = true;
        nacitani->setValue(0);
        nacitani->show();
        setCommandsEnabled(false);
        // Runs on leaving the try block, whether by its end or by an exception. The commands are
        // therefore enabled again before any of the message boxes below is shown.
        const auto cleanUp = qScopeGuard([this] {
            loading = false;
            nacitani->hide();
            setCommandsEnabled(true);
            setUnsaved(unsaved()); // button 12 mirrors the Save item again
        });
        loaded = readEditorRows(
            plain, [this](qint64 read, qint64 count) { showLoadProgress(read, count); });
        if (loaded.outcome == LoadedDictionary::Outcome::Loaded) {
            wordlist::GridModel& grid = *tabul->model();
            // Must come before the widths are worked out, as they depend on the grid's new number
            // of rows.
            fillGrid(grid, loaded.rows);
            const std::array<int, 4> widths = columnWidths(loaded, outerWidthTwips(), grid.Rows());
            for (int c = 0; c < 4; ++c)
                grid.setColWidth(c, widths[size_t(c)]);
            // Frees the second copy of the words; after this only the outcome and the problem text
            // are needed.
            loaded.rows = {};
            untitled = false;
            setUnsaved(false);
            dictionaryTitle = QFileInfo(path).fileName();
            setCaption();
            // Colours apply to the current cell, so the cursor visits the four header cells in
            // turn. As loading is still on, tabul_EnterCell does not write these visits to the
            // status bar.
            for (int c = 0; c < 4; ++c) {
                gotoCell(0, c);
                grid.setCellForeColor(QColor(0, 0, 0));
            }
            // Forgets how the previous dictionary was sorted before this one is sorted by its
            // first column.
            sort = wordlist::SortState(4);
            wordlist::sortByColumn(grid, columnCaptions(), sort, 0);
            gotoCell(1, 0);
        }
    } catch (const wordlist::Error& error) {
        keepPreviousFile();
        m_owner.boxes().show(error.description(), wordlist::BoxIcon::Critical);
        return;
    }

    switch (loaded.outcome) {
    case LoadedDictionary::Outcome::Loaded:
        showRowInStatusBar();
        // A load at startup may run before the window is shown; showEvent then gives the grid its
        // focus.
        if (isVisible())
            tabul->SetFocus();
        break;
    case LoadedDictionary::Outcome::NotDictionary:
        keepPreviousFile();
        wordlist::showNotDictionary(m_owner.boxes());
        break;
    case LoadedDictionary::Outcome::BadLine:
        keepPreviousFile();
        m_owner.boxes().show(loaded.problem, wordlist::BoxIcon::Critical);
        break;
    }
}

// Returns true only when the file has been written. The rows go out in lesson order, whatever
// order the user is looking at, and the sort by the earlier column is made again afterwards.
bool hlavni::saveDictionary()
{
    commitPendingEdit();
    wordlist::GridModel& grid = *tabul->model();
    const QStringList captions = columnCaptions();
    const int rememberedColumn = sort.sortColumn;
    // Set before the sort so that the order written does not depend on which way the lesson column
    // was last sorted.
    sort.sortAscending[lessonColumn] = false;
    wordlist::sortByColumn(grid, captions, sort, lessonColumn);

    const SaveText text = buildSaveText(rowsOf(grid));
    if (text.refused) {
        // The grid stays sorted by lesson, so the row named is the row shown.
        showRowProblem(text.refused);
        // Leaves before the dialog, so no file name is asked for while a row is refused.
        return false;
    }

    otevritdialog.setDialogTitle(u"Quorvil - uložit slovník"_s);
    const QString previousFile = otevritdialog.FileName();
    bool saved = false;
    try {
        bool chosen = false;
        // Goes round again when the user declines to overwrite a file, which brings the dialog
        // back. A dictionary that already has a file passes through once without a question.
        while (!chosen) {
            if (untitled)
                otevritdialog.ShowSave();
            // The empty description makes the message below show just its general sentence, with
            // no detail after it.
            if (otevritdialog.FileName().isEmpty())
                throw wordlist::Error(QString());
            chosen = true;
            if (untitled && wordlist::fileexist(otevritdialog.FileName(), 0, m_owner.boxes()))
                chosen = m_owner.boxes().show(
                             u"Chcete přepsat soubor "_s + otevritdialog.FileTitle() + u" ?"_s,
                             wordlist::BoxIcon::Exclamation,
                             wordlist::BoxButtons::YesNo) == wordlist::BoxAnswer::Yes;
        }
        // Enciphered in memory and written in one step: a failure leaves the old file whole.
        wordlist::writeDictionaryFile(otevritdialog.FileName(), text.plainBytes,
                                      m_owner.suiteKey());
        saved = true;
    } catch (const wordlist::DialogCancelled&) {
    } catch (const wordlist::Error& error) {
        QString message = u"Uložení slovníku se nezdařilo !"_s;
        if (!error.description().isEmpty())
            message += u"\n\n"_s + error.description();
        m_owner.boxes().show(message, wordlist::BoxIcon::Critical);
    }

    if (saved) {
        setUnsaved(false);
        // Saving under the existing name keeps the title as it was; a newly chosen name replaces
        // it.
        if (untitled)
            dictionaryTitle = otevritdialog.FileTitle();
        untitled = false;
        setCaption();
    } else {
        // The open dictionary's file stays the one it had.
        otevritdialog.setFileName(previousFile);
    }
    // Sorts back by the column the user had. A value outside 0 to 3 names no column, and the grid
    // is then left in lesson order.
    if (rememberedColumn >= 0 && rememberedColumn < 4)
        wordlist::sortByColumn(grid, captions, sort, rememberedColumn);
    return saved;
}

// Shows the message, then puts the cursor on the row at fault without changing the column.
void hlavni::showRowProblem(const RowProblem& problem)
{
    m_owner.boxes().show(problem.message, wordlist::BoxIcon::Information);
    tabul->setRow(problem.row);
    openAndCommit();
}

// Checks the rows without saving them. They are in the order shown, so the row number in the
// result can be used on the grid directly.
bool hlavni::checkRows()
{
    commitPendingEdit();
    const RowProblem problem = editor::checkRows(rowsOf(*tabul->model()));
    if (!problem)
        return true;
    showRowProblem(problem);
    return false;
}

void hlavni::menukontrol_Click()
{
    if (checkRows())
        m_owner.boxes().show(u"Všechny řádky jsou správně vyplněné."_s,
                             wordlist::BoxIcon::Information);
}

// Opens the editor over the current cell with the cell's text selected, so that typing replaces
// it. The text is not written back until tabul_GotFocus runs.
void hlavni::beginCellEdit()
{
    // The header row holds the column captions, never a word.
    if (tabul->Row() < tabul->FixedRows())
        return;
    Textedit->setText(tabul->Text());
    Textedit->selectAll();
    // A character typed on the grid opened the editor and takes the place of the old text: typing
    // k on a cell with "pes" leaves just "k" in the editor. It is cleared at once so that the next
    // edit starts from its own cell.
    if (!pendingKeyText.isEmpty()) {
        Textedit->setText(pendingKeyText);
        pendingKeyText.clear();
    }
    const QRect cell = tabul->cellRect(tabul->Row(), tabul->Col());
    // The cell's rectangle is relative to the grid, but the editor is the grid's sibling, so the
    // grid's position is added.
    Textedit->setGeometry(cell.translated(tabul->pos()));
    Textedit->show();
    Textedit->raise();
    Textedit->setFocus();
}

// The one place where an edit is written to the grid. It is reached by focus, by leaving the cell,
// by scrolling and through commitPendingEdit. The text goes into the current cell, so it has to
// run before the cursor moves.
void hlavni::tabul_GotFocus()
{
    if (!editorOpen() || m_committing)
        return;
    // Writing the text and hiding the editor can send focus or cell signals back here while the
    // edit still looks open; the flag turns such a nested call away.
    m_committing = true;
    const auto done = qScopeGuard([this] { m_committing = false; });
    const QString text = wordlist::trimBlanks(Textedit->text());
    // Compared after trimming, so opening a cell and adding blanks around its text does not count
    // as a change.
    if (text != tabul->Text())
        setUnsaved(true);
    tabul->setText(text);
    tabul->setCellAlignment(wordlist::alignLeftCentre);
    Textedit->hide();
}

// Opens the current cell and closes it again at once. The cell ends up with its trimmed text and
// the grid has the focus; on the header row no editor opens.
void hlavni::openAndCommit()
{
    beginCellEdit();
    // The grid's focus commits, also when the window is not active.
    tabul->SetFocus();
}

void hlavni::gotoCell(int row, int col)
{
    wordlist::gotoCell(*tabul->model(), row, col);
}

void hlavni::tabul_LeaveCell()
{
    tabul_GotFocus();
}

void hlavni::tabul_Scroll()
{
    // The editor does not move with the cells, so it is committed and hidden before it can cover
    // the wrong one.
    tabul_GotFocus();
}

void hlavni::tabul_EnterCell()
{
    if (!loading)
        showRowInStatusBar();
    tabul->setCellAlignment(wordlist::alignLeftCentre);
}

// False as soon as the selection reaches into the header. Clearing, pasting and filling ask this
// first, since they would otherwise overwrite the captions.
bool hlavni::selectionOnDataRows() const
{
    return tabul->model()->selectionTop() >= tabul->FixedRows() &&
           tabul->model()->selectionBottom() < tabul->Rows();
}

void hlavni::copyCells()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Linux programs end lines with LF.
    QString text = tabul->Clip();
    text.replace(u'\r', u'\n');
    clipboard->setText(text);
}

void hlavni::clearCells()
{
    if (!selectionOnDataRows())
        return;
    // With style 1 the text goes to the whole selection. It must be set back to 0 afterwards, or
    // the next commit of a single cell would fill every selected cell with its text.
    tabul->setFillStyle(1);
    tabul->setText(QString());
    tabul->setFillStyle(0);
    setUnsaved(true);
}

void hlavni::cutCells()
{
    copyCells();
    clearCells();
}

void hlavni::pasteCells()
{
    QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty() || !selectionOnDataRows())
        return;
    // CR LF, LF and CR each end one row.
    text.replace(u"\r\n"_s, u"\r"_s);
    // The CR LF pairs have already become single CRs, so they are not counted twice: "a", CR LF,
    // "b", LF, "c" gives three rows. In the other order each pair would add an empty row.
    text.replace(u'\n', u'\r');
    tabul->setClip(text);
    setUnsaved(true);
}

void hlavni::menuCut_Click()
{
    commitPendingEdit();
    cutCells();
}

void hlavni::menukop_Click()
{
    commitPendingEdit();
    copyCells();
}

void hlavni::menuvschr_Click()
{
    commitPendingEdit();
    pasteCells();
}

void hlavni::menuvymaz_Click()
{
    commitPendingEdit();
    clearCells();
}

// Adds the row at the bottom wherever the cursor is, and moves the cursor to it. With 5 rows the
// grid grows to 6 and the new row has index 5.
void hlavni::menuvloz_Click()
{
    commitPendingEdit();
    tabul->setRows(tabul->Rows() + 1);
    tabul->setRow(tabul->Rows() - 1);
    openAndCommit();
    setUnsaved(true);
}

void hlavni::menuvymazradek_Click()
{
    commitPendingEdit();
    // With fewer than three rows there is the header and at most one word, and that last row is
    // kept so that there is still a cell to type in.
    if (tabul->Rows() < 3 || tabul->Row() < tabul->FixedRows())
        return;
    tabul->RemoveItem(tabul->Row());
    showRowInStatusBar();
    setUnsaved(true);
}

void hlavni::menudopln_Click()
{
    commitPendingEdit();
    answerText = m_owner.boxes()
                     .input(u"Zadejte výraz pro vložení"_s,
                            u"Quorvil - vložit do označených buňek"_s, QString())
                     .value_or(QString());
    // Cancel, an empty answer and a selection that touches the header all leave the cells alone.
    if (answerText.isEmpty() || !selectionOnDataRows())
        return;
    tabul->setFillStyle(1);
    tabul->setText(answerText);
    tabul->setCellAlignment(wordlist::alignLeftCentre);
    tabul->setFillStyle(0);
    setUnsaved(true);
}

void hlavni::tabul_DblClick()
{
    // A double click on the captions edits nothing; presses there are used for sorting.
    if (tabul->MouseRow() >= 0 && tabul->MouseRow() < tabul->FixedRows())
        return;
    beginCellEdit();
}

// Goes right through columns 0 to 3, then to column 0 of the next row. On the last cell of the
// last row, appendAtEnd decides between adding a row and going back to the start of the same row.
void hlavni::moveAfterCell(bool appendAtEnd)
{
    const int row = tabul->Row();
    const int col = tabul->Col();
    const bool lastRow = row >= tabul->Rows() - 1;
    if (col < lessonColumn) {
        gotoCell(row, col + 1);
    } else if (!lastRow) {
        gotoCell(row + 1, 0);
    } else if (appendAtEnd) {
        // Commits the open edit while the cursor is still on the old cell, then moves to the new
        // row in the same column, so column 0 is chosen afterwards.
        menuvloz_Click();
        gotoCell(tabul->Row(), 0);
    } else {
        gotoCell(row, 0);
    }
}

void hlavni::tabul_KeyPress(int& keyAscii)
{
    // Drops a character left from an earlier key, which would otherwise appear in an editor opened
    // by Backspace.
    pendingKeyText.clear();
    switch (keyAscii) {
    case '\b':
        if (!editorOpen())
            beginCellEdit();
        return;
    case '\r':
        // Enter on the grid goes to the first cell of the next row, and on the last row adds one.
        // This differs from Enter in the editor, which goes to the next cell.
        if (tabul->Row() < tabul->Rows() - 1)
            gotoCell(tabul->Row() + 1, tabul->Col());
        else
            menuvloz_Click();
        gotoCell(tabul->Row(), 0);
        openAndCommit();
        return;
    case '\t':
        moveAfterCell(false);
        openAndCommit();
        return;
    default:
        break;
    }
    // Control characters and Ctrl with a letter never become cell text.
    if (keyAscii < 0x20 || keyAscii == 0x7f || m_controlHeld)
        return;
    const char32_t typed = char32_t(keyAscii);
    // Converted from a full code point, so a character above 0xFFFF becomes its two UTF-16 units
    // instead of being cut off.
    pendingKeyText = QString::fromUcs4(&typed, 1);
    if (!editorOpen())
        beginCellEdit();
}

// Records the Ctrl state that tabul_KeyPress tests, and handles the two keys the menu captions
// mention without having them as shortcuts.
void hlavni::tabul_KeyDown(int& keyCode, Qt::KeyboardModifiers shift)
{
    // Ctrl with a letter is a command, never text, whatever character the platform makes of
    // it; Ctrl with Alt may be the key that types a character.
    m_controlHeld = (shift & Qt::ControlModifier) && !(shift & Qt::AltModifier);
    switch (keyCode) {
    case Qt::Key_Delete:
        keyCode = 0;
        menuvymaz_Click();
        break;
    case Qt::Key_Insert:
        keyCode = 0;
        menuvloz_Click();
        break;
    default:
        break;
    }
}

// Enter and Tab both move on to the next cell, and differ only at the end of the grid: Enter adds
// a row there, Tab returns to the start of the last one.
void hlavni::Textedit_KeyDown(int& keyCode, Qt::KeyboardModifiers)
{
    switch (keyCode) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        keyCode = 0;
        // The cell change commits the text into the cell the editor was opened on.
        moveAfterCell(true);
        tabul->SetFocus();
        break;
    case Qt::Key_Tab:
        keyCode = 0;
        moveAfterCell(false);
        tabul->SetFocus();
        break;
    case Qt::Key_Escape:
        keyCode = 0;
        // Hiding comes before the focus change. tabul_GotFocus then finds no open editor and
        // writes nothing, so the cell keeps its old text; the other order would commit it.
        Textedit->hide();
        tabul->SetFocus();
        break;
    default:
        break;
    }
}

void hlavni::tabul_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y)
{
    // Kept in whole twips; no position is too far for them.
    pointerX = int(std::clamp<std::int64_t>(wordlist::roundHalfEvenToInt(x), INT_MIN, INT_MAX));
    pointerY = int(std::clamp<std::int64_t>(wordlist::roundHalfEvenToInt(y), INT_MIN, INT_MAX));
}

// A press in the first row sorts by the column under the pointer. With widths of 1200, 1500 and
// 1000, an x of 1300 falls in column 1 and an x of 3000 in column 2; positions further right count
// as the lesson column.
void hlavni::tabul_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x,
                             double y)
{
    // A press without a move before it still counts where it is.
    tabul_MouseMove(button, shift, x, y);
    if (!loading && pointerY > 0 && pointerY < tabul->CellHeight()) {
        const int w0 = tabul->ColWidth(0);
        const int w1 = tabul->ColWidth(1);
        const int w2 = tabul->ColWidth(2);
        int column = lessonColumn;
        if (pointerX > 0 && pointerX < w0)
            column = 0;
        else if (pointerX > w0 && pointerX < w0 + w1)
            column = 1;
        else if (pointerX > w0 + w1 && pointerX < w0 + w1 + w2)
            column = 2;
        wordlist::sortByColumn(*tabul->model(), columnCaptions(), sort, column);
        // The next quick search starts afresh, because the sort column it looks in and the order
        // of the rows may have changed.
        lastQuickSearch.clear();
    }
    if (button == Qt::RightButton)
        menuedit->popup(tabul->viewport()->mapToGlobal(
            QPointF(x / wordlist::twipsPerPixel, y / wordlist::twipsPerPixel).toPoint()));
}

// Compares the pressed keys with the shortcuts collected by buildMenus; a partial match does not
// count.
bool hlavni::isMenuShortcut(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    return std::any_of(m_shortcutActions.begin(), m_shortcutActions.end(), [&](QAction* action) {
        return action->shortcut().matches(pressed) == QKeySequence::ExactMatch;
    });
}

// Qt sends ShortcutOverride before a shortcut is carried out, and a text box can claim the key by
// accepting it. Handling it here commits the edit first and decides who gets the key. From
// Textedit it goes to the menu; from Text1 the event runs on as usual, so the box can still use
// Ctrl+C for its own text.
bool hlavni::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && (watched == Textedit || watched == Text1)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isMenuShortcut(*key)) {
            // The command sees the typed text in its cell; a disabled Save turns on first.
            commitPendingEdit();
            if (watched == Textedit) {
                // The window's menu acts on the grid's selection, not the editor's text.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace editor
