/*
 * Maps the three settings to and from the file's text, using the same key constants for writing
 * and reading so that the two cannot drift apart.
 */
#include "didivsettings.h"

#include "settingstext.h"

namespace crib
{

namespace
{

constexpr QStringView pisKey = u"pis";
constexpr QStringView velpKey = u"velp";
constexpr QStringView tiskKey = u"tisk";

} // namespace

QByteArray didivSettingsText(const DidivSettings& settings)
{
    return wordlist::settingsText(
        {{pisKey, settings.pis}, {velpKey, settings.velp}, {tiskKey, settings.tisk}});
}

DidivSettingsRead parseDidivSettings(QByteArrayView bytes)
{
    // The values are taken by position, so the key order here must match the fields of
    // DidivSettingsRead.
    const auto values = wordlist::readSettingsValues(bytes, {pisKey, velpKey, tiskKey});
    return {values[0], values[1], values[2]};
}

} // namespace crib
