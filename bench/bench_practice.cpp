// The practice's per-word work in a lesson of 10,000 words (the draw, then the rules that
// present the word and refresh the score), a full-disc redraw of the countdown meter, and the
// full start's read of one lesson of a 100,000-word dictionary against the library's read of
// the same file.
#include "answercheck.h"
#include "benchdictionary.h"
#include "drawingbox.h"
#include "fillinhint.h"
#include "nastav.h"
#include "progressbarcircle.h"
#include "randomsource.h"
#include "score.h"
#include "speechengine.h"
#include "trainer.h"
#include "worddraw.h"
#include "zkouseni.h"

#include "clock.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "benchmain.h"

using namespace Qt::StringLiterals;

namespace
{

constexpr int lessonSize = 10000;

// Counts spread over 0 to 2 of 3 repetitions, or all finished but the last word.
QList<trainer::PracticeRow> lesson(bool lastOpenOnly)
{
    QList<trainer::PracticeRow> rows;
    rows.reserve(lessonSize);
    for (int i = 0; i < lessonSize; ++i) {
        trainer::PracticeRow row{u"word %1+alternative"_s.arg(i), u"slovo %1"_s.arg(i),
                                 u"poznámka"_s};
        row.rightCount =
            lastOpenOnly ? (i == lessonSize - 1 ? u"2"_s : u"3"_s) : QString::number(i % 3);
        rows.append(row);
    }
    return rows;
}

void presentNextWord(benchmark::State& state, bool lastOpenOnly)
{
    const QList<trainer::PracticeRow> rows = lesson(lastOpenOnly);
    wordlist::SystemRandomSource random;
    const wordlist::SystemClock clock;
    QString previous = u"word 0+alternative"_s;
    for (auto _ : state) {
        const trainer::NextWord next = trainer::drawNextWord(rows, 3, previous, random);
        const trainer::PracticeRow& row = rows.at(next.row);
        previous = row.foreign;
        const QString question = trainer::displayForm(row.foreign);
        const trainer::FillInHint hint = trainer::fillInHint(row.czech, random, clock);
        const trainer::ScoreLabels labels = trainer::scoreLabels(1234, 56, 3 * lessonSize);
        benchmark::DoNotOptimize(question.constData());
        benchmark::DoNotOptimize(hint.text.constData());
        benchmark::DoNotOptimize(labels.success.constData());
    }
}

void BM_NextWord10000(benchmark::State& state)
{
    presentNextWord(state, false);
}
BENCHMARK(BM_NextWord10000)->Unit(benchmark::kMicrosecond);

void BM_NextWord10000LastOpen(benchmark::State& state)
{
    presentNextWord(state, true);
}
BENCHMARK(BM_NextWord10000LastOpen)->Unit(benchmark::kMicrosecond);

void BM_CheckAnswer(benchmark::State& state)
{
    const QString expected = u"dog+hound+canine+a house"_s;
    for (auto _ : state) {
        const trainer::AnswerCheck check = trainer::checkAnswer(u" hous "_s, expected, true);
        benchmark::DoNotOptimize(check.selectionStart);
    }
}
BENCHMARK(BM_CheckAnswer);

// The practice window's meter: the box, the dial at (7, 7) 26 across, the hidden label.
void BM_MeterFullDisc(benchmark::State& state)
{
    QWidget window;
    auto* box = new trainer::DrawingBox(&window);
    box->setObjectName(u"MeterBox"_s);
    box->setGeometry(0, 0, 40, 40);
    box->setBackColor(QColor(95, 95, 95));
    auto* shape = new QWidget(box);
    shape->setObjectName(u"MeterShape"_s);
    shape->setGeometry(7, 7, 26, 26);
    auto* pos = new QLabel(box);
    pos->setObjectName(u"MeterPos"_s);
    trainer::ProgressBarCircle meter;
    meter.initCircleMeter(window, QColor(255, 218, 130), Qt::white);
    QImage screen(box->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        meter.setCircleMeter(100, window);
        box->render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_MeterFullDisc)->Unit(benchmark::kMicrosecond);

// The window's next-word path in a lesson of 10,000 words: the draw, the question shown, the
// score labels refreshed.
void BM_PresentNextWordInWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    wordlist::DictionaryTextWriter writer;
    writer.header(u"Velká"_s);
    for (int i = 0; i < lessonSize; ++i)
        writer.word(u"word %1+alternative"_s.arg(i), u"slovo %1"_s.arg(i), u"poznámka"_s);
    const QString path = dir.filePath(u"velka.qvd"_s);
    wordlist::writeDictionaryFile(path, writer.toBytes(), wordlist::defaultSuiteKey());

    trainer::Trainer owner(std::make_unique<trainer::NullSpeechEngine>());
    owner.nastav().forma->setEditText(u"vypisovat odpovědi"_s);
    owner.nastav().opak->setText(u"3"_s);
    trainer::zkouseni& practice = owner.zkouseni();
    practice.loadWordTable(path, u"Velká"_s);
    for (auto _ : state) {
        practice.awaitingAnswer = false;
        practice.vyhodnot_Click();
        benchmark::DoNotOptimize(practice.currentRow);
    }
}
BENCHMARK(BM_PresentNextWordInWindow)->Unit(benchmark::kMicrosecond);

// Decipher, read and fill the word table with the lesson's 1,000 words, as the full start does.
void BM_FullStartRead100k(benchmark::State& state)
{
    const QString path = bench::largeDictionary().path;
    const QString lesson = bench::largeLessonName(49);
    trainer::Trainer owner(std::make_unique<trainer::NullSpeechEngine>());
    trainer::zkouseni& practice = owner.zkouseni();
    for (auto _ : state) {
        practice.loadWordTable(path, lesson);
        if (practice.words().size() != 1000)
            state.SkipWithError("wrong word count");
    }
}
BENCHMARK(BM_FullStartRead100k)->Unit(benchmark::kMillisecond);

// The same file through the library alone, with the practice reader's comment rule.
void BM_LibraryRead100k(benchmark::State& state)
{
    const QString path = bench::largeDictionary().path;
    for (auto _ : state) {
        const bench::LibraryRead read =
            bench::readThroughLibrary(path, wordlist::CommentRule::Anywhere);
        if (read.entries != 100000)
            state.SkipWithError("wrong entry count");
        benchmark::DoNotOptimize(read.characters);
    }
}
BENCHMARK(BM_LibraryRead100k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithApplication(argc, argv);
}
