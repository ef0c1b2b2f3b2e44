// The crib-sheet printer's settings file didiv.ini, with no widget in it: the print font, the
// font size and a printer name, as three lines "pis=", "velp=" and "tisk=" in that order.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace crib
{

inline const QString didivSettingsFileName = QStringLiteral("didiv.ini");

struct DidivSettings {
    QString pis;  // the font box's text
    QString velp; // the size box's text
    QString tisk; // the printer box's text
};

QByteArray didivSettingsText(const DidivSettings& settings);

// What a file gives each box; nullopt leaves that box as it is.
struct DidivSettingsRead {
    std::optional<QString> pis;
    std::optional<QString> velp;
    std::optional<QString> tisk;
};
DidivSettingsRead parseDidivSettings(QByteArrayView bytes);

} // namespace crib
