/*
 * Turns settings lines into bytes and picks wanted values out of such bytes by searching the part
 * of each line before its first "=". Nothing is escaped on writing, so a key must hold no "=" and
 * neither part a CR.
 */
#include "settingstext.h"

#include "codepage.h"
#include "textlines.h"

#include <QStringDecoder>

namespace wordlist
{

QByteArray settingsText(const QList<SettingsLine>& lines)
{
    QString text;
    for (const SettingsLine& line : lines) {
        text += line.key;
        text += u'=';
        text += line.value;
        text += crlf;
    }
    return text.toUtf8();
}

std::vector<std::optional<QString>> readSettingsValues(QByteArrayView bytes,
                                                       const QList<QStringView>& matches)
{
    // Stateless makes a character cut off at the end of the bytes an error too, so such a file
    // falls back to windows-1250.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = decodeWindows1250(bytes);

    std::vector<std::optional<QString>> values(size_t(matches.size()));
    LineSplitter lines(text);
    for (TextLine line; lines.next(line);) {
        const qsizetype equals = line.text.indexOf(u'=');
        const QStringView keyPart = equals < 0 ? line.text : line.text.left(equals);
        const QStringView value = equals < 0 ? line.text : line.text.mid(equals + 1);
        // There is no break: one line may serve several matches, and a later line overwrites an
        // earlier value.
        for (qsizetype i = 0; i < matches.size(); ++i) {
            if (keyPart.contains(matches.at(i)))
                values[size_t(i)] = value.toString();
        }
    }
    return values;
}

} // namespace wordlist
