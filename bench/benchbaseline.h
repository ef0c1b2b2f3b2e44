// What the benchmarks compare against: the minimum of a run's repetitions, and the plain read
// and atomic save of a file that a program's read-and-save is measured beside.
#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench
{

inline double minimum(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

inline void readAndSave(benchmark::State& state, const QString& source, const QString& target)
{
    for (auto _ : state) {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open");
        const QByteArray bytes = in.readAll();
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            state.SkipWithError("cannot save");
    }
}

} // namespace bench
