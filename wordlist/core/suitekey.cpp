/*
 * Yields a key in every case: the one in quorvil.key, or the built-in one when that file is absent
 * or unusable. An absent file is normal and leaves problem empty; an unusable one fills it.
 */
#include "suitekey.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace wordlist
{

QString defaultSuiteKey()
{
    return u"q7R!vK2m@xP9#dL4wZ6&tH"_s;
}

SuiteKeyResult readSuiteKey(const QString& folder)
{
    const QString path = folder + u"/quorvil.key"_s;
    if (!QFileInfo::exists(path))
        return {defaultSuiteKey(), {}};
    const QString problem =
        u"Soubor s klíčem slovníků „%1“ nelze použít: jeho první řádek musí obsahovat právě "
        "22 tisknutelných znaků ASCII. Používá se výchozí klíč."_s.arg(path);
    QFile file(path);
    // A folder of that name exists, so it is reported as a problem and not taken for an absent
    // file.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {defaultSuiteKey(), problem};
    // The cap keeps a huge file without line ends from being loaded whole.
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.size() != suiteKeyLength)
        return {defaultSuiteKey(), problem};
    for (char c : line) {
        if (c < 0x20 || c > 0x7E)
            return {defaultSuiteKey(), problem};
    }
    return {QString::fromLatin1(line), {}};
}

} // namespace wordlist
