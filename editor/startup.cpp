#include "startup.h"

#include "files.h"

namespace editor
{

QString startupDictionary(const QStringList& arguments)
{
    const QString tail = commandTail(arguments);
    return wordlist::fileOpensForReading(tail) ? tail : QString();
}

} // namespace editor
