// The hint of the fill-in mode: the answer's first word with most of its characters hidden,
// which of them stay visible chosen at random.
#pragma once

#include <QString>

namespace wordlist
{
class Clock;
class RandomSource;
} // namespace wordlist

namespace trainer
{

struct FillInHint {
    // 0 first character, 1 first two, 2 last one, 3 last two, 4 the first and the last.
    int kind = 0;
    // A hidden character is ".", a hidden blank "_".
    QString text;
    // Selected from the start, so typing replaces the hint.
    qsizetype selectionLength = 0;
};

// Words of up to two characters show nothing and use no random number; for longer ones the
// source is reseeded from the clock before the kind is drawn.
FillInHint fillInHint(const QString& expectedAnswer, wordlist::RandomSource& random,
                      const wordlist::Clock& clock);

} // namespace trainer
