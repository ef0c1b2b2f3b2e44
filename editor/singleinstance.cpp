#include "singleinstance.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace editor
{

SingleInstance::SingleInstance(const QString& lockPath) : m_lock(lockPath)
{
    // Held for the program's whole run: a lock is stale only when its process is gone,
    // never because of its age.
    m_lock.setStaleLockTime(0);
}

SingleInstance::Outcome SingleInstance::acquire()
{
    if (m_lock.isLocked() || m_lock.tryLock())
        return Outcome::Acquired;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::AlreadyRunning
                                                        : Outcome::Unavailable;
}

QString SingleInstance::defaultLockPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : folder + u"/Vidadid.lock"_s;
}

} // namespace editor
