#include "wordresult.h"

#include "numbers.h"

namespace trainer
{

WordResult wordResult(const QString& rightCount, const QString& wrongCount, bool problemPlus)
{
    const double right = wordlist::leadingNumber(rightCount);
    const double answers = right + wordlist::leadingNumber(wrongCount);
    if (!(answers > 0))
        return {QString(), QStringLiteral("4"), QColor(200, 200, 200), true};

    // Multiplying first keeps an exact half such as 74.5 exact, so it goes to the even side.
    const auto percent = wordlist::roundHalfEvenToInt(right * 100.0 / answers);
    const QString digits = QString::number(percent);
    if (percent >= 75)
        return {digits, QStringLiteral("1"), QColor(173, 233, 111), false};
    if (percent >= 50)
        return {digits, QStringLiteral("2"), QColor(255, 214, 105), problemPlus};
    return {digits, QStringLiteral("3"), QColor(255, 93, 93), true};
}

} // namespace trainer
