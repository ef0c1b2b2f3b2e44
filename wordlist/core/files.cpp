/*
 * Reads files whole or in pieces and words the failures in Czech. readWholeFile and
 * FileInPieces::next throw an Error with the file's name, while readFileIfReadable and
 * fileOpensForReading answer through their return value. All but readWholeFile ask mayOpen before
 * they touch the file.
 */
#include "files.h"

#include "error.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace wordlist
{

namespace
{

Error unreadable(const QString& name)
{
    return Error(u"Soubor „%1“ nelze přečíst."_s.arg(name));
}

Error cannotOpen(const QString& name)
{
    return Error(u"Soubor „%1“ nelze otevřít pro čtení."_s.arg(name));
}

Error empty(const QString& name)
{
    return Error(u"Soubor „%1“ je prázdný."_s.arg(name));
}

bool mayOpen(const QString& path, const QFileInfo& info)
{
    return !path.isEmpty() && !path.contains(u'*') && !path.contains(u'?') && info.isFile();
}

} // namespace

QByteArray readWholeFile(const QString& path)
{
    const QFileInfo info(path);
    // A path ending in "/" has an empty fileName(), so the message then shows the whole path.
    if (path.isEmpty() || info.isDir())
        throw cannotOpen(info.fileName().isEmpty() ? path : info.fileName());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen(info.fileName());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw unreadable(info.fileName());
    if (bytes.isEmpty())
        throw empty(info.fileName());
    return bytes;
}

FileInPieces::FileInPieces(const QString& path) : m_file(path)
{
    const QFileInfo info(path);
    m_name = info.fileName();
    // A failed open is not thrown: opened() tells it, and next() then returns false. Unbuffered,
    // since next() already reads in large blocks.
    if (mayOpen(path, info))
        (void)m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool FileInPieces::next(QByteArray& piece, qsizetype size)
{
    if (!m_file.isOpen())
        return false;
    piece.resize(size);
    qsizetype got = 0;
    // A read may bring fewer bytes than asked, so the loop fills the piece up; only the file's
    // last piece is short.
    while (got < size) {
        const qint64 n = m_file.read(piece.data() + got, size - got);
        if (n < 0)
            throw unreadable(m_name);
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    piece.resize(got);
    // Nothing read at offset 0 means an empty file; later it is just the end. With size 256, a
    // file of 600 bytes gives 256, 256 and 88 bytes at offsets 0, 256 and 512, then false.
    if (m_end == 0 && got == 0)
        throw empty(m_name);
    m_offset = m_end;
    m_end += got;
    return got > 0;
}

std::optional<QByteArray> readFileIfReadable(const QString& path)
{
    if (!mayOpen(path, QFileInfo(path)))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // Unlike readWholeFile, an empty file is a success here and gives an empty array.
    return bytes;
}

bool fileOpensForReading(const QString& path)
{
    if (!mayOpen(path, QFileInfo(path)))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

QString fileNamePart(const QString& text)
{
    QString part;
    part.reserve(text.size());
    for (const QChar c : text) {
        if (c != u'/' && c.category() != QChar::Other_Control)
            part += c;
    }
    // Dots are counted after the filtering, so "/.a" becomes "a"; a text of dots alone gives an
    // empty string.
    qsizetype dots = 0;
    while (dots < part.size() && part[dots] == u'.')
        ++dots;
    return part.sliced(dots);
}

} // namespace wordlist
