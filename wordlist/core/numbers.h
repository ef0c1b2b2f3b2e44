// Numbers as the suite reads them from texts and writes them into texts: the leading-number
// rule, the system's way of writing numbers, and rounding halves to even.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cmath>
#include <cstdint>

namespace wordlist
{

// Halves go to the even neighbour, everywhere in the suite.
inline double roundHalfEven(double value)
{
    return std::nearbyint(value);
}
inline std::int64_t roundHalfEvenToInt(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// The text's leading number: leading blanks skipped, an optional sign, digits with "." as the
// decimal separator. A text that begins with no number reads as 0.
double leadingNumber(const QString& text);

// A number as the system writes it: plain digits, "-" when negative, the locale's decimal
// separator before a fraction, no group separator, no trailing zeros.
QString systemNumberText(double value, const QLocale& locale = QLocale());

// A whole number written strictly: an optional "-" and decimal digits, nothing else, within
// the range of int. Anything else (blanks, a fraction, an empty text) is no whole number.
struct WholeNumber {
    int value = 0;
    bool valid = false;
};
WholeNumber wholeNumber(QStringView text);

// A decimal number as the locale writes it (its decimal separator, no group separator), with
// blanks before and after allowed. Infinity and NaN are no number.
struct LocaleNumber {
    double value = 0.0;
    bool valid = false;
};
LocaleNumber localeNumber(const QString& text, const QLocale& locale = QLocale());

} // namespace wordlist
