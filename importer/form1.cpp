/*
 * Builds the window and runs one conversion at a time from its button. Command1_Click asks for a
 * source, proposes a target, has chooseTarget settle it, then calls importFile directly for the
 * old format or through save() for CSV, and reports the outcome in a box. The dialog object
 * carries the file name from step to step, while sourcePath and m_converting mark the running
 * conversion. Since a box may let the program end meanwhile, the owner's ending() is asked again
 * after the boxes, before going on.
 */
#include "form1.h"

#include "controls.h"
#include "conversion.h"
#include "convertedlines.h"
#include "error.h"
#include "funkce.h"
#include "importer.h"
#include "messageboxes.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace importer
{

namespace
{

const QString failureText = u"Vidadid se nepodařilo převést!"_s;
const QString successText = u"Vidadid byl úspěšně importován do formátu .qvd"_s;
const QString targetFilter = u"Vidadidy Quorvilu (*.qvd)"_s;

} // namespace

// The widgets and the list model get this window as parent, directly or through Frame1, so Qt
// deletes them with it.
Form1::Form1(Importer& owner) : otevritdialog(owner.fileBoxes()), m_owner(owner)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Importer - Quorvil"_s);
    wordlist::setFixedWindow(*this, 5955, 3480);

    Image1 = wordlist::makeNamed<QLabel>(this, u"Image1"_s);
    Image1->setPixmap(QPixmap(u":/art/importer_banner.png"_s));
    Image1->setGeometry(wordlist::twipsRect(0, 0, 6045, 795));

    Label2 = wordlist::plainLabel(this, u"Label2"_s,
                                  u"Zvolte vstupní formát souboru, který chcete převést :"_s);
    Label2->setGeometry(10, 60, 380, 18);

    Option1 = wordlist::makeNamed<QRadioButton>(this, u"Option1"_s, u".csv"_s);
    Option1->setGeometry(24, 81, 90, 20);
    // Command1_Click looks at Option2 alone, so CSV is what runs unless the old format is chosen.
    Option1->setChecked(true);

    Option2 =
        wordlist::makeNamed<QRadioButton>(this, u"Option2"_s, u".txt (starý formát Quorvilu)"_s);
    Option2->setGeometry(120, 81, 270, 20);

    Frame1 = wordlist::makeNamed<QGroupBox>(this, u"Frame1"_s);
    Frame1->setGeometry(8, 108, 270, 104);

    Label1 = wordlist::plainLabel(
        Frame1, u"Label1"_s,
        u"Chcete-li naimportovat do formátu Quorvilu vlasní slovníky, vytvořené    v excelu a v podobných programech, postupujte podle pokynů uvedených v nápovědě k programu."_s);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(8, 8, 254, 90);
    QPalette hint = Label1->palette();
    hint.setColor(QPalette::WindowText, QColor(192, 0, 0));
    Label1->setPalette(hint);

    Command1 = wordlist::makeNamed<QPushButton>(this, u"Command1"_s, u"Převést..."_s);
    Command1->setGeometry(290, 120, 98, 28);
    Command1->setDefault(true);

    Command2 = wordlist::makeNamed<QPushButton>(this, u"Command2"_s, u"Zavřít"_s);
    Command2->setGeometry(290, 158, 98, 28);

    m_list1Model = new ConvertedLines(this);
    List1 = wordlist::makeNamed<QListView>(this, u"List1"_s);
    List1->setModel(m_list1Model);
    List1->hide();

    otevritdialog.setFileName(u"*.csv; *.txt"_s);
    otevritdialog.setFilter(u"Soubory *.csv, *.txt"_s);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

void Form1::Command1_Click()
{
    // A box of the running conversion lets the event loop run: no second conversion may
    // start into the same buffer.
    if (m_converting || m_owner.ending())
        return;
    m_converting = true;
    // Runs on every way out, early returns and exceptions included. It also runs after the closing
    // box, so the button stays without effect while that box is open.
    const auto finished = qScopeGuard([this] {
        sourcePath.clear();
        m_converting = false;
    });

    try {
        otevritdialog.setCancelError(false);
        // A cancelled box ends the command; the dialog's old name (the last target) is
        // never taken for the source.
        if (!otevritdialog.ShowOpen())
            return;
    } catch (const wordlist::Error&) {
        return;
    }
    if (m_owner.ending() || !fileexist(otevritdialog.FileName()))
        return;
    // The source must be kept before the next line replaces the dialog's name with the proposal,
    // for example /home/eva/slova.qvd for /home/eva/slova.csv.
    sourcePath = otevritdialog.FileName();
    otevritdialog.setFileName(proposedTarget(sourcePath));
    otevritdialog.setFilter(targetFilter);

    try {
        if (!chooseTarget())
            return;
        if (Option2->isChecked())
            importFile(SourceFormat::OldFormat, sourcePath, otevritdialog.FileName(),
                       m_owner.suiteKey());
        else
            save();
    } catch (const ConversionProblem& problem) {
        // ConversionProblem derives from wordlist::Error, so its handler has to come before the
        // general one, or the reason would be dropped.
        fail(problem.description());
        return;
    } catch (const wordlist::Error&) {
        fail();
        return;
    }
    if (m_owner.ending())
        return;
    m_owner.boxes().show(successText, wordlist::BoxIcon::Information, wordlist::BoxButtons::Ok,
                         programTitle);
}

// The Save box until a target is agreed on; false when the program is ending meanwhile.
bool Form1::chooseTarget()
{
    for (;;) {
        // An error thrown by the Save box leaves this loop and reaches Command1_Click, which
        // reports it through fail().
        otevritdialog.setCancelError(true);
        otevritdialog.ShowSave();
        if (m_owner.ending())
            return false;
        // A new name is accepted without a question. For an existing file any answer but Yes goes
        // round the loop and opens the Save box again.
        if (!fileexist(otevritdialog.FileName()))
            return true;
        const wordlist::BoxAnswer answer = m_owner.boxes().show(
            u"Chcete přepsat soubor "_s + otevritdialog.FileTitle() + u" ?"_s,
            wordlist::BoxIcon::Exclamation, wordlist::BoxButtons::YesNo, programTitle);
        if (m_owner.ending())
            return false;
        if (answer == wordlist::BoxAnswer::Yes)
            return true;
    }
}

void Form1::Command2_Click()
{
    m_owner.endProgram();
}

void Form1::save()
{
    // Empties the list first, so the lines of an earlier conversion are not shown while this one
    // runs.
    m_list1Model->setLines({}, {});
    CsvConversion converted;
    // Fills the list even when importFile throws. If writing the target failed, the converted
    // lines still appear; if the conversion itself failed, the list stays empty. The guard is
    // declared after converted and so runs while converted still exists.
    const auto show = qScopeGuard([&] {
        m_list1Model->setLines(std::move(converted.plainText), std::move(converted.lineEnds));
    });
    importFile(SourceFormat::Csv, sourcePath, otevritdialog.FileName(), m_owner.suiteKey(),
               &converted);
}

bool Form1::fileexist(const QString& soubor) const
{
    return wordlist::fileexist(soubor, 0, m_owner.boxes());
}

QStringList Form1::list1Lines() const
{
    return m_list1Model->lines();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // QDialog's own close handling goes through reject(), which does nothing in this class, so the
    // event is accepted here. The program has to be ended explicitly because main() turns off
    // quitting with the last window.
    event->accept();
    m_owner.endProgram();
}

void Form1::fail(const QString& reason)
{
    // A box closed because the program is ending is no failure to report.
    if (m_owner.ending())
        return;
    m_owner.boxes().show(reason.isEmpty() ? failureText : failureText + u"\n\n"_s + reason,
                         wordlist::BoxIcon::Critical, wordlist::BoxButtons::Ok, programTitle);
}

} // namespace importer
