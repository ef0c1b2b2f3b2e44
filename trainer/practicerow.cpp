#include "practicerow.h"

#include "numbers.h"

#include <limits>

namespace trainer
{

QString countPlusOne(const QString& count)
{
    const double value = wordlist::leadingNumber(count);
    constexpr auto largest = std::numeric_limits<qint64>::max();
    if (!(value < double(largest)))
        return QString::number(largest);
    const qint64 whole = value > 0 ? static_cast<qint64>(value) : 0;
    return QString::number(whole + 1);
}

} // namespace trainer
