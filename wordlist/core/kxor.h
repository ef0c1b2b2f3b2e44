// The suite cipher: byte i XOR key byte (i mod key length). Enciphering and deciphering
// are one operation. Files are read whole, transformed in memory and written atomically.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace wordlist
{

class KXOR : public QObject
{
    Q_OBJECT
public:
    explicit KXOR(QObject* parent = nullptr);

    // Throws Error: missing, unreadable or 0-byte source, no key, unwritable destination.
    // Nothing is written when it fails. Source and destination may be the same path.
    void EncryptFile(const QString& SourceFile, const QString& DestFile, const QString& Key = {});
    void DecryptFile(const QString& SourceFile, const QString& DestFile, const QString& Key = {});
    void DecryptByte(QByteArray& ByteArray, const QString& Key = {});
    void EncryptByte(QByteArray& ByteArray, const QString& Key = {});
    // A piece of a text read in pieces, standing at `offset` in the whole text; no progress.
    void DecryptPiece(QByteArray& piece, qint64 offset, const QString& Key = {});
    QString EncryptString(const QString& Text, const QString& Key = {});
    QString DecryptString(const QString& Text, const QString& Key = {});

    // The write-only property Key.
    void setKey(const QString& New_Value);

Q_SIGNALS:
    // A handler may change Percent.
    void Progress(int& Percent);

private:
    void useKey(const QString& key);
    void transform(QByteArray& bytes, const QString& key);
    void transformFile(const QString& source, const QString& dest, const QString& key);

    QByteArray m_keyBytes;
    int m_keyLength = 0;
    QString m_keyText;
    QByteArray m_expandedKey; // the key repeated to a whole number of 8-byte words
};

} // namespace wordlist
