// The program folder: where the programs, the help page, the settings files and the
// dictionary folder live. QUORVIL_DIR overrides it (tests use a temporary folder). A
// program resolves it once, at start (see ProgramBase).
#pragma once

#include <QString>

namespace wordlist
{

QString resolveProgramFolder();

} // namespace wordlist
