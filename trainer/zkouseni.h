// The practice window: one run of learning or testing one lesson of the current dictionary.
// The full start reads the lesson from the dictionary in memory into the hidden word table
// `tabu`; the retest fills it with the problem words of the results. Its main button
// evaluates the typed answer or presents the next word in the chosen mode; the end scores a
// test and hands it to the results window, or closes a learning run.
#pragma once

#include "dictionarytext.h"
#include "practicerow.h"
#include "progressbarcircle.h"

#include <QDialog>
#include <QFont>
#include <QLineEdit>
#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;

namespace wordlist
{
class GridModel;
class GuardedTimer;
class ProgressBar;
} // namespace wordlist

namespace trainer
{

class DrawingBox;
class Picture;
class Trainer;

// The bold Arial of the practice's words and answers; a sans-serif face where Arial is missing.
QFont arialBold(double points);

// The answer box. It reports the focus that the learner or the program moves to it, not the
// focus it gets back when its window becomes active again.
class AnswerBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent = nullptr) : QLineEdit(parent) {}

Q_SIGNALS:
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

class zkouseni : public QDialog
{
    Q_OBJECT
public:
    explicit zkouseni(Trainer& owner, QWidget* parent = nullptr);
    ~zkouseni() override;

    // The display form: every "+" as "; ".
    static QString odstranPlus(const QString& Text);

    QLabel* zk;
    QLabel* uc;
    wordlist::ProgressBar* Bar;
    DrawingBox* MeterBox;
    QWidget* MeterShape;
    QLabel* MeterPos;
    QLabel* nadpis;
    QGroupBox* klopa1;
    QLabel* Label1;
    QLineEdit* ota;
    Picture* ImgBub1;
    Picture* ImgBub2;
    QLabel* klopa2;
    AnswerBox* odp;
    Picture* ImgBub21;
    Picture* ImgBub22;
    QLabel* imgCast;
    QLabel* chyba;
    QLineEdit* poz;
    QLabel* Label5;
    QLabel* labAno;
    QLabel* Label8;
    QLabel* labNe;
    QLabel* Label10;
    QLabel* ne;
    QLabel* Label12;
    QLabel* labPro;
    QPushButton* Command2;
    QPushButton* stopb;
    QPushButton* vyhodnot;
    QPushButton* konec;
    wordlist::GuardedTimer* ukaz;
    wordlist::GuardedTimer* timDiktat;
    // One practice row per word: foreign, czech, note, right count, wrong count.
    wordlist::GridModel* tabu;

    qsizetype currentRow = 0;
    QString expectedAnswer;
    bool answerRight = false;
    bool awaitingAnswer = false;
    qint64 doneCount = 0;
    QString previousWord;
    bool learningDone = false;
    qint64 loadRow = 0;
    // The score of the test last ended, as the results show it.
    QString uspesnost;

    // The full start from the practice settings, and the retest of the results' problem words.
    void restart();
    void restart_mini();

    // One line of the dictionary's text (windows-1250, without its line end). A word of the
    // lesson being loaded becomes the next row of the word table, which gets its rows when
    // the load ends. A line of that lesson that cannot be read throws wordlist::Error naming
    // the file, the line and the reason.
    void parseDictionaryLine(QByteArrayView line, int lineNumber);
    // The read of the full start: the lesson's words of the dictionary at `path` into the word
    // table, which ends without its spare row. Throws wordlist::Error.
    void loadWordTable(const QString& path, const QString& lesson);

    void vyhodnot_Click();
    // True when the practice ended, false when the learner chose to go on.
    bool konec_Click();
    void timDiktat_Timer();
    void ukaz_Timer();
    void stopb_Click();
    void Command2_Click();
    void odp_GotFocus();
    void Form_MouseMove();
    void ImgBub1_MouseMove();
    void ImgBub21_MouseMove();
    void ImgBub2_Click();
    void ImgBub22_Click();

    // The words as the word table holds them.
    const QList<PracticeRow>& words() const { return m_words; }
    ProgressBarCircle& meter() { return m_meter; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void reject() override;

private:
    void evaluate();
    void nextWord();
    void present(qsizetype row);
    void showFillInHint();
    void showScore();
    // Ends a start that cannot run a practice: the message, then the menu and the settings.
    void abandonStart(const QString& message);
    // The menu and the settings come back once the learner has been told why.
    void leaveStart();

    // The word table's filling: emptied to its spare row, words added, then written at once.
    void clearWordTable();
    void appendWord(const PracticeRow& row);
    void endWordTable();
    // Adds one to a count of the current row: column 3 right, column 4 wrong.
    void countUp(int column);
    void setBarMaximum(qint64 maximum);

    QString mode() const;
    bool learning() const;
    double repetitions() const;
    void speak(const QString& text);
    bool speechOn() const;

    Trainer& m_owner;
    ProgressBarCircle m_meter;
    // The word table's rows again, for the draw, which looks at every row for every word: read
    // out of the grid each time, a lesson of 10,000 words would take milliseconds a word.
    QList<PracticeRow> m_words;
    qint64 m_barMaximum = 0;
    wordlist::ReaderState m_reader{wordlist::CommentRule::Anywhere};
    QString m_loadLesson;
    QString m_loadFileName;
    bool m_inVyhodnot = false;
    bool m_askingToEnd = false;
};

} // namespace trainer
