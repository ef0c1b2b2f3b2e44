// The cipher against memcpy of the same buffer; a whole dictionary read through the readers'
// API, and its lesson listing, against a plain read and line count of the same file; the
// listing of a ten times larger dictionary against the listing of the smaller one. Compare
// the "_min" rows of a run with --benchmark_repetitions=10.
#include "dictionarytext.h"
#include "kxor.h"
#include "suitekey.h"
#include "textlines.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

constexpr qsizetype eightMiB = 8 * 1024 * 1024;

double minimum(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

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
BENCHMARK(BM_Memcpy8MiB)->ComputeStatistics("min", minimum);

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
BENCHMARK(BM_Kxor8MiB)->ComputeStatistics("min", minimum);

// Lessons of 1000 words each, a third of them with a note.
struct DictionaryFile {
    QTemporaryDir dir;
    QString path;
    explicit DictionaryFile(int entries)
    {
        wordlist::DictionaryTextWriter writer;
        for (int lesson = 0; lesson < entries / 1000; ++lesson) {
            writer.blank();
            writer.header(u"Lekce %1"_s.arg(lesson + 1));
            writer.blank();
            for (int i = 0; i < 1000; ++i)
                writer.word(u"word%1 + alternative"_s.arg(i), u"slovíčko č. %1"_s.arg(i),
                            i % 3 ? QString() : u"poznámka ke slovu"_s);
        }
        path = dir.filePath(u"velky.qvd"_s);
        wordlist::writeDictionaryFile(path, writer.toBytes(), wordlist::defaultSuiteKey());
    }
};

const QString& dictionary(int entries = 100000)
{
    static std::map<int, std::unique_ptr<DictionaryFile>> files;
    std::unique_ptr<DictionaryFile>& file = files[entries];
    if (!file)
        file = std::make_unique<DictionaryFile>(entries);
    return file->path;
}

void BM_PlainReadAndLineCount(benchmark::State& state)
{
    const QString path = dictionary(int(state.range(0)));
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
    ->ComputeStatistics("min", minimum);

// What loadLessonList does before it fills the box.
void BM_ListLessons(benchmark::State& state)
{
    const QString path = dictionary(int(state.range(0)));
    for (auto _ : state) {
        const std::optional<wordlist::LessonListing> listing =
            wordlist::listDictionaryFile(path, wordlist::defaultSuiteKey());
        if (!listing || !listing->isDictionary || listing->names.size() != state.range(0) / 1000) {
            state.SkipWithError("wrong listing");
            break;
        }
        benchmark::DoNotOptimize(listing->lines);
    }
}
BENCHMARK(BM_ListLessons)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", minimum);

void BM_ReadDictionary100k(benchmark::State& state)
{
    const QString path = dictionary();
    for (auto _ : state) {
        const QByteArray bytes = wordlist::readDictionaryBytes(path, wordlist::defaultSuiteKey());
        wordlist::ReaderState reader(wordlist::CommentRule::FirstChar);
        wordlist::RawLineSplitter splitter(bytes);
        wordlist::RawLine line;
        qsizetype entries = 0;
        qsizetype characters = 0;
        while (splitter.next(line)) {
            if (reader.feed(line.bytes, line.number) == wordlist::ReaderState::Outcome::Entry) {
                const wordlist::WordEntry& entry = reader.entry();
                ++entries;
                characters += entry.foreign.size() + entry.czech.size() + entry.note.size();
            }
        }
        if (entries != 100000)
            state.SkipWithError("wrong entry count");
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_ReadDictionary100k)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

} // namespace

BENCHMARK_MAIN();
