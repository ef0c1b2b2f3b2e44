// The lock that lets one editor run per user.
#pragma once

#include <QLockFile>
#include <QString>

namespace editor
{

// One editor per user: a lock file in the user's runtime folder. A lock left by a process
// that no longer runs is taken over.
class SingleInstance
{
public:
    enum class Outcome {
        Acquired, // this is the only editor; the lock lasts as long as this object
        AlreadyRunning,
        Unavailable, // no lock file can be made: the editor runs without one
    };

    explicit SingleInstance(const QString& lockPath = defaultLockPath());
    Outcome acquire();

    // "Vidadid.lock" in the user's runtime folder (XDG_RUNTIME_DIR).
    static QString defaultLockPath();

private:
    QLockFile m_lock;
};

} // namespace editor
