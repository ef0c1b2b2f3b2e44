// The intervals of the practice's two timers from the times the settings hold, in seconds.
#pragma once

namespace trainer
{

enum class PracticeTimer {
    AutoAdvance,   // the next word after the set time
    CountdownTick, // one of the hundred steps of a timed question's countdown
};

// Milliseconds, rounded. The time is held to 1 to 99 s, as the settings dialog asks, so a
// hand-edited settings file can neither stop a timer (interval 0) nor make it wait for days.
int practiceTimerInterval(PracticeTimer timer, double seconds);

} // namespace trainer
