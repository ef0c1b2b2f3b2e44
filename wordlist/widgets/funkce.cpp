#include "funkce.h"

#include "controls.h"
#include "dictionarytext.h"
#include "filedialog.h"
#include "files.h"
#include "messageboxes.h"
#include "textlines.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace wordlist
{

bool fileexist(const QString& soubor, int msgb, MessageBoxes& boxes)
{
    const bool opens = fileOpensForReading(soubor);
    if (!opens && msgb > 0)
        boxes.show(u"Chyba, soubor neexistuje !"_s, BoxIcon::Critical, BoxButtons::Ok);
    return opens;
}

void showNotDictionary(MessageBoxes& boxes)
{
    boxes.show(u"Chyba, soubor, který chcete otevřít neobsahuje žádný slovník !"_s,
               BoxIcon::Critical, BoxButtons::Ok);
}

qint64 dictionaryLineCount(const LessonListing& listing, MessageBoxes& boxes)
{
    if (!listing.isDictionary) {
        showNotDictionary(boxes);
        return 0;
    }
    return listing.lines;
}

LessonListOutcome loadLessonList(FileDialog& dlg, QComboBox& combo, QWidget& frm, bool noDialog,
                                 MessageBoxes& boxes, const QString& key)
{
    if (!noDialog)
        dlg.ShowOpen(); // a cancel either throws or leaves the previous file name

    // Deciphered in memory, piece by piece: no deciphered copy ever lands beside the dictionary.
    const std::optional<LessonListing> listing = listDictionaryFile(dlg.FileName(), key);
    if (!listing)
        return LessonListOutcome::FileMissing;
    if (dictionaryLineCount(*listing, boxes) == 0)
        return LessonListOutcome::NotDictionary;

    {
        // An editable box would otherwise report every step of the refill to the window's
        // lesson checks.
        const QSignalBlocker blocker(combo);
        const QString remembered = combo.currentText();
        const QStringList& names = listing->names;
        fillComboBox(combo, names);
        qsizetype keep = remembered.isEmpty() ? -1 : names.indexOf(remembered);
        if (keep < 0 && !names.isEmpty())
            keep = 0;
        combo.setCurrentIndex(int(keep));
    }

    if (auto* zeved = frm.findChild<QLabel*>(u"zeved"_s)) {
        zeved->setTextFormat(Qt::PlainText);
        zeved->setText(trimBlanks(dlg.FileTitle()));
    }

    showModeless(frm);
    return LessonListOutcome::Shown;
}

} // namespace wordlist
