// The word-list library's core, with no widget in it: the suite cipher and its key, the
// windows-1250 code page, line splitting, the plain dictionary text with its readers, writers
// and lesson listing, numbers, the program folder, reading files, atomic writes, errors, the
// version text, the clock, the guarded timer, the random source, the settings-file key rule
// and the command line.
#pragma once

#include "atomicwriter.h"
#include "clock.h"
#include "codepage.h"
#include "commandline.h"
#include "dictionarytext.h"
#include "error.h"
#include "files.h"
#include "guardedtimer.h"
#include "kxor.h"
#include "numbers.h"
#include "programfolder.h"
#include "randomsource.h"
#include "settingstext.h"
#include "suitekey.h"
#include "textlines.h"
#include "version.h"
