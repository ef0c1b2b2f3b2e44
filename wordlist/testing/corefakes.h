// GUI-free fakes for tests of every folder: a clock the test sets and a random source
// that plays back a script.
#pragma once

#include "clock.h"
#include "randomsource.h"

#include <QDateTime>
#include <deque>
#include <initializer_list>

namespace wordlist
{

class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime time = QDateTime(QDate(2026, 12, 19), QTime(10, 0)))
        : m_time(std::move(time))
    {
    }
    QDateTime now() const override { return m_time; }
    void set(const QDateTime& time) { m_time = time; }

private:
    QDateTime m_time;
};

// Returns the scripted numbers in order; once the script is used up, the last one again
// (0 with no script). Counts the reseeds.
class ScriptedRandomSource : public RandomSource
{
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<double> values) : m_values(values) {}
    double next() override;
    void reseed(const Clock&) override { ++reseeds; }
    void queue(double value) { m_values.push_back(value); }

    int draws = 0;
    int reseeds = 0;

private:
    std::deque<double> m_values;
    double m_last = 0.0;
};

} // namespace wordlist
