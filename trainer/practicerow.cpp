/*
 * Both functions saturate: a count that reaches the largest 64-bit value stays there instead of
 * overflowing.
 */
#include "practicerow.h"

#include "numbers.h"

#include <limits>

namespace trainer
{

qint64 wholeCount(double value)
{
    if (!(value > 0))
        return 0;
    constexpr auto largest = std::numeric_limits<qint64>::max();
    // double(largest) rounds up to 2^63, so every value below it fits the cast.
    return value < double(largest) ? static_cast<qint64>(value) : largest;
}

QString countPlusOne(const QString& count)
{
    const qint64 whole = wholeCount(wordlist::leadingNumber(count));
    return QString::number(whole < std::numeric_limits<qint64>::max() ? whole + 1 : whole);
}

} // namespace trainer
