// The one key that enciphers every dictionary and saved test of the suite.
#pragma once

#include <QString>

namespace wordlist
{

class MessageBoxes;

inline constexpr int suiteKeyLength = 22;
QString defaultSuiteKey();

struct SuiteKeyResult {
    QString key;
    QString problem; // Czech text naming the key file when it was unreadable or malformed
};

// "quorvil.key" in the folder, when present, overrides the default: its first line,
// which must be 22 printable ASCII characters.
SuiteKeyResult readSuiteKey(const QString& folder);

// The key for the running program's folder.
QString suiteKey();

// Shows the key file's problem, if any, once; programs call it at start.
void reportSuiteKeyProblem(MessageBoxes& boxes);

} // namespace wordlist
