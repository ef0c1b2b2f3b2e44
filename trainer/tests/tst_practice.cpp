// Whole practices as a learner runs them with the keyboard: from the practice settings through
// every question to the results, and a retest of the problem words.
#include "support/testtrainer.h"

#include "cestnik.h"
#include "dialog.h"
#include "grid.h"
#include "gridmodel.h"
#include "guardedtimer.h"
#include "modal.h"
#include "nastav.h"
#include "vysl.h"
#include "zkouseni.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using trainer::zkouseni;

namespace
{

// The mode the menu is expected to hold once learning() has closed its window.
const QString learningMode = u"Učení"_s;

void typeInto(QLineEdit* box, const QString& text)
{
    // Select what the box already holds, so the typed keys replace it instead of being added to
    // it.
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The practice settings as the learner fills them in: the lesson typed, the mode chosen with
// the arrow key from the list, one repetition, and the start button pressed with the space bar.
void fillInAndStart(trainer::nastav& settings, int modeIndex)
{
    typeInto(settings.vyber->lineEdit(), u"Unit 1"_s);
    // Down is pressed once more than the index: once for 0, four times for 3. That lands on the
    // wanted entry because the list starts with nothing chosen. With -1 the list is not touched.
    for (int i = 0; modeIndex >= 0 && i <= modeIndex; ++i)
        QTest::keyClick(settings.forma, Qt::Key_Down);
    typeInto(settings.opak, u"1"_s);
    QTest::keyClick(settings.zkouset, Qt::Key_Space);
}

// Answers every question until the window closes; the first word asked is answered wrong
// once. Returns the number of questions.
int answerAll(TestTrainer& t, const QString& mode, bool firstWrong)
{
    zkouseni& window = t.owner->zkouseni();
    int questions = 0;
    // The limit of 20 ends the loop if the window never closes; the caller's comparison with 4 or
    // 1 then fails instead of the test hanging.
    while (window.isVisible() && questions < 20) {
        const bool wrong = firstWrong && questions == 0;
        ++questions;
        if (mode == u"diktát"_s || mode == u"znám/neznám"_s) {
            // The ticks are delivered by hand, so no real time passes. These are 99; the hundredth
            // follows below, once the answer to the dialog is waiting for it.
            for (int tick = 1; tick < 100; ++tick)
                window.timDiktat->tick();
            if (mode == u"znám/neznám"_s)
                wordlist::test::whenModal<trainer::Dialog>([wrong](trainer::Dialog* dialog) {
                    QTest::keyClick(dialog, wrong ? Qt::Key_N : Qt::Key_A);
                });
            window.timDiktat->tick();
        }
        // Typed modes take the answer in odp and a Return to hand it in. In znám/neznám the key
        // given to the dialog was already the answer.
        if (mode != u"znám/neznám"_s) {
            QTest::keyClicks(window.odp, wrong ? u"x"_s : window.expectedAnswer);
            QTest::keyClick(window.odp, Qt::Key_Return);
        }
        // Leaves the answered question, either for the next one or, after the last, for the
        // results.
        QTest::keyClick(window.odp, Qt::Key_Return);
    }
    return questions;
}

// The rows below the heading, seven cells each, joined by bars. For ape this gives
// ape|opice|zvíře|1|1|50|2: word, translation, note, right, wrong, percent and result class.
QStringList resultRows(const trainer::vysl& results)
{
    QStringList rows;
    const wordlist::GridModel& grid = *results.tabul->model();
    for (int r = 1; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << grid.TextMatrix(r, c);
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

class TestPractice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testAndRetest_data();
    void testAndRetest();
    void learning();
};

// The same practice is played in four modes and must give the same questions, scores and row order
// in each, however the answer is entered.
void TestPractice::testAndRetest_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("modeIndex"); // in the mode list
    QTest::newRow("diktát") << u"diktát"_s << 0;
    QTest::newRow("doplňovačka") << u"doplňovačka"_s << 1;
    QTest::newRow("vypisovat odpovědi") << u"vypisovat odpovědi"_s << 2;
    QTest::newRow("znám/neznám") << u"znám/neznám"_s << 3;
}

void TestPractice::testAndRetest()
{
    QFETCH(QString, mode);
    QFETCH(int, modeIndex);

    TestTrainer t;
    // The text after ]#[ is the note, which only ape has. Unit 2 is there to be left out: if its
    // word were drawn too, there would be more than four questions.
    const QString path =
        t.writeDictionary(u"slovníky/unit.qvd"_s,
                          u"-lekce=Unit 1\r\nape=opice]#[zvíře\r\nbee=včela]#[\r\ncow=kráva]#[\r\n"
                          u"-lekce=Unit 2\r\nday=den]#[\r\n"_s);
    // Queued before the click, since the click is what asks for a file.
    t.fileBoxes.queueChoice(path);
    t.owner->cestnik().Im_Click(1);
    trainer::nastav& settings = t.owner->nastav();
    QVERIFY(settings.isVisible());
    fillInAndStart(settings, modeIndex);
    QCOMPARE(settings.forma->currentText(), mode);
    zkouseni& window = t.owner->zkouseni();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), u"unit.qvd lekce Unit 1 - Zkoušení"_s);

    // ape wrong, bee right, ape right, cow right.
    QCOMPARE(answerAll(t, mode, true), 4);
    trainer::vysl& results = t.owner->vysl();
    QVERIFY(results.isVisible());
    QVERIFY(!t.owner->cestnik().isVisible());
    // Three right answers out of four given; the wrong one for ape counts although ape was
    // answered right later.
    QCOMPARE(results.labProcenta->text(), u"75 %"_s);
    QCOMPARE(results.nadpis->text(), u"unit.qvd - lekce Unit 1"_s);
    QCOMPARE(resultRows(results), (QStringList{u"bee|včela||1|0|100|1"_s, u"cow|kráva||1|0|100|1"_s,
                                               u"ape|opice|zvíře|1|1|50|2"_s}));
    QVERIFY(t.boxes.shown.empty());

    // Enter in the grid presses the results' default button: the problem words again.
    QTest::keyClick(results.tabul, Qt::Key_Return);
    QVERIFY(!results.isVisible());
    QVERIFY(window.isVisible());
    QCOMPARE(window.ota->text(), u"opice"_s);
    // Only ape, at 50 percent, is asked again; bee and cow at 100 percent are left out.
    QCOMPARE(answerAll(t, mode, false), 1);
    QVERIFY(results.isVisible());
    // The retest counts from zero: 1 right and 0 wrong, not added to the 1 and 1 of the first
    // round.
    QCOMPARE(resultRows(results), QStringList{u"ape|opice|zvíře|1|0|100|1"_s});
    QCOMPARE(results.labProcenta->text(), u"100 %"_s);
    // With ape now at 100 percent no problem word remains, so zkus is disabled.
    QVERIFY(!results.zkus->isEnabled());

    results.zavri->click();
    QVERIFY(t.owner->cestnik().isVisible());
    QCOMPARE(t.owner->cestnik().forma, mode);
    QVERIFY(t.boxes.shown.empty());
}

// Learning shows word and answer together and takes no answers, so it ends with a message and the
// menu, without results.
void TestPractice::learning()
{
    TestTrainer t;
    const QString path =
        t.writeDictionary(u"slovníky/unit.qvd"_s,
                          u"-lekce=Unit 1\r\nape=opice]#[\r\nbee=včela]#[\r\ncow=kráva]#[\r\n"_s);
    t.fileBoxes.queueChoice(path);
    t.owner->cestnik().Im_Click(0);
    trainer::nastav& settings = t.owner->nastav();
    // No mode is chosen here; only the lesson and the repetitions are filled in.
    fillInAndStart(settings, -1);
    zkouseni& window = t.owner->zkouseni();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), u"unit.qvd lekce Unit 1 - Učení"_s);

    QStringList shown;
    for (int i = 0; window.isVisible() && i < 10; ++i) {
        // Read before the Return, which replaces both texts or closes the window. The limit of 10
        // ends a run that never finishes.
        shown << window.ota->text() + u'=' + window.odp->text();
        QTest::keyClick(window.odp, Qt::Key_Return);
    }
    QCOMPARE(shown, (QStringList{u"opice=ape"_s, u"včela=bee"_s, u"kráva=cow"_s}));
    QCOMPARE(t.boxes.texts(), QStringList{u"Učení dokončeno."_s});
    QVERIFY(t.owner->cestnik().isVisible());
    QVERIFY(!t.owner->vysl().isVisible());
    QCOMPARE(t.owner->cestnik().forma, learningMode);
}

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
