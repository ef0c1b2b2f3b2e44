// Building the crib sheet's print document (title, footer, the lesson table converted from
// the grid) and counting its pages, for lessons of 2,000 and 20,000 words, with Qt's own
// text measuring.
#include "cribsheet.h"
#include "gridmodel.h"
#include "printdocument.h"
#include "textmeasurer.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace
{

// The lesson grid as the window fills it: three columns, every cell in the print font.
void fillLesson(wordlist::GridModel& grid, int words)
{
    grid.setCols(3);
    grid.setFixedCols(0);
    grid.setColWidth(0, 3000);
    grid.setColWidth(1, 3600);
    grid.setColWidth(2, 3000);
    grid.setTextMatrix(0, 0, u"<Cizím jazykem"_s);
    grid.setTextMatrix(0, 1, u"Česky"_s);
    grid.setTextMatrix(0, 2, u"Poznámky"_s);
    QList<QStringList> rows;
    for (int i = 0; i < words; ++i)
        rows.append({u"foreign word %1"_s.arg(i), u"české slovíčko č. %1"_s.arg(i),
                     i % 4 ? QString() : u"poznámka ke slovu, která se nevejde na řádek"_s});
    grid.setDataRows(rows);
    grid.setFillStyle(1);
    grid.setCurrentCell(0, 0);
    grid.setRowSel(grid.Rows() - 1);
    grid.setColSel(2);
    grid.setCellFontName(u"DejaVu Sans"_s);
    grid.setCellFontSize(9);
    grid.setCellAlignment(1);
    grid.setFillStyle(0);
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
