// The editor's window: one dictionary in a four-column grid (foreign word, Czech, note,
// lesson), every command in its menus and toolbar, the inline cell editor over the grid and
// the status bar. The rules it calls need no widget; this window drives the boxes and keeps
// the grid, the unsaved-changes state and the caption.
#pragma once

#include "filedialog.h"
#include "gridcommands.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace wordlist
{
class Grid;
class ProgressBar;
class TextBox;
enum class BoxIcon;
} // namespace wordlist

namespace editor
{

class Editor;
class Toolbar;
struct RowProblem;

class hlavni : public QMainWindow
{
    Q_OBJECT

public:
    explicit hlavni(Editor& owner);
    ~hlavni() override;

    // The client area below the menu bar, in twips.
    static constexpr int clientWidthTwips = 10545;
    static constexpr int clientHeightTwips = 7515;

    Toolbar* Toolbar1;
    wordlist::TextBox* Text1;
    wordlist::Grid* tabul;
    wordlist::TextBox* Textedit;
    QStatusBar* StatusBar2;
    wordlist::ProgressBar* nacitani;
    wordlist::FileDialog otevritdialog;
    QPushButton* otevrit;
    // The status bar's panels 1 to 5: the current row, the date, the time, Num Lock and
    // Caps Lock (blank: their state is not known here).
    QLabel* Panels(int index) const;

    QMenu* menuslovnik;
    QAction* menuotevrit;
    QAction* menuvytvor;
    QAction* menuuloz;
    QAction* menujako;
    QAction* menuukoncit;
    QMenu* menuedit;
    QAction* menuCut;
    QAction* menukop;
    QMenu* menuvlozitroz;
    QAction* menuvschr;
    QAction* menuvloz;
    QAction* menudopln;
    QMenu* menuvymazroz;
    QAction* menuvymaz;
    QAction* menuvymazradek;
    QMenu* menunajdi;
    QAction* menunajit;
    QAction* menunajitdalsi;
    QAction* menukontrol;
    QMenu* menunapoveda;
    QAction* menuctime;
    QAction* menuoprog;

    // The open dictionary's file name (after the path's last "/"); "" for a new one.
    QString dictionaryTitle;
    // The grid has no file yet, so saving asks for a name.
    bool untitled = true;
    // The open routine takes the dialog's file name instead of showing the Open box.
    bool openWithoutDialog = false;
    // A load is running: the status bar's row and header clicks hold off.
    bool loading = false;
    // sortAscending per column and sortColumn.
    wordlist::SortState sort{4};
    QString lastQuickSearch;
    // The first row that find next examines; kept by loading, saving and clearing.
    int findNextRow = 0;
    QString findText;
    QString answerText;
    // The character typed on the grid that opens the inline editor.
    QString pendingKeyText;
    // The last pointer position over the grid's cells, in twips.
    int pointerX = 0;
    int pointerY = 0;

    // The unsaved-changes state: the Save menu item, mirrored by toolbar button 12.
    bool unsaved() const;
    void setUnsaved(bool on);
    bool editorOpen() const;

    // Start-up before the window is first shown; opens the dictionary the command line
    // names.
    void Form_Load();
    // The close box and "Ukončit": false keeps the window open.
    bool Form_QueryUnload();

    void menuotevrit_Click();
    void menuvytvor_Click();
    void menuuloz_Click();
    void menujako_Click();
    void menuukoncit_Click();
    void menuCut_Click();
    void menukop_Click();
    void menuvschr_Click();
    void menuvloz_Click();
    void menudopln_Click();
    void menuvymaz_Click();
    void menuvymazradek_Click();
    void menunajit_Click();
    void menunajitdalsi_Click();
    void menukontrol_Click();
    void menuctime_Click();
    void menuoprog_Click();
    // A top menu is opened.
    void menuslovnik_Click();
    void menuedit_Click();
    void menunapoveda_Click();
    void Toolbar1_ButtonClick(int index);
    void Text1_Click();
    void Text1_Change();
    void quickSearch(const QString& searchText);

    void clearDictionary();
    void otevrit_Click();
    bool saveDictionary();
    bool checkRows();

    void beginCellEdit();
    // Commits the inline editor's text into the current cell and closes the editor.
    void tabul_GotFocus();
    void gotoCell(int row, int col);
    void copyCells();
    void cutCells();
    void pasteCells();
    void clearCells();

    void tabul_DblClick();
    void tabul_KeyPress(int& keyAscii);
    void tabul_KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    void tabul_EnterCell();
    void tabul_LeaveCell();
    void tabul_Scroll();
    void tabul_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, double x, double y);
    void tabul_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void Textedit_KeyDown(int& keyCode, Qt::KeyboardModifiers shift);

    // The outer width the column rule counts with: the client width and a border each side.
    int outerWidthTwips() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void setCaption();
    // Commits a pending inline edit before a command; the grid keeps the keyboard focus.
    void commitPendingEdit();
    void openAndCommit();
    // Asks whether to save the open dictionary while it has unsaved changes: true when the
    // command may go on (No, or Yes and the save succeeded).
    bool saveQuestion(const QString& text, wordlist::BoxIcon icon);
    void showRowProblem(const RowProblem& problem);
    void setCommandsEnabled(bool enabled);
    void showLoadProgress(qint64 linesRead, qint64 lineCount);
    void showRowInStatusBar();
    void updateClockPanels();
    bool selectionOnDataRows() const;
    bool isMenuShortcut(const QKeyEvent& key) const;
    // Tab's move from the current cell; Enter's also appends a row from the last cell.
    void moveAfterCell(bool appendAtEnd);
    // Find and find next from the row: the hit's box and cursor, or "Výraz nenalezen.".
    void findFrom(int row);
    // The cursor on the last of the rows the quick search selected, scrolled as far as moving
    // it through each of them would have scrolled it.
    void selectQuickSearchRows(const std::vector<int>& rows);

    Editor& m_owner;
    std::array<QLabel*, 5> m_panels{};
    std::vector<QAction*> m_shortcutActions;
    bool m_committing = false;
    bool m_controlHeld = false;
    bool m_shownOnce = false;
};

} // namespace editor
