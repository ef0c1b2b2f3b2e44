// Fixtures for the tests of every folder (GUI-free): dictionary files written the way the
// programs write them, and a folder's listing to prove nothing was left behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "suitekey.h"

namespace wordlist::test
{

// The text in windows-1250, enciphered with the key.
void writeDictionary(const QString& path, const QString& text,
                     const QString& key = defaultSuiteKey());
// False (and the test failed) when the file cannot be written.
bool writeBytes(const QString& path, const QByteArray& bytes);
// The file's bytes; empty when it cannot be read.
QByteArray readBytes(const QString& path);
// Random bytes, the same for the same seed: deciphered noise, such as another key gives.
QByteArray noise(qsizetype size, quint64 seed = 1250);
// Every entry of the folder, hidden ones too, sorted.
QStringList folderListing(const QString& folder);

// A temporary folder that is the program folder (QUORVIL_DIR) while it lives; the previous
// setting comes back afterwards.
class ProgramFolder
{
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    QString path() const { return m_folder.path(); }
    QString filePath(const QString& relativePath) const { return m_folder.filePath(relativePath); }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};

} // namespace wordlist::test
