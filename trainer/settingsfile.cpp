#include "settingsfile.h"

#include "codepage.h"
#include "textlines.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace trainer
{

const std::array<SettingsKey, settingsCount>& settingsKeys()
{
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
    QString text;
    for (int i = 0; i < settingsCount; ++i) {
        text += settingsKeys()[i].key;
        text += u'=';
        text += values.texts[i];
        text += wordlist::crlf;
    }
    return text.toUtf8();
}

SettingsRead parseSettingsFile(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = wordlist::decodeWindows1250(bytes);

    SettingsRead read;
    wordlist::LineSplitter lines(text);
    for (wordlist::TextLine line; lines.next(line);) {
        const qsizetype equals = line.text.indexOf(u'=');
        const QStringView keyPart = equals < 0 ? line.text : line.text.left(equals);
        const QStringView value = equals < 0 ? line.text : line.text.mid(equals + 1);
        for (int i = 0; i < settingsCount; ++i) {
            if (!keyPart.contains(settingsKeys()[i].match))
                continue;
            read.values.texts[i] = value.toString();
            if (Setting(i) == Setting::forma)
                read.formaSeen = true;
        }
    }
    return read;
}

} // namespace trainer
