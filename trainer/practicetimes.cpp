/*
 * Scales a held time to whole milliseconds: 3 s gives 3000 for AutoAdvance and 30 for
 * CountdownTick.
 */
#include "practicetimes.h"

#include "numbers.h"

#include <algorithm>

namespace trainer
{

int practiceTimerInterval(PracticeTimer timer, double seconds)
{
    const double held = seconds >= 1 ? std::min(seconds, 99.0) : 1.0; // NaN too
    const double perSecond = timer == PracticeTimer::AutoAdvance ? 1000.0 : 10.0;
    return static_cast<int>(wordlist::roundHalfEvenToInt(held * perSecond));
}

} // namespace trainer
