// The trainer's own files: writing and reading quorvil.ini through the main menu, and a saved
// test of 10,000 problem words, each beside an atomic write of the same bytes (QSaveFile
// syncs, so the baseline must too).
#include "atomicwriter.h"
#include "cestnik.h"
#include "dictionarytext.h"
#include "kxor.h"
#include "savedtest.h"
#include "speechengine.h"
#include "suitekey.h"
#include "trainer.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "benchmain.h"

using namespace Qt::StringLiterals;

namespace
{

// A trainer whose program folder is a fresh temporary folder.
struct TrainerInFolder {
    // Declared before owner, so the trainer is destroyed first and its folder is deleted only
    // afterwards.
    QTemporaryDir dir;
    std::unique_ptr<trainer::Trainer> owner;
    TrainerInFolder()
    {
        // Must come before the trainer is built, so that any lookup of the program folder during
        // construction already finds this one.
        qputenv("QUORVIL_DIR", dir.path().toUtf8());
        owner = std::make_unique<trainer::Trainer>(std::make_unique<trainer::NullSpeechEngine>());
        owner->cestnik();
        // Saves once up front, which gives the read benchmark a file to parse and the write
        // baseline bytes to copy.
        owner->cestnik().uloznastaveni();
    }
    QString settingsPath() const { return dir.filePath(u"quorvil.ini"_s); }
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_SettingsWrite(benchmark::State& state)
{
    TrainerInFolder t;
    for (auto _ : state)
        t.owner->cestnik().uloznastaveni();
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

void BM_SettingsWriteBaseline(benchmark::State& state)
{
    TrainerInFolder t;
    // Read once outside the loop, so the baseline times the atomic write alone, with the bytes
    // that the constructor's save produced.
    const QByteArray bytes = bytesOf(t.settingsPath());
    for (auto _ : state)
        wordlist::AtomicWriter::write(t.settingsPath(), bytes);
}
BENCHMARK(BM_SettingsWriteBaseline)->Unit(benchmark::kMicrosecond);

void BM_SettingsRead(benchmark::State& state)
{
    TrainerInFolder t;
    for (auto _ : state)
        t.owner->cestnik().nactinastaveni();
}
BENCHMARK(BM_SettingsRead)->Unit(benchmark::kMicrosecond);

QList<trainer::PracticeRow> problemRows()
{
    QList<trainer::PracticeRow> rows;
    // Rows 0, 3, 6 and so on carry a note, 3,334 of the 10,000; the others have an empty one.
    for (int i = 0; i < 10000; ++i)
        rows.append({u"word %1+alternative"_s.arg(i), u"slovíčko %1"_s.arg(i),
                     i % 3 ? QString() : u"poznámka"_s, u"0"_s, u"1"_s});
    return rows;
}

void BM_SavedTest10k(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"problémová slovíčka.zks"_s);
    const QList<trainer::PracticeRow> rows = problemRows();
    for (auto _ : state) {
        // Building the text is timed along with enciphering and saving; only the rows are prepared
        // beforehand.
        wordlist::writeDictionaryFile(path, trainer::savedTestBytes(u"Lekce 1"_s, rows, false),
                                      wordlist::defaultSuiteKey());
    }
}
BENCHMARK(BM_SavedTest10k)->Unit(benchmark::kMillisecond);

void BM_SavedTest10kBaseline(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"problémová slovíčka.zks"_s);
    QByteArray bytes = trainer::savedTestBytes(u"Lekce 1"_s, problemRows(), false);
    // Enciphers in place before the loop, so the loop saves finished bytes and the difference from
    // BM_SavedTest10k is the cost of producing them.
    wordlist::KXOR().EncryptByte(bytes, wordlist::defaultSuiteKey());
    for (auto _ : state)
        wordlist::AtomicWriter::write(path, bytes);
}
BENCHMARK(BM_SavedTest10kBaseline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The trainers are built inside the benchmark functions, not at file level, because their
    // widgets need the application that this call creates first.
    return bench::runWithApplication(argc, argv);
}
