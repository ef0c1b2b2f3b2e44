/*
 * Keeps its pairs in a plain vector and finds a name by a linear, case-sensitive search. A list
 * given to the constructor is taken unfiltered: if it repeats a name, reads and writes reach the
 * first entry, while names() lists both.
 */
#include "propertybag.h"

#include <QStringList>
#include <algorithm>

namespace trainer
{

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return e.first == name; });
    // A stored invalid QVariant is returned as it is; the default stands in just for a missing
    // name.
    return it == m_entries.end() ? defaultValue : it->second;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return e.first == name; });
    if (it == m_entries.end())
        m_entries.emplace_back(name, value);
    else
        it->second = value;
}

bool PropertyBag::contains(const QString& name) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.first == name; });
}

QStringList PropertyBag::names() const
{
    QStringList result;
    for (const Entry& e : m_entries)
        result << e.first;
    return result;
}

} // namespace trainer
