// The cipher against memcpy of the same buffer, and a whole dictionary read through the
// readers' API against a plain read and line count of the same file.
#include "benchdictionary.h"
#include "codepage.h"
#include "dictionarytext.h"
#include "kxor.h"
#include "suitekey.h"
#include "textlines.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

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
BENCHMARK(BM_Memcpy8MiB);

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
BENCHMARK(BM_Kxor8MiB);

void BM_PlainReadAndLineCount(benchmark::State& state)
{
    const QString path = bench::largeDictionary().path;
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
BENCHMARK(BM_PlainReadAndLineCount)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_ReadDictionary100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
