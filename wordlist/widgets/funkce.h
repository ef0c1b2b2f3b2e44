// The opening routines every program shares: does a file open, is a text a dictionary,
// and the lesson listing that fills a lesson box and shows the window holding it.
#pragma once

#include "dictionarytext.h"

#include <QString>

class QComboBox;
class QWidget;

namespace wordlist
{

class FileDialog;
class MessageBoxes;

// True when the path names a file that opens for reading (fileOpensForReading). With
// msgb > 0 a failure shows "Chyba, soubor neexistuje !" through the program's boxes.
bool fileexist(const QString& soubor, int msgb, MessageBoxes& boxes);

// Tells the learner that the chosen file holds no dictionary (no line holds "-lekce=").
void showNotDictionary(MessageBoxes& boxes);

// The listed text's number of lines, or 0 after showing the no-dictionary message when no
// line holds the header token.
qint64 dictionaryLineCount(const LessonListing& listing, MessageBoxes& boxes);

enum class LessonListOutcome {
    Shown,         // the box was filled and the window shown
    FileMissing,   // the chosen file does not open; nothing changed, nothing shown
    NotDictionary, // the no-dictionary message was shown; nothing changed
};

// Shows the dialog's Open box (unless noDialog), fills combo with the file's lesson
// names in file order, puts the file title on frm's label "zeved" and shows frm.
// The file is deciphered with key. Throws: DialogCancelled from the box, Error when the
// file cannot be read.
LessonListOutcome loadLessonList(FileDialog& dlg, QComboBox& combo, QWidget& frm, bool noDialog,
                                 MessageBoxes& boxes, const QString& key);

} // namespace wordlist
