// The cipher against memcpy of the same buffer; a whole dictionary read through the readers'
// API, and its lesson listing, against a plain read and line count of the same file; the
// listing of a ten times larger dictionary against the listing of the smaller one. Compare
// the "_min" rows of a run with --benchmark_repetitions=10.
#include "benchbaseline.h"
#include "benchdictionary.h"
#include "dictionarytext.h"
#include "kxor.h"
#include "suitekey.h"
#include "textlines.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

constexpr qsizetype eightMiB = 8 * 1024 * 1024;

void BM_Memcpy8MiB(benchmark::State& state)
{
    QByteArray source(eightMiB, 'a');
    QByteArray target(eightMiB, 'b');
    for (auto _ : state) {
        std::memcpy(target.data(), source.constData(), size_t(eightMiB));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * eightMiB);
}
BENCHMARK(BM_Memcpy8MiB)->ComputeStatistics("min", bench::minimum);

void BM_Kxor8MiB(benchmark::State& state)
{
    QByteArray buffer(eightMiB, 'a');
    wordlist::KXOR cipher;
    cipher.setKey(wordlist::defaultSuiteKey());
    for (auto _ : state) {
        cipher.EncryptByte(buffer);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * eightMiB);
}
BENCHMARK(BM_Kxor8MiB)->ComputeStatistics("min", bench::minimum);

void BM_PlainReadAndLineCount(benchmark::State& state)
{
    const QString path = bench::largeDictionary(int(state.range(0))).path;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open");
        const QByteArray bytes = file.readAll();
        qsizetype lines = 0;
        for (char c : bytes)
            lines += c == '\r';
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_PlainReadAndLineCount)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::minimum);

// A learner lists a dictionary that was last touched long before, so its bytes come from the
// system's file cache in main memory. Run again and again, the 4.7 MB of the smaller file
// stay in the processor's cache between runs and the 47 MB of the larger one cannot: the
// "ColdCache" pair leaves neither there, so the two sizes compare like with like.
void evictProcessorCache()
{
    static std::vector<char> junk(128 * 1024 * 1024); // well beyond any L3
    for (size_t i = 0; i < junk.size(); i += 64)
        ++junk[i];
    benchmark::DoNotOptimize(junk.data());
    benchmark::ClobberMemory();
}

// What loadLessonList does before it fills the box.
template <bool coldCache> void listLessons(benchmark::State& state)
{
    const QString path = bench::largeDictionary(int(state.range(0))).path;
    for (auto _ : state) {
        if constexpr (coldCache) {
            state.PauseTiming();
            evictProcessorCache();
            state.ResumeTiming();
        }
        const std::optional<wordlist::LessonListing> listing =
            wordlist::listDictionaryFile(path, wordlist::defaultSuiteKey());
        if (!listing || !listing->isDictionary || listing->names.size() != state.range(0) / 1000) {
            state.SkipWithError("wrong listing");
            break;
        }
        benchmark::DoNotOptimize(listing->lines);
    }
}

void BM_ListLessons(benchmark::State& state)
{
    listLessons<false>(state);
}
BENCHMARK(BM_ListLessons)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::minimum);

void BM_ListLessonsColdCache(benchmark::State& state)
{
    listLessons<true>(state);
}
BENCHMARK(BM_ListLessonsColdCache)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(30) // each one first walks through the eviction buffer
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::minimum);

void BM_ReadDictionary100k(benchmark::State& state)
{
    const QString path = bench::largeDictionary().path;
    for (auto _ : state) {
        const bench::LibraryRead read =
            bench::readThroughLibrary(path, wordlist::CommentRule::FirstChar);
        if (read.entries != 100000)
            state.SkipWithError("wrong entry count");
        benchmark::DoNotOptimize(read.characters);
    }
}
BENCHMARK(BM_ReadDictionary100k)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::minimum);

} // namespace

BENCHMARK_MAIN();
