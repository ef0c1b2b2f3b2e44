// The word-list library every program of the suite links: the suite cipher and key, the
// windows-1250 code page, the plain dictionary text with its readers and writers, the
// opening routines, the help window, and the platform layers the windows stand on (grid,
// file dialog, message boxes, controls and twips, progress bar, text box, guarded timer,
// program folder, numbers, atomic writes).
#pragma once

#include "atomicwriter.h"
#include "codepage.h"
#include "controls.h"
#include "dictionarytext.h"
#include "error.h"
#include "filedialog.h"
#include "funkce.h"
#include "grid.h"
#include "gridmodel.h"
#include "guardedtimer.h"
#include "kxor.h"
#include "messageboxes.h"
#include "numbers.h"
#include "programfolder.h"
#include "progressbar.h"
#include "qttranslations.h"
#include "suitekey.h"
#include "textbox.h"
#include "textlines.h"
