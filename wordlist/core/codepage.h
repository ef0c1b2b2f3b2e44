// The windows-1250 code page of every dictionary file, with a table of our own: the five
// undefined bytes map to C1 controls and back, so any byte sequence round-trips.
#pragma once

#include <QByteArray>
#include <QString>

namespace wordlist
{

QString decodeWindows1250(QByteArrayView bytes);

// Returns false and sets *badIndex (index into text) at the first character windows-1250
// cannot hold; *out is then incomplete.
bool encodeWindows1250(QStringView text, QByteArray* out, qsizetype* badIndex = nullptr);

// As above, but a character that cannot be held throws UnencodableText with its 1-based
// line number (lines end at CR or LF).
QByteArray encodeWindows1250OrThrow(QStringView text);

// Writes the text's bytes at out, which has room for text.size() of them, and returns how many
// characters went in before the first one windows-1250 cannot hold (text.size() when all did).
qsizetype toWindows1250(QStringView text, char* out);

} // namespace wordlist
