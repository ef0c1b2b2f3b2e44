/*
 * Turns typed text into a font size, keeping both the unrounded number and its whole form.
 */
#include "fontsize.h"

#include "numbers.h"

namespace crib
{

FontSize readFontSize(const QString& text)
{
    const double points = wordlist::leadingNumber(text);
    // Halves go to the even neighbour: 0.5 becomes 0 and 255.5 becomes 256, and both are refused.
    const std::int64_t whole = wordlist::roundHalfEvenToInt(points);
    if (whole < 1 || whole > 255)
        return {};
    return {true, points, quint8(whole)};
}

} // namespace crib
