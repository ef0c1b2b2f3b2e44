/*
 * Hands program and arguments to QProcess as a detached process, without waiting for it.
 */
#include "processlauncher.h"

#include <QProcess>

namespace wordlist
{

bool QtProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace wordlist
