// Writes a whole file atomically: the old target survives byte for byte unless the new
// content was committed, and no temporary file stays behind.
#pragma once

#include <QByteArray>
#include <QString>

namespace wordlist
{

enum class WriteFault { None, BeforeCommit, AtCommit };

class AtomicWriter
{
public:
    // Throws Error with a Czech description naming the file.
    static void write(const QString& path, const QByteArray& data);

    // Test seam: makes every following write fail at the given step until reset to None.
    static void setFault(WriteFault fault);
    static WriteFault fault();
};

} // namespace wordlist
