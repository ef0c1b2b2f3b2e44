/*
 * Passes on the command tail only when that file can be read.
 */
#include "startup.h"

#include "files.h"

namespace editor
{

QString startupDictionary(const QStringList& arguments)
{
    const QString tail = wordlist::commandTail(arguments);
    return wordlist::fileOpensForReading(tail) ? tail : QString();
}

} // namespace editor
