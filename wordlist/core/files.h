// Reading a file into memory, with the failures a learner can be told about in Czech.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace wordlist
{

// The whole file. Throws Error naming the file: missing, a folder, unreadable, 0 bytes.
QByteArray readWholeFile(const QString& path);

// A file read piece by piece, for texts that need not be held whole. It opens the file once,
// by fileOpensForReading's rule, so one open serves the check and the read.
class FileInPieces
{
public:
    explicit FileInPieces(const QString& path);
    bool opened() const { return m_file.isOpen(); }
    // The next piece, at most `size` bytes, and its offset in the file; false at the end.
    // Throws Error naming the file: unreadable, 0 bytes.
    bool next(QByteArray& piece, qsizetype size);
    qint64 offset() const { return m_offset; }

private:
    QFile m_file;
    QString m_name;
    qint64 m_offset = 0;
    qint64 m_end = 0; // bytes read so far
};

// True when the path names a regular file that opens for reading. "", a folder, and any
// name with "*" or "?" do not: on Linux "*.qvd; *.zks" is a legal file name, but a pattern
// never names a dictionary, and a pipe would block the open.
bool fileOpensForReading(const QString& path);

// The whole file, with one open, when it opens for reading by fileOpensForReading's rule and
// reads without an error; nullopt otherwise. For files whose absence is no failure, such as
// the settings files.
std::optional<QByteArray> readFileIfReadable(const QString& path);

// A lesson's or a word's text made fit to be part of a file name: without "/" (no folder can
// be named through it), without control characters, and without leading dots (no hidden file,
// no "..").
QString fileNamePart(const QString& text);

} // namespace wordlist
