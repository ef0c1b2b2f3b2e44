#include "numbers.h"

#include "textlines.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace wordlist
{

double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    const auto isDigit = [&](qsizetype at) {
        return at < n && text[at] >= u'0' && text[at] <= u'9';
    };
    // Counts are plain digits: up to 15 of them are read exactly without a copy.
    std::int64_t whole = 0;
    qsizetype k = i;
    for (; isDigit(k) && k - i < 15; ++k)
        whole = whole * 10 + (text[k].unicode() - u'0');
    if (k > i && !isDigit(k) && (k == n || text[k] != u'.'))
        return double(whole);
    std::string ascii;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            ascii += '-';
        ++i;
    }
    bool digits = false;
    while (isDigit(i)) {
        ascii += static_cast<char>(text[i++].unicode());
        digits = true;
    }
    if (i < n && text[i] == u'.') {
        ascii += '.';
        ++i;
        while (isDigit(i)) {
            ascii += static_cast<char>(text[i++].unicode());
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too many digits to hold: a whole part overflows to the largest number (which still
        // fails every range check), a long run of zeros after the point underflows to 0.
        const auto point = ascii.find('.');
        const auto firstNonZero = ascii.find_first_of("123456789");
        if (point != std::string::npos && firstNonZero > point)
            return 0.0;
        const double largest = std::numeric_limits<double>::max();
        return ascii.front() == '-' ? -largest : largest;
    }
    return value == 0.0 ? 0.0 : value; // "-0" reads as plain 0
}

WholeNumber wholeNumber(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty())
        return {};
    std::int64_t value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return {};
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::int64_t(std::numeric_limits<int>::max()) + 1)
            return {};
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return {};
    return {static_cast<int>(value), true};
}

LocaleNumber localeNumber(const QString& text, const QLocale& locale)
{
    const QStringView number = trimBlanksView(QStringView(text));
    // Other white space is no blank; QLocale would skip it.
    for (const QChar c : number)
        if (c.isSpace())
            return {};
    QLocale strict = locale;
    strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return {};
    return {value == 0.0 ? 0.0 : value, true};
}

QString systemNumberText(double value, const QLocale& locale)
{
    if (std::isnan(value) || value == 0.0)
        return QStringLiteral("0");
    if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);

    // Fifteen significant digits, as the system writes doubles, but always spelt out in plain
    // digits: an "E+15" would read back by the leading-number rule as 1, so a huge or tiny time
    // would pass the range check.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::scientific, 14);
    const std::string scientific(buffer.data(), result.ptr);
    const auto e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = value < 0 ? "-" : "";
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits;
            text.append(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole);
            text += '.';
            text += digits.substr(whole);
        }
    }
    QString out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    out.replace(QLatin1Char('.'), locale.decimalPoint());
    return out;
}

} // namespace wordlist
