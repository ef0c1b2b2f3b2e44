/*
 * Turns a word's two count texts into a band, and the band into percent, class, colour and problem
 * flag. Both public functions go through successOf() and isProblem(), so they agree on each word.
 */
#include "wordresult.h"

#include "numbers.h"

#include <cstdint>

namespace trainer
{

namespace
{

enum class Band { NeverAnswered, Green, Orange, Red };

struct Success {
    Band band;
    std::int64_t percent = 0;
};

Success successOf(const QString& rightCount, const QString& wrongCount)
{
    const double right = wordlist::leadingNumber(rightCount);
    const double answers = right + wordlist::leadingNumber(wrongCount);
    // Written as a negation, so that a sum that is not a number also counts as never answered.
    if (!(answers > 0))
        return {Band::NeverAnswered};
    // Multiplying first keeps an exact half such as 74.5 exact, so it goes to the even side.
    const auto percent = wordlist::roundHalfEvenToInt(right * 100.0 / answers);
    // The band goes by the rounded percent: 149 right of 200 is 74.5, becomes 74 and is orange; 99
    // of 200 is 49.5, becomes 50 and is orange too.
    return {percent >= 75 ? Band::Green : percent >= 50 ? Band::Orange : Band::Red, percent};
}

bool isProblem(Band band, bool problemPlus)
{
    // Red and never answered words are problems whatever the option says.
    return band != Band::Green && (band != Band::Orange || problemPlus);
}

} // namespace

WordResult wordResult(const QString& rightCount, const QString& wrongCount, bool problemPlus)
{
    const Success s = successOf(rightCount, wrongCount);
    const bool problem = isProblem(s.band, problemPlus);
    switch (s.band) {
    case Band::NeverAnswered:
        return {QString(), QStringLiteral("4"), QColor(200, 200, 200), problem};
    case Band::Green:
        return {QString::number(s.percent), QStringLiteral("1"), QColor(173, 233, 111), problem};
    case Band::Orange:
        return {QString::number(s.percent), QStringLiteral("2"), QColor(255, 214, 105), problem};
    case Band::Red:
        break;
    }
    return {QString::number(s.percent), QStringLiteral("3"), QColor(255, 93, 93), problem};
}

bool isProblemWord(const QString& rightCount, const QString& wrongCount, bool problemPlus)
{
    return isProblem(successOf(rightCount, wrongCount).band, problemPlus);
}

} // namespace trainer
