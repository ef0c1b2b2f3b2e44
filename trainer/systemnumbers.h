// Numbers read from and written into the trainer's texts.
#pragma once

#include <QLocale>
#include <QString>

namespace trainer
{

// The text's leading number: leading blanks skipped, an optional sign, digits with "." as the
// decimal separator. A text that begins with no number reads as 0.
double leadingNumber(const QString& text);

// A number as the system writes it: plain digits, "-" when negative, the locale's decimal
// separator before a fraction, no group separator, no trailing zeros.
QString systemNumberText(double value, const QLocale& locale = QLocale());

} // namespace trainer
