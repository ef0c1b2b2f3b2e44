// The editor at 100,000 rows: the rise of the process's memory from before an open in the
// window to after it; opening a dictionary (read, decipher, rows, grid, the closing sort by
// the foreign column), one header-click sort, one screen of the window's grid drawn, and a
// save (sort by lesson, check and build the text, encipher, synced atomic write, sort back),
// against a baseline that reads the same file and saves its bytes with the same synced
// atomic write; a quick-search keystroke in the window and a find's scan of the word columns,
// both on the worst case: nothing matches, so the keystroke scans the column twice (its text,
// then the remembered one) and the find scans every word cell.
#include "benchbaseline.h"
#include "dictionaryload.h"
#include "dictionarysave.h"
#include "editor.h"
#include "grid.h"
#include "gridcommands.h"
#include "gridmodel.h"
#include "gridrows.h"
#include "gridsearch.h"
#include "hlavni.h"
#include "suitekey.h"
#include "textbox.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "benchmain.h"

using namespace Qt::StringLiterals;

namespace
{

struct Dictionary {
    QTemporaryDir dir;
    QString path;
    QString target;
    Dictionary()
    {
        // Lessons and words in no sorted order, as a learner's dictionary grows.
        wordlist::DictionaryTextWriter writer;
        writer.blank();
        for (int lesson = 0; lesson < 100; ++lesson) {
            writer.blank();
            writer.header(u"Lekce %1"_s.arg((lesson * 37) % 100 + 1));
            writer.blank();
            for (int i = 0; i < 1000; ++i) {
                const int n = (i * 7919 + lesson) % 1000;
                writer.word(u"word%1 + alternative"_s.arg(n), u"slovíčko č. %1"_s.arg(n),
                            i % 3 ? QString() : u"poznámka ke slovu"_s);
            }
        }
        path = dir.filePath(u"velky.qvd"_s);
        target = dir.filePath(u"ulozeny.qvd"_s);
        wordlist::writeDictionaryFile(path, writer.toBytes(), wordlist::defaultSuiteKey());
    }
};

Dictionary& dictionary()
{
    static Dictionary file;
    return file;
}

// VmRSS of this process, in KiB.
double residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

// The editor's window with the dictionary opened in it, as the command line opens it.
struct OpenWindow {
    editor::Editor owner;
    editor::hlavni* window = nullptr;
    explicit OpenWindow(const QString& path)
    {
        owner.setArguments({u"Vidadid"_s, path});
        window = &owner.hlavni();
    }
};

void open(wordlist::GridModel& grid, wordlist::SortState& sort, const QString& path)
{
    const editor::LoadedDictionary loaded =
        editor::readEditorRows(wordlist::readDictionaryBytes(path, wordlist::defaultSuiteKey()));
    editor::fillGrid(grid, loaded.rows);
    sort = wordlist::SortState(4);
    wordlist::sortByColumn(grid, editor::columnCaptions(), sort, 0);
}

// The window's grid as an open of the dictionary leaves it, with its sort state.
struct OpenGrid {
    wordlist::GridModel grid;
    wordlist::SortState sort{4};
    OpenGrid()
    {
        editor::setUpColumns(grid);
        open(grid, sort, dictionary().path);
    }
};

// First, while the process has not yet held such a list: what the open adds to the memory the
// program holds, the rows themselves and the window's grid.
void BM_MemoryOfAnOpen100k(benchmark::State& state)
{
    const Dictionary& file = dictionary();
    for (auto _ : state) {
        editor::Editor owner;
        editor::hlavni& window = owner.hlavni();
        const double before = residentKiB();
        window.otevritdialog.setFileName(file.path);
        window.openWithoutDialog = true;
        window.otevrit_Click();
        const double after = residentKiB();
        if (window.tabul->Rows() != 100001)
            state.SkipWithError("wrong row count");
        state.counters["VmRSS_rise_MiB"] = (after - before) / 1024;
        state.counters["VmRSS_MiB"] = after / 1024;
    }
}
BENCHMARK(BM_MemoryOfAnOpen100k)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadAndSaveBaseline(benchmark::State& state)
{
    bench::readAndSave(state, dictionary().path, dictionary().target);
}
BENCHMARK(BM_ReadAndSaveBaseline)->Unit(benchmark::kMillisecond);

void BM_OpenDictionary100k(benchmark::State& state)
{
    // One grid for the window's life: each open replaces the rows of the one before.
    const Dictionary& file = dictionary();
    wordlist::GridModel grid;
    editor::setUpColumns(grid);
    wordlist::SortState sort(4);
    for (auto _ : state) {
        open(grid, sort, file.path);
        if (grid.Rows() != 100001)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(BM_OpenDictionary100k)->Unit(benchmark::kMillisecond);

void BM_SortByHeader100k(benchmark::State& state)
{
    OpenGrid opened;
    for (auto _ : state)
        wordlist::sortByColumn(opened.grid, editor::columnCaptions(), opened.sort, 1);
}
BENCHMARK(BM_SortByHeader100k)->Unit(benchmark::kMillisecond);

void BM_RenderOneScreen100k(benchmark::State& state)
{
    OpenWindow open(dictionary().path);
    wordlist::Grid& grid = *open.window->tabul;
    open.window->show();
    QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
    int top = 1;
    for (auto _ : state) {
        // Another screen each time, as scrolling shows it.
        top = (top + 9973) % 99000 + 1;
        grid.setTopRow(top);
        grid.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    if (grid.topRow() < 2)
        state.SkipWithError("the grid did not scroll");
}
BENCHMARK(BM_RenderOneScreen100k)->Unit(benchmark::kMillisecond);

void BM_SaveDictionary100k(benchmark::State& state)
{
    const Dictionary& file = dictionary();
    OpenGrid opened;
    wordlist::GridModel& grid = opened.grid;
    wordlist::SortState& sort = opened.sort;
    const QStringList captions = editor::columnCaptions();
    for (auto _ : state) {
        const int remembered = sort.sortColumn;
        sort.sortAscending[3] = false;
        wordlist::sortByColumn(grid, captions, sort, 3);
        const editor::SaveText text = editor::buildSaveText(editor::rowsOf(grid));
        if (text.refused)
            state.SkipWithError("refused");
        wordlist::writeDictionaryFile(file.target, text.plainBytes, wordlist::defaultSuiteKey());
        wordlist::sortByColumn(grid, captions, sort, remembered);
    }
}
BENCHMARK(BM_SaveDictionary100k)->Unit(benchmark::kMillisecond);

void BM_QuickSearchKeystroke100k(benchmark::State& state)
{
    OpenWindow open(dictionary().path);
    editor::hlavni& window = *open.window;
    window.show();
    // Remembered from an entry since edited away: the fallback scans the column in vain too.
    window.lastQuickSearch = u"slovo"_s;
    const int rowBefore = window.tabul->Row();
    bool odd = false;
    for (auto _ : state) {
        // Each keystroke changes the box's text, which runs the search.
        odd = !odd;
        window.Text1->setText(odd ? u"wordx"_s : u"wordy"_s);
    }
    if (window.tabul->Row() != rowBefore || window.lastQuickSearch != u"slovo"_s)
        state.SkipWithError("the search found something");
}
BENCHMARK(BM_QuickSearchKeystroke100k)->Unit(benchmark::kMillisecond);

void BM_FindWholeGrid100k(benchmark::State& state)
{
    const OpenGrid opened;
    // Found in no word cell; only a lesson holds "Lekce".
    const QString text = u"LEKCE"_s;
    for (auto _ : state) {
        const editor::FoundCell hit = editor::findCell(opened.grid, text, 1);
        if (hit)
            state.SkipWithError("found");
        benchmark::DoNotOptimize(hit.row);
    }
}
BENCHMARK(BM_FindWholeGrid100k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The program folder and the editor's lock stay out of the way of a running suite.
    QTemporaryDir folder;
    qputenv("QUORVIL_DIR", folder.path().toUtf8());
    return bench::runWithApplication(argc, argv);
}
