/*
 * Checks the results window that follows a practice: its design, the table it builds, and the ways
 * out of it. The table tests fill the practice window's word table through finishedTest and then
 * call nacti, which copies, grades, colours and sorts the rows, sets the buttons and shows the
 * window. The button and retest tests run a real practice from a dictionary written for them, so
 * the hand-over between the two windows is covered as well. Every test builds its own TestTrainer,
 * so no window state passes from one to the next.
 */
#include "support/testtrainer.h"

#include "cestnik.h"
#include "controls.h"
#include "grid.h"
#include "gridmodel.h"
#include "nastav.h"
#include "progressbar.h"
#include "setup.h"
#include "vysl.h"
#include "zkouseni.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using trainer::vysl;

namespace
{

// The practice window's word table as a finished test leaves it: one row per word, its
// foreign text, czech, note and counts.
void finishedTest(TestTrainer& t, const QList<QStringList>& rows,
                  const QString& title = u"anglictina.qvd - lekce Unit 1"_s)
{
    trainer::zkouseni& practice = t.owner->zkouseni();
    // nacti takes the heading of the results window from this label, so it has to be filled before
    // that call.
    practice.nadpis->setText(title);
    practice.tabu->setDataRows(rows);
}

// Reads one column from row 1 down, leaving out the headings in row 0. A table that holds only
// headings gives an empty list.
QStringList column(const wordlist::GridModel& grid, int col)
{
    QStringList cells;
    for (int r = 1; r < grid.Rows(); ++r)
        cells << grid.TextMatrix(r, col);
    return cells;
}

// CellBackColor takes no position and answers for the current cell, so the cell is made current
// first. The grid is therefore not const, and its current cell stays where the last call put it.
QColor backColour(wordlist::GridModel& grid, int row, int col)
{
    grid.setCurrentCell(row, col);
    return grid.CellBackColor();
}

} // namespace

class TestVysl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void designState_data();
    void designState();
    void windowDesign();
    void wordResults_data();
    void wordResults();
    void columnWidths_data();
    void columnWidths();
    void sortedByClassAndAligned();
    void keysOfTheGrid();
    void buttons_data();
    void buttons();
    void retestOfTheProblemWords();
    void retestWithNoProblemWordLeft();
};

void TestVysl::designState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place"); // twips, to the nearest pixel
    QTest::addColumn<bool>("enabled");

    QTest::newRow("Image1") << u"Image1"_s << QString() << QRect(0, 0, 9465, 795) << true;
    QTest::newRow("nadpis") << u"nadpis"_s << QString() << QRect(720, 360, 7575, 360) << true;
    QTest::newRow("Label1") << u"Label1"_s << u"Úspěšnost"_s << QRect(8160, 120, 975, 360) << true;
    QTest::newRow("labProcenta") << u"labProcenta"_s << QString() << QRect(8280, 360, 975, 360)
                                 << true;
    // At 15 twips to the pixel the 9375 twips of the table are 625 pixels, the full width that
    // windowDesign expects of the window.
    QTest::newRow("tabul") << u"tabul"_s << QString() << QRect(0, 795, 9375, 5775) << true;
    QTest::newRow("Line1") << u"Line1"_s << QString() << QRect(0, 6570, 9375, 15) << true;
    // Command1 is disabled by design and zkus enabled. After nacti both follow the same condition,
    // whether the table holds a problem word.
    QTest::newRow("Command1") << u"Command1"_s << u"Uložit problémová slovíčka do souboru ..."_s
                              << QRect(120, 6690, 3135, 330) << false;
    QTest::newRow("Command2") << u"Command2"_s << u"Nové zkoušení ..."_s
                              << QRect(3360, 6690, 1935, 330) << true;
    QTest::newRow("zkus") << u"zkus"_s << u"Vyzkoušet problémová slovíčka"_s
                          << QRect(5400, 6690, 2655, 330) << true;
    QTest::newRow("zavri") << u"zavri"_s << u"Zavřít"_s << QRect(8160, 6690, 1095, 330) << true;
}

void TestVysl::designState()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(bool, enabled);
    TestTrainer t;
    const vysl& window = t.owner->vysl();
    const auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control);
    // Reading the text as a Qt property lets one table serve labels, buttons and frames. A widget
    // without that property gives an invalid variant, whose string is empty and so matches the
    // rows without text.
    QCOMPARE(control->property("text").toString(), text);
    QCOMPARE(control->geometry(),
             wordlist::twipsRect(place.x(), place.y(), place.width(), place.height()));
    QCOMPARE(control->isEnabled(), enabled);
}

void TestVysl::windowDesign()
{
    TestTrainer t;
    vysl& window = t.owner->vysl();
    QCOMPARE(window.windowTitle(), u"Výsledky zkoušení - Quorvil"_s);
    QCOMPARE(window.size(), QSize(625, 473));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.zkus->isDefault());
    QCOMPARE(window.nadpis->font().pointSizeF(), 12.0);
    QCOMPARE(window.Label1->font().pointSizeF(), 9.75);
    QVERIFY(window.Label1->font().bold());
    QCOMPARE(window.labProcenta->font().pointSizeF(), 12.0);
    QVERIFY(window.labProcenta->font().bold());
    for (const QLabel* grey : {window.nadpis, window.Label1, window.labProcenta})
        QCOMPARE(grey->palette().color(QPalette::WindowText), QColor(64, 64, 64));
    QCOMPARE(window.Line1->palette().color(QPalette::Window), QColor(64, 64, 64));

    const wordlist::GridModel& grid = *window.tabul->model();
    QCOMPARE(grid.Cols(), 7);
    QCOMPARE(grid.Rows(), 1);
    QCOMPARE(grid.FixedRows(), 1);
    QCOMPARE(grid.FixedCols(), 0);
    QStringList headings;
    for (int c = 0; c < 7; ++c)
        headings << grid.TextMatrix(0, c);
    // The last two columns have no heading. They hold the percentage and the class that nacti
    // works out for each word.
    QCOMPARE(headings, (QStringList{u"Cizím jazykem"_s, u"Česky"_s, u"Poznámky"_s, u"Správně"_s,
                                    u"Špatně"_s, QString(), QString()}));
    QCOMPARE(grid.GridColor(), QColor(192, 192, 192));
    QCOMPARE(grid.GridColorFixed(), QColor(64, 64, 64));
}

void TestVysl::wordResults_data()
{
    QTest::addColumn<QString>("counts"); // right and wrong
    QTest::addColumn<bool>("problemPlus");
    QTest::addColumn<QString>("result"); // percent and class
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("retest");

    // The percentage is the right answers over all answers to the word, rounded: 1 of 3 gives 33
    // and 2 of 3 gives 67. In these rows 75 falls into class 1, 67 into class 2 and 33 into class
    // 3, and the colour goes with the class.
    QTest::newRow("33 %") << u"1 2"_s << true << u"33 3"_s << QColor(255, 93, 93) << true;
    QTest::newRow("67 %, problem+")
        << u"2 1"_s << true << u"67 2"_s << QColor(255, 214, 105) << true;
    // The same counts with the option off: percentage, class and colour stay, but a class 2 word
    // no longer counts as a problem word. Class 3 and 4 words do not need the option.
    QTest::newRow("67 %") << u"2 1"_s << false << u"67 2"_s << QColor(255, 214, 105) << false;
    QTest::newRow("75 %") << u"3 1"_s << true << u"75 1"_s << QColor(173, 233, 111) << false;
    // Without an answer there is nothing to divide by, so the percentage cell stays empty and the
    // word gets class 4. The leading blank in the expected text is that empty cell.
    QTest::newRow("never answered")
        << u"0 0"_s << false << u" 4"_s << QColor(200, 200, 200) << true;
}

void TestVysl::wordResults()
{
    QFETCH(QString, counts);
    QFETCH(bool, problemPlus);
    QFETCH(QString, result);
    QFETCH(QColor, colour);
    QFETCH(bool, retest);

    TestTrainer t;
    // Set before nacti, because the button states checked below depend on it.
    t.owner->setup().Check2->setChecked(problemPlus);
    const QStringList rightWrong = counts.split(u' ');
    finishedTest(t, {{u"dog"_s, u"pes"_s, u"zvíře"_s, rightWrong.at(0), rightWrong.at(1)}});
    vysl& window = t.owner->vysl();
    window.nacti(u"66,7 %"_s);

    QVERIFY(window.isVisible());
    QCOMPARE(window.resultRowCount, 1);
    wordlist::GridModel& grid = *window.tabul->model();
    QCOMPARE(grid.Rows(), 2);
    QStringList cells;
    for (int c = 0; c < 7; ++c)
        cells << grid.TextMatrix(1, c);
    QCOMPARE(cells.mid(0, 5), (QStringList{u"dog"_s, u"pes"_s, u"zvíře"_s} + rightWrong));
    QCOMPARE(cells.at(5) + u' ' + cells.at(6), result);
    for (int c = 0; c < 5; ++c)
        QCOMPARE(backColour(grid, 1, c), colour);
    // QColor() is the invalid colour: the percentage and class cells get no colour of their own.
    for (int c = 5; c < 7; ++c)
        QCOMPARE(backColour(grid, 1, c), QColor());
    QCOMPARE(window.zkus->isEnabled(), retest);
    QCOMPARE(window.Command1->isEnabled(), retest);
    QVERIFY(window.Command2->isEnabled());
    QVERIFY(window.zavri->isEnabled());
}

void TestVysl::columnWidths_data()
{
    QTest::addColumn<int>("foreign"); // longest texts, in characters
    QTest::addColumn<int>("note");
    QTest::addColumn<QList<int>>("widths");

    // A text column gets 100 per character of its longest text, kept within limits: 5 characters
    // are raised to 1200, 25 give 2500 and 31 are cut to 3000. The note column stops at 2400
    // already. Headings do not count, since the 13 characters of "Cizím jazykem" would otherwise
    // give 1300 in the first row. The fourth column is fixed at 800.
    QTest::newRow("5") << 5 << 0 << QList<int>{1200, 1200, 1200, 800};
    QTest::newRow("20") << 20 << 12 << QList<int>{2000, 1200, 1200, 800};
    QTest::newRow("25") << 25 << 13 << QList<int>{2500, 1200, 1300, 800};
    QTest::newRow("30") << 30 << 24 << QList<int>{3000, 1200, 2400, 800};
    QTest::newRow("31") << 31 << 30 << QList<int>{3000, 1200, 2400, 800};
    QTest::newRow("40") << 40 << 40 << QList<int>{3000, 1200, 2400, 800};
}

void TestVysl::columnWidths()
{
    QFETCH(int, foreign);
    QFETCH(int, note);
    QFETCH(QList<int>, widths);

    TestTrainer t;
    // The second row has the shorter foreign text and the longer Czech one, so the width has to
    // come from the longest text of a column and not from its first or last row.
    finishedTest(t, {{QString(foreign, u'a'), u"pes"_s, QString(note, u'n'), u"1"_s, u"0"_s},
                     {u"b"_s, u"kočka"_s, QString(), u"0"_s, u"1"_s}});
    vysl& window = t.owner->vysl();
    window.nacti(u"50 %"_s);
    const wordlist::GridModel& grid = *window.tabul->model();
    int sum = 0;
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(grid.ColWidth(c), widths.at(c));
        sum += widths.at(c);
    }
    // Column 4 reaches the window's right edge, its frame included.
    QCOMPARE(grid.ColWidth(4), 9465 - sum);
    QCOMPARE(grid.ColWidth(5), grid.defaultColWidth());
    QCOMPARE(grid.ColWidth(6), grid.defaultColWidth());
}

void TestVysl::sortedByClassAndAligned()
{
    TestTrainer t;
    // The rows come in the class order 4, 3, 1, 2, 1, so an unsorted table cannot pass.
    finishedTest(t, {
                        {u"never"_s, u"nikdy"_s, QString(), u"0"_s, u"0"_s},
                        {u"red"_s, u"červená"_s, QString(), u"0"_s, u"2"_s},
                        {u"green"_s, u"zelená"_s, QString(), u"3"_s, u"0"_s},
                        {u"orange"_s, u"oranžová"_s, QString(), u"1"_s, u"1"_s},
                        {u"green2"_s, u"zelená 2"_s, QString(), u"4"_s, u"1"_s},
                    });
    vysl& window = t.owner->vysl();
    window.nacti(u"66,7 %"_s);

    wordlist::GridModel& grid = *window.tabul->model();
    // green and green2 are both class 1 and keep the order they had in the practice.
    QCOMPARE(column(grid, 0),
             (QStringList{u"green"_s, u"green2"_s, u"orange"_s, u"red"_s, u"never"_s}));
    QCOMPARE(column(grid, 6), (QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    // The colours went with their rows.
    QCOMPARE(backColour(grid, 5, 0), QColor(200, 200, 200));
    QCOMPARE(backColour(grid, 1, 4), QColor(173, 233, 111));
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < 7; ++c)
            QCOMPARE(grid.cellQtAlignment(r, c), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(window.labProcenta->text(), u"66,7 %"_s);
    QCOMPARE(window.nadpis->text(), u"anglictina.qvd - lekce Unit 1"_s);
    QCOMPARE(window.resultRowCount, 5);

    // A second test leaves nothing of the first but the headings.
    finishedTest(t, {{u"only"_s, u"jen"_s, QString(), u"1"_s, u"0"_s}});
    window.nacti(u"100 %"_s);
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(column(grid, 0), QStringList{u"only"_s});
    QCOMPARE(grid.TextMatrix(0, 0), u"Cizím jazykem"_s);
    QVERIFY(!window.zkus->isEnabled());
}

void TestVysl::keysOfTheGrid()
{
    TestTrainer t;
    finishedTest(t, {{u"dog"_s, u"pes"_s, QString(), u"3"_s, u"0"_s}});
    vysl& window = t.owner->vysl();
    window.nacti(u"100 %"_s);
    // Focus is only reported for an active window, so the checks of focusWidget below depend on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.tabul->setFocus();

    // No problem word: Enter starts nothing.
    QTest::keyClick(window.tabul, Qt::Key_Return);
    QVERIFY(window.isVisible());
    QVERIFY(!t.owner->zkouseni().isVisible());

    // Tab leaves the grid instead of moving between cells. Command1 and zkus are disabled without
    // a problem word, so Command2 is the next stop forwards, and Shift+Tab wraps round to zavri.
    QTest::keyClick(window.tabul, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.Command2);
    window.tabul->setFocus();
    QTest::keyClick(window.tabul, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), window.zavri);
}

void TestVysl::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("settingsShown");
    QTest::newRow("Nové zkoušení ...") << u"Command2"_s << true;
    QTest::newRow("Zavřít") << u"zavri"_s << false;
    // An empty button name makes the test close the window itself.
    QTest::newRow("close box") << QString() << false;
}

void TestVysl::buttons()
{
    QFETCH(QString, button);
    QFETCH(bool, settingsShown);
    TestTrainer t;
    const QString path = t.writeDictionary(u"a.qvd"_s, u"-lekce=L\r\na=A]#[\r\n"_s);
    t.startPractice(path, u"L"_s, u"vypisovat odpovědi"_s, true, u"2"_s);
    trainer::nastav& settings = t.owner->nastav();
    // Queued before the click, because the end question is opened and answered inside it. The word
    // has not been answered yet, so the question does come.
    t.boxes.queueAnswer(wordlist::BoxAnswer::Yes);
    t.owner->zkouseni().konec->click();
    vysl& window = t.owner->vysl();
    QVERIFY(window.isVisible());

    if (button.isEmpty())
        window.close();
    else
        window.findChild<QPushButton*>(button)->click();
    QVERIFY(!window.isVisible());
    QVERIFY(t.owner->cestnik().isVisible());
    QCOMPARE(settings.isVisible(), settingsShown);
    // What the dialog still holds for the next test.
    QCOMPARE(settings.opak->text(), u"2"_s);
    QCOMPARE(settings.zeved->text(), u"a.qvd"_s);
    // Leaving the results returns to the menu and must not end the program.
    QCOMPARE(t.endCalls, 0);
}

void TestVysl::retestOfTheProblemWords()
{
    TestTrainer t;
    const QString path = t.writeDictionary(
        u"a.qvd"_s, u"-lekce=L\r\nape=opice]#[zvíře\r\nbee=včela]#[\r\ncow=kráva]#[\r\n"_s);
    t.startPractice(path, u"L"_s, u"vypisovat odpovědi"_s);
    trainer::zkouseni& practice = t.owner->zkouseni();
    const QString caption = practice.windowTitle();
    // The first word asked, ape, wrong once; every other answer right.
    for (int asked = 0; practice.isVisible() && asked < 10; ++asked) {
        practice.odp->setText(asked == 0 ? u"x"_s : practice.expectedAnswer);
        // The first press evaluates the answer, the second asks the next word or, when none is
        // left, ends the practice and opens the results. The limit of 10 stops the loop should the
        // practice never end.
        practice.vyhodnot_Click();
        practice.vyhodnot_Click();
    }
    vysl& window = t.owner->vysl();
    QVERIFY(window.isVisible());
    // Four questions were asked, since ape came again after its wrong answer: 3 right of 4 is 75
    // %. ape itself stands at one right and one wrong, which is class 2 and sorts it last.
    QCOMPARE(window.labProcenta->text(), u"75 %"_s);
    QCOMPARE(column(*window.tabul->model(), 6), (QStringList{u"1"_s, u"1"_s, u"2"_s}));
    QVERIFY(window.zkus->isEnabled());

    window.zkus->click();
    QVERIFY(!window.isVisible());
    QVERIFY(practice.isVisible());
    // The practice table now holds the problem word alone, with its note kept and its counts back
    // at zero.
    QCOMPARE(practice.tabu->Rows(), 1);
    QCOMPARE(practice.tabu->TextMatrix(0, 0), u"ape"_s);
    QCOMPARE(practice.tabu->TextMatrix(0, 2), u"zvíře"_s);
    QCOMPARE(practice.tabu->TextMatrix(0, 4), u"0"_s);
    // The first word is asked at once, though it was the last of the test.
    QCOMPARE(practice.tabu->TextMatrix(0, 3), u"0"_s);
    QVERIFY(practice.awaitingAnswer);
    QCOMPARE(practice.ota->text(), u"opice"_s);
    QCOMPARE(practice.labNe->text(), u"0"_s);
    QCOMPARE(practice.labAno->text(), u"0"_s);
    QCOMPARE(practice.labPro->text(), u"0 %"_s);
    QCOMPARE(practice.Bar->Max(), 1);
    QCOMPARE(practice.ne->text(), u"1"_s);
    QCOMPARE(practice.windowTitle(), caption);

    practice.odp->setText(u"ape"_s);
    practice.vyhodnot_Click();
    practice.vyhodnot_Click();
    QVERIFY(window.isVisible());
    QCOMPARE(column(*window.tabul->model(), 0), QStringList{u"ape"_s});
    QCOMPARE(window.labProcenta->text(), u"100 %"_s);
    QVERIFY(!window.zkus->isEnabled());
    // The retest ended by itself after its last right answer, so neither an end question nor an
    // error appeared.
    QVERIFY(t.boxes.shown.empty());
}

void TestVysl::retestWithNoProblemWordLeft()
{
    TestTrainer t;
    // 2 right and 1 wrong is class 2, a problem word only while the option is on.
    finishedTest(t, {{u"dog"_s, u"pes"_s, QString(), u"2"_s, u"1"_s}});
    vysl& window = t.owner->vysl();
    window.nacti(u"67 %"_s);
    QVERIFY(window.zkus->isEnabled());
    // zkus was enabled by nacti under the old setting. The click works out the problem words
    // again, finds none and takes the same way as a start from an empty lesson: an error box, then
    // the menu and the settings.
    t.owner->setup().Check2->setChecked(false);

    window.zkus->click();
    QCOMPARE(t.boxes.texts(), QStringList{u"Chyba, v lekci nejsou žádná slovíčka!"_s});
    QCOMPARE(t.boxes.shown.front().icon, wordlist::BoxIcon::Critical);
    QVERIFY(!t.owner->zkouseni().isVisible());
    QVERIFY(t.owner->cestnik().isVisible());
    QVERIFY(t.owner->nastav().isVisible());
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestVysl)
#include "tst_vysl.moc"
