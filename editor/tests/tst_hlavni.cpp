/*
 * Drives the whole editor window from its start to its end and checks what the user would see:
 * captions, rows, boxes and files. Each test builds its own TestEditor, which supplies a folder,
 * answers message, input and file boxes from queues and records what was shown. Answers therefore
 * have to be queued before the command that asks for them, and the recorded lists are read
 * afterwards. Ending the program is only counted, so a test can go on after it. Several tests
 * depend on an edit being committed to the grid before a command looks at it.
 */
#include "support/testeditor.h"

#include "atomicwriter.h"
#include "grid.h"
#include "help.h"
#include "hlavni.h"
#include "oprogramu.h"
#include "progressbar.h"
#include "testdictionary.h"
#include "textbox.h"
#include "toolbar.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

using namespace Qt::StringLiterals;
using editor::hlavni;
using wordlist::BoxAnswer;
using wordlist::BoxIcon;

// The macros specialise a Qt template and so must stand outside any namespace. BoxAnswer is the
// type of the "answer" column in saveQuestions_data().
Q_DECLARE_METATYPE(wordlist::BoxAnswer)
Q_DECLARE_METATYPE(wordlist::BoxIcon)

namespace
{

// The lessons are stored in the order A, B, but after loading, "cat" is row 1 and "dog" row 2. The
// tests that type into cell (1, 1) therefore change "kočka" in lesson B.
const QString twoLessons = u"-lekce=A\r\ndog=pes]#[\r\n-lekce=B\r\ncat=kočka]#[zvíře\r\n"_s;

} // namespace

class TestHlavni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot by its name after each test and each data row; it is not a test
    // itself.
    void cleanup();
    void windowDesign();
    void menuDesign_data();
    void menuDesign();
    void toolbarDesign_data();
    void toolbarDesign();
    void startUp_data();
    void startUp();
    void secondInstanceEnds();
    void saveQuestions_data();
    void saveQuestions();
    void newAnsweredCancelKeepsTheFile();
    void newAfterSavingUnderANameIsUntitled();
    void newOnAnUnchangedDictionary();
    void toolbarRunsTheMenuCommands_data();
    void toolbarRunsTheMenuCommands();
    void topMenuCommitsTheEdit();
    void shortcutCommitsTheEdit();
    void closeBoxAsksAndStays();
    void helpAndAbout();
};

// The fault is a static setting shared by all writers. A failed check returns from its test at
// once, so only a reset here keeps the fault out of the next test.
void TestHlavni::cleanup()
{
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::None);
}

void TestHlavni::windowDesign()
{
    TestEditor t;
    hlavni& w = t.window();
    QCOMPARE(w.windowTitle(), u"Vidadid - Quorvil"_s);
    QCOMPARE(w.width(), 703);
    // The menu bar's height depends on the style and font, so it is asked for and not written as a
    // number. Of the 501 pixels below it, the toolbar takes 24 and the status bar 22.
    QCOMPARE(w.height(), w.menuBar()->sizeHint().height() + 501);
    // Equal limits mean that the user can't resize the window.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!w.windowIcon().isNull());

    // From top to bottom below the menu bar: the toolbar, the grid, the status bar.
    QCOMPARE(w.Toolbar1->height(), 24);
    QCOMPARE(w.StatusBar2->height(), 22);
    // The layout gives the widgets their final places only when the window is shown, so the
    // positions below can't be checked earlier.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // mapTo() turns the grid's own origin into window coordinates, which is what the positions of
    // the two bars are compared in.
    const QRect grid(w.tabul->mapTo(&w, QPoint(0, 0)), w.tabul->size());
    QCOMPARE(grid.width(), 703);
    // QRect::bottom() is the last row inside the rectangle, so the next widget starts one further
    // down. The same holds for the grid and the status bar.
    QCOMPARE(grid.top(), w.Toolbar1->geometry().bottom() + 1);
    QCOMPARE(grid.bottom() + 1, w.StatusBar2->geometry().top());
    QVERIFY(w.Text1->mapTo(&w, QPoint(0, 0)).y() >= w.Toolbar1->y());

    QCOMPARE(w.Text1->font().family(), u"Arial"_s);
    QCOMPARE(w.Text1->font().pointSizeF(), 8.25);
    // isHidden() asks whether the widget itself was hidden, whatever the state of its window.
    QVERIFY(w.Textedit->isHidden());
    QVERIFY(w.nacitani->isHidden());
    QVERIFY(w.otevrit->isHidden());
    QCOMPARE(w.otevrit->text(), u"..."_s);

    wordlist::Grid& g = *w.tabul;
    QCOMPARE(g.Cols(), 4);
    // One fixed header row and one blank data row: an empty dictionary still has row 1, which is
    // why t.rows() gives "|||" for it and not an empty list.
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(g.FixedRows(), 1);
    QCOMPARE(g.FixedCols(), 0);
    const QStringList captions{u"Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u"Lekce"_s};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(g.TextMatrix(0, c), captions[c]);
    QCOMPARE(QList<int>({g.ColWidth(0), g.ColWidth(1), g.ColWidth(2), g.ColWidth(3)}),
             QList<int>({1200, 960, 960, 1200}));
    QCOMPARE(g.BackColorBkg(), QColor(128, 128, 128));
    QCOMPARE(g.GridColor(), QColor(192, 192, 192));
    QCOMPARE(g.GridColorFixed(), QColor(64, 64, 64));
    QCOMPARE(g.GridLines(), 1);
    QCOMPARE(g.SelectionMode(), 0);
    QCOMPARE(QList<int>({g.Row(), g.Col()}), QList<int>({1, 0}));

    QCOMPARE(w.otevritdialog.DefaultExt(), u"qvd"_s);
    QCOMPARE(w.otevritdialog.FileName(), u"*.qvd; *.zks"_s);
    QCOMPARE(w.otevritdialog.Filter(), u"Vidadidy Quorvilu a Soubory zkoušení (*.qvd; *.zks)"_s);
    QCOMPARE(w.otevritdialog.DialogTitle(), u"Quorvil - otevření slovníku"_s);
    QVERIFY(w.otevritdialog.CancelError());
    QCOMPARE(w.otevritdialog.InitDir(), t.folder() + u"/slovníky"_s);

    // A fresh dictionary has no name but doesn't count as changed, so closing it at once asks
    // nothing. Position 12 is the Save button, which is off for the same reason.
    QVERIFY(w.untitled);
    QVERIFY(!w.unsaved());
    QVERIFY(!w.Toolbar1->Buttons(12)->isEnabled());
    QVERIFY(!w.openWithoutDialog);
    QVERIFY(!w.loading);
    QCOMPARE(w.dictionaryTitle, QString());
    QCOMPARE(w.sort.sortColumn, 0);
    QCOMPARE(w.sort.sortAscending, QList<bool>({false, false, false, false}));
    QCOMPARE(w.lastQuickSearch, QString());
    QCOMPARE(w.findText, QString());
    QCOMPARE(w.findNextRow, 0);

    // The status bar's date and time come from the clock; Num and Caps Lock stay blank.
    QCOMPARE(w.Panels(2)->text(), u"19.12.26"_s);
    // A literal time can pass only because the test runs the editor with a fixed clock.
    QCOMPARE(w.Panels(3)->text(), u"10:00"_s);
    QCOMPARE(w.Panels(4)->text(), QString());
    QCOMPARE(w.Panels(5)->text(), QString());
    // The two pointers have different types, which QCOMPARE doesn't take, hence QVERIFY.
    QVERIFY(w.nacitani->parent() == w.StatusBar2);
}

void TestHlavni::menuDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("enabled");

    // The object name also serves as the name of the data row, so a failure says which menu entry
    // it concerns.
    auto row = [](const QString& name, const QString& menu, const QString& caption,
                  const QString& shortcut, bool enabled = true) {
        QTest::newRow(qPrintable(name)) << name << menu << caption << shortcut << enabled;
    };
    row(u"menuotevrit"_s, u"menuslovnik"_s, u"Otevřít"_s, u"Ctrl+O"_s);
    row(u"menuvytvor"_s, u"menuslovnik"_s, u"Vytvořit nový"_s, u"Ctrl+N"_s);
    // Save starts disabled, as does "Najít další" below; the other entries can be used from the
    // start.
    row(u"menuuloz"_s, u"menuslovnik"_s, u"Uložit"_s, u"Ctrl+S"_s, false);
    row(u"menujako"_s, u"menuslovnik"_s, u"Uložit jako ..."_s, QString());
    row(u"menuukoncit"_s, u"menuslovnik"_s, u"Ukončit"_s, u"Ctrl+Q"_s);
    row(u"menuCut"_s, u"menuedit"_s, u"Vystřihnout"_s, u"Ctrl+X"_s);
    row(u"menukop"_s, u"menuedit"_s, u"Kopírovat"_s, u"Ctrl+C"_s);
    row(u"menuvschr"_s, u"menuvlozitroz"_s, u"Ze schránky"_s, u"Ctrl+V"_s);
    // The key is part of the caption here, blanks included, and the action has no shortcut of its
    // own. The same is true of DEL below.
    row(u"menuvloz"_s, u"menuvlozitroz"_s, u"Vložit nový řádek            INS"_s, QString());
    row(u"menudopln"_s, u"menuvlozitroz"_s, u"Vložit text do vybraných buněk ..."_s,
        u"Shift+Ins"_s);
    row(u"menuvymaz"_s, u"menuvymazroz"_s, u"Vymazat obsah označených buňek   DEL"_s, QString());
    row(u"menuvymazradek"_s, u"menuvymazroz"_s, u"Odebrat vybraný řádek"_s, u"Shift+Del"_s);
    row(u"menunajit"_s, u"menunajdi"_s, u"Najít slovíčko"_s, u"Ctrl+F"_s);
    row(u"menunajitdalsi"_s, u"menunajdi"_s, u"Najít další"_s, u"F3"_s, false);
    row(u"menukontrol"_s, u"menuedit"_s, u"Zkontrolovat"_s, u"F5"_s);
    row(u"menuctime"_s, u"menunapoveda"_s, u"Quorvil.htm"_s, u"F1"_s);
    row(u"menuoprog"_s, u"menunapoveda"_s, u"O programu"_s, QString());
}

void TestHlavni::menuDesign()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, enabled);
    TestEditor t;
    hlavni& w = t.window();
    // The lookup goes by object name, so renaming an action or menu in the window breaks this test
    // even if its caption stays.
    auto* action = w.findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    // A null string gives an empty key sequence, which equals that of an action without a
    // shortcut, so no special case is needed.
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->isEnabled(), enabled);
    auto* parent = w.findChild<QMenu*>(menu);
    QVERIFY(parent);
    QVERIFY(parent->actions().contains(action));
}

void TestHlavni::toolbarDesign_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("toolTip"); // empty: no button

    const QMap<int, QString> buttons{
        {8, u"Najít výraz (Ctrl+F; najít další - F3)"_s},
        {10, u"Vytvořit nový slovník (Ctr+N)"_s},
        {11, u"Otevřít slovník (Ctrl+O)"_s},
        {12, u"Uložit slovník (Ctrl+S)"_s},
        {14, u"Vystřihnout (Ctrl+X)"_s},
        {15, u"Kopírovat (Ctrl+C)"_s},
        {16, u"Vložit (Ctrl+V)"_s},
        {18, u"Přidat řádek (Ins)"_s},
        {19, u"Odebrat řádek (Shift+Del)"_s},
        {21, u"Vložit text do vybraných buňek (Shift+Ins)"_s},
        {22, u"Zkontrolovat (F5)"_s},
    };
    // Positions count from 1. The map has no entry for 1 to 7, 9, 13, 17 and 20; value() gives an
    // empty string for those, and the test then expects no button.
    for (int position = 1; position <= 22; ++position)
        QTest::addRow("position %d", position) << position << buttons.value(position);
}

void TestHlavni::toolbarDesign()
{
    QFETCH(int, position);
    QFETCH(QString, toolTip);
    TestEditor t;
    hlavni& w = t.window();
    QCOMPARE(w.Toolbar1->positions(), 22);
    QAction* button = w.Toolbar1->Buttons(position);
    if (toolTip.isEmpty()) {
        // The gaps must give a null pointer, so code that asks for a button by position has to
        // check the result.
        QVERIFY(!button);
        return;
    }
    QVERIFY(button);
    QCOMPARE(button->toolTip(), toolTip);
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->isEnabled(), position != 12);
}

void TestHlavni::startUp_data()
{
    // "@" stands for the test's folder, which doesn't exist yet when this table is filled;
    // startUp() puts the real path in.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("caption");

    QTest::newRow("no argument") << QStringList{} << u"Vidadid - Quorvil"_s;
    // The command line has split the path at its blank. The arguments are joined again with a
    // blank between them, "@/Moje" and "slovníky/anglictina.qvd" giving one path.
    QTest::newRow("a path with blanks, unquoted")
        << QStringList{u"@/Moje"_s, u"slovníky/anglictina.qvd"_s}
        << u"anglictina.qvd - Quorvil Vidadid"_s;
    // The quotes are characters of the argument, so the name with them matches no file and the
    // editor starts untitled.
    QTest::newRow("the same path in quotes")
        << QStringList{u"\"@/Moje slovníky/anglictina.qvd\""_s} << u"Vidadid - Quorvil"_s;
    QTest::newRow("the trainer's pattern")
        << QStringList{u"*.qvd;"_s, u"*.zks"_s} << u"Vidadid - Quorvil"_s;
    // A path that can't be opened is passed over without a message: startUp() expects no box for
    // any row.
    QTest::newRow("a missing file") << QStringList{u"@/chybí.qvd"_s} << u"Vidadid - Quorvil"_s;
    QTest::newRow("a folder") << QStringList{u"@/Moje slovníky"_s} << u"Vidadid - Quorvil"_s;
}

void TestHlavni::startUp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, caption);
    TestEditor t;
    t.writeDictionary(u"Moje slovníky/anglictina.qvd"_s, twoLessons);
    for (QString& argument : arguments)
        argument.replace(u"@"_s, t.folder());
    // The first entry takes the place of the program's name, as in argv. The arguments are set
    // before the first call of window(), since the dictionary is expected to be loaded in the
    // window it returns.
    t.owner->setArguments(QStringList{u"Vidadid"_s} + arguments);

    hlavni& w = t.window();
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(t.boxes.texts(), QStringList());
    QVERIFY(!w.unsaved());
    QVERIFY(w.Textedit->isHidden());
    // The flag is set exactly when the start opened a dictionary from the arguments.
    QVERIFY(w.openWithoutDialog == (caption != u"Vidadid - Quorvil"_s));
    if (caption == u"Vidadid - Quorvil"_s) {
        QVERIFY(w.untitled);
        QCOMPARE(t.rows(), QStringList({u"|||"_s}));
    } else {
        QVERIFY(!w.untitled);
        QCOMPARE(t.rows(), QStringList({u"cat|kočka|zvíře|B"_s, u"dog|pes||A"_s}));
        // The path is kept in the Open box's file name although no box was shown.
        QCOMPARE(w.otevritdialog.FileName(), t.path(u"Moje slovníky/anglictina.qvd"_s));
    }
    QVERIFY(t.fileBoxes.requests.empty());
}

// All three editors are given the lock path of the first, so they compete for the same lock
// although each has a folder of its own.
void TestHlavni::secondInstanceEnds()
{
    TestEditor first;
    QVERIFY(first.owner->Form_Initialize(first.lockPath()));
    QCOMPARE(first.boxes.shown.size(), size_t(0));

    TestEditor second;
    QVERIFY(!second.owner->Form_Initialize(first.lockPath()));
    QCOMPARE(second.boxes.texts(), QStringList{u"Quorvil Vidadid je již spuštěn!"_s});
    QCOMPARE(second.boxes.shown[0].icon, BoxIcon::Information);
    QCOMPARE(second.boxes.shown[0].title, u"Quorvil"_s);
    // The editor that came second ends itself; the one holding the lock must not notice.
    QCOMPARE(second.endCalls, 1);
    QCOMPARE(first.endCalls, 0);

    // Once the first editor has ended, the next one starts.
    first.owner.reset();
    TestEditor third;
    // Only the owner was destroyed above, which released the lock. "first" itself still lives and
    // can give the path.
    QVERIFY(third.owner->Form_Initialize(first.lockPath()));
}

void TestHlavni::saveQuestions_data()
{
    QTest::addColumn<QString>("command"); // close, quit, open, new
    QTest::addColumn<bool>("changed");
    QTest::addColumn<BoxAnswer>("answer");
    QTest::addColumn<QString>("save"); // what the save of Yes meets: ok, fault, cancel
    QTest::addColumn<bool>("goesOn");  // ends / shows the Open box / clears the grid

    // "yes" also fills the answer column where no question is expected; there the queued answer is
    // simply not used.
    const BoxAnswer yes = BoxAnswer::Yes, no = BoxAnswer::No, cancel = BoxAnswer::Cancel;
    // Four commands with five cases each, and one more for "new", make 21 rows.
    for (const QString& command : {u"close"_s, u"quit"_s, u"open"_s, u"new"_s}) {
        auto row = [&](const char* what, bool changed, BoxAnswer answer, const QString& save,
                       bool goesOn) {
            QTest::addRow("%s, %s", qPrintable(command), what)
                << command << changed << answer << save << goesOn;
        };
        row("unchanged: no question", false, yes, QString(), true);
        row("Yes, saved", true, yes, u"ok"_s, true);
        row("Yes, the save fails", true, yes, u"fault"_s, false);
        // "No" goes on and drops the change, so the file must keep its old bytes.
        row("No", true, no, QString(), true);
        row("Cancel", true, cancel, QString(), false);
        // Only "new" shows a Save box for a dictionary that already has a name. The other commands
        // write straight to a.qvd, so there is no box to cancel.
        if (command == u"new"_s)
            row("Yes, the Save box cancelled", true, yes, u"cancel"_s, false);
    }
}

void TestHlavni::saveQuestions()
{
    QFETCH(QString, command);
    QFETCH(bool, changed);
    QFETCH(BoxAnswer, answer);
    QFETCH(QString, save);
    QFETCH(bool, goesOn);

    TestEditor t;
    hlavni& w = t.window();
    const QString file = t.writeDictionary(u"a.qvd"_s, twoLessons);
    t.open(file);
    QCOMPARE(w.windowTitle(), u"a.qvd - Quorvil Vidadid"_s);
    // Kept so that the end of the test can tell whether the file was written at all.
    const QByteArray before = wordlist::test::readBytes(file);
    if (changed)
        t.typeIntoCell(1, 1, u"kocour"_s); // left open: the question commits it first
    // Opening has left its own records. They are cleared so that the first box shown is the
    // question and an Open box found later comes from the command.
    t.boxes.clear();
    t.fileBoxes.requests.clear();
    t.boxes.queueAnswer(answer);
    const QString savedAs = t.path(u"b.qvd"_s);
    // The Save box comes before the write, so a name is needed for the write that fails as well.
    if (command == u"new"_s && (save == u"ok"_s || save == u"fault"_s))
        t.fileBoxes.queueChoice(savedAs);
    if (save == u"cancel"_s)
        t.fileBoxes.queueCancel();
    // The write fails before its result replaces the file, so the old dictionary must survive
    // unharmed.
    if (save == u"fault"_s)
        wordlist::AtomicWriter::setFault(wordlist::WriteFault::BeforeCommit);
    // Cancelling the Open box keeps a.qvd open, so the title checked below is the same whether the
    // command went on or not.
    if (command == u"open"_s)
        t.fileBoxes.queueCancel(); // the Open box, when it comes

    if (command == u"close"_s)
        w.close();
    else if (command == u"quit"_s)
        w.menuukoncit_Click();
    else if (command == u"open"_s)
        w.menuotevrit_Click();
    else
        w.menuvytvor_Click();
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::None);

    const bool isNew = command == u"new"_s;
    if (changed) {
        QVERIFY(!t.boxes.shown.empty());
        // The question always comes first. When the save fails, its message follows as the second
        // box.
        const wordlist::BoxRequest& question = t.boxes.shown.front();
        QCOMPARE(question.text, isNew ? u"Chcete uložit předchozí slovník a.qvd ?"_s
                                      : u"Chcete uložit otevřený slovník a.qvd ?"_s);
        QCOMPARE(question.icon, isNew ? BoxIcon::Question : BoxIcon::Exclamation);
        QCOMPARE(question.buttons, wordlist::BoxButtons::YesNoCancel);
        QCOMPARE(question.title, u"Quorvil"_s);
    } else {
        QCOMPARE(t.boxes.texts(), QStringList());
    }
    if (save == u"fault"_s) {
        QCOMPARE(t.boxes.shown.size(), size_t(2));
        QVERIFY(t.boxes.shown[1].text.startsWith(u"Uložení slovníku se nezdařilo !"_s));
        QCOMPARE(t.boxes.shown[1].icon, BoxIcon::Critical);
    }

    // The typed text reached its cell before the question, and stays unless the grid was
    // cleared.
    if (changed && !(isNew && goesOn))
        QVERIFY(t.rows().contains(u"cat|kocour|zvíře|B"_s));

    if (command == u"close"_s || command == u"quit"_s) {
        // Ending is counted once for a command that goes on. A refused close must leave the count
        // at 0.
        QCOMPARE(t.endCalls, goesOn ? 1 : 0);
    } else if (command == u"open"_s) {
        // The test looks for an Open box by its kind, so a Save box among the requests would not
        // be mistaken for it.
        const bool openBox = std::any_of(
            t.fileBoxes.requests.begin(), t.fileBoxes.requests.end(),
            [](const auto& r) { return r.kind == wordlist::FileBoxRequest::Kind::Open; });
        QCOMPARE(openBox, goesOn);
        QCOMPARE(w.windowTitle(), u"a.qvd - Quorvil Vidadid"_s);
    } else {
        // A cleared grid consists of the single blank row. The new dictionary has no name, so its
        // title starts with the blank before the dash.
        QCOMPARE(t.rows() == QStringList({u"|||"_s}), goesOn);
        QCOMPARE(w.windowTitle(), goesOn ? u" - Quorvil Vidadid"_s : u"a.qvd - Quorvil Vidadid"_s);
        QCOMPARE(w.untitled, goesOn);
    }

    // Changes are kept unless saved or knowingly dropped.
    const bool saved = save == u"ok"_s;
    if (!goesOn)
        QVERIFY(w.unsaved());
    // In all these cases nothing may be written to a.qvd: the save failed, was cancelled, was
    // refused or wasn't needed.
    if (save == u"fault"_s || save == u"cancel"_s || answer != BoxAnswer::Yes || !changed)
        QCOMPARE(wordlist::test::readBytes(file), before);
    if (saved && !isNew)
        QVERIFY(wordlist::test::readBytes(file) != before);
    if (saved && isNew)
        QVERIFY(QFile::exists(savedAs));
    // b.qvd may exist only after "new" with a completed save, so a failed write must not leave it
    // behind.
    QVERIFY(!QFile::exists(t.path(u"b.qvd"_s)) || (saved && isNew));
}

// New must not touch the name of the open dictionary until the question is answered. If it did, a
// cancelled New would make the next save ask for a name.
void TestHlavni::newAnsweredCancelKeepsTheFile()
{
    TestEditor t;
    hlavni& w = t.window();
    const QString file = t.writeDictionary(u"a.qvd"_s, twoLessons);
    t.open(file);
    // The added blank row counts as a change, so the New below has something to ask about.
    w.menuvloz_Click();
    t.boxes.queueAnswer(BoxAnswer::Cancel);
    w.menuvytvor_Click();
    QVERIFY(!w.untitled);
    t.fileBoxes.requests.clear();
    // An incomplete row would stop the save, so the blank row 3 gets its word, translation and
    // lesson. The note may stay empty.
    t.typeIntoCell(3, 0, u"bird"_s);
    t.typeIntoCell(3, 1, u"pták"_s);
    t.typeIntoCell(3, 3, u"C"_s);
    QVERIFY(w.saveDictionary());
    // No Save box came, so the dictionary was still tied to a.qvd. Opening it again shows the
    // third row in that file.
    QVERIFY(t.fileBoxes.requests.empty());
    t.open(file);
    QCOMPARE(t.rows().size(), 3);
}

void TestHlavni::newAfterSavingUnderANameIsUntitled()
{
    TestEditor t;
    hlavni& w = t.window();
    const QString file = t.writeDictionary(u"a.qvd"_s, twoLessons);
    t.open(file);
    t.typeIntoCell(1, 1, u"kocour"_s);
    t.boxes.queueAnswer(BoxAnswer::Yes);
    t.fileBoxes.queueChoice(t.path(u"b.qvd"_s));
    w.menuvytvor_Click();
    // The Save box came even though the dictionary had a name.
    QCOMPARE(t.fileBoxes.requests.size(), size_t(2));
    // Request 0 is the Open box that t.open() went through; it was not cleared here.
    QCOMPARE(t.fileBoxes.requests[1].kind, wordlist::FileBoxRequest::Kind::Save);
    QVERIFY(w.untitled);
    // The new, blank dictionary counts as unsaved right away, although nothing has been typed.
    QVERIFY(w.unsaved());
    // The next save of the new dictionary asks for its own name; b.qvd stays as saved.
    const QByteArray saved = wordlist::test::readBytes(t.path(u"b.qvd"_s));
    t.fileBoxes.queueCancel();
    // A cancelled Save box makes saveDictionary() return false, which is how its callers learn
    // that they must not go on.
    QVERIFY(!w.saveDictionary());
    QCOMPARE(t.fileBoxes.requests.size(), size_t(3));
    QCOMPARE(wordlist::test::readBytes(t.path(u"b.qvd"_s)), saved);
}

void TestHlavni::newOnAnUnchangedDictionary()
{
    TestEditor t;
    hlavni& w = t.window();
    w.menuvytvor_Click();
    QCOMPARE(t.boxes.texts(), QStringList());
    QCOMPARE(t.rows(), QStringList({u"|||"_s}));
    QCOMPARE(w.windowTitle(), u" - Quorvil Vidadid"_s);
    // Unlike the blank dictionary at the start, one made by New is unsaved, and the Save button
    // follows that state.
    QVERIFY(w.unsaved());
    QVERIFY(w.Toolbar1->Buttons(12)->isEnabled());
    // Closing now asks with an empty title: two blanks before "?".
    t.boxes.queueAnswer(BoxAnswer::Cancel);
    // False means that the window must not close. No window is shown here; the handler is called
    // directly.
    QVERIFY(!w.Form_QueryUnload());
    QCOMPARE(t.boxes.texts(), QStringList{u"Chcete uložit otevřený slovník  ?"_s});
}

void TestHlavni::toolbarRunsTheMenuCommands_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("boxes");

    // Both rows are complete, which the check at position 22 needs to report success.
    const QStringList two{u"a|b||L"_s, u"c|d||L"_s};
    QTest::newRow("new") << 10 << QStringList{u"|||"_s} << QStringList{};
    // The row is added at the end although the current cell is in row 1.
    QTest::newRow("append a row") << 18 << (two + QStringList{u"|||"_s}) << QStringList{};
    QTest::newRow("remove the row") << 19 << QStringList{u"c|d||L"_s} << QStringList{};
    // Only the current cell is selected, so the typed "x" replaces "a" and nothing else.
    QTest::newRow("fill") << 21 << QStringList{u"x|b||L"_s, u"c|d||L"_s}
                          << QStringList{u"input: Zadejte výraz pro vložení"_s};
    QTest::newRow("check") << 22 << two << QStringList{u"Všechny řádky jsou správně vyplněné."_s};
    QTest::newRow("cut") << 14 << QStringList{u"|b||L"_s, u"c|d||L"_s} << QStringList{};
    // "x" is in neither row. The prompt came first when the command ran, but the test lists
    // messages before prompts, hence this order.
    QTest::newRow("find") << 8 << two
                          << QStringList{u"Výraz nenalezen."_s,
                                         u"input: Zadejte hledaný výraz :"_s};
}

void TestHlavni::toolbarRunsTheMenuCommands()
{
    QFETCH(int, position);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, boxes);
    TestEditor t;
    hlavni& w = t.window();
    // Rows set this way don't count as a change; otherwise New would ask its question.
    t.setRows({u"a|b||L"_s, u"c|d||L"_s});
    w.gotoCell(1, 0);
    // Only fill and find ask for a text. For the other buttons this input stays in the queue
    // unused.
    t.boxes.queueInput(u"x"_s);
    // trigger() runs the button's command without a mouse click, so the window needn't be shown.
    w.Toolbar1->Buttons(position)->trigger();
    QCOMPARE(t.rows(), rows);
    QStringList shown = t.boxes.texts();
    for (const auto& input : t.boxes.inputsShown)
        shown << u"input: "_s + input.prompt;
    QCOMPARE(shown, boxes);
}

void TestHlavni::topMenuCommitsTheEdit()
{
    TestEditor t;
    hlavni& w = t.shownWindow();
    // The typed text is the title of the menu itself. It differs from round to round, so a text
    // left in the cell by the last menu can't pass for this one's.
    for (QMenu* menu : {w.menuslovnik, w.menuedit, w.menunapoveda}) {
        t.typeIntoCell(1, 0, menu->title());
        QVERIFY(w.editorOpen());
        // popup() returns at once, while exec() would wait for the user and block the test.
        menu->popup(w.mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        // Opening the menu is enough to commit; no entry has been chosen. A command picked from it
        // would thus find the text in the grid.
        QVERIFY(!w.editorOpen());
        QCOMPARE(w.tabul->TextMatrix(1, 0), menu->title());
        menu->hide();
    }
    QVERIFY(w.unsaved());
}

void TestHlavni::shortcutCommitsTheEdit()
{
    // Save is off until the edit is committed; the shortcut commits first, then saves.
    TestEditor t;
    const QString file = t.writeDictionary(u"a.qvd"_s, twoLessons);
    t.open(file);
    hlavni& w = t.shownWindow();
    QVERIFY(!w.unsaved());
    t.typeIntoCell(1, 1, u"kocour"_s);
    // The editor gets the focus only when events are processed, and the key needs it there to act
    // as it would for the user.
    QTRY_VERIFY(w.Textedit->hasFocus());
    QTest::keyClick(w.Textedit, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!w.editorOpen());
    // This was also false before the typing, so it doesn't prove the save on its own. The reopened
    // file does.
    QVERIFY(!w.unsaved());
    t.open(file);
    QVERIFY(t.rows().contains(u"cat|kocour|zvíře|B"_s));

    // The edit menu's shortcuts act on the grid while the editor is open: Ctrl+C copies the
    // committed cell, not the editor's selection.
    t.typeIntoCell(1, 0, u"  kočka  "_s);
    QTRY_VERIFY(w.Textedit->hasFocus());
    QTest::keyClick(w.Textedit, Qt::Key_C, Qt::ControlModifier);
    // Committing trims the blanks, so the clipboard holds "kočka" and not the "  kočka  " of the
    // editor. This tells the two sources apart.
    QCOMPARE(QGuiApplication::clipboard()->text(), u"kočka"_s);
}

void TestHlavni::closeBoxAsksAndStays()
{
    TestEditor t;
    hlavni& w = t.shownWindow();
    // New leaves an unsaved blank dictionary, so the first close has a reason to ask.
    w.menuvytvor_Click();
    t.boxes.queueAnswer(BoxAnswer::Cancel);
    w.close();
    QVERIFY(w.isVisible());
    QCOMPARE(t.endCalls, 0);
    // An incomplete row stops the save of Yes: the window stays.
    t.typeIntoCell(1, 0, u"dog"_s);
    t.boxes.queueAnswer(BoxAnswer::Yes);
    w.close();
    QVERIFY(w.isVisible());
    QCOMPARE(t.endCalls, 0);
    // The save question is recorded too, so the message about the row is the last text and not the
    // only one.
    QCOMPARE(t.boxes.texts().last(), u"Řádek 1 není správně vyplněn !"_s);
    // "No" skips the save, and with it the check of the rows, so the window can close with the row
    // still incomplete.
    t.boxes.queueAnswer(BoxAnswer::No);
    w.close();
    QCOMPARE(t.endCalls, 1);
}

void TestHlavni::helpAndAbout()
{
    TestEditor t;
    hlavni& w = t.window();
    w.menuctime_Click();
    wordlist::help& help = t.owner->help();
    QVERIFY(help.isVisible());
    // The page is looked up below the editor's folder; toLocalFile() turns its URL back into a
    // path that can be compared.
    QCOMPARE(help.Web->source().toLocalFile(), t.folder() + u"/nápověda/quorvil.htm"_s);

    // This line is reached only because the command above returned with its window still open.
    w.menuoprog_Click();
    editor::oprogramu& about = t.owner->oprogramu();
    QVERIFY(about.isVisible());
    QCOMPARE(about.windowTitle(), u"O programu - Quorvil"_s);
    QCOMPARE(about.verze->text(), u"2.0.7"_s);
    QVERIFY(!about.Image1->pixmap().isNull());
    QVERIFY(!about.Image2->pixmap().isNull());
    // Like the main window, this one has a fixed size.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    // Neither blocks the editor.
    QVERIFY(!about.isModal() && !help.isModal());
}

// The macro creates the application object before any test runs, which the widgets in each
// TestEditor need.
QTEST_MAIN(TestHlavni)
#include "tst_hlavni.moc"
