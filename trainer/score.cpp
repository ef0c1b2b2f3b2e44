#include "score.h"

#include "numbers.h"

#include <algorithm>

namespace trainer
{

namespace
{

// One decimal place, halves to even; the division by ten comes last so that exact halves
// stay exact.
double percentToTenths(qint64 part, qint64 whole)
{
    if (whole <= 0)
        return 100;
    return std::min(100.0, wordlist::roundHalfEven(double(part) * 1000.0 / double(whole)) / 10.0);
}

QString percentText(double percent, const QLocale& locale)
{
    return wordlist::systemNumberText(percent, locale) + QStringLiteral(" %");
}

} // namespace

ScoreLabels scoreLabels(qint64 doneCount, qint64 wrongCount, qint64 barMaximum,
                        const QLocale& locale)
{
    ScoreLabels labels;
    labels.done = QString::number(doneCount);
    labels.remaining = QString::number(std::max<qint64>(0, barMaximum - doneCount));
    if (doneCount <= 0)
        return labels;
    const double percent = percentToTenths(doneCount, doneCount + wrongCount);
    labels.successShown = true;
    labels.success = percentText(percent, locale);
    // The bands are whole numbers; 74.5 reads as 74 where the system writes a decimal comma,
    // so it is orange wherever it is written.
    if (percent >= 75)
        labels.successColour = QColor(0, 128, 0);
    else if (percent >= 50)
        labels.successColour = QColor(255, 128, 0);
    else
        labels.successColour = QColor(192, 64, 0);
    return labels;
}

QString finalScore(qint64 rightCount, qint64 wrongCount, qint64 barMaximum, bool completed,
                   const QLocale& locale)
{
    if (rightCount <= 0)
        return percentText(0, locale);
    return percentText(completed ? percentToTenths(rightCount, rightCount + wrongCount)
                                 : percentToTenths(rightCount, barMaximum),
                       locale);
}

} // namespace trainer
