#include "testdictionary.h"

#include "codepage.h"
#include "kxor.h"

#include <QDir>
#include <QFile>
#include <QTest>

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

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        QFAIL(qPrintable(QStringLiteral("cannot write fixture %1").arg(path)));
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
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
    if (m_previous.isNull())
        qunsetenv("QUORVIL_DIR");
    else
        qputenv("QUORVIL_DIR", m_previous);
}

} // namespace wordlist::test
