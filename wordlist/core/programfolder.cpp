/*
 * Picks the program folder: a non-empty QUORVIL_DIR wins, otherwise the executable's directory,
 * which needs an existing QCoreApplication.
 */
#include "programfolder.h"

#include <QCoreApplication>

namespace wordlist
{

QString resolveProgramFolder()
{
    const QString overridden = qEnvironmentVariable("QUORVIL_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::applicationDirPath();
}

} // namespace wordlist
