// The format of the trainer's settings file quorvil.ini, with no widget in it: 22 lines of a
// key, "=" and a value in a fixed order, CR LF, UTF-8. The windows turn their controls into
// the 22 value texts and back.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>

namespace trainer
{

inline constexpr int settingsCount = 22;

// The lines in the order they are written.
enum class Setting {
    autoslovnik,
    slovnik,
    pamat,
    lekce,
    opak,
    zces,
    problemPlus,
    forma,
    zobraz,
    zobrat,
    vysl,
    hlas,
    vystup,
    rychl,
    volu,
    vpred,
    vpo,
    cast,
    pozn,
    casZnamNeznam,
    casDiktat,
    posl,
};

struct SettingsKey {
    QStringView key;   // as written
    QStringView match; // what a read looks for before a line's first "="
};
const std::array<SettingsKey, settingsCount>& settingsKeys();

struct SettingsValues {
    std::array<QString, settingsCount> texts;
    QString& operator[](Setting s) { return texts[std::size_t(s)]; }
    const QString& operator[](Setting s) const { return texts[std::size_t(s)]; }
};

// The whole file: every line "key=value" ended by CR LF, in table order, UTF-8.
QByteArray settingsFileText(const SettingsValues& values);

struct SettingsRead {
    SettingsValues values; // empty for a key no line gave a value
    // Which keys some line gave a value, an empty one included.
    std::array<bool, settingsCount> found{};
    bool has(Setting s) const { return found[std::size_t(s)]; }
};

// Reads a file's bytes (UTF-8, or windows-1250 when they are not valid UTF-8); lines end at
// CR (an LF after it belongs to the line end). A line gives its value (everything after its
// first "=", or the whole line when it has none) to every key whose match text stands before
// that "=", case-sensitively; the last such line wins.
SettingsRead parseSettingsFile(QByteArrayView bytes);

} // namespace trainer
