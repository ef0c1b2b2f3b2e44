/*
 * Turns the settings values into the file's text and back, with one key table driving both
 * directions. A setting's position in that table is also its index in the value and found arrays,
 * so writing and reading stay in step.
 */
#include "settingsfile.h"

#include "settingstext.h"

using namespace Qt::StringLiterals;

namespace trainer
{

const std::array<SettingsKey, settingsCount>& settingsKeys()
{
    // The rows must stand in the order of enum Setting, since operator[] uses the enum's number as
    // the index. The last two times are matched by a shorter text than the key they are written
    // with.
    static const std::array<SettingsKey, settingsCount> keys{{
        {u"autoslovník", u"autoslovník"},
        {u"slovnik", u"slovnik"},
        {u"pamat", u"pamat"},
        {u"lekce", u"lekce"},
        {u"opak", u"opak"},
        {u"zces", u"zces"},
        {u"problem+", u"problem+"},
        {u"forma", u"forma"},
        {u"zobraz", u"zobraz"},
        {u"zobrat", u"zobrat"},
        {u"vysl", u"vysl"},
        {u"hlas", u"hlas"},
        {u"vystup", u"vystup"},
        {u"rychl", u"rychl"},
        {u"volu", u"volu"},
        {u"vpred", u"vpred"},
        {u"vpo", u"vpo"},
        {u"cast", u"cast"},
        {u"pozn", u"pozn"},
        {u"casZnamNeznam", u"ZnamNeznam"},
        {u"casDiktat", u"Diktat"},
        {u"posl", u"posl"},
    }};
    return keys;
}

QByteArray settingsFileText(const SettingsValues& values)
{
    QList<wordlist::SettingsLine> lines;
    for (int i = 0; i < settingsCount; ++i)
        lines.append({settingsKeys()[i].key, values.texts[i]});
    return wordlist::settingsText(lines);
}

SettingsRead parseSettingsFile(QByteArrayView bytes)
{
    QList<QStringView> matches;
    for (const SettingsKey& key : settingsKeys())
        matches.append(key.match);
    const std::vector<std::optional<QString>> found = wordlist::readSettingsValues(bytes, matches);

    SettingsRead read;
    for (int i = 0; i < settingsCount; ++i) {
        // A key without a value keeps an empty text and found false, which tells it apart from a
        // line that gave an empty value.
        if (found[size_t(i)]) {
            read.values.texts[i] = *found[size_t(i)];
            read.found[size_t(i)] = true;
        }
    }
    return read;
}

} // namespace trainer
