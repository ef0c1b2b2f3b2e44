// The random numbers of the practice behind one interface, so tests script the draw.
#pragma once

#include <cstdint>
#include <random>

namespace wordlist
{

class Clock;

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A number in [0, 1).
    virtual double next() = 0;
    // Starts a new sequence from the clock's time, as a practice does at its start.
    virtual void reseed(const Clock& clock) = 0;
};

class SystemRandomSource : public RandomSource
{
public:
    SystemRandomSource();
    double next() override;
    void reseed(const Clock& clock) override;

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_unit{0.0, 1.0};
};

} // namespace wordlist
