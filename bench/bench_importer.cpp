// Converting a 100,000-line CSV word list into a dictionary file (read, decode, convert,
// encipher, atomic write, the lines handed to the window's list), against a baseline that
// reads the same file and saves its bytes with the same synced atomic write.
#include "benchbaseline.h"
#include "conversion.h"
#include "convertedlines.h"
#include "suitekey.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace
{

struct CsvList {
    QTemporaryDir dir;
    QString source;
    QString target;
    CsvList()
    {
        // The suite key is looked up in the program folder.
        qputenv("QUORVIL_DIR", dir.path().toLocal8Bit());
        QString text;
        for (int lesson = 0; lesson < 100; ++lesson) {
            text += u"*Lekce %1;\n"_s.arg(lesson + 1);
            for (int i = 0; i < 998; ++i)
                text += u"word%1;slovíčko č. %1;%2\n"_s.arg(i).arg(i % 3 ? QString()
                                                                         : u"poznámka ke slovu"_s);
            text += u"\n"_s;
        }
        source = dir.filePath(u"slova.csv"_s);
        target = dir.filePath(u"slova.qvd"_s);
        QFile file(source);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
};

CsvList& csvList()
{
    static CsvList list;
    return list;
}

void BM_ReadAndSaveBaseline(benchmark::State& state)
{
    bench::readAndSave(state, csvList().source, csvList().target);
}
BENCHMARK(BM_ReadAndSaveBaseline)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::minimum);

// As the window converts: the converted lines are handed to its hidden list.
void BM_ImportCsv100k(benchmark::State& state)
{
    const CsvList& list = csvList();
    importer::ConvertedLines list1;
    for (auto _ : state) {
        importer::CsvConversion converted;
        importer::importFile(importer::SourceFormat::Csv, list.source, list.target,
                             wordlist::defaultSuiteKey(), &converted);
        list1.setLines(std::move(converted.plainText), std::move(converted.lineEnds));
    }
    if (list1.rowCount() != 100000)
        state.SkipWithError("wrong line count");
}
BENCHMARK(BM_ImportCsv100k)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::minimum);

} // namespace

BENCHMARK_MAIN();
