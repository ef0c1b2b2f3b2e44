// One word of a running practice as the practice window's word table holds it: five texts,
// the two counts as decimal text that starts at "0".
#pragma once

#include <QString>

namespace trainer
{

struct PracticeRow {
    QString foreign;
    QString czech;
    QString note;
    QString rightCount = QStringLiteral("0");
    QString wrongCount = QStringLiteral("0");
};

// A number as a count: its whole part, 0 when it is not above 0, at most the largest 64-bit
// count.
qint64 wholeCount(double value);

// A count cell read as a whole number, one added, written back as decimal text. 64 bits wide,
// so no practice runs out of counts.
QString countPlusOne(const QString& count);

} // namespace trainer
