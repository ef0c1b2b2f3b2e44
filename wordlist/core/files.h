// Reading a file into memory, with the failures a learner can be told about in Czech.
#pragma once

#include <QByteArray>
#include <QString>

namespace wordlist
{

// The whole file. Throws Error naming the file: missing, a folder, unreadable, 0 bytes.
QByteArray readWholeFile(const QString& path);

// True when the path names a regular file that opens for reading. "", a folder, and any
// name with "*" or "?" do not: on Linux "*.qvd; *.zks" is a legal file name, but a pattern
// never names a dictionary, and a pipe would block the open.
bool fileOpensForReading(const QString& path);

} // namespace wordlist
