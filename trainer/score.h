// The practice's score: the counters under the answer during a practice, and the overall
// success that a finished or ended test hands to the results.
#pragma once

#include <QColor>
#include <QLocale>
#include <QString>

namespace trainer
{

struct ScoreLabels {
    QString done;      // right answers (in learning: words shown); also the bar's value
    QString remaining; // the bar's maximum minus that, never below 0
    // False while nothing has been right: the success label keeps what it shows.
    bool successShown = false;
    QString success; // "66,7 %" under a decimal comma
    QColor successColour;
};

ScoreLabels scoreLabels(qint64 doneCount, qint64 wrongCount, qint64 barMaximum,
                        const QLocale& locale = QLocale());

// `completed`: no word is left open. Then the score is right / (right + wrong); a test ended
// early scores right / bar maximum, which is never more than 100 %.
QString finalScore(qint64 rightCount, qint64 wrongCount, qint64 barMaximum, bool completed,
                   const QLocale& locale = QLocale());

} // namespace trainer
