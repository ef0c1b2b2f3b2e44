// The one key that enciphers every dictionary and saved test of the suite.
#pragma once

#include <QString>

namespace wordlist
{

inline constexpr int suiteKeyLength = 22;
QString defaultSuiteKey();

struct SuiteKeyResult {
    QString key;
    QString problem; // Czech text naming the key file when it was unreadable or malformed
};

// "quorvil.key" in the folder, when present, overrides the default: its first line,
// which must be 22 printable ASCII characters. A program reads it once, at start.
SuiteKeyResult readSuiteKey(const QString& folder);

} // namespace wordlist
