// The form both settings files share (quorvil.ini, didiv.ini): one line per key, the key, "="
// and the value, each line ended by CR LF, in UTF-8; a file that is not valid UTF-8 is read
// as windows-1250. Each program keeps its own keys and their order.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace wordlist
{

struct SettingsLine {
    QStringView key;
    QString value;
};

// "key=value" CR LF for every line, in the order given, as UTF-8.
QByteArray settingsText(const QList<SettingsLine>& lines);

// One value per match text: that of the last line whose text before its first "=" (the whole
// line when it has none) holds the match, case-sensitively; nullopt when no line does. A
// line's value is everything after its first "=", or the whole line when it has none; nothing
// is trimmed. Lines end at CR (an LF after it belongs to the line end).
std::vector<std::optional<QString>> readSettingsValues(QByteArrayView bytes,
                                                       const QList<QStringView>& matches);

} // namespace wordlist
