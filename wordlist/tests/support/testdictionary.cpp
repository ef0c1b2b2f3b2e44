/*
 * Writes fixtures for the library's tests: text becomes windows-1250 bytes, KXOR enciphers them
 * with the key suiteKey() gives at that moment, and writeBytes puts them on disk.
 */
#include "support/testdictionary.h"

#include "codepage.h"
#include "kxor.h"
#include "suitekey.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace wordlist::test
{

void writeDictionary(const QString& path, const QString& text)
{
    QByteArray bytes;
    if (!encodeWindows1250(text, &bytes))
        QFAIL("fixture text does not fit windows-1250");
    KXOR cipher;
    cipher.EncryptByte(bytes, suiteKey());
    writeBytes(path, bytes);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QFAIL marks the test as failed but returns from this helper alone, so the calling test
    // carries on.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        QFAIL(qPrintable(QStringLiteral("cannot write fixture %1").arg(path)));
}

QStringList folderListing(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace wordlist::test
