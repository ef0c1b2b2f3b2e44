// What a program of the suite takes from its command line.
#pragma once

#include <QString>
#include <QStringList>

namespace wordlist
{

// The arguments (as QCoreApplication::arguments() gives them, the program first) after the
// program's own name, joined with single blanks: a program started by another one takes its
// whole command tail as one path, quotes and all.
QString commandTail(const QStringList& arguments);

} // namespace wordlist
