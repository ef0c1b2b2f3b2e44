/*
 * Joins parts 0, 1 and 3 of a dotted version; a missing or non-numeric part becomes 0.
 */
#include "version.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace wordlist
{

QString versionText(const QString& version)
{
    const QStringList parts = version.split(u'.');
    auto part = [&](int i) {
        return i < parts.size() ? QString::number(parts[i].toInt()) : u"0"_s;
    };
    return part(0) + u'.' + part(1) + u'.' + part(3);
}

} // namespace wordlist
