/*
 * Finds the suite's folder, reading the environment afresh on each call; an empty override counts
 * as none.
 */
#include "programfolder.h"

#include <QCoreApplication>

namespace wordlist
{

QString programFolder()
{
    const QString overridden = qEnvironmentVariable("QUORVIL_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::applicationDirPath();
}

QString programPath(const QString& relative)
{
    return programFolder() + u'/' + relative;
}

} // namespace wordlist
