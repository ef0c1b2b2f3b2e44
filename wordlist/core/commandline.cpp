/*
 * Rebuilds the command tail from the split argument list; a list holding only the program gives an
 * empty string.
 */
#include "commandline.h"

namespace wordlist
{

QString commandTail(const QStringList& arguments)
{
    return arguments.mid(1).join(u' ');
}

} // namespace wordlist
