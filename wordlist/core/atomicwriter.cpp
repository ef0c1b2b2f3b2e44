/*
 * Saves bytes through QSaveFile, which fills a temporary file and renames it over the target on
 * commit; failures, real or injected through the process-wide fault, end in the same Error.
 */
#include "atomicwriter.h"

#include "error.h"

#include <QFileInfo>
#include <QSaveFile>

#include <atomic>

using namespace Qt::StringLiterals;

namespace wordlist
{

namespace
{
std::atomic<WriteFault> g_fault{WriteFault::None};
}

void AtomicWriter::setFault(WriteFault fault)
{
    g_fault = fault;
}
WriteFault AtomicWriter::fault()
{
    return g_fault;
}

void AtomicWriter::write(const QString& path, const QByteArray& data)
{
    const QString name = QFileInfo(path).fileName();
    // A path ending in a slash, such as "lists/", has no file name, so the message shows the whole
    // path.
    const QString failed = u"Soubor „%1“ nelze uložit."_s.arg(name.isEmpty() ? path : name);
    if (path.isEmpty() || QFileInfo(path).isDir())
        throw Error(failed);

    QSaveFile file(path);
    // Also where the folder forbids new files: the old target must never be half written.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(failed);
    if (file.write(data) != data.size() || g_fault == WriteFault::BeforeCommit) {
        // After cancelWriting, commit replaces nothing: it discards the temporary file and returns
        // false, so its result is not checked.
        file.cancelWriting();
        file.commit();
        throw Error(failed);
    }
    if (g_fault == WriteFault::AtCommit) {
        file.cancelWriting();
        file.commit();
        throw Error(failed);
    }
    if (!file.commit())
        throw Error(failed);
}

} // namespace wordlist
