// The program folder: where the programs, the help page, the settings files and the
// dictionary folder live. QUORVIL_DIR overrides it (tests use a temporary folder).
#pragma once

#include <QString>

namespace wordlist
{

QString programFolder();
// programFolder() + "/" + relative
QString programPath(const QString& relative);

} // namespace wordlist
