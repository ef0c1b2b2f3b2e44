// Building the crib sheet's print document (title, footer, the lesson table converted from
// the grid) and counting its pages, for lessons of 2,000 and 20,000 words, with Qt's own
// text measuring; and the window's whole refresh, which every choice of a lesson, font or
// size runs: reading and deciphering the dictionary, the lesson into the grid, its fonts, the
// sort by the foreign word, and the document again.
#include "cribsheet.h"
#include "dictionarytext.h"
#include "didiv.h"
#include "grid.h"
#include "gridmodel.h"
#include "nahled.h"
#include "printdocument.h"
#include "suitekey.h"
#include "textmeasurer.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "benchmain.h"

using namespace Qt::StringLiterals;

namespace
{

// The lesson grid as the window fills it: three columns, every cell in the print font.
void fillLesson(wordlist::GridModel& grid, int words)
{
    crib::setUpLessonGrid(grid);
    grid.setTextMatrix(0, 0, u"<Cizím jazykem"_s);
    QList<QStringList> rows;
    for (int i = 0; i < words; ++i)
        rows.append({u"foreign word %1"_s.arg(i), u"české slovíčko č. %1"_s.arg(i),
                     i % 4 ? QString() : u"poznámka ke slovu, která se nevejde na řádek"_s});
    grid.setDataRows(rows);
    crib::formatLessonCells(grid, u"DejaVu Sans"_s, 9);
}

void BM_BuildCribSheet(benchmark::State& state)
{
    wordlist::GridModel grid;
    fillLesson(grid, static_cast<int>(state.range(0)));
    crib::PrintDocument doc(std::make_shared<crib::QtTextMeasurer>());
    int pages = 0;
    for (auto _ : state) {
        pages =
            crib::buildCribSheet(doc, grid, u"slovník.qvd"_s, u"Lekce 1"_s, u"DejaVu Sans"_s, false)
                .pages;
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_BuildCribSheet)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_RefreshWindow(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    qputenv("QUORVIL_DIR", folder.path().toLocal8Bit());
    // The lesson between two others, its words in no sorted order.
    wordlist::DictionaryTextWriter writer;
    for (const QString& lesson : {u"Před"_s, u"Lekce 1"_s, u"Po"_s}) {
        writer.header(lesson);
        for (int i = 0; i < words; ++i) {
            const int n = (i * 7919) % words;
            writer.word(u"foreign word %1"_s.arg(n), u"české slovíčko č. %1"_s.arg(n),
                        n % 4 ? QString() : u"poznámka ke slovu, která se nevejde na řádek"_s);
        }
    }
    const QString path = folder.filePath(u"slovník.qvd"_s);
    wordlist::writeDictionaryFile(path, writer.toBytes(), wordlist::defaultSuiteKey());

    crib::Didiv didiv({u"Didiv"_s, path});
    crib::nahled& window = didiv.nahled();
    window.vyber->setEditText(u"Lekce 1"_s);
    for (auto _ : state)
        window.nahled_Click();
    state.counters["rows"] = window.tabultisk->model()->Rows() - 1;
    state.counters["pages"] = window.printer.Document().Pages();
}
BENCHMARK(BM_RefreshWindow)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithApplication(argc, argv);
}
