// The named settings a picture-button control keeps with the window that holds it: an
// ordered list of names and values, read when the instance is created, written whole.
#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>
#include <vector>

namespace trainer
{

class PropertyBag
{
public:
    using Entry = std::pair<QString, QVariant>;

    PropertyBag() = default;
    PropertyBag(std::initializer_list<Entry> entries) : m_entries(entries) {}

    // The stored value, or defaultValue when the name is not in the bag.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    // Replaces a stored value in place, else appends, so the order of first writes stays.
    void WriteProperty(const QString& name, const QVariant& value);

    bool contains(const QString& name) const;
    QStringList names() const;
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace trainer
