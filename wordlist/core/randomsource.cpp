#include "randomsource.h"

#include "clock.h"

namespace wordlist
{

SystemRandomSource::SystemRandomSource() : m_engine(std::random_device{}()) {}

double SystemRandomSource::next()
{
    // uniform_real_distribution may round up to its upper bound; [0, 1) is promised.
    for (;;) {
        const double value = m_unit(m_engine);
        if (value < 1.0)
            return value;
    }
}

void SystemRandomSource::reseed(const Clock& clock)
{
    m_engine.seed(static_cast<std::uint64_t>(clock.now().toMSecsSinceEpoch()));
}

} // namespace wordlist
