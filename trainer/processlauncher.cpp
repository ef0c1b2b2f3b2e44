/*
 * Hands the program and its argument list to Qt's detached process start.
 */
#include "processlauncher.h"

#include <QProcess>

namespace trainer
{

bool QtProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace trainer
