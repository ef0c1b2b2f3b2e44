/*
 * Decides which words still need answers and draws the next one. isOpen() is the one test of
 * openness: counting and drawing both go through it, so they agree on when a practice is over.
 */
#include "worddraw.h"

#include "numbers.h"
#include "randomsource.h"

#include <algorithm>
#include <vector>

namespace trainer
{

bool isOpen(const PracticeRow& row, double repetitions)
{
    return !row.rightCount.isEmpty() && repetitions > wordlist::leadingNumber(row.rightCount);
}

qsizetype openWordCount(const QList<PracticeRow>& rows, double repetitions)
{
    return std::count_if(rows.cbegin(), rows.cend(),
                         [&](const PracticeRow& row) { return isOpen(row, repetitions); });
}

qint64 barMaximum(qsizetype wordCount, double repetitions)
{
    // Can fall short of the answers needed: 3 words at 1.5 give 4.5 and so 4, while each word
    // stays open until it has 2, 6 in all.
    return wholeCount(wordlist::roundHalfEven(double(wordCount) * repetitions));
}

NextWord drawNextWord(const QList<PracticeRow>& rows, double repetitions,
                      const QString& previousWord, wordlist::RandomSource& random)
{
    // Choosing among the candidates directly, rather than drawing rows until one fits, cannot
    // loop for ever: not on finished words, not when every open word repeats the last one.
    std::vector<qsizetype> open;
    std::vector<qsizetype> fresh;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const PracticeRow& row = rows.at(i);
        if (!isOpen(row, repetitions))
            continue;
        open.push_back(i);
        if (row.foreign != previousWord)
            fresh.push_back(i);
    }
    if (open.empty())
        return {true, -1};
    const std::vector<qsizetype>& candidates = fresh.empty() ? open : fresh;

    const std::size_t count = candidates.size();
    const double scaled = random.next() * double(count);
    std::size_t pick = 0;
    // A random value of 0.7 with 3 candidates scales to 2.1 and picks index 2. The limits keep a
    // value outside 0 to 1 within the vector.
    if (scaled >= double(count))
        pick = count - 1;
    else if (scaled > 0)
        pick = static_cast<std::size_t>(scaled);
    return {false, candidates[pick]};
}

} // namespace trainer
