// The word-list library's widget layer, on top of wordlist/core: the grid with its sorting and
// go-to commands, the file dialog, message boxes, the help window, the lesson-list filler and
// the file checks that show boxes (funkce), the process launcher, the program base every
// program stands on, the controls module (twips, fixed windows, combo boxes), the progress
// bar, the text box and Qt's own Czech translations.
#pragma once

#include "controls.h"
#include "filedialog.h"
#include "funkce.h"
#include "grid.h"
#include "gridcommands.h"
#include "gridmodel.h"
#include "help.h"
#include "messageboxes.h"
#include "processlauncher.h"
#include "programbase.h"
#include "progressbar.h"
#include "qttranslations.h"
#include "textbox.h"
