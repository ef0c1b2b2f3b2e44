#include "startup.h"

#include "files.h"

namespace editor
{

QString commandTail(const QStringList& arguments)
{
    return arguments.mid(1).join(u' ');
}

QString startupDictionary(const QStringList& arguments)
{
    const QString tail = commandTail(arguments);
    return wordlist::fileOpensForReading(tail) ? tail : QString();
}

} // namespace editor
