#include "files.h"

#include "error.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace wordlist
{

QByteArray readWholeFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir())
        throw Error(u"Soubor „%1“ nelze otevřít pro čtení."_s.arg(
            info.fileName().isEmpty() ? path : info.fileName()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"Soubor „%1“ nelze otevřít pro čtení."_s.arg(info.fileName()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error(u"Soubor „%1“ nelze přečíst."_s.arg(info.fileName()));
    if (bytes.isEmpty())
        throw Error(u"Soubor „%1“ je prázdný."_s.arg(info.fileName()));
    return bytes;
}

bool fileOpensForReading(const QString& path)
{
    if (path.isEmpty() || path.contains(u'*') || path.contains(u'?') || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace wordlist
