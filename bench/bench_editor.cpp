// The editor at 100,000 rows: opening a dictionary (read, decipher, rows, grid, the closing
// sort by the foreign column), one header-click sort, and a save (sort by lesson, check and
// build the text, encipher, synced atomic write, sort back), against a baseline that reads
// the same file and saves its bytes with the same synced atomic write.
#include "dictionaryload.h"
#include "dictionarysave.h"
#include "gridcommands.h"
#include "gridmodel.h"
#include "gridrows.h"
#include "suitekey.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

void open(wordlist::GridModel& grid, wordlist::SortState& sort, const QString& path)
{
    const editor::LoadedDictionary loaded =
        editor::readEditorRows(wordlist::readDictionaryBytes(path, wordlist::defaultSuiteKey()));
    editor::fillGrid(grid, loaded.rows);
    sort = wordlist::SortState(4);
    wordlist::sortByColumn(grid, editor::columnCaptions(), sort, 0);
}

void BM_ReadAndSaveBaseline(benchmark::State& state)
{
    const Dictionary& file = dictionary();
    for (auto _ : state) {
        QFile in(file.path);
        if (!in.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open");
        const QByteArray bytes = in.readAll();
        QSaveFile out(file.target);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            state.SkipWithError("cannot save");
    }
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
    wordlist::GridModel grid;
    editor::setUpColumns(grid);
    wordlist::SortState sort(4);
    open(grid, sort, dictionary().path);
    for (auto _ : state)
        wordlist::sortByColumn(grid, editor::columnCaptions(), sort, 1);
}
BENCHMARK(BM_SortByHeader100k)->Unit(benchmark::kMillisecond);

void BM_SaveDictionary100k(benchmark::State& state)
{
    const Dictionary& file = dictionary();
    wordlist::GridModel grid;
    editor::setUpColumns(grid);
    wordlist::SortState sort(4);
    open(grid, sort, file.path);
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

} // namespace

BENCHMARK_MAIN();
