// The editor's start-up rule, with no widget in it: what the command line asks to open.
#pragma once

#include "commandline.h"

#include <QString>
#include <QStringList>

namespace editor
{

// The dictionary that start-up opens: the command tail when it names a file that opens for
// reading, else "" (start with an empty dictionary, without a message). A pattern such as
// "*.qvd; *.zks", which the trainer passes before any dictionary was chosen, names none.
QString startupDictionary(const QStringList& arguments);

} // namespace editor
