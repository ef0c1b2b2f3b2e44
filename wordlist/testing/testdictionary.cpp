/*
 * Writes and reads back fixture files for tests. A dictionary's text becomes windows-1250 bytes,
 * which KXOR enciphers in place before writeBytes puts them on disk. ProgramFolder points
 * QUORVIL_DIR at its temporary folder from construction to destruction.
 */
#include "testdictionary.h"

#include "codepage.h"
#include "kxor.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cstring>
#include <random>

namespace wordlist::test
{

void writeDictionary(const QString& path, const QString& text, const QString& key)
{
    QByteArray bytes;
    if (!encodeWindows1250(text, &bytes))
        QFAIL("fixture text does not fit windows-1250");
    KXOR cipher;
    cipher.EncryptByte(bytes, key);
    writeBytes(path, bytes);
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    // Called directly because QFAIL ends in a bare return, which a function returning bool cannot
    // use.
    QTest::qFail(qPrintable(QStringLiteral("cannot write fixture %1").arg(path)), __FILE__,
                 __LINE__);
    return false;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray noise(qsizetype size, quint64 seed)
{
    std::mt19937_64 generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; i += 8) {
        const std::uint64_t word = generator();
        // The last word is cut to fit: for 13 bytes the second pass copies 5, not 8.
        std::memcpy(bytes.data() + i, &word, size_t(std::min<qsizetype>(8, size - i)));
    }
    return bytes;
}

QStringList folderListing(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

ProgramFolder::ProgramFolder() : m_previous(qgetenv("QUORVIL_DIR"))
{
    qputenv("QUORVIL_DIR", QFile::encodeName(m_folder.path()));
}

ProgramFolder::~ProgramFolder()
{
    // Null means the variable was not set before, so it is removed rather than left as an empty
    // string.
    if (m_previous.isNull())
        qunsetenv("QUORVIL_DIR");
    else
        qputenv("QUORVIL_DIR", m_previous);
}

} // namespace wordlist::test
