#include "kxor.h"

#include "atomicwriter.h"
#include "codepage.h"
#include "error.h"
#include "files.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace wordlist
{

namespace
{

// XORs bytes [begin, end) with the key, whose byte for position i is expanded[i mod L]; data[0]
// stands at position `origin` of the whole text.
// expanded holds the key repeated to L * 32 + L bytes: a block of L * 32 bytes starts at any
// key offset and is a whole number of vector widths, so the inner loop vectorises.
#if defined(__x86_64__) && defined(__GNUC__)
// Wider vectors where the processor has them; the choice is made once, at load time.
__attribute__((target_clones("avx2", "default")))
#endif
void xorRange(char* data, qsizetype begin, qsizetype end, const QByteArray& expanded, int keyLength,
              qint64 origin = 0)
{
    const qsizetype period = qsizetype(keyLength) * 32;
    const auto* key = reinterpret_cast<const unsigned char*>(expanded.constData()) +
                      (origin % keyLength + begin % keyLength) % keyLength;
    auto* p = reinterpret_cast<unsigned char*>(data) + begin;
    qsizetype left = end - begin;
    while (left >= period) {
        for (qsizetype i = 0; i < period; ++i)
            p[i] ^= key[i];
        p += period;
        left -= period;
    }
    for (qsizetype i = 0; i < left; ++i)
        p[i] ^= key[i];
}

// Characters outside the code page turn into "?", as the system's conversion does.
QByteArray ansiBytes(const QString& text)
{
    QByteArray bytes;
    if (encodeWindows1250(text, &bytes))
        return bytes;
    bytes.clear();
    for (QChar c : text) {
        QByteArray one;
        bytes.append(encodeWindows1250(QStringView(&c, 1), &one) ? one : QByteArray("?"));
    }
    return bytes;
}

} // namespace

KXOR::KXOR(QObject* parent) : QObject(parent) {}

void KXOR::setKey(const QString& New_Value)
{
    if (New_Value == m_keyText)
        return;
    m_keyText = New_Value;
    m_keyLength = int(New_Value.size());
    m_keyBytes = ansiBytes(New_Value);
    m_expandedKey.clear();
    if (m_keyLength > 0) {
        const qsizetype total = qsizetype(m_keyLength) * 33;
        m_expandedKey.reserve(total);
        while (m_expandedKey.size() < total)
            m_expandedKey.append(m_keyBytes);
        m_expandedKey.truncate(total);
    }
}

void KXOR::useKey(const QString& key)
{
    if (!key.isEmpty())
        setKey(key);
    if (m_keyLength == 0)
        throw Error(u"Šifru nelze použít: není nastaven žádný klíč."_s);
}

void KXOR::transform(QByteArray& bytes, const QString& key)
{
    useKey(key);

    const qsizetype n = bytes.size();
    char* data = n > 0 ? bytes.data() : nullptr;
    int pct = 0;
    qsizetype next = 0;
    qsizetype pos = 0;
    // The percentage is reported after byte i once i reaches `next`; between two reports the
    // bytes are transformed in bulk.
    while (pos < n) {
        const qsizetype fireAt = next > pos ? next : pos;
        if (fireAt >= n) {
            xorRange(data, pos, n, m_expandedKey, m_keyLength);
            break;
        }
        xorRange(data, pos, fireAt + 1, m_expandedKey, m_keyLength);
        pos = fireAt + 1;
        pct = int((double(fireAt) / double(n)) * 100.0);
        next = qsizetype(std::nearbyint((double(pct + 1) / 100.0) * double(n) + 1.0));
        Q_EMIT Progress(pct);
    }
    if (pct != 100) {
        int hundred = 100;
        Q_EMIT Progress(hundred);
    }
}

void KXOR::EncryptByte(QByteArray& ByteArray, const QString& Key)
{
    transform(ByteArray, Key);
}

void KXOR::DecryptByte(QByteArray& ByteArray, const QString& Key)
{
    EncryptByte(ByteArray, Key);
}

void KXOR::DecryptPiece(QByteArray& piece, qint64 offset, const QString& Key)
{
    useKey(Key);
    if (!piece.isEmpty())
        xorRange(piece.data(), 0, piece.size(), m_expandedKey, m_keyLength, offset);
}

QString KXOR::EncryptString(const QString& Text, const QString& Key)
{
    QByteArray bytes = ansiBytes(Text);
    EncryptByte(bytes, Key);
    return decodeWindows1250(bytes);
}

QString KXOR::DecryptString(const QString& Text, const QString& Key)
{
    return EncryptString(Text, Key);
}

void KXOR::transformFile(const QString& source, const QString& dest, const QString& key)
{
    QByteArray bytes = readWholeFile(source);
    transform(bytes, key);
    AtomicWriter::write(dest, bytes);
}

void KXOR::EncryptFile(const QString& SourceFile, const QString& DestFile, const QString& Key)
{
    transformFile(SourceFile, DestFile, Key);
}

void KXOR::DecryptFile(const QString& SourceFile, const QString& DestFile, const QString& Key)
{
    transformFile(SourceFile, DestFile, Key);
}

} // namespace wordlist
