/*
 * Drives the practice window through its design, the start from a dictionary, evaluation, scoring,
 * both timers, speech and the ways a practice ends. Where an answer is typed, one press of the
 * main button evaluates it and clears awaitingAnswer, and the next press asks another word or ends
 * the practice; in learning a single press moves on. The timers are ticked by hand instead of
 * being waited for. Answers to message boxes have to be queued before the call that opens the box,
 * because it is answered inside that call.
 */
#include "support/fakespeechengine.h"
#include "support/testtrainer.h"

#include "cestnik.h"
#include "controls.h"
#include "dialog.h"
#include "drawingbox.h"
#include "grid.h"
#include "gridmodel.h"
#include "guardedtimer.h"
#include "modal.h"
#include "nastav.h"
#include "picture.h"
#include "progressbar.h"
#include "setup.h"
#include "speech.h"
#include "vysl.h"
#include "zkouseni.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using trainer::zkouseni;

namespace
{

// The mode names exactly as the settings dialog takes them and as the menu's forma holds them
// afterwards. The tests also branch on these strings.
const QString test = u"vypisovat odpovědi"_s;
const QString learning = u"Učení"_s;
const QString fillIn = u"doplňovačka"_s;
const QString dictation = u"diktát"_s;
const QString know = u"znám/neznám"_s;
const QString endQuestion = u"Opravdu chcete skončit?"_s;
const QString emptyLesson = u"Chyba, v lekci nejsou žádná slovíčka!"_s;

// A group box keeps its caption in title, not in text, so it is handled first. A widget with
// neither gives an empty string, which matches the design rows without text.
QString textOf(const QWidget* widget)
{
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    return widget->property("text").toString();
}

// A line edit paints its background with the Base role, so this is the colour by which an answer
// is marked right, partly right or wrong.
QColor boxColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Base);
}

QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Starts at row 0, unlike a reader of the results table, because the practice table has no heading
// row.
QList<QStringList> tableRows(const wordlist::GridModel& table)
{
    QList<QStringList> rows;
    for (int r = 0; r < table.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.Cols(); ++c)
            cells << table.TextMatrix(r, c);
        rows << cells;
    }
    return rows;
}

// A dictionary of one lesson "L" with these words: each "foreign=czech" or
// "foreign=czech]#[note" as the line stands in the file.
QString lessonText(const QStringList& words)
{
    return u"-lekce=L\r\n"_s + words.join(u"\r\n"_s) + u"\r\n"_s;
}

// The practice window after a start from a one-lesson dictionary.
struct Practice {
    explicit Practice(const QStringList& words, const QString& mode = test, bool fromCzech = true,
                      const QString& repetitions = u"1"_s)
    {
        // The member t is complete before this body runs. The file has to exist before
        // startPractice, which loads the lesson from it.
        path = t.writeDictionary(u"slovníky/lekce.qvd"_s, lessonText(words));
        t.startPractice(path, u"L"_s, mode, fromCzech, repetitions);
    }
    zkouseni& window() { return t.owner->zkouseni(); }
    trainer::setup& settings() { return t.owner->setup(); }
    // Types the answer and presses the main button.
    void answer(const QString& typed)
    {
        window().odp->setText(typed);
        window().vyhodnot_Click();
    }
    // Types the answer in its stored form. For a word with alternatives, such as dog+hound, that
    // form is not accepted as right, so this helper suits words with a single answer.
    void answerRight() { answer(window().expectedAnswer); }
    // Answers the questions in turn, R right and W wrong, each one after the next press.
    void answerInTurn(const QString& answers)
    {
        // No press follows the last answer, so the practice is left standing at an evaluated
        // question: "RRW" makes three evaluations with two advances between them. An empty string
        // leaves the first question unanswered.
        for (qsizetype i = 0; i < answers.size(); ++i) {
            if (i > 0)
                window().vyhodnot_Click();
            answer(answers.at(i) == u'R' ? window().expectedAnswer : u"x"_s);
        }
    }
    QStringList boxTexts() const { return t.boxes.texts(); }

    TestTrainer t;
    QString path;
};

} // namespace

class TestZkouseni : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void designState_data();
    void designState();
    void windowDesign();
    void startUpCreatesTheWindowHidden();
    void fullStart_data();
    void fullStart();
    void startFailures_data();
    void startFailures();
    void evaluation_data();
    void evaluation();
    void score_data();
    void score();
    void practiceToTheEnd_data();
    void practiceToTheEnd();
    void endedByTheLearner_data();
    void endedByTheLearner();
    void noGoesOn_data();
    void noGoesOn();
    void closingTheWindow_data();
    void closingTheWindow();
    void closingTheMenuDuringAPractice();
    void enterEvaluatesOncePerPress();
    void speech_data();
    void speech();
    void dictationCountdown();
    void knowDontKnow_data();
    void knowDontKnow();
    void autoAdvanceInATest();
    void autoAdvanceInLearningAndStop();
    void noTickDuringTheEndQuestion();
    void answerBoxFocusDropsTheSelection();
    void bubbles();
    void settingsButton();
};

void TestZkouseni::initTestCase()
{
    // The percentages below are written with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
}

void TestZkouseni::init()
{
    // The clipboard is shared by the whole process and several tests read it. This runs before
    // each data row as well, so no text of an earlier row can satisfy or spoil a check.
    QGuiApplication::clipboard()->clear();
}

void TestZkouseni::designState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place"); // twips
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QColor>("colour"); // of the text; invalid: the default

    const QColor none;
    // The row's label doubles as the object name by which the control is looked up, so a control
    // named differently fails at the lookup.
    const auto row = [](const char* name, const QString& text, QRect place, bool hidden,
                        QColor colour) {
        QTest::newRow(name) << QString::fromLatin1(name) << text << place << hidden << colour;
    };
    row("zk", {}, {0, 0, 7200, 795}, false, none);
    // uc lies on exactly the same place as zk and stays hidden until learning mode shows it.
    row("uc", {}, {0, 0, 7200, 795}, true, none);
    row("Bar", {}, {0, 795, 7200, 105}, false, none);
    row("MeterBox", {}, {6450, 90, 600, 600}, true, none);
    row("MeterShape", {}, {105, 105, 390, 390}, true, none);
    row("MeterPos", u"0%"_s, {0, 0, 600, 195}, true, none);
    row("nadpis", {}, {180, 975, 6900, 375}, false, QColor(64, 64, 64));
    row("klopa1", {}, {120, 1410, 6960, 1275}, false, none);
    row("Label1", u"Otázka:"_s, {300, 1695, 1500, 270}, false, QColor(0, 0, 192));
    row("ota", {}, {300, 1965, 6000, 450}, false, none);
    row("ImgBub1", {}, {6450, 2010, 360, 360}, false, none);
    // ImgBub2 shares the place of ImgBub1, as ImgBub22 does with ImgBub21 below. The hidden one of
    // each pair appears when the mouse is over the bubble.
    row("ImgBub2", {}, {6450, 2010, 360, 360}, true, none);
    row("klopa2", u"Odpověď:"_s, {300, 2820, 3000, 270}, false, none);
    row("chyba", {}, {300, 3150, 270, 270}, true, none);
    // chyba and imgCast share one place too. After an evaluation at most one of them is shown.
    row("imgCast", {}, {300, 3150, 270, 270}, true, none);
    row("odp", {}, {660, 3075, 5640, 420}, false, none);
    row("ImgBub21", {}, {6450, 3105, 360, 360}, false, none);
    row("ImgBub22", {}, {6450, 3105, 360, 360}, true, none);
    row("poz", u"(poznámka)"_s, {660, 3600, 5640, 345}, false, none);
    row("Label5", u"Správně:"_s, {180, 4080, 870, 270}, false, QColor(0, 128, 0));
    row("labAno", u"0"_s, {1050, 4080, 450, 270}, false, QColor(0, 128, 0));
    row("Label8", u"Špatně:"_s, {1800, 4080, 750, 270}, false, QColor(192, 64, 0));
    row("labNe", u"0"_s, {2550, 4080, 450, 270}, false, QColor(192, 0, 0));
    row("Label10", u"Zbývá :"_s, {3330, 4080, 840, 270}, false, none);
    row("ne", u"99"_s, {4170, 4080, 450, 270}, false, QColor(64, 64, 64));
    row("Label12", u"Úspěšnost:"_s, {4950, 4080, 1080, 270}, false, none);
    row("labPro", u"0 %"_s, {6060, 4080, 990, 270}, false, none);
    row("Command2", u"Nastavení"_s, {180, 4560, 1620, 420}, false, none);
    row("stopb", u"Stop"_s, {1920, 4560, 1620, 420}, true, none);
    row("vyhodnot", u"Vyhodnotit"_s, {3660, 4560, 1620, 420}, false, none);
    row("konec", u"Ukončit"_s, {5400, 4560, 1620, 420}, false, none);
}

void TestZkouseni::designState()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(bool, hidden);
    QFETCH(QColor, colour);
    TestTrainer t;
    const zkouseni& window = t.owner->zkouseni();
    const auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(textOf(control), text);
    QCOMPARE(control->geometry(),
             wordlist::twipsRect(place.x(), place.y(), place.width(), place.height()));
    // The window itself has not been shown, so isVisible would be false for every control.
    // isHidden tells which controls are hidden in their own right.
    QCOMPARE(control->isHidden(), hidden);
    if (colour.isValid())
        QCOMPARE(textColour(control), colour);
}

void TestZkouseni::windowDesign()
{
    TestTrainer t;
    zkouseni& window = t.owner->zkouseni();
    QCOMPARE(window.windowTitle(), u"Zkoušení - Quorvil"_s);
    QCOMPARE(window.size(), QSize(480, 345));
    // Both timers are off until a practice needs them. The intervals here are only the design
    // values; a start replaces them with the times from the settings.
    QVERIFY(!window.ukaz->Enabled());
    QCOMPARE(window.ukaz->Interval(), 2000);
    QVERIFY(!window.timDiktat->Enabled());
    QCOMPARE(window.timDiktat->Interval(), 50);
    // The five columns are the foreign text, the Czech text, the note, the right count and the
    // wrong count. There are no fixed rows, so word rows begin at 0.
    QCOMPARE(window.tabu->Cols(), 5);
    QCOMPARE(window.tabu->Rows(), 0);
    QCOMPARE(window.tabu->FixedRows(), 0);
    QCOMPARE(window.tabu->FixedCols(), 0);

    const QColor buttonFace = QGuiApplication::palette().color(QPalette::Button);
    for (const QLineEdit* box : {window.ota, window.poz}) {
        QVERIFY(box->isReadOnly());
        QCOMPARE(boxColour(box), buttonFace);
        QVERIFY(box->font().bold());
    }
    QCOMPARE(window.ota->font().pointSizeF(), 12.0);
    QCOMPARE(window.odp->font().pointSizeF(), 11.25);
    QVERIFY(window.odp->font().bold());
    QCOMPARE(window.poz->font().pointSizeF(), 9.75);
    QCOMPARE(window.nadpis->font().pointSizeF(), 12.0);
    QVERIFY(window.Label1->font().bold());
    for (const QLabel* number : {window.labAno, window.labNe, window.ne})
        QVERIFY(number->alignment() & Qt::AlignRight);

    // The four buttons in one row: "Nastavení", "Stop", "Vyhodnotit", "Ukončit".
    const QList<QPushButton*> buttons{window.Command2, window.stopb, window.vyhodnot, window.konec};
    for (qsizetype i = 1; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->y(), buttons[0]->y());
        // The comparison is strict, so neighbouring buttons have to leave a gap and may not even
        // touch.
        QVERIFY(buttons[i]->x() > buttons[i - 1]->x() + buttons[i - 1]->width());
    }
    // The meter's dial, as the meter takes it from the shape: centre (20, 20), radius 13.
    window.meter().initCircleMeter(window, QColor(255, 218, 130), Qt::white);
    // The shape starts at 105 twips and is 390 wide, which is 7 and 26 pixels at 15 twips each.
    // Half of 26 gives the radius 13, and 7 + 13 gives the centre 20.
    QCOMPARE(window.meter().meterCenterX(), 20.0);
    QCOMPARE(window.meter().meterCenterY(), 20.0);
    QCOMPARE(window.meter().meterRadius(), 13);
}

void TestZkouseni::startUpCreatesTheWindowHidden()
{
    TestTrainer t;
    trainer::cestnik& menu = t.owner->cestnik();
    QVERIFY(!t.owner->zkouseni().isVisible());
    QVERIFY(!t.owner->vysl().isVisible());
    // Copies of one icon share a cache key, so equal keys show that the menu's icon was passed on,
    // without comparing pixels.
    QCOMPARE(t.owner->zkouseni().windowIcon().cacheKey(), menu.windowIcon().cacheKey());
    QCOMPARE(t.owner->vysl().windowIcon().cacheKey(), menu.windowIcon().cacheKey());
    // The results window's own start-up has run: its headings are there.
    QCOMPARE(t.owner->vysl().tabul->TextMatrix(0, 0), u"Cizím jazykem"_s);
}

void TestZkouseni::fullStart_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("fromCzech");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answerBox");
    QTest::addColumn<bool>("answerEnabled");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<bool>("meterShown");

    // The first word drawn is the lesson's first: dog+hound = pes, with the note "zvíře".
    const QString dog = u"dog; hound"_s;
    const QString pes = u"pes"_s;
    // Every mode is started in both directions, because question and answer change places while
    // the mode alone decides which controls are usable.
    for (const bool fromCzech : {true, false}) {
        const char* direction = fromCzech ? "z češtiny" : "do češtiny";
        const QString question = fromCzech ? pes : dog;
        const QString answer = fromCzech ? dog : pes;
        // Learning shows the answer at once, so its button already reads "Další" and there is
        // nothing to evaluate.
        QTest::addRow("%s, %s", "Učení", direction)
            << learning << fromCzech << question << answer << true << u"Další"_s << true << false;
        QTest::addRow("%s, %s", "vypisovat odpovědi", direction)
            << test << fromCzech << question << QString() << true << u"Vyhodnotit"_s << true
            << false;
        // The hint is the first letter and one dot for each further letter. It comes from the
        // first alternative alone: dog+hound gives "d..", with no trace of hound.
        QTest::addRow("%s, %s", "doplňovačka", direction)
            << fillIn << fromCzech << question << (fromCzech ? u"d.."_s : u"p.."_s) << true
            << u"Vyhodnotit"_s << true << false;
        // Dictation shows the whole answer but locks the box and the button while the countdown
        // runs. The znám/neznám rows are locked in the same way, with the answer kept back.
        QTest::addRow("%s, %s", "diktát", direction) << dictation << fromCzech << question << answer
                                                     << false << u"Vyhodnotit"_s << false << true;
        QTest::addRow("%s, %s", "znám/neznám", direction)
            << know << fromCzech << question << QString() << false << u"Vyhodnotit"_s << false
            << true;
    }
}

void TestZkouseni::fullStart()
{
    QFETCH(QString, mode);
    QFETCH(bool, fromCzech);
    QFETCH(QString, question);
    QFETCH(QString, answerBox);
    QFETCH(bool, answerEnabled);
    QFETCH(QString, button);
    QFETCH(bool, buttonEnabled);
    QFETCH(bool, meterShown);

    TestTrainer t;
    const QString path = t.copyFixture(u"zvirata.qvd"_s);
    // Text from before the start, so that the check at the end can tell a cleared clipboard from
    // one that was merely empty.
    QGuiApplication::clipboard()->setText(u"z dřívějška"_s);
    t.startPractice(path, u"Zvířata"_s, mode, fromCzech);
    const zkouseni& window = t.owner->zkouseni();
    const bool learn = mode == learning;

    QVERIFY(window.isVisible());
    QVERIFY(!t.owner->cestnik().isVisible());
    QVERIFY(!t.owner->nastav().isVisible());
    QCOMPARE(t.owner->cestnik().forma, mode);
    QCOMPARE(window.windowTitle(),
             u"zvirata.qvd lekce Zvířata - "_s + (learn ? u"Učení"_s : u"Zkoušení"_s));
    QCOMPARE(window.nadpis->text(), u"zvirata.qvd - lekce Zvířata"_s);
    QCOMPARE(textOf(window.klopa1), fromCzech ? u" Česky"_s : u" Cizím jazykem"_s);
    QCOMPARE(window.klopa2->text(), fromCzech ? u"Cizím jazykem:"_s : u"Česky:"_s);

    // Both sections named "Zvířata", in file order; the "*" line, the word before the first
    // header and the bad line of another lesson are left out.
    const QList<QStringList> rows{
        {u"dog+hound"_s, u"pes"_s, u"zvíře"_s, u"0"_s, u"0"_s},
        {u"cat"_s, u"kočka"_s, u"domácí"_s, u"0"_s, u"0"_s},
        {u"cow"_s, u"kráva"_s, QString(), u"0"_s, u"0"_s},
        {u"bird"_s, u"pták"_s, QString(), u"0"_s, u"0"_s},
    };
    QList<QStringList> expected = rows;
    if (learn)
        expected[0][3] = u"1"_s; // shown once
    QCOMPARE(tableRows(*window.tabu), expected);
    // No working copy beside the dictionary; the start stored the settings.
    QCOMPARE(t.files(), (QStringList{u"quorvil.ini"_s, u"zvirata.qvd"_s}));

    // The table keeps the stored form dog+hound, while the question and answer boxes show the
    // alternatives as "dog; hound".
    QCOMPARE(window.ota->text(), question);
    QCOMPARE(window.odp->text(), answerBox);
    QCOMPARE(window.odp->isEnabled(), answerEnabled);
    QCOMPARE(window.odp->isReadOnly(), learn);
    QCOMPARE(window.vyhodnot->text(), button);
    QCOMPARE(window.vyhodnot->isEnabled(), buttonEnabled);
    QVERIFY(window.vyhodnot->isDefault());
    QCOMPARE(window.MeterBox->isVisible(), meterShown);
    QCOMPARE(window.uc->isVisible(), learn);
    QVERIFY(window.zk->isVisible());
    QCOMPARE(window.poz->text(), learn ? u"zvíře"_s : QString());
    QVERIFY(window.poz->isVisible());
    QVERIFY(!window.stopb->isVisible());
    // The hint is selected from its start, so the first key typed replaces it.
    if (mode == fillIn) {
        QCOMPARE(window.odp->selectionStart(), 0);
        QCOMPARE(window.odp->selectedText(), answerBox);
    }

    // Four words with one repetition each make 4 right answers to reach. Learning counts a word as
    // right as soon as it is shown, so it starts with 1 done, 3 left and 100 %.
    QCOMPARE(window.Bar->Max(), 4);
    QCOMPARE(window.labAno->text(), learn ? u"1"_s : u"0"_s);
    QCOMPARE(window.Bar->Value(), learn ? 1 : 0);
    QCOMPARE(window.ne->text(), learn ? u"3"_s : u"4"_s);
    QCOMPARE(window.labNe->text(), u"0"_s);
    QCOMPARE(window.labPro->text(), learn ? u"100 %"_s : u"0 %"_s);
    QVERIFY(window.awaitingAnswer);
    // The expected answer stays in the stored form with its plus sign, although the boxes show the
    // alternatives with a semicolon.
    QCOMPARE(window.expectedAnswer, fromCzech ? u"dog+hound"_s : u"pes"_s);
    QCOMPARE(window.MeterBox->backColor(), QColor(95, 95, 95));
    QCOMPARE(window.Bar->Color(), QColor(95, 95, 95));
    // The start clears the clipboard; clipboard mode then puts a foreign question on it.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             fromCzech ? (learn ? u"dog; hound"_s : QString()) : u"dog; hound"_s);
    QVERIFY(t.boxes.shown.empty());
}

void TestZkouseni::startFailures_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("damage"); // done to the file after the lesson list was read
    QTest::addColumn<QString>("message");

    QTest::newRow("file deleted") << u"Zvířata"_s << u"delete"_s
                                  << u"Soubor „zvirata.qvd“ nelze otevřít pro čtení."_s;
    QTest::newRow("file emptied") << u"Zvířata"_s << u"empty"_s
                                  << u"Soubor „zvirata.qvd“ je prázdný."_s;
    // Random bytes hold no header of the chosen lesson, so the start ends like one from an empty
    // lesson instead of reporting a line.
    QTest::newRow("file turned to random bytes") << u"Zvířata"_s << u"random"_s << emptyLesson;
    // Lines are counted from the top of the file: two headers, then dog, then the line without an
    // equals sign as number 4. One bad line refuses the whole lesson, although dog before it could
    // be read.
    QTest::newRow("bad line in the lesson")
        << u"Zvířata"_s << QString()
        << u"Lekci „Zvířata“ ze slovníku zvirata.qvd nelze načíst: řádek 4 je chybný (řádek "
           u"neobsahuje znak „=“)."_s;
    QTest::newRow("lesson without words") << u"Prázdná"_s << QString() << emptyLesson;
    // The lesson list offers "=Stará" for the commented header, but loading skips comment lines
    // and so finds no word under that name.
    QTest::newRow("header that is a comment") << u"=Stará"_s << QString() << emptyLesson;
}

void TestZkouseni::startFailures()
{
    QFETCH(QString, lesson);
    QFETCH(QString, damage);
    QFETCH(QString, message);

    TestTrainer t;
    // Zvířata's second line cannot be read; "Prázdná" has no word, and the words under the
    // commented header join Zvířata.
    const QString path = t.writeDictionary(
        u"zvirata.qvd"_s, u"-lekce=Prázdná\r\n-lekce=Zvířata\r\ndog=pes]#[\r\ncat kočka\r\n"
                          u"*-lekce=Stará\r\nold=starý]#[\r\n"_s);
    trainer::cestnik& menu = t.owner->cestnik();
    // The file dialog opens inside the menu click, so its answer is queued first.
    t.fileBoxes.queueChoice(path);
    menu.Im_Click(1);
    trainer::nastav& settings = t.owner->nastav();
    QVERIFY(settings.isVisible());
    // The lesson is in the list before the file is damaged, so the error can only come from the
    // start and not from the choice of the lesson.
    QVERIFY(settings.vyber->findText(lesson) >= 0);
    settings.forma->setEditText(test);
    if (damage == u"delete")
        QVERIFY(QFile::remove(path));
    else if (damage == u"empty")
        t.writeFile(u"zvirata.qvd"_s, QByteArray());
    else if (damage == u"random") {
        t.writeFile(u"zvirata.qvd"_s, wordlist::test::noise(4000, 7));
    }
    // Taken after the damage, so a deleted dictionary is not expected to be there at the end.
    const QStringList before = t.files();
    settings.vyber->setEditText(lesson);
    settings.zkouset->click();

    QCOMPARE(t.boxes.texts(), QStringList{message});
    QCOMPARE(t.boxes.shown.front().icon, wordlist::BoxIcon::Critical);
    const zkouseni& window = t.owner->zkouseni();
    QVERIFY(!window.isVisible());
    QVERIFY(menu.isVisible());
    QVERIFY(settings.isVisible());
    QCOMPARE(menu.forma, test);
    // Nothing written beside the dictionary; the start stored the settings.
    QStringList after = before;
    after << u"quorvil.ini"_s;
    // files() gives the names in sorted order, so the expected list needs the same order after the
    // addition.
    after.sort();
    QCOMPARE(t.files(), after);
    // A start that failed must leave no timer running behind the hidden window.
    QVERIFY(!window.timDiktat->Enabled());
    QVERIFY(!window.ukaz->Enabled());
}

void TestZkouseni::evaluation_data()
{
    QTest::addColumn<QString>("line");  // the word as the dictionary holds it
    QTest::addColumn<QString>("typed"); // in the answer box
    QTest::addColumn<bool>("chcast");   // partly right answers count
    QTest::addColumn<QColor>("colour"); // of the answer box afterwards
    QTest::addColumn<QString>("shown"); // in the answer box afterwards
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<QString>("counts"); // right and wrong count of the word
    QTest::addColumn<QString>("mark");   // "chyba", "imgCast" or none shown

    const QColor red(234, 100, 99), yellow(231, 234, 111), green(173, 233, 111);
    // A selection start of -1 means that the position is not checked, because nothing is selected.
    QTest::newRow("exact") << u"dog=pes]#["_s << u"dog"_s << false << green << u"dog"_s << QString()
                           << -1 << u"1 0"_s << QString();
    QTest::newRow("blanks around") << u"dog=pes]#["_s << u"  dog "_s << false << green
                                   << u"  dog "_s << QString() << -1 << u"1 0"_s << QString();
    // The comparison respects case. The option for partly right answers is on here and does not
    // help, since "Dog" does not occur in "dog".
    QTest::newRow("other case is wrong") << u"dog=pes]#["_s << u"Dog"_s << true << red << u"dog"_s
                                         << QString() << -1 << u"0 1"_s << u"chyba"_s;
    QTest::newRow("alternative") << u"dog+hound=pes]#["_s << u" hound "_s << false << green
                                 << u" hound "_s << QString() << -1 << u"1 0"_s << QString();
    // The text as displayed, with all its alternatives, is accepted as well as any single one of
    // them.
    QTest::newRow("display form") << u"dog+hound=pes]#["_s << u"dog; hound"_s << false << green
                                  << u"dog; hound"_s << QString() << -1 << u"1 0"_s << QString();
    QTest::newRow("stored form is wrong")
        << u"dog+hound=pes]#["_s << u"dog+hound"_s << false << red << u"dog; hound"_s << QString()
        << -1 << u"0 1"_s << u"chyba"_s;
    // The plus sign keeps this from being a full match, but the typed text is found within the
    // stored answer, so with the option on it is partly right. The match covers everything, so the
    // whole displayed text is selected.
    QTest::newRow("stored form is partly right")
        << u"dog+hound=pes]#["_s << u"dog+hound"_s << true << yellow << u"dog; hound"_s
        << u"dog; hound"_s << 0 << u"1 0"_s << u"imgCast"_s;
    // A partly right answer counts fully in the right column. The box then shows the whole word
    // with the typed part selected: "ous" begins at position 1 of "house".
    QTest::newRow("part of the word") << u"house=dům]#["_s << u"ous"_s << true << yellow
                                      << u"house"_s << u"ous"_s << 1 << u"1 0"_s << u"imgCast"_s;
    QTest::newRow("part of the word without the option")
        << u"house=dům]#["_s << u"ous"_s << false << red << u"house"_s << QString() << -1
        << u"0 1"_s << u"chyba"_s;
    // The position has to be that of the displayed text. "ho" stands at 2 in "a+house" but at 3 in
    // "a; house", because the plus sign becomes two characters.
    QTest::newRow("part of an alternative")
        << u"a+house=dům]#["_s << u"ho"_s << true << yellow << u"a; house"_s << u"ho"_s << 3
        << u"1 0"_s << u"imgCast"_s;
    // Blanks are trimmed to an empty text. An empty text is contained in any word, yet it must not
    // count as partly right.
    QTest::newRow("blanks only") << u"dog=pes]#["_s << u"   "_s << true << red << u"dog"_s
                                 << QString() << -1 << u"0 1"_s << u"chyba"_s;
    // The plus sign at the start makes the first alternative empty. The trimmed answer equals it,
    // so this counts as an exact match, not a partial one.
    QTest::newRow("blanks only, empty alternative")
        << u"+dog=pes]#["_s << u"   "_s << true << green << u"   "_s << QString() << -1 << u"1 0"_s
        << QString();
}

void TestZkouseni::evaluation()
{
    QFETCH(QString, line);
    QFETCH(QString, typed);
    QFETCH(bool, chcast);
    QFETCH(QColor, colour);
    QFETCH(QString, shown);
    QFETCH(QString, selected);
    QFETCH(int, selectionStart);
    QFETCH(QString, counts);
    QFETCH(QString, mark);

    Practice p({line});
    zkouseni& window = p.window();
    // The option is read when the answer is evaluated, so it can still be set after the start.
    p.settings().chcast->setChecked(chcast);
    p.answer(typed);

    QCOMPARE(boxColour(window.odp), colour);
    QCOMPARE(window.odp->text(), shown);
    QCOMPARE(window.odp->selectedText(), selected);
    if (selectionStart >= 0)
        QCOMPARE(window.odp->selectionStart(), selectionStart);
    QCOMPARE(window.tabu->TextMatrix(0, 3) + u' ' + window.tabu->TextMatrix(0, 4), counts);
    const bool right = counts.startsWith(u'1');
    QCOMPARE(window.answerRight, right);
    QCOMPARE(window.labAno->text(), right ? u"1"_s : u"0"_s);
    QCOMPARE(window.labNe->text(), right ? u"0"_s : u"1"_s);
    QCOMPARE(window.chyba->isVisible(), mark == u"chyba");
    QCOMPARE(window.imgCast->isVisible(), mark == u"imgCast");
    // An evaluated answer is locked, so the text and its colour stay as they are until the next
    // press.
    QVERIFY(window.odp->isReadOnly());
    QCOMPARE(window.vyhodnot->text(), u"Další"_s);
    QVERIFY(!window.awaitingAnswer);
    // The word has no note: the note box goes.
    QVERIFY(!window.poz->isVisible());
    // The next press presents a word again, on a white box without marks.
    window.vyhodnot_Click();
    // One word with one repetition is finished by a right answer, so that press closes the window.
    // The checks inside apply after a wrong answer, when the same word is asked again.
    if (window.isVisible()) {
        QCOMPARE(boxColour(window.odp), QColor(255, 255, 255));
        QVERIFY(!window.chyba->isVisible() && !window.imgCast->isVisible());
        QVERIFY(!window.odp->isReadOnly());
    }
}

void TestZkouseni::score_data()
{
    QTest::addColumn<QString>("repetitions");
    QTest::addColumn<QString>("answers"); // R right, W wrong, in turn
    QTest::addColumn<QString>("labels");  // right, wrong, left
    QTest::addColumn<QString>("success");
    QTest::addColumn<QColor>("colour");

    const QColor none;
    // The last number is the right answers still needed, 3 words times the repetitions. A wrong
    // answer does not lower it, so it stays at 3.
    QTest::newRow("nothing right yet") << u"1"_s << u"W"_s << u"0 1 3"_s << u"0 %"_s << none;
    // 2 right of 3 answers so far is 66,7 %. During a practice the percentage relates to the
    // answers given, not to all that are needed.
    QTest::newRow("two right one wrong")
        << u"1"_s << u"RRW"_s << u"2 1 1"_s << u"66,7 %"_s << QColor(255, 128, 0);
    // With 2 repetitions 6 right answers are needed, and 3 of them leave 3. 3 right of 4 answers
    // is 75 %, which already gets the green colour.
    QTest::newRow("three right one wrong")
        << u"2"_s << u"RRRW"_s << u"3 1 3"_s << u"75 %"_s << QColor(0, 128, 0);
    QTest::newRow("one right two wrong")
        << u"1"_s << u"RWW"_s << u"1 2 2"_s << u"33,3 %"_s << QColor(192, 64, 0);
    // After two right answers of the six needed, 4 are left, while the percentage is full because
    // no answer was wrong.
    QTest::newRow("two repetitions count twice")
        << u"2"_s << u"RR"_s << u"2 0 4"_s << u"100 %"_s << QColor(0, 128, 0);
}

void TestZkouseni::score()
{
    QFETCH(QString, repetitions);
    QFETCH(QString, answers);
    QFETCH(QString, labels);
    QFETCH(QString, success);
    QFETCH(QColor, colour);

    Practice p({u"a=A]#["_s, u"b=B]#["_s, u"c=C]#["_s}, test, true, repetitions);
    zkouseni& window = p.window();
    p.answerInTurn(answers);
    QCOMPARE(window.labAno->text() + u' ' + window.labNe->text() + u' ' + window.ne->text(),
             labels);
    // The bar counts right answers only, so a wrong one does not move it.
    QCOMPARE(window.Bar->Value(), window.labAno->text().toInt());
    QCOMPARE(window.labPro->text(), success);
    // An invalid colour in the row means the palette's ordinary text colour, which the label keeps
    // while nothing is right.
    QCOMPARE(textColour(window.labPro),
             colour.isValid() ? colour : QGuiApplication::palette().color(QPalette::WindowText));
}

void TestZkouseni::practiceToTheEnd_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("repetitions");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("barMaximum");
    QTest::addColumn<QString>("uspesnost");

    const QStringList three{u"a=A]#["_s, u"b=B]#["_s, u"c=C]#["_s};
    QTest::newRow("one word, three repetitions")
        << test << QStringList{u"dog=pes]#["_s} << u"3"_s << 3 << 3 << u"100 %"_s;
    // A word is finished once its right count reaches 1.5, which takes two right answers, so three
    // words need six. The bar's maximum comes from 3 times 1.5 = 4.5, rounded to the even number
    // 4.
    QTest::newRow("1.5: two right each, bar maximum 4")
        << test << three << u"1.5"_s << 6 << 4 << u"100 %"_s;
    // One right answer already passes 0.5, so each word is asked once. Here 3 times 0.5 = 1.5 is
    // rounded to the even number 2.
    QTest::newRow("0.5: each once") << test << three << u"0.5"_s << 3 << 2 << u"100 %"_s;
    // Only the number at the start of the text counts, so "3x" asks the two words three times
    // each.
    QTest::newRow("3x reads as 3") << test << three.mid(0, 2) << u"3x"_s << 6 << 6 << u"100 %"_s;
    // Words are counted by table row and not by their foreign text, so both rows have to be asked.
    QTest::newRow("words sharing one foreign text")
        << test << QStringList{u"dog=pes]#["_s, u"dog=pejsek]#["_s} << u"1"_s << 2 << 2
        << u"100 %"_s;
    QTest::newRow("learning, two repetitions")
        << learning << three << u"2"_s << 6 << 6 << QString();
}

void TestZkouseni::practiceToTheEnd()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, words);
    QFETCH(QString, repetitions);
    QFETCH(int, asked);
    QFETCH(int, barMaximum);
    QFETCH(QString, uspesnost);

    Practice p(words, mode, true, repetitions);
    zkouseni& window = p.window();
    QCOMPARE(window.Bar->Max(), barMaximum);
    int questions = 0;
    // The loop may run one question past the expected number. A practice that goes on too long
    // then fails the comparison below instead of looping without end.
    while (window.isVisible() && questions <= asked) {
        ++questions;
        // Learning has no answer to type. There the single press below moves on, while in a test
        // it follows the press made by answerRight.
        if (mode != learning)
            p.answerRight();
        window.vyhodnot_Click();
    }
    QCOMPARE(questions, asked);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.labAno->text(), QString::number(asked));
    QCOMPARE(window.ne->text(), u"0"_s);
    // A practice that runs out of words ends without asking the learner to confirm.
    QVERIFY(!p.boxTexts().contains(endQuestion));
    // Learning ends with a message and the menu. A test shows no message and goes to the results
    // window, while the menu stays hidden.
    if (mode == learning) {
        QCOMPARE(p.boxTexts(), QStringList{u"Učení dokončeno."_s});
        QVERIFY(window.learningDone);
        QVERIFY(p.t.owner->cestnik().isVisible());
        QVERIFY(!p.t.owner->vysl().isVisible());
    } else {
        QVERIFY(p.boxTexts().isEmpty());
        QCOMPARE(window.uspesnost, uspesnost);
        QCOMPARE(p.t.owner->vysl().labProcenta->text(), uspesnost);
        QVERIFY(p.t.owner->vysl().isVisible());
        QVERIFY(!p.t.owner->cestnik().isVisible());
    }
}

void TestZkouseni::endedByTheLearner_data()
{
    QTest::addColumn<QString>("repetitions");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("uspesnost");

    // The fourth answer completes the last word, so nothing is left to break off and no question
    // is asked. 3 right of 4 answers is 75 %.
    QTest::newRow("completed: three right, one wrong") << u"1"_s << u"RWRR"_s << false << u"75 %"_s;
    // When a practice is broken off, the right answers are set against all that were needed: 2 of
    // 3 words times 2 repetitions is 33,3 %. Against the answers given it would have been 100 %.
    QTest::newRow("early: two right of six") << u"2"_s << u"RR"_s << true << u"33,3 %"_s;
    QTest::newRow("early: nothing right") << u"2"_s << u"WW"_s << true << u"0 %"_s;
    QTest::newRow("early: before any answer") << u"1"_s << QString() << true << u"0 %"_s;
}

void TestZkouseni::endedByTheLearner()
{
    QFETCH(QString, repetitions);
    QFETCH(QString, answers);
    QFETCH(bool, asked);
    QFETCH(QString, uspesnost);

    Practice p({u"a=A]#["_s, u"b=B]#["_s, u"c=C]#["_s}, test, true, repetitions);
    zkouseni& window = p.window();
    p.answerInTurn(answers);
    // Queued for every row. In the completed row no box opens and the answer stays unused.
    p.t.boxes.queueAnswer(wordlist::BoxAnswer::Yes);
    window.konec->click();

    QCOMPARE(p.boxTexts(), asked ? QStringList{endQuestion} : QStringList());
    if (asked) {
        QCOMPARE(p.t.boxes.shown.front().icon, wordlist::BoxIcon::Question);
        QCOMPARE(p.t.boxes.shown.front().buttons, wordlist::BoxButtons::YesNo);
    }
    QVERIFY(!window.isVisible());
    QCOMPARE(window.uspesnost, uspesnost);
    QVERIFY(p.t.owner->vysl().isVisible());
    QCOMPARE(p.t.owner->vysl().labProcenta->text(), uspesnost);
    // The practice was left at an evaluated or an open question; either way the controls have to
    // be usable when the next one starts.
    QVERIFY(window.odp->isEnabled());
    QVERIFY(window.vyhodnot->isEnabled());
    QVERIFY(!window.ukaz->Enabled() && !window.timDiktat->Enabled());
}

void TestZkouseni::noGoesOn_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("no countdown") << test;
    QTest::newRow("during a countdown") << dictation;
}

void TestZkouseni::noGoesOn()
{
    QFETCH(QString, mode);
    Practice p({u"a=A]#["_s, u"b=B]#["_s}, mode);
    zkouseni& window = p.window();
    if (mode == test)
        window.odp->setText(u"rozepsáno"_s);
    // During dictation these ticks move the meter on. In a test the timer is off and a tick
    // changes nothing, which the last check relies on.
    for (int i = 0; i < 10; ++i)
        window.timDiktat->tick();
    const int meter = window.meter().readCircleMeter();

    p.t.boxes.queueAnswer(wordlist::BoxAnswer::No);
    // konec_Click returns false when the learner answers No, and the practice must then be just as
    // it was.
    QVERIFY(!window.konec_Click());
    QCOMPARE(p.boxTexts(), QStringList{endQuestion});
    QVERIFY(window.isVisible());
    QVERIFY(window.awaitingAnswer);
    // The countdown runs again after the question, but only where one was running before.
    QCOMPARE(window.timDiktat->Enabled(), mode == dictation);
    QCOMPARE(window.meter().readCircleMeter(), meter);
    if (mode == test)
        QCOMPARE(window.odp->text(), u"rozepsáno"_s);
    // One further tick moves the meter by one from where it stood, so the countdown was resumed
    // and not started again.
    window.timDiktat->tick();
    QCOMPARE(window.meter().readCircleMeter(), mode == dictation ? meter + 1 : meter);
}

void TestZkouseni::closingTheWindow_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("answer");
    QTest::newRow("test, no") << test << int(wordlist::BoxAnswer::No);
    QTest::newRow("test, yes") << test << int(wordlist::BoxAnswer::Yes);
    QTest::newRow("learning, yes") << learning << int(wordlist::BoxAnswer::Yes);
}

void TestZkouseni::closingTheWindow()
{
    QFETCH(QString, mode);
    QFETCH(int, answer);
    Practice p({u"a=A]#["_s, u"b=B]#["_s}, mode);
    zkouseni& window = p.window();
    const QString caption = window.windowTitle();
    p.t.boxes.queueAnswer(wordlist::BoxAnswer(answer));
    // Closing the window takes the same way as the end button. After a No the close is refused and
    // the window stays visible.
    window.close();

    const bool yes = answer == int(wordlist::BoxAnswer::Yes);
    QCOMPARE(window.isVisible(), !yes);
    // Only the beginning is compared, because in learning the closing message follows the
    // question.
    QVERIFY(p.boxTexts().startsWith(endQuestion));
    if (yes && mode == learning) {
        QCOMPARE(p.boxTexts().last(), u"Učení dokončeno."_s);
        QCOMPARE(p.t.boxes.shown.back().icon, wordlist::BoxIcon::Information);
        QVERIFY(p.t.owner->cestnik().isVisible());
    } else if (yes) {
        QVERIFY(p.t.owner->vysl().isVisible());
        QVERIFY(!p.t.owner->cestnik().isVisible());
    }
    // The set-up stays for a retest.
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(p.t.endCalls, 0);
}

void TestZkouseni::closingTheMenuDuringAPractice()
{
    Practice p({u"a=A]#["_s, u"b=B]#["_s}, dictation);
    zkouseni& window = p.window();
    // The menu is closed from code while it is hidden behind the practice. That still ends the
    // program, once.
    p.t.owner->cestnik().close();
    QCOMPARE(p.t.endCalls, 1);
    QVERIFY(p.t.owner->ending());

    // Nothing of the practice runs any more: no question, no tick, no evaluation.
    window.close();
    for (int i = 0; i < 100; ++i)
        window.timDiktat->tick();
    window.vyhodnot_Click();
    QVERIFY(p.boxTexts().isEmpty());
    QCOMPARE(window.labAno->text(), u"0"_s);
    // A running countdown would stand at 99 after that many ticks, so a lower value shows that the
    // ticks were dropped.
    QVERIFY(window.meter().readCircleMeter() < 99);
}

void TestZkouseni::enterEvaluatesOncePerPress()
{
    Practice p({u"a=A]#["_s, u"b=B]#["_s, u"c=C]#["_s});
    zkouseni& window = p.window();
    // The number of random draws so far. A new word needs one draw, so this count shows whether a
    // press also moved the practice on.
    const int draws = p.t.random->draws;
    window.odp->setText(window.expectedAnswer);
    QTest::keyClick(window.odp, Qt::Key_Return);
    QCOMPARE(window.labAno->text(), u"1"_s);
    QCOMPARE(window.labNe->text(), u"0"_s);
    QVERIFY(!window.awaitingAnswer);
    // If the answer box and the default button both acted on one Enter, the second action would
    // already have drawn the next word.
    QCOMPARE(p.t.random->draws, draws);

    QTest::keyClick(window.odp, Qt::Key_Return);
    QVERIFY(window.awaitingAnswer);
    // The second press asks exactly one word and leaves the counts alone.
    QCOMPARE(p.t.random->draws, draws + 1);
    QCOMPARE(window.labAno->text(), u"1"_s);

    // The button itself: one press, one evaluation.
    window.odp->setText(u"x"_s);
    window.vyhodnot->click();
    QCOMPARE(window.labNe->text(), u"1"_s);
    QCOMPARE(p.t.random->draws, draws + 1);
}

void TestZkouseni::speech_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("fromCzech");
    QTest::addColumn<bool>("before"); // Chpredo
    QTest::addColumn<bool>("after");  // Chpoo
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("said");

    // Only the foreign text is spoken. Into Czech that is the question, so it is heard when it is
    // asked and again after the evaluation.
    QTest::newRow("test into Czech: the question, before and after")
        << test << false << true << true << u"pes"_s << QStringList{u"dog"_s, u"dog"_s};
    // From Czech the question is not spoken, so both options together give a single text. A right
    // answer is said just as it was typed, with its leading blank.
    QTest::newRow("test from Czech, right: the learner's answer")
        << test << true << true << true << u" dog"_s << QStringList{u" dog"_s};
    // A wrong answer is not repeated to the learner; the stored one is spoken in its place.
    QTest::newRow("test from Czech, wrong: the stored answer")
        << test << true << true << true << u"cat"_s << QStringList{u"dog"_s};
    // In learning both sides appear together, so the foreign text is said once although both
    // options are on.
    QTest::newRow("learning from Czech: the shown answer")
        << learning << true << true << true << QString() << QStringList{u"dog; hound"_s};
    QTest::newRow("learning into Czech: the question")
        << learning << false << true << true << QString() << QStringList{u"dog; hound"_s};
    QTest::newRow("both options off")
        << test << false << false << false << u"pes"_s << QStringList();
}

void TestZkouseni::speech()
{
    QFETCH(QString, mode);
    QFETCH(bool, fromCzech);
    QFETCH(bool, before);
    QFETCH(bool, after);
    QFETCH(QString, typed);
    QFETCH(QStringList, said);

    TestTrainer t;
    trainer::setup& settings = t.owner->setup();
    // The options are set before the start, because the first question may be spoken during it.
    settings.Chvysl->setChecked(true);
    settings.Chpredo->setChecked(before);
    settings.Chpoo->setChecked(after);
    // Two alternatives in learning show that the displayed form with the semicolon is spoken and
    // not the stored one.
    const QString word = mode == learning ? u"dog+hound=pes]#["_s : u"dog=pes]#["_s;
    const QString path = t.writeDictionary(u"a.qvd"_s, lessonText({word}));
    t.startPractice(path, u"L"_s, mode, fromCzech);
    zkouseni& window = t.owner->zkouseni();
    if (mode != learning) {
        window.odp->setText(typed);
        window.vyhodnot_Click();
    }
    QCOMPARE(t.speechEngine->said, said);
    // Speaking stops at every press of the main button.
    QVERIFY(t.speechEngine->stopCount >= 1);
}

void TestZkouseni::dictationCountdown()
{
    TestTrainer t;
    t.owner->setup().casDiktat->setText(u"4"_s);
    const QString path = t.writeDictionary(u"a.qvd"_s, lessonText({u"dog+hound=pes]#["_s}));
    t.startPractice(path, u"L"_s, dictation);
    zkouseni& window = t.owner->zkouseni();
    // The 4 seconds of the setting are spread over 100 ticks, which makes 40 milliseconds for
    // each.
    QCOMPARE(window.timDiktat->Interval(), 40);
    QVERIFY(window.timDiktat->Enabled());
    QCOMPARE(window.meter().readCircleMeter(), 0);

    // Puts the answer on the clipboard, so that the check after the countdown shows it being
    // cleared and not just left empty.
    QGuiApplication::clipboard()->setText(u"dog; hound"_s);
    for (int tick = 1; tick <= 99; ++tick) {
        window.timDiktat->tick();
        QCOMPARE(window.meter().readCircleMeter(), tick);
    }
    QCOMPARE(window.odp->text(), u"dog; hound"_s);
    // Up to the last tick the answer can be read but not edited, and it cannot be evaluated
    // either.
    QVERIFY(!window.odp->isEnabled());
    QVERIFY(!window.vyhodnot->isEnabled());
    QVERIFY(window.MeterBox->isVisible());

    // The 100th tick does not move the meter. It ends the countdown: the shown answer goes, the
    // box and the button are released and the timer stops.
    window.timDiktat->tick();
    QCOMPARE(window.meter().readCircleMeter(), 99);
    QCOMPARE(window.odp->text(), QString());
    QVERIFY(window.odp->isEnabled());
    QVERIFY(window.vyhodnot->isEnabled());
    QVERIFY(!window.MeterBox->isVisible());
    QVERIFY(!window.timDiktat->Enabled());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    // The end of a countdown is not an answer. The question stays open until the learner types and
    // presses the button.
    QVERIFY(window.awaitingAnswer);

    // One alternative is enough here as well, although the dictation showed both.
    window.odp->setText(u"hound"_s);
    window.vyhodnot->click();
    QCOMPARE(window.labAno->text(), u"1"_s);
}

void TestZkouseni::knowDontKnow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("right");
    QTest::newRow("Ano") << u"Ano"_s << true;
    QTest::newRow("key A") << u"A"_s << true;
    QTest::newRow("Shift+A") << u"Shift+A"_s << true;
    QTest::newRow("Enter on Ano") << u"Enter"_s << true;
    QTest::newRow("Ne") << u"Ne"_s << false;
    QTest::newRow("key N") << u"N"_s << false;
    // Closing the dialog without a choice counts as not knowing the word.
    QTest::newRow("close box") << u"close"_s << false;
}

void TestZkouseni::knowDontKnow()
{
    QFETCH(QString, how);
    QFETCH(bool, right);
    TestTrainer t;
    // A time the locale writes with a point; under the comma of this test it would be no number.
    t.owner->setup().setNumberLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    t.owner->setup().casZnamNeznam->setText(u"2.5"_s);
    const QString path = t.writeDictionary(u"a.qvd"_s, lessonText({u"dog+hound=pes]#["_s}));
    t.startPractice(path, u"L"_s, know);
    zkouseni& window = t.owner->zkouseni();
    // 2.5 seconds over 100 ticks make 25 milliseconds for each.
    QCOMPARE(window.timDiktat->Interval(), 25);
    QCOMPARE(window.odp->text(), QString());
    QVERIFY(!window.odp->isEnabled());

    // Stops after 99 ticks, since the next one opens the dialog and must not come before the
    // handler below is set.
    for (int tick = 1; tick < 100; ++tick)
        window.timDiktat->tick();
    QString flashed;
    // Set up before the tick, which does not return until the modal dialog is closed. The flashed
    // text is stored and compared afterwards, once the dialog has gone.
    wordlist::test::whenModal<trainer::Dialog>([&](trainer::Dialog* dialog) {
        flashed = dialog->labFlash->text();
        if (how == u"Ano")
            dialog->OKButton->click();
        else if (how == u"Ne")
            dialog->CancelButton->click();
        else if (how == u"A")
            QTest::keyClick(dialog->OKButton, Qt::Key_A);
        // The dialog sees the key before the button that has the focus.
        else if (how == u"Shift+A")
            QTest::keyClick(dialog->CancelButton, Qt::Key_A, Qt::ShiftModifier);
        else if (how == u"N")
            QTest::keyClick(dialog, Qt::Key_N);
        else if (how == u"Enter")
            QTest::keyClick(dialog->OKButton, Qt::Key_Return);
        else
            dialog->close();
    });
    // The 100th tick opens the dialog, and the learner's choice is evaluated before the call
    // returns.
    window.timDiktat->tick();

    QCOMPARE(flashed, u"dog; hound"_s);
    QVERIFY(!t.owner->Dialog().isVisible());
    QVERIFY(!window.timDiktat->Enabled());
    QVERIFY(!window.awaitingAnswer);
    QCOMPARE(window.answerRight, right);
    QCOMPARE(window.labAno->text(), right ? u"1"_s : u"0"_s);
    QCOMPARE(window.labNe->text(), right ? u"0"_s : u"1"_s);
    // Afterwards the answer is shown whichever way the learner chose, and the button waits for the
    // next word.
    QCOMPARE(window.odp->text(), u"dog; hound"_s);
    QCOMPARE(window.vyhodnot->text(), u"Další"_s);
}

void TestZkouseni::autoAdvanceInATest()
{
    TestTrainer t;
    trainer::setup& settings = t.owner->setup();
    settings.chzobraz->setChecked(true);
    settings.cas->setText(u"2.5"_s);
    const QString path = t.writeDictionary(u"a.qvd"_s, lessonText({u"a=A]#["_s, u"b=B]#["_s}));
    t.startPractice(path, u"L"_s, test);
    zkouseni& window = t.owner->zkouseni();
    // The time is read with a decimal point although the default locale is Czech, and 2.5 seconds
    // become 2500 milliseconds.
    QCOMPARE(window.ukaz->Interval(), 2500);
    // In a test the timer waits for an evaluated answer. Running any earlier, it would take the
    // open question away.
    QVERIFY(!window.ukaz->Enabled());

    window.odp->setText(window.expectedAnswer);
    window.vyhodnot_Click();
    // While the timer runs, the button is locked so that a press and a tick cannot both move on.
    QVERIFY(!window.vyhodnot->isEnabled());
    QVERIFY(window.ukaz->Enabled());
    // Enter does nothing while the next word waits for its time.
    QTest::keyClick(window.odp, Qt::Key_Return);
    QVERIFY(!window.awaitingAnswer);

    const QString question = window.ota->text();
    window.ukaz->tick();
    QVERIFY(window.awaitingAnswer);
    // The first word is finished after its one right answer, so only the other one can be asked.
    QVERIFY(window.ota->text() != question);
    QVERIFY(window.vyhodnot->isEnabled());
    // The tick that asks the next word also stops the timer, which starts again after the next
    // evaluation.
    QVERIFY(!window.ukaz->Enabled());
}

void TestZkouseni::autoAdvanceInLearningAndStop()
{
    TestTrainer t;
    t.owner->setup().chzobraz->setChecked(true);
    const QString path =
        t.writeDictionary(u"a.qvd"_s, lessonText({u"a=A]#["_s, u"b=B]#["_s, u"c=C]#["_s}));
    t.startPractice(path, u"L"_s, learning);
    zkouseni& window = t.owner->zkouseni();
    // Learning has no evaluation to wait for, so the timer runs from the first word on, and the
    // Stop button is there to halt it.
    QVERIFY(window.ukaz->Enabled());
    QVERIFY(window.stopb->isVisible());

    window.ukaz->tick();
    // The tick showed the second word, which counts as right at once.
    QCOMPARE(window.labAno->text(), u"2"_s);
    QVERIFY(window.ukaz->Enabled());

    // Stop halts the timer only; the practice stays open at the current word.
    window.stopb->click();
    QVERIFY(!window.ukaz->Enabled());
    QVERIFY(!window.stopb->isVisible());

    // Moving on by hand starts the timer again and brings the Stop button back.
    window.vyhodnot->click();
    QCOMPARE(window.labAno->text(), u"3"_s);
    QVERIFY(window.ukaz->Enabled());
    QVERIFY(window.stopb->isVisible());

    // The ticks go on to the end, which comes once and stops them.
    for (int i = 0; i < 10 && window.isVisible(); ++i)
        window.ukaz->tick();
    QCOMPARE(t.boxes.texts(), QStringList{u"Učení dokončeno."_s});
    QVERIFY(!window.ukaz->Enabled());
    QVERIFY(window.learningDone);
}

namespace
{

// Boxes that let a practice timer tick while the end question is open, as a real modal box
// does, and answer Yes.
class TickingBoxes : public wordlist::FakeMessageBoxes
{
public:
    using FakeMessageBoxes::show;
    // The using line above keeps the other overloads of show visible, which this override would
    // otherwise hide.
    wordlist::BoxAnswer show(const wordlist::BoxRequest& request) override
    {
        // practice is null until the test sets it, so boxes shown during the start are answered in
        // the ordinary way.
        if (request.text == endQuestion && practice) {
            for (int i = 0; i < 3; ++i)
                practice->ukaz->tick();
            practice->vyhodnot_Click();
            // Were this nested call to ask again, it would come back into this method and repeat
            // without end. It has to return without opening a box.
            practice->konec_Click();
        }
        return FakeMessageBoxes::show(request);
    }
    // Borrowed from the owner and set only once the practice window exists.
    zkouseni* practice = nullptr;
};

} // namespace

void TestZkouseni::noTickDuringTheEndQuestion()
{
    TestTrainer t;
    // The owner needs these boxes in place of those of TestTrainer, so the test builds its own.
    // They are declared first and so outlive the owner that refers to them.
    TickingBoxes boxes;
    trainer::Trainer owner(boxes, t.fileBoxes, t.launcher,
                           std::make_unique<trainer::FakeSpeechEngine>());
    // Replaces the end of the program with nothing, so closing down the owner cannot stop the test
    // run.
    owner.setEndProgramFunction([] {});
    owner.setup().chzobraz->setChecked(true);
    const QString path = t.writeDictionary(u"a.qvd"_s, lessonText({u"a=A]#["_s, u"b=B]#["_s}));
    t.fileBoxes.queueChoice(path);
    owner.cestnik().Im_Click(0);
    // The dialog is started as the menu filled it in. This way leads to learning, as the closing
    // message checked below shows.
    owner.nastav().zkouset->click();
    zkouseni& window = owner.zkouseni();
    boxes.practice = &window;
    QCOMPARE(window.labAno->text(), u"1"_s);

    boxes.queueAnswer(wordlist::BoxAnswer::Yes);
    QVERIFY(window.konec_Click());
    // Neither the ticks nor a press inside the question presented a word or ended twice.
    QCOMPARE(window.labAno->text(), u"1"_s);
    // One question and one closing message: the nested end request added neither a second question
    // nor a second end.
    QCOMPARE(boxes.texts(), (QStringList{endQuestion, u"Učení dokončeno."_s}));
    QVERIFY(!window.isVisible());
}

void TestZkouseni::answerBoxFocusDropsTheSelection()
{
    Practice p({u"house=dům]#["_s}, fillIn);
    zkouseni& window = p.window();
    window.odp->setText(u"h...."_s);
    window.odp->selectAll();
    // Calls the focus handler directly: the text has to stay, the selection has to go and the
    // cursor has to stand at the first letter, so that typing does not wipe out the hint.
    window.odp_GotFocus();
    QCOMPARE(window.odp->text(), u"h...."_s);
    QVERIFY(!window.odp->hasSelectedText());
    QCOMPARE(window.odp->cursorPosition(), 0);

    // So does the focus moved there by the keyboard, which would select the whole text.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.vyhodnot->setFocus();
    QTest::keyClick(window.vyhodnot, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), window.odp);
    QVERIFY(!window.odp->hasSelectedText());
    QCOMPARE(window.odp->cursorPosition(), 0);
}

void TestZkouseni::bubbles()
{
    Practice p({u"dog=pes]#["_s});
    p.settings().Chvysl->setChecked(true);
    zkouseni& window = p.window();
    // The mouse events below go to the native window, which has to be on screen to receive them.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Sends the move to the window and not to the widget, with the point mapped to window
    // coordinates, so that the ordinary search for the widget under the mouse takes part in the
    // test.
    const auto moveTo = [&](QWidget* widget, QPoint local) {
        QTest::mouseMove(window.windowHandle(), widget->mapTo(&window, local));
    };

    moveTo(window.ImgBub1, window.ImgBub1->rect().center());
    QVERIFY(window.ImgBub2->isVisible());
    QVERIFY(!window.ImgBub22->isVisible());
    // Over a control that is no bubble, the lit bubble stays.
    moveTo(window.ota, window.ota->rect().center());
    QVERIFY(window.ImgBub2->isVisible());
    // Reaching the second bubble lights its partner as well.
    moveTo(window.ImgBub21, window.ImgBub21->rect().center());
    QVERIFY(window.ImgBub22->isVisible());
    // A point near the corner lies on the bare window, and that is what puts both lit bubbles out.
    moveTo(&window, QPoint(window.width() - 3, window.height() - 3));
    QVERIFY(!window.ImgBub2->isVisible());
    QVERIFY(!window.ImgBub22->isVisible());

    window.odp->setText(u"dog"_s);
    // The mouse has to be over the bubble first, because the click is aimed at the lit one, which
    // is hidden until then.
    moveTo(window.ImgBub1, window.ImgBub1->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      window.ImgBub2->mapTo(&window, window.ImgBub2->rect().center()));
    moveTo(window.ImgBub21, window.ImgBub21->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      window.ImgBub22->mapTo(&window, window.ImgBub22->rect().center()));
    QCOMPARE(p.t.speechEngine->said.first(), u"pes"_s);
    // The second text may still wait in the queue while the first is being spoken, so the spoken
    // and the queued texts are counted together.
    QCOMPARE(p.t.owner->speech().queuedCount() + p.t.speechEngine->said.size(), 2);
}

void TestZkouseni::settingsButton()
{
    Practice p({u"dog=pes]#["_s});
    // A value typed but not stored. It has to be there still when the button opens the settings,
    // so opening them must not reload the fields.
    p.settings().cas->setText(u"7"_s);
    p.window().Command2->click();
    QVERIFY(p.settings().isVisible());
    QCOMPARE(p.settings().cas->text(), u"7"_s);
    // The settings open beside the practice and do not end or hide it.
    QVERIFY(p.window().isVisible());
}

QTEST_MAIN(TestZkouseni)
#include "tst_zkouseni.moc"
