// Fixtures for the tests of the word-list library: dictionary files written the way the
// programs write them, and a folder's listing to prove nothing was left behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace wordlist::test
{

// The text in windows-1250, enciphered with the suite key.
void writeDictionary(const QString& path, const QString& text);
void writeBytes(const QString& path, const QByteArray& bytes);
// Every entry of the folder, hidden ones too, sorted.
QStringList folderListing(const QString& folder);

} // namespace wordlist::test
