/*
 * Reads and writes doubles with from_chars and to_chars, which ignore the locale; it enters only
 * when the finished text gets its decimal separator. Reading copies the accepted sign, digits and
 * point into an ASCII string and ignores whatever follows. Writing chooses fixed or scientific
 * form by the decimal exponent, then trims zeros. The two are not inverses: the reader takes
 * neither a comma nor an exponent, so "1,5" reads as 1.
 */
#include "systemnumbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace trainer
{

double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    std::string ascii;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        // A plus sign is skipped but not copied, because from_chars rejects one.
        if (text[i] == u'-')
            ascii += '-';
        ++i;
    }
    const auto isDigit = [&](qsizetype at) {
        return at < n && text[at] >= u'0' && text[at] <= u'9';
    };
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
    // A lone sign or point ends here, while ".5" and "5." have a digit and go on.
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

QString systemNumberText(double value, const QLocale& locale)
{
    // Zero must leave before log10, which would give minus infinity, a value that cannot be cast
    // to int.
    if (std::isnan(value) || value == 0.0)
        return QStringLiteral("0");
    if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);

    std::array<char, 400> buffer{};
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    std::string text;
    if (exponent >= 15 || exponent < -20) {
        // Fifteen significant digits, as the system writes doubles; huge and tiny ones with E.
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::scientific, 14);
        text.assign(buffer.data(), result.ptr);
        const auto e = text.find('e');
        std::string mantissa = text.substr(0, e);
        // stoi drops the exponent's plus sign and leading zeros: "1.00000000000000e+15" ends as
        // "1E+15".
        const int exp = std::stoi(text.substr(e + 1));
        if (mantissa.find('.') != std::string::npos) {
            mantissa.erase(mantissa.find_last_not_of('0') + 1);
            if (mantissa.back() == '.')
                mantissa.pop_back();
        }
        text = mantissa + (exp < 0 ? "E-" : "E+") + std::to_string(std::abs(exp));
    } else {
        // Keeps 15 significant digits: 1234.5 has exponent 3, so 11 decimals are written and then
        // trimmed back to "1234.5".
        const int decimals = std::max(0, 14 - exponent);
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
        text.assign(buffer.data(), result.ptr);
        // Without a point the zeros belong to the whole part: 100000000000000 gets no decimals and
        // must keep them.
        if (text.find('.') != std::string::npos) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.')
                text.pop_back();
        }
        if (text == "-0")
            text = "0";
    }
    QString out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    out.replace(QLatin1Char('.'), locale.decimalPoint());
    return out;
}

} // namespace trainer
