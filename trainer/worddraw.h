// The random choice of the next word of a practice, and the size of the practice: a word stays
// open until it has been answered right (in learning: shown) as often as the repetition count.
#pragma once

#include "practicerow.h"

#include <QList>
#include <QString>

namespace wordlist
{
class RandomSource;
}

namespace trainer
{

// `repetitions` is the number read from the repetition box; a fraction such as 1.5 keeps a
// word open while it has fewer right answers than that, so each word needs 2.
bool isOpen(const PracticeRow& row, double repetitions);
qsizetype openWordCount(const QList<PracticeRow>& rows, double repetitions);

// The progress bar's maximum: words times repetitions, rounded.
qint64 barMaximum(qsizetype wordCount, double repetitions);

struct NextWord {
    bool practiceOver = false; // no word is open
    qsizetype row = -1;
};

// One number from `random` picks among the open words, uniformly. The word asked last
// (`previousWord`, its foreign text) is not asked again at once, unless every open word has
// that foreign text.
NextWord drawNextWord(const QList<PracticeRow>& rows, double repetitions,
                      const QString& previousWord, wordlist::RandomSource& random);

} // namespace trainer
