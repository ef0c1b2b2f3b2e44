/*
 * Runs a practice from loading its words to the final score. restart() reads a lesson from the
 * dictionary and restart_mini() takes the problem words from the results; both end in
 * vyhodnot_Click(), which either evaluates the answer or draws the next word, as awaitingAnswer
 * says. m_words is the list the rules work on, and tabu is its copy for the results window, so
 * countUp() changes both. The timer ukaz goes on to the next word by itself, timDiktat runs the
 * countdown, and konec_Click() is the one way a started practice ends.
 */
#include "zkouseni.h"

#include "answercheck.h"
#include "cestnik.h"
#include "clock.h"
#include "controls.h"
#include "dialog.h"
#include "drawingbox.h"
#include "error.h"
#include "fillinhint.h"
#include "grid.h"
#include "gridmodel.h"
#include "guardedtimer.h"
#include "messageboxes.h"
#include "nastav.h"
#include "numbers.h"
#include "picture.h"
#include "practicetimes.h"
#include "progressbar.h"
#include "randomsource.h"
#include "score.h"
#include "setup.h"
#include "speech.h"
#include "trainer.h"
#include "vysl.h"
#include "worddraw.h"
#include "wordresult.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using wordlist::ControlRow;

namespace trainer
{

namespace
{

const QString emptyLessonText = u"Chyba, v lekci nejsou žádná slovíčka!"_s;

constexpr int rightColumn = 3;
constexpr int wrongColumn = 4;

const QColor wrongAnswerColour(234, 100, 99);
const QColor partAnswerColour(231, 234, 111);
const QColor rightAnswerColour(173, 233, 111);

// Limits a 64-bit count to the int the progress bar takes; a larger one stays at the int maximum
// instead of wrapping round.
int toBarValue(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// Reads a count back from a label's text: the total of wrong answers is kept in labNe and nowhere
// else.
qint64 countIn(const QString& text)
{
    return wholeCount(wordlist::leadingNumber(text));
}

} // namespace

QFont arialBold(double points)
{
    QFont font(u"Arial"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

void AnswerBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Focus that comes back with the window or after a popup menu is not reported, so
    // odp_GotFocus() does not reset the cursor and selection in a half-written answer.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Q_EMIT GotFocus();
}

zkouseni::zkouseni(Trainer& owner, QWidget* parent) : QDialog(parent), m_owner(owner)
{
    setObjectName(u"zkouseni"_s);
    setWindowTitle(u"Zkoušení - Quorvil"_s);
    wordlist::setFixedWindow(*this, 7200, 5175);
    // The bubbles go dark again when the pointer reaches the window's bare surface.
    setMouseTracking(true);

    // Places in twips, top to bottom.
    zk = wordlist::makeControl<QLabel>(this, {u"zk"_s, {}, 0, 0, 7200, 795});
    zk->setPixmap(QPixmap(u":/art/practice_test.png"_s));
    // Lies on the same place as zk and is created later, so it covers zk whenever it is shown;
    // restart() shows it for learning only.
    uc = wordlist::makeControl<QLabel>(this, {u"uc"_s, {}, 0, 0, 7200, 795});
    uc->setPixmap(QPixmap(u":/art/practice_learn.png"_s));
    uc->hide();

    Bar = wordlist::makeControl<wordlist::ProgressBar>(this, {u"Bar"_s, {}, 0, 795, 7200, 105});

    MeterBox = wordlist::makeControl<DrawingBox>(this, {u"MeterBox"_s, {}, 6450, 90, 600, 600});
    MeterShape =
        wordlist::makeControl<QWidget>(MeterBox, {u"MeterShape"_s, {}, 105, 105, 390, 390});
    MeterPos = wordlist::makeControl<QLabel>(MeterBox, {u"MeterPos"_s, u"0%"_s, 0, 0, 600, 195});
    // The meter stays hidden until present() starts a countdown.
    MeterShape->hide();
    MeterPos->hide();
    MeterBox->hide();

    nadpis = wordlist::makeControl<QLabel>(this, {u"nadpis"_s, {}, 180, 975, 6900, 375});
    QFont title = nadpis->font();
    title.setPointSizeF(12);
    nadpis->setFont(title);
    wordlist::setTextColour(*nadpis, QColor(64, 64, 64));

    klopa1 = wordlist::makeControl<QGroupBox>(this, {u"klopa1"_s, {}, 120, 1410, 6960, 1275});
    Label1 = wordlist::makeControl<QLabel>(this, {u"Label1"_s, u"Otázka:"_s, 300, 1695, 1500, 270});
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    wordlist::setTextColour(*Label1, QColor(0, 0, 192));
    ota = wordlist::makeControl<QLineEdit>(this, {u"ota"_s, {}, 300, 1965, 6000, 450});
    ota->setReadOnly(true);
    // The box can be clicked, to select its text for instance, but Tab passes it by.
    ota->setFocusPolicy(Qt::ClickFocus);
    ota->setFont(arialBold(12));
    wordlist::setBoxColour(*ota, QApplication::palette().color(QPalette::Button));

    const QPixmap bubble(u":/art/bubble.png"_s);
    const QPixmap bubbleLit(u":/art/bubble_lit.png"_s);
    ImgBub1 = wordlist::makeControl<Picture>(this, {u"ImgBub1"_s, {}, 6450, 2010, 360, 360});
    ImgBub1->setPixmap(bubble);
    // Same place as ImgBub1: the lit bubble appears over the plain one under the pointer, and only
    // the lit one has its click connected.
    ImgBub2 = wordlist::makeControl<Picture>(this, {u"ImgBub2"_s, {}, 6450, 2010, 360, 360});
    ImgBub2->setPixmap(bubbleLit);
    ImgBub2->hide();

    klopa2 =
        wordlist::makeControl<QLabel>(this, {u"klopa2"_s, u"Odpověď:"_s, 300, 2820, 3000, 270});
    klopa2->setFont(bold);

    chyba = wordlist::makeControl<QLabel>(this, {u"chyba"_s, {}, 300, 3150, 270, 270});
    chyba->setPixmap(QPixmap(u":/art/mark_wrong.png"_s));
    chyba->hide();
    // Shares its place with chyba: evaluate() shows at most one of the two marks, and present()
    // hides both.
    imgCast = wordlist::makeControl<QLabel>(this, {u"imgCast"_s, {}, 300, 3150, 270, 270});
    imgCast->setPixmap(QPixmap(u":/art/mark_partial.png"_s));
    imgCast->hide();
    odp = wordlist::makeControl<AnswerBox>(this, {u"odp"_s, {}, 660, 3075, 5640, 420});
    odp->setFont(arialBold(11.25));
    ImgBub21 = wordlist::makeControl<Picture>(this, {u"ImgBub21"_s, {}, 6450, 3105, 360, 360});
    ImgBub21->setPixmap(bubble);
    ImgBub22 = wordlist::makeControl<Picture>(this, {u"ImgBub22"_s, {}, 6450, 3105, 360, 360});
    ImgBub22->setPixmap(bubbleLit);
    ImgBub22->hide();

    poz = wordlist::makeControl<QLineEdit>(this, {u"poz"_s, u"(poznámka)"_s, 660, 3600, 5640, 345});
    poz->setReadOnly(true);
    poz->setFocusPolicy(Qt::ClickFocus);
    poz->setFont(arialBold(9.75));
    wordlist::setBoxColour(*poz, QApplication::palette().color(QPalette::Button));

    // Makes a caption and its number as a pair, which std::tie spreads over the two members.
    const auto counter = [this](const ControlRow& caption, const ControlRow& number,
                                const QColor& captionColour, const QColor& numberColour) {
        QLabel* label = wordlist::makeControl<QLabel>(this, caption);
        wordlist::setTextColour(*label, captionColour);
        QLabel* value = wordlist::makeControl<QLabel>(this, number);
        wordlist::setTextColour(*value, numberColour);
        return std::pair{label, value};
    };
    const QColor green(0, 128, 0);
    std::tie(Label5, labAno) = counter({u"Label5"_s, u"Správně:"_s, 180, 4080, 870, 270},
                                       {u"labAno"_s, u"0"_s, 1050, 4080, 450, 270}, green, green);
    std::tie(Label8, labNe) =
        counter({u"Label8"_s, u"Špatně:"_s, 1800, 4080, 750, 270},
                {u"labNe"_s, u"0"_s, 2550, 4080, 450, 270}, QColor(192, 64, 0), QColor(192, 0, 0));
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    std::tie(Label10, ne) =
        counter({u"Label10"_s, u"Zbývá :"_s, 3330, 4080, 840, 270},
                {u"ne"_s, u"99"_s, 4170, 4080, 450, 270}, text, QColor(64, 64, 64));
    std::tie(Label12, labPro) = counter({u"Label12"_s, u"Úspěšnost:"_s, 4950, 4080, 1080, 270},
                                        {u"labPro"_s, u"0 %"_s, 6060, 4080, 990, 270}, text, text);
    for (QLabel* number : {labAno, labNe, ne})
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Command2 = wordlist::makeControl<QPushButton>(
        this, {u"Command2"_s, u"Nastavení"_s, 180, 4560, 1620, 420});
    stopb =
        wordlist::makeControl<QPushButton>(this, {u"stopb"_s, u"Stop"_s, 1920, 4560, 1620, 420});
    stopb->hide();
    vyhodnot = wordlist::makeControl<QPushButton>(
        this, {u"vyhodnot"_s, u"Vyhodnotit"_s, 3660, 4560, 1620, 420});
    konec =
        wordlist::makeControl<QPushButton>(this, {u"konec"_s, u"Ukončit"_s, 5400, 4560, 1620, 420});

    // Tab leads from the answer to the buttons, starting with the one that evaluates it.
    setTabOrder(odp, vyhodnot);
    setTabOrder(vyhodnot, konec);
    setTabOrder(konec, Command2);
    setTabOrder(Command2, stopb);

    ukaz = wordlist::makeNamed<wordlist::GuardedTimer>(this, u"ukaz"_s);
    // Both timers start switched off. restart() sets the interval of ukaz at each start, and that
    // of timDiktat only for the two modes with a countdown.
    ukaz->setEnabled(false);
    ukaz->setInterval(2000);
    timDiktat = wordlist::makeNamed<wordlist::GuardedTimer>(this, u"timDiktat"_s);
    timDiktat->setEnabled(false);
    timDiktat->setInterval(50);

    tabu = wordlist::makeNamed<wordlist::GridModel>(this, u"tabu"_s);
    // No heading row, so row i of the table is m_words[i]; the results grid, which has one, is
    // shifted by one row.
    tabu->setFixedRows(0);
    tabu->setFixedCols(0);
    tabu->setCols(5);
    tabu->setRows(0);

    connect(vyhodnot, &QPushButton::clicked, this, &zkouseni::vyhodnot_Click);
    connect(konec, &QPushButton::clicked, this, [this] { konec_Click(); });
    connect(stopb, &QPushButton::clicked, this, &zkouseni::stopb_Click);
    connect(Command2, &QPushButton::clicked, this, &zkouseni::Command2_Click);
    connect(ukaz, &wordlist::GuardedTimer::Timer, this, &zkouseni::ukaz_Timer);
    connect(timDiktat, &wordlist::GuardedTimer::Timer, this, &zkouseni::timDiktat_Timer);
    connect(odp, &AnswerBox::GotFocus, this, &zkouseni::odp_GotFocus);
    connect(ImgBub1, &Picture::MouseMove, this, &zkouseni::ImgBub1_MouseMove);
    connect(ImgBub21, &Picture::MouseMove, this, &zkouseni::ImgBub21_MouseMove);
    connect(ImgBub2, &Picture::Click, this, &zkouseni::ImgBub2_Click);
    connect(ImgBub22, &Picture::Click, this, &zkouseni::ImgBub22_Click);
}

zkouseni::~zkouseni() = default;

QString zkouseni::odstranPlus(const QString& Text)
{
    return displayForm(Text);
}

// Read from the settings dialog at each call and not stored here, so a change made there counts
// from the next call on.
QString zkouseni::mode() const
{
    return m_owner.nastav().forma->currentText();
}

bool zkouseni::learning() const
{
    return mode() == learningMode;
}

double zkouseni::repetitions() const
{
    return wordlist::leadingNumber(m_owner.nastav().opak->text());
}

// One switched-on voice is enough: either of the two options makes the automatic reading possible.
bool zkouseni::speechOn() const
{
    const trainer::setup& settings = m_owner.setup();
    return settings.Chvysl->isChecked() || settings.chposl->isChecked();
}

void zkouseni::speak(const QString& text)
{
    m_owner.speech().speakText(text);
}

void zkouseni::clearWordTable()
{
    tabu->setRows(0);
    // Leaves one spare empty row, which endWordTable() replaces together with the rest. If loading
    // fails in between, that row is all the table holds.
    tabu->setRows(1);
    m_words.clear();
    loadRow = 0;
}

void zkouseni::appendWord(const PracticeRow& row)
{
    m_words.append(row);
    ++loadRow;
}

void zkouseni::endWordTable()
{
    // One bulk call in place of a row at a time: the spare row goes with it.
    QList<QStringList> rows;
    rows.reserve(m_words.size());
    for (const PracticeRow& word : std::as_const(m_words))
        rows.append({word.foreign, word.czech, word.note, word.rightCount, word.wrongCount});
    tabu->setDataRows(rows);
}

// Adds one to the current word's right or wrong count, in the list and in the table alike; the
// draw reads the first and the results window the second. currentRow must be the row of a drawn
// word. Pass rightColumn or wrongColumn: any other column would raise the wrong count in the list.
void zkouseni::countUp(int column)
{
    PracticeRow& row = m_words[currentRow];
    QString& count = column == rightColumn ? row.rightCount : row.wrongCount;
    count = countPlusOne(count);
    tabu->setTextMatrix(int(currentRow), column, count);
}

void zkouseni::setBarMaximum(qint64 maximum)
{
    // The full value is kept for the score, which must not work with the limited one of the bar.
    m_barMaximum = maximum;
    Bar->setMax(toBarValue(maximum));
}

// Takes one raw line: an entry of the wanted lesson becomes a word, and a bad line in that lesson
// throws, which ends the load. Other outcomes are passed over.
void zkouseni::parseDictionaryLine(QByteArrayView line, int lineNumber)
{
    switch (m_reader.feed(line, lineNumber)) {
    case wordlist::ReaderState::Outcome::Entry: {
        if (m_reader.lessonName() != m_loadLesson)
            return;
        const wordlist::WordEntry& entry = m_reader.entry();
        appendWord(PracticeRow{entry.foreign, entry.czech, entry.note});
        return;
    }
    case wordlist::ReaderState::Outcome::Bad:
        // Only the chosen lesson's lines are read; a bad line elsewhere stops nothing.
        if (m_reader.lessonName() != m_loadLesson)
            return;
        throw wordlist::Error(u"Lekci „%1“ ze slovníku %2 nelze načíst: řádek %3 je chybný (%4)."_s
                                  .arg(m_loadLesson, m_loadFileName)
                                  .arg(m_reader.bad().number)
                                  .arg(m_reader.bad().reason));
    default:
        return;
    }
}

// Fills the word list with one lesson of the dictionary. An error from reading or from a bad line
// leaves the list half filled, with the table not yet built, so the caller has to give up the
// start.
void zkouseni::loadWordTable(const QString& path, const QString& lesson)
{
    clearWordTable();
    // A fresh reader, so that no lesson name or other state of an earlier load carries over. The
    // lesson and file name below must be set before the first line, as parseDictionaryLine() uses
    // both.
    m_reader = wordlist::ReaderState(wordlist::CommentRule::Anywhere);
    m_loadLesson = lesson;
    m_loadFileName = QFileInfo(path).fileName();
    // The dictionary is deciphered in memory: no plain copy is ever written beside it.
    const QByteArray text = wordlist::readDictionaryBytes(path, m_owner.suiteKey());
    wordlist::RawLineSplitter lines(text);
    for (wordlist::RawLine line; lines.next(line);)
        parseDictionaryLine(line.bytes, line.number);
    endWordTable();
}

void zkouseni::abandonStart(const QString& message)
{
    m_owner.boxes().show(message, wordlist::BoxIcon::Critical);
    leaveStart();
}

void zkouseni::leaveStart()
{
    // The message box shown before this can stay open while the trainer is closed; then no window
    // may be brought up again.
    if (m_owner.ending())
        return;
    hide();
    wordlist::showModeless(m_owner.cestnik());
    wordlist::showModeless(m_owner.nastav());
}

// Starts a practice from the settings: saves them, resets the counts, loads the words, sets up the
// window for the mode and draws the first word. Each failure on the way brings the learner back to
// the main menu and the practice settings.
void zkouseni::restart()
{
    m_owner.randomSource().reseed(m_owner.clock());
    learningDone = false;
    // Saving comes before the counts and the words are touched, so a failed save leaves those as
    // they were.
    try {
        m_owner.cestnik().uloznastaveni();
    } catch (const wordlist::Error& error) {
        reportSettingsNotSaved(m_owner.boxes(), error);
        leaveStart();
        return;
    }
    doneCount = 0;
    labPro->setText(u"0 %"_s);
    wordlist::setTextColour(*labPro, QApplication::palette().color(QPalette::WindowText));
    MeterBox->setBackColor(QColor(95, 95, 95));
    Bar->setColor(QColor(95, 95, 95));
    labNe->setText(u"0"_s);
    const trainer::setup& settings = m_owner.setup();
    ukaz->setInterval(practiceTimerInterval(PracticeTimer::AutoAdvance,
                                            wordlist::leadingNumber(settings.cas->text())));
    // Text copied before the start can then not be pasted as an answer.
    QApplication::clipboard()->clear();

    const QString path = m_owner.cestnik().otevritdialog.FileName();
    const QString name = QFileInfo(path).fileName();
    const QString lesson = m_owner.nastav().vyber->currentText();
    const bool learn = learning();
    setWindowTitle(name + u" lekce "_s + lesson + (learn ? u" - Učení"_s : u" - Zkoušení"_s));
    nadpis->setText(name + u" - lekce "_s + lesson);
    // Must be false before the vyhodnot_Click() at the end: with true left from an earlier
    // practice, that call would evaluate an answer instead of drawing the first word.
    awaitingAnswer = false;

    try {
        loadWordTable(path, lesson);
    } catch (const wordlist::Error& error) {
        abandonStart(error.description());
        return;
    }
    // An empty list has no open word either, so without this check the practice would count as
    // completed at once.
    if (m_words.isEmpty()) {
        abandonStart(emptyLessonText);
        return;
    }

    uc->hide();
    stopb->hide();
    poz->show();
    odp->show();
    const QString currentMode = mode();
    if (currentMode == dictationMode)
        timDiktat->setInterval(practiceTimerInterval(
            PracticeTimer::CountdownTick, wordlist::leadingNumber(settings.casDiktat->text())));
    else if (currentMode == knowMode)
        timDiktat->setInterval(practiceTimerInterval(
            PracticeTimer::CountdownTick, wordlist::leadingNumber(settings.casZnamNeznam->text())));

    vyhodnot->show();
    vyhodnot->setDefault(true);
    if (!learn) {
        // In dictation the button stays off until the countdown has run out.
        vyhodnot->setEnabled(currentMode != dictationMode);
        m_meter.initCircleMeter(*this, QColor(255, 218, 130), QColor(255, 255, 255));
        odp->setReadOnly(false);
        odp->setFocus();
    } else {
        vyhodnot->setText(u"Další"_s);
        vyhodnot->setEnabled(true);
        odp->setReadOnly(true);
        uc->show();
    }

    // The question is in Czech when translating from Czech, so the two captions swap with the
    // direction.
    const bool fromCzech = m_owner.nastav().zces->isChecked();
    klopa1->setTitle(fromCzech ? u" Česky"_s : u" Cizím jazykem"_s);
    klopa2->setText(fromCzech ? u"Cizím jazykem:"_s : u"Česky:"_s);
    setBarMaximum(trainer::barMaximum(m_words.size(), repetitions()));
    // Draws and presents the first word, as no answer is awaited yet.
    vyhodnot_Click();
}

// Starts a practice of the problem words alone, without saving settings or reading the dictionary
// again. Window title, captions and timer intervals stay as the last restart() set them. Counts
// are not taken over, so each word begins afresh.
void zkouseni::restart_mini()
{
    m_owner.randomSource().reseed(m_owner.clock());
    awaitingAnswer = false;
    doneCount = 0;
    labNe->setText(u"0"_s);
    labPro->setText(u"0 %"_s);
    wordlist::setTextColour(*labPro, QApplication::palette().color(QPalette::WindowText));

    clearWordTable();
    const wordlist::GridModel& results = *m_owner.vysl().tabul->model();
    // The option is read now and each word judged again, instead of trusting the class column,
    // which shows the option's state when the results were filled.
    const bool problemPlus = m_owner.setup().Check2->isChecked();
    // Row 0 of the results holds the headings.
    for (int i = 1; i < results.Rows(); ++i) {
        if (!isProblemWord(results.TextMatrix(i, 3), results.TextMatrix(i, 4), problemPlus))
            continue;
        appendWord(PracticeRow{results.TextMatrix(i, 0), results.TextMatrix(i, 1),
                               results.TextMatrix(i, 2)});
    }
    endWordTable();
    // The results can lose their last problem word when the option changes meanwhile.
    if (m_words.isEmpty()) {
        abandonStart(emptyLessonText);
        return;
    }

    setBarMaximum(trainer::barMaximum(m_words.size(), repetitions()));
    vyhodnot->setEnabled(true);
    if (mode() == writeAnswersMode) {
        vyhodnot->setDefault(true);
        odp->setFocus();
    }
    vyhodnot_Click();
}

// The one step of a practice, reached from the button, both timers and both starts. While an
// answer is awaited it evaluates; otherwise it draws the next word. Learning has nothing to
// evaluate, so there each call goes on to the next word.
void zkouseni::vyhodnot_Click()
{
    // A box shown inside, or the end question, lets timer ticks through: none of them may
    // start another evaluation or draw.
    if (m_inVyhodnot || m_askingToEnd || m_owner.ending())
        return;
    m_inVyhodnot = true;
    // Clears the flag on every way out, also on an exception; left set, it would block the button
    // for good.
    const auto done = qScopeGuard([this] { m_inVyhodnot = false; });

    m_owner.speech().stopSpeaking();
    if (!learning() && awaitingAnswer)
        evaluate();
    else
        nextWord();
}

// Judges the answer, shows the verdict by colour and mark, and counts it. The word stays on view
// until the next vyhodnot_Click(), which draws, because awaitingAnswer is now false.
void zkouseni::evaluate()
{
    const trainer::setup& settings = m_owner.setup();
    if (settings.chzobraz->isChecked()) {
        // With automatic advance the timer makes the next step, and the button is off until its
        // tick.
        vyhodnot->setEnabled(false);
        ukaz->setEnabled(true);
    }
    vyhodnot->setDefault(true);
    vyhodnot->setText(u"Další"_s);
    awaitingAnswer = false;
    answerRight = false;

    // Judged before the box is changed, since the branches below overwrite the learner's text.
    const AnswerCheck check =
        checkAnswer(odp->text(), expectedAnswer, settings.chcast->isChecked());
    switch (check.verdict) {
    case AnswerVerdict::Wrong:
        wordlist::setBoxColour(*odp, wrongAnswerColour);
        chyba->show();
        odp->setText(check.shownText);
        countUp(wrongColumn);
        labNe->setText(countPlusOne(labNe->text()));
        break;
    // Raises no wrong count. Unless countsRight() accepts it, a partly right answer changes no
    // count at all, and the word stays open.
    case AnswerVerdict::PartlyRight:
        wordlist::setBoxColour(*odp, partAnswerColour);
        odp->setText(check.shownText);
        odp->setSelection(int(check.selectionStart), int(check.selectionLength));
        imgCast->show();
        break;
    case AnswerVerdict::Right:
        wordlist::setBoxColour(*odp, rightAnswerColour);
        break;
    }
    // The word's own count and the practice total rise together, so the bar follows the counts in
    // the list.
    if (check.countsRight()) {
        answerRight = true;
        countUp(rightColumn);
        ++doneCount;
    }

    const QString& note = m_words.at(currentRow).note;
    if (note.isEmpty()) {
        poz->hide();
    } else {
        poz->setText(note);
        poz->show();
    }
    odp->setReadOnly(true);

    // What is read aloud is the foreign text: the answer when translating from Czech, otherwise
    // the question.
    if (settings.Chpoo->isChecked() && speechOn()) {
        if (m_owner.nastav().zces->isChecked())
            speak(answerRight ? odp->text() : expectedAnswer);
        else
            speak(ota->text());
    }
    showScore();
}

void zkouseni::nextWord()
{
    // The last word's foreign text goes along so that the draw avoids asking it twice running.
    const NextWord next =
        drawNextWord(m_words, repetitions(), previousWord, m_owner.randomSource());
    if (next.practiceOver) {
        // With no open word left konec_Click() finds the practice completed and ends it without
        // asking.
        konec_Click();
        return;
    }
    // Set before present(), which in learning already counts the word up through currentRow.
    currentRow = next.row;
    present(next.row);
}

// Puts a word on view and prepares the window for its mode: learning shows the answer at once,
// fill-in gives a hint, and the countdown modes lock the answer box until the time is up.
void zkouseni::present(qsizetype index)
{
    const PracticeRow& row = m_words.at(index);
    const trainer::setup& settings = m_owner.setup();
    const QString currentMode = mode();
    const bool learn = currentMode == learningMode;
    previousWord = row.foreign;
    awaitingAnswer = true;
    // In learning the box only shows the answer; it stays read-only from the start.
    if (!learn)
        odp->setReadOnly(false);

    const bool intoCzech = m_owner.nastav().doces->isChecked();
    const QString& question = intoCzech ? row.foreign : row.czech;
    // Kept in its dictionary form for the check; the boxes show it by way of odstranPlus().
    expectedAnswer = intoCzech ? row.czech : row.foreign;
    ota->setText(odstranPlus(question));
    ota->setCursorPosition(0);

    if (learn) {
        odp->setText(odstranPlus(expectedAnswer));
        ++doneCount;
        poz->setText(row.note);
        // In learning each showing counts as a right answer, so a word closes after it has been
        // shown often enough.
        countUp(rightColumn);
        vyhodnot->setText(u"Další"_s);
        if (settings.chzobraz->isChecked()) {
            ukaz->setEnabled(true);
            stopb->show();
        } else {
            stopb->hide();
        }
    } else {
        odp->clear();
        poz->clear();
        if (settings.chpozn->isChecked())
            poz->setText(row.note);
        vyhodnot->setText(u"Vyhodnotit"_s);
    }

    if (currentMode == fillInMode) {
        showFillInHint();
    } else if (currentMode == dictationMode || currentMode == knowMode) {
        // Dictation shows the right answer during the countdown; timDiktat_Timer() clears it
        // before the learner may write.
        if (currentMode == dictationMode)
            odp->setText(odstranPlus(expectedAnswer));
        MeterBox->show();
        m_meter.setCircleMeter(0, *this);
        // Neither typing nor evaluating is possible until the countdown ends and switches both on
        // again.
        odp->setEnabled(false);
        timDiktat->setEnabled(true);
        vyhodnot->setEnabled(false);
    }
    // Takes away the colour and marks left from the previous word's evaluation.
    wordlist::setBoxColour(*odp, QColor(255, 255, 255));
    chyba->hide();
    imgCast->hide();

    if (settings.Chpredo->isChecked() && speechOn()) {
        const bool fromCzech = m_owner.nastav().zces->isChecked();
        // The foreign text is read aloud. From Czech it is the answer, so a test keeps silent here
        // and only learning, where the answer is on view, reads it.
        if (!fromCzech)
            speak(ota->text());
        else if (learn)
            speak(odp->text());
    }
    showScore();
}

void zkouseni::showFillInHint()
{
    const FillInHint hint = fillInHint(expectedAnswer, m_owner.randomSource(), m_owner.clock());
    // present() has emptied the box before, so the hint stands alone. Its selected beginning is
    // replaced as soon as the learner types.
    odp->setText(odp->text() + hint.text);
    odp->setSelection(0, int(hint.selectionLength));
}

void zkouseni::showScore()
{
    const ScoreLabels labels = scoreLabels(doneCount, countIn(labNe->text()), m_barMaximum);
    labAno->setText(labels.done);
    Bar->setValue(toBarValue(doneCount));
    ne->setText(labels.remaining);
    // When no success is to be shown, the label keeps its last text and colour.
    if (labels.successShown) {
        labPro->setText(labels.success);
        wordlist::setTextColour(*labPro, labels.successColour);
    }
}

// Ends the practice and returns true, or returns false when it goes on or the trainer itself is
// ending. Open words bring up a question first; a completed practice ends without one.
bool zkouseni::konec_Click()
{
    if (m_askingToEnd || m_owner.ending())
        return false;
    const bool countdownRan = timDiktat->isRunning();
    // The countdown stands still while the question is open and is resumed on a No, but only if it
    // was running.
    timDiktat->setEnabled(false);

    // A practice with no open word left is complete, whatever the bar's rounded maximum says.
    const bool completed = openWordCount(m_words, repetitions()) == 0;
    if (!completed) {
        // Blocks both timers and the button while the box is open, and a second end question as
        // well.
        m_askingToEnd = true;
        const wordlist::BoxAnswer answer = m_owner.boxes().show(
            u"Opravdu chcete skončit?"_s, wordlist::BoxIcon::Question, wordlist::BoxButtons::YesNo);
        m_askingToEnd = false;
        if (m_owner.ending())
            return false;
        if (answer != wordlist::BoxAnswer::Yes) {
            if (countdownRan)
                timDiktat->setEnabled(true);
            return false;
        }
    }

    // Undoes what a word in progress may have left: a locked box, a disabled button, a visible
    // meter and running timers.
    odp->setEnabled(true);
    vyhodnot->setEnabled(true);
    MeterBox->hide();
    timDiktat->setEnabled(false);
    ukaz->setEnabled(false);
    if (!learning()) {
        // Only the window goes; its word table stays filled, and nacti() reads it next.
        hide();
        uspesnost = finalScore(doneCount, countIn(labNe->text()), m_barMaximum, completed);
        m_owner.vysl().nacti(uspesnost);
    } else {
        // Set before the message: when a tick of ukaz led here, ukaz_Timer() goes on after this
        // returns and must not start the timer again.
        learningDone = true;
        m_owner.boxes().show(u"Učení dokončeno."_s, wordlist::BoxIcon::Information);
        if (m_owner.ending())
            return true;
        hide();
        wordlist::showModeless(m_owner.cestnik());
    }
    return true;
}

void zkouseni::closeEvent(QCloseEvent* event)
{
    // Closing the main menu ends the trainer without asking here; a hidden window ends nothing.
    if (m_owner.ending() || !isVisible()) {
        event->accept();
        return;
    }
    // A practice that goes on keeps its window: the close is refused when the end question is
    // answered with No.
    if (konec_Click())
        event->accept();
    else
        event->ignore();
}

void zkouseni::reject()
{
    // Escape ends no practice: only "Ukončit" and the close box do.
}

void zkouseni::timDiktat_Timer()
{
    if (m_owner.ending() || m_askingToEnd)
        return;
    // Below 99 a tick only moves the meter on; the first tick that finds 99 or more ends the
    // countdown.
    if (m_meter.readCircleMeter() < 99) {
        m_meter.setCircleMeter(-1, *this);
        return;
    }
    // Stopped before the dialog, so the word the evaluation may lead to starts its own.
    timDiktat->setEnabled(false);
    odp->clear();
    odp->setEnabled(true);
    vyhodnot->setEnabled(true);
    MeterBox->hide();
    odp->setFocus();
    // A text copied during the countdown can then not be pasted as the answer.
    QApplication::clipboard()->clear();
    // In this mode the modal question follows at once, and closing it leads straight to the
    // evaluation. In dictation the learner now writes and presses the button.
    if (mode() == knowMode) {
        trainer::Dialog& dialog = m_owner.Dialog();
        dialog.Flash(odstranPlus(expectedAnswer));
        dialog.exec();
        if (m_owner.ending())
            return;
        vyhodnot_Click();
    }
}

void zkouseni::ukaz_Timer()
{
    // While the end question is open, no tick may present a word or end the practice.
    if (m_owner.ending() || m_askingToEnd)
        return;
    // One tick does what one press of the button does.
    vyhodnot_Click();
    const QString currentMode = mode();
    // In the two countdown modes present() has just disabled the button for the next word, and it
    // must stay off until the time is up.
    if (currentMode != knowMode && currentMode != dictationMode)
        vyhodnot->setEnabled(true);
    // In a test the timer runs for one tick, and evaluate() starts it again after the next answer.
    // In learning it keeps running until the practice is done.
    ukaz->setEnabled(false);
    if (learning() && !learningDone)
        ukaz->setEnabled(true);
}

void zkouseni::stopb_Click()
{
    // Holds the automatic advance at this word only: with the option still on, the next word
    // presented starts it again.
    ukaz->setEnabled(false);
    stopb->hide();
}

void zkouseni::Command2_Click()
{
    wordlist::showModeless(m_owner.setup());
}

void zkouseni::odp_GotFocus()
{
    // Setting the box to its own text drops the selection and the undo history; the cursor then
    // goes to the start.
    odp->setText(odp->text());
    odp->setCursorPosition(0);
}

void zkouseni::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over a child that does not handle them arrive here too, so the lit bubbles go dark
    // only when no child lies under the pointer.
    if (!childAt(event->position().toPoint()))
        Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

void zkouseni::Form_MouseMove()
{
    ImgBub2->hide();
    ImgBub22->hide();
}

void zkouseni::ImgBub1_MouseMove()
{
    ImgBub2->show();
    // Brought to the front so that it covers the plain bubble and receives the click.
    ImgBub2->raise();
}

void zkouseni::ImgBub21_MouseMove()
{
    ImgBub22->show();
    ImgBub22->raise();
}

void zkouseni::ImgBub2_Click()
{
    speak(ota->text());
}

void zkouseni::ImgBub22_Click()
{
    // Reads whatever stands in the answer box, which during a test is the learner's own text.
    speak(odp->text());
}

} // namespace trainer
