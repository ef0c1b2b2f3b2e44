// How the programs show their version: major, minor and revision joined by ".".
#pragma once

#include <QString>

namespace wordlist
{

// "2.0.0.7" (major.minor.build.revision) is shown as "2.0.7".
QString versionText(const QString& version);

} // namespace wordlist
