// The cipher against memcpy of the same buffer, and a whole dictionary read through the
// readers' API against a plain read and line count of the same file.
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

struct DictionaryFile {
    QTemporaryDir dir;
    QString path;
    DictionaryFile()
    {
        wordlist::DictionaryTextWriter writer;
        for (int lesson = 0; lesson < 100; ++lesson) {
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

DictionaryFile& dictionary()
{
    static DictionaryFile file;
    return file;
}

void BM_PlainReadAndLineCount(benchmark::State& state)
{
    const QString path = dictionary().path;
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
    const QString path = dictionary().path;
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
BENCHMARK(BM_ReadDictionary100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
