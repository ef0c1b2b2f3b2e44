// The road of a test through all four programs, as a learner travels it: a CSV list
// converted, opened in the editor from the trainer's menu, a word added and saved, practised,
// its problem words saved and practised again, and its lesson printed as a crib sheet. The
// four owners share one program folder; every step checks the files on disk.
#include "cestnik.h"
#include "codepage.h"
#include "dictionarytext.h"
#include "didiv.h"
#include "editor.h"
#include "fakes.h"
#include "form1.h"
#include "grid.h"
#include "gridrows.h"
#include "hlavni.h"
#include "importer.h"
#include "nahled.h"
#include "nastav.h"
#include "support/fakespeechengine.h"
#include "support/pdftools.h"
#include "support/printfakes.h"
#include "support/testtrainer.h"
#include "testdictionary.h"
#include "textbox.h"
#include "vysl.h"
#include "zkouseni.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using wordlist::test::folderListing;

namespace
{

// Has to match the first lesson of the CSV list letter for letter, since the steps look for
// exactly this text in the programs' lists and on the printed page.
const QString lesson = u"Pražské pamatky"_s;
const QString mode = u"vypisovat odpovědi"_s;
// Relative to the program folder, with the subfolder in front, because the folder checks compare
// relative paths. dictionary() gives the full path.
const QString dictionaryName = u"slovníky/Moje slovíčka.qvd"_s;
const QString csvName = u"slovíčka z tabulky.csv"_s;
const QString pdfName = u"tahák pamatky.pdf"_s;

// UTF-8 with LF line ends, as a spreadsheet on Linux writes it.
const QByteArray csv = "*Pražské pamatky;\n"
                       "castle;hrad;na kopci\n"
                       "bridge;most\n"
                       "*Zvířata;\n"
                       "horse;kůň\n";

// Decodes the file with the suite's default key, so the checks compare readable text instead of
// stored bytes.
QString plainOf(const QString& path)
{
    return wordlist::readDictionaryText(path, wordlist::defaultSuiteKey());
}

// Gives each word row of the editor's table as one string, foreign|czech|note|lesson, for example
// castle|hrad|na kopci|Pražské pamatky. The call inside is qualified because this function shares
// its name with the editor's.
QStringList rowsOf(const editor::hlavni& window)
{
    QStringList out;
    for (const wordlist::WordEntry& row : editor::rowsOf(*window.tabul->model()))
        out << QStringList{row.foreign, row.czech, row.note, row.lesson}.join(u'|');
    return out;
}

} // namespace

class TestRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slots in the order they are declared, and here that order is the road
    // itself: moving a step breaks the ones after it.
    void initTestCase();
    void convertTheCsvList();
    void editFromTheTrainersMenu();
    void practise();
    void practiseTheSavedProblemWords();
    void printTheCribSheet();
    void stopAndStartAgain();

private:
    // A step needs every step before it; a failed one leaves this false.
    bool stepReady();
    // Uses the trainer's folder, so it can be called only once initTestCase() has built the
    // trainer.
    QString dictionary() const { return t->folder() + u"/"_s + dictionaryName; }
    // The program folder holds what it held at the start plus these files, and the trainer's
    // settings file once the trainer has written one.
    void checkProgramFolder(const QStringList& added);
    void checkLearnersFolder(const QStringList& expected);

    // Lives from initTestCase() until the last step, so the windows, the chosen dictionary and the
    // recorded program starts carry over from step to step.
    std::unique_ptr<TestTrainer> t;
    QTemporaryDir m_learner; // the learner's own documents, outside the program folder
    QTemporaryDir m_runtime; // the user's runtime folder, where the editor keeps its lock
    QStringList m_atStart;
    // The dictionary's text as the editor left it. Later steps compare against it to prove that
    // practising and printing don't change the dictionary.
    QString m_plainAfterEditing;
    QString m_missed; // the answer of the word answered wrong
    bool m_trainerSettingsWritten = false;
    bool m_ready = false;
};

bool TestRoad::stepReady()
{
    // Reads the flag and lowers it at once. A step that fails in one of its own checks returns
    // before it can raise the flag again, so the next step stops at its first line. A new step
    // therefore has to begin with QVERIFY(stepReady()) and end with m_ready = true.
    const bool ready = m_ready;
    m_ready = false;
    return ready;
}

void TestRoad::checkProgramFolder(const QStringList& added)
{
    QStringList expected = m_atStart + added;
    if (m_trainerSettingsWritten)
        expected << u"quorvil.ini"_s;
    // The lists are compared element by element, so the expected names, gathered in any order,
    // have to be sorted first.
    expected.sort();
    QCOMPARE(t->files(), expected);
}

void TestRoad::checkLearnersFolder(const QStringList& expected)
{
    QCOMPARE(folderListing(m_learner.path()), expected);
}

void TestRoad::initTestCase()
{
    QVERIFY(m_learner.isValid());
    QVERIFY(m_runtime.isValid());
    t = std::make_unique<TestTrainer>();
    // Stand-ins of the programs the trainer starts, beside it as in the program folder.
    for (const QString& program : {u"Vidadid"_s, u"Didiv"_s, u"Importer"_s})
        t->writeFile(program);
    QVERIFY(QDir(t->folder()).mkdir(u"slovníky"_s));
    m_atStart = t->files();
    t->owner->cestnik().show();
    QVERIFY(wordlist::test::writeBytes(m_learner.filePath(csvName), csv));
    m_ready = true;
}

void TestRoad::convertTheCsvList()
{
    QVERIFY(stepReady());
    trainer::cestnik& menu = t->owner->cestnik();
    // The trainer's launcher only records the start, so nothing runs yet. The step checks what
    // would have been started and then builds the importer itself, in this process and with boxes
    // of its own.
    menu.Im_Click(5);
    QCOMPARE(t->launcher.starts.size(), size_t(1));
    QCOMPARE(t->launcher.starts[0].program, t->folder() + u"/Importer"_s);
    QCOMPARE(t->launcher.starts[0].arguments, QStringList());

    wordlist::FakeMessageBoxes boxes{u"Importer"_s};
    wordlist::FakeFileBoxRunner fileBoxes;
    wordlist::FakeProcessLauncher launcher;
    importer::Importer owner(boxes, fileBoxes, launcher);
    int ends = 0;
    owner.setEndProgramFunction([&ends] { ++ends; });
    // Both programs must agree on the folder, or the dictionary written here would not be where
    // the later steps look for it.
    QCOMPARE(owner.programFolder(), t->folder());
    importer::Form1& form = owner.form1();
    form.show();
    // Both answers have to be queued before the click: the first goes to the Open box, the second
    // to the Save box. The fakes answer at once, so the conversion is over when click() returns.
    fileBoxes.queueChoice(m_learner.filePath(csvName));
    fileBoxes.queueChoice(dictionary());
    form.Command1->click();

    QCOMPARE(boxes.texts(), QStringList{u"Vidadid byl úspěšně importován do formátu .qvd"_s});
    QCOMPARE(fileBoxes.requests.size(), size_t(2));
    QCOMPARE(fileBoxes.requests[1].kind, wordlist::FileBoxRequest::Kind::Save);
    // The proposal is the list's own name with the new ending. The learner's queued choice differs
    // from it, so the dictionary gets the chosen name, not the proposed one.
    QCOMPARE(QFileInfo(fileBoxes.requests[1].startName).fileName(), u"slovíčka z tabulky.qvd"_s);
    // The importer keeps the order of the list, castle before bridge. The editor sorts the words
    // later, so this text and the one checked after editing differ even where no word was changed.
    QCOMPARE(plainOf(dictionary()), u"-lekce=Pražské pamatky\r\n"
                                    u"castle=hrad]#[na kopci\r\n"
                                    u"bridge=most]#[\r\n"
                                    u"-lekce=Zvířata\r\n"
                                    u"horse=kůň]#[\r\n"_s);
    form.Command2->click();
    QCOMPARE(ends, 1);
    checkProgramFolder({dictionaryName});
    checkLearnersFolder({csvName});
    m_ready = true;
}

void TestRoad::editFromTheTrainersMenu()
{
    QVERIFY(stepReady());
    // The learner picks the dictionary for a test, goes back and opens the editor instead.
    trainer::cestnik& menu = t->owner->cestnik();
    // Queued first, because the menu item asks for the dictionary straight away, before the
    // settings window appears.
    t->fileBoxes.queueChoice(dictionary());
    menu.Im_Click(1);
    trainer::nastav& settings = t->owner->nastav();
    QVERIFY(settings.isVisible());
    QCOMPARE(t->fileBoxes.requests.back().startFolder, t->folder() + u"/slovníky"_s);
    QCOMPARE(settings.vyber->itemText(0), lesson);
    // Leaves the settings without starting a test. The chosen dictionary is kept, and the next
    // menu item passes it to the editor.
    settings.zavrit->click();
    menu.Im_Click(2);
    QCOMPARE(t->boxes.texts(), QStringList());
    QCOMPARE(t->launcher.starts.size(), size_t(2));
    const wordlist::FakeProcessLauncher::Start start = t->launcher.starts[1];
    QCOMPARE(start.program, t->folder() + u"/Vidadid"_s);
    QCOMPARE(start.arguments, QStringList{dictionary()});

    wordlist::FakeMessageBoxes boxes;
    wordlist::FakeFileBoxRunner fileBoxes;
    wordlist::FakeProcessLauncher launcher;
    wordlist::FakeClock clock;
    int ends = 0;
    {
        // The inner block destroys the editor before the lock check that follows it.
        editor::Editor owner(boxes, fileBoxes, launcher);
        owner.setEndProgramFunction([&ends] { ++ends; });
        owner.setClock(clock);
        // Takes the lock file in the runtime folder. It comes before the arguments are handed
        // over, so the dictionary is opened only by an editor that has the lock.
        QVERIFY(owner.Form_Initialize(m_runtime.filePath(u"Vidadid.lock"_s)));
        // The list begins with the program's path, as a command line does; the dictionary is the
        // second entry.
        owner.setArguments(QStringList{start.program} + start.arguments);
        editor::hlavni& window = owner.hlavni();
        window.show();
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(window.otevritdialog.FileName(), dictionary());
        QCOMPARE(rowsOf(window).size(), 3);

        const int last = window.tabul->Rows() - 1;
        window.gotoCell(last, 0);
        // Inserts a row below the current one and moves to it, which is why the table has to be on
        // its last row first.
        window.menuvloz_Click();
        QCOMPARE(window.tabul->Row(), last + 1);
        const QStringList added{u"tower"_s, u"věž"_s, u"Petřín"_s, lesson};
        // Moving to the next cell finishes the edit of the one before. The last cell has no next
        // round, so its text is still being edited when the loop ends.
        for (int col = 0; col < added.size(); ++col) {
            window.gotoCell(last + 1, col);
            window.beginCellEdit();
            window.Textedit->setText(added[col]);
        }
        // Opening the menu commits the edit.
        window.menuslovnik_Click();
        // trigger() does nothing on a disabled action, so this check tells an item that can't be
        // used from a save that went wrong.
        QVERIFY(window.menuuloz->isEnabled());
        window.menuuloz->trigger();
        QCOMPARE(boxes.texts(), QStringList());
        // The dictionary came with a name from the command line, so saving writes back to it
        // without a Save box.
        QCOMPARE(fileBoxes.requests.size(), size_t(0));
        QVERIFY(!window.unsaved());

        window.menuukoncit_Click();
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(ends, 1);
    }
    // The lock file must be gone once the editor has ended, or it could stand in the way of the
    // next start.
    QCOMPARE(folderListing(m_runtime.path()), QStringList());

    m_plainAfterEditing = plainOf(dictionary());
    // The editor writes its own layout: lessons by name, each between blank lines.
    const QString edited = u"\r\n"
                           u"\r\n-lekce=Pražské pamatky\r\n\r\n"
                           u"bridge=most]#[\r\n"
                           u"castle=hrad]#[na kopci\r\n"
                           u"tower=věž]#[Petřín\r\n"
                           u"\r\n-lekce=Zvířata\r\n\r\n"
                           u"horse=kůň]#[\r\n"_s;
    QCOMPARE(m_plainAfterEditing, edited);
    checkProgramFolder({dictionaryName});
    checkLearnersFolder({csvName});
    m_ready = true;
}

void TestRoad::practise()
{
    QVERIFY(stepReady());
    t->startPractice(dictionary(), lesson, mode);
    QCOMPARE(t->boxes.texts(), QStringList());
    trainer::zkouseni& practice = t->owner->zkouseni();
    QVERIFY(practice.isVisible());
    // bridge, castle and tower; horse belongs to the other lesson and isn't asked.
    QCOMPARE(practice.tabu->Rows(), 3);
    // The first word asked wrong once, every other answer right.
    QString& missed = m_missed;
    // The word answered wrong is asked once more, so three words take four questions, of which
    // three are answered right: 3 / 4 = 75 %. The limit of ten rounds keeps a practice that never
    // closes from hanging the test.
    for (int asked = 0; practice.isVisible() && asked < 10; ++asked) {
        // Has to be read before the clicks, because expectedAnswer belongs to the question that is
        // up and changes with the next one.
        if (asked == 0)
            missed = practice.expectedAnswer;
        practice.odp->setText(asked == 0 ? u"špatně"_s : practice.expectedAnswer);
        // One question takes two clicks. After both, either the next question is up or the
        // practice window has closed.
        practice.vyhodnot_Click();
        practice.vyhodnot_Click();
    }
    QVERIFY(!practice.isVisible());
    trainer::vysl& results = t->owner->vysl();
    QVERIFY(results.isVisible());
    QCOMPARE(results.labProcenta->text(), u"75 %"_s);
    QCOMPARE(results.tabul->model()->Rows(), 4);
    QCOMPARE(t->boxes.texts(), QStringList());
    QVERIFY(!missed.isEmpty());
    QCOMPARE(plainOf(dictionary()), m_plainAfterEditing);
    // The practice saves the trainer's settings as it starts, where the trainer writes them.
    QVERIFY(QFile::exists(t->folder() + u"/quorvil.ini"_s));
    // From here on checkProgramFolder() expects quorvil.ini as well, so the flag has to be set
    // before the call below.
    m_trainerSettingsWritten = true;
    checkProgramFolder({dictionaryName});
    checkLearnersFolder({csvName});
    m_ready = true;
}

void TestRoad::practiseTheSavedProblemWords()
{
    QVERIFY(stepReady());
    trainer::vysl& results = t->owner->vysl();
    QVERIFY(results.isVisible());
    QVERIFY(results.Command1->isEnabled());

    const QString savedTest = t->folder() + u"/slovníky/pamatky k opakování.zks"_s;
    t->fileBoxes.queueChoice(savedTest);
    results.Command1->click();
    QCOMPARE(t->boxes.texts(), QStringList());
    const QString plain = plainOf(savedTest);
    const std::optional<wordlist::LessonListing> listing =
        wordlist::listDictionaryFile(savedTest, wordlist::defaultSuiteKey());
    QVERIFY(listing);
    QCOMPARE(listing->names.size(), 1);
    // Each word line holds ]#[ once, so counting it counts words: the two that were answered right
    // at once are not saved.
    QCOMPARE(plain.count(u"]#["_s), 1);
    QVERIFY2(plain.contains(m_missed), qPrintable(plain));
    QCOMPARE(plainOf(dictionary()), m_plainAfterEditing);
    checkProgramFolder({dictionaryName, u"slovníky/pamatky k opakování.zks"_s});

    results.zavri->click();
    // The lesson's name is taken from the saved file, so the step doesn't depend on how the
    // trainer names a lesson of problem words.
    t->startPractice(savedTest, listing->names[0], mode);
    QCOMPARE(t->boxes.texts(), QStringList());
    trainer::zkouseni& practice = t->owner->zkouseni();
    QCOMPARE(practice.tabu->Rows(), 1);
    practice.odp->setText(practice.expectedAnswer);
    practice.vyhodnot_Click();
    practice.vyhodnot_Click();
    QVERIFY(results.isVisible());
    // A single word, answered right the first time: 1 / 1 = 100 %.
    QCOMPARE(results.labProcenta->text(), u"100 %"_s);
    checkProgramFolder({dictionaryName, u"slovníky/pamatky k opakování.zks"_s});
    checkLearnersFolder({csvName});
    m_ready = true;
}

void TestRoad::printTheCribSheet()
{
    QVERIFY(stepReady());
    trainer::vysl& results = t->owner->vysl();
    if (results.isVisible())
        results.zavri->click();
    trainer::cestnik& menu = t->owner->cestnik();
    QVERIFY(menu.isVisible());
    // The crib sheet of the practised lesson, not of a saved test practised after it.
    t->fileBoxes.queueChoice(dictionary());
    menu.Im_Click(1);
    t->owner->nastav().zavrit->click();
    // The launcher keeps the starts of all earlier steps, so the new one is found by comparing
    // with the count before the click.
    const size_t before = t->launcher.starts.size();
    menu.Im_Click(3);
    QCOMPARE(t->launcher.starts.size(), before + 1);
    const wordlist::FakeProcessLauncher::Start start = t->launcher.starts.back();
    QCOMPARE(start.program, t->folder() + u"/Didiv"_s);
    QCOMPARE(start.arguments, QStringList{dictionary()});

    wordlist::FakeMessageBoxes boxes{u"Didiv"_s};
    wordlist::FakeFileBoxRunner fileBoxes;
    wordlist::FakeProcessLauncher launcher;
    cribtest::FakePrintDialog printDialog;
    cribtest::FakePreviewWindow preview;
    int ends = 0;
    const QString pdf = m_learner.filePath(pdfName);
    {
        // This program gets its arguments in the constructor and shows its window by itself, so
        // the checks below need no show().
        crib::Didiv owner(QStringList{start.program} + start.arguments, boxes, fileBoxes, launcher,
                          printDialog, preview);
        owner.setEndProgramFunction([&ends] { ++ends; });
        crib::nahled& window = owner.nahled();
        // Whatever the machine's printers, the crib sheet goes to a PDF file.
        window.printer.device().setOutputFormat(QPrinter::PdfFormat);
        QVERIFY(window.isVisible());
        QCOMPARE(window.vyber->currentText(), lesson);
        QCOMPARE(window.zeved->text(), u"Moje slovíčka.qvd"_s);
        // Has to be queued before the print command, which asks the dialog once and takes the
        // PDF's name from this answer.
        printDialog.queue({.pdfFile = pdf});
        window.Command4_Click();
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(printDialog.requests.size(), size_t(1));
        window.close();
        QCOMPARE(boxes.texts(), QStringList());
    }

    // Read only after the block has destroyed the owner and its printer, so that the PDF is
    // finished and closed.
    const QStringList pages = cribtest::pdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QString& page = pages[0];
    QVERIFY2(page.contains(u"Quorvil - Moje slovíčka.qvd, Lekce Pražské pamatky"_s),
             qPrintable(page));
    for (const QString& text :
         {u"castle"_s, u"hrad"_s, u"na kopci"_s, u"most"_s, u"tower"_s, u"věž"_s, u"Petřín"_s})
        QVERIFY2(page.contains(text), qPrintable(text));
    // The word of the other lesson must be absent, which shows that the chosen lesson was printed
    // and not the whole dictionary.
    QVERIFY(!page.contains(u"kůň"_s));
    QCOMPARE(plainOf(dictionary()), m_plainAfterEditing);
    // didiv.ini is new in this step: the crib sheet program keeps its settings in the shared
    // folder too.
    checkProgramFolder({dictionaryName, u"didiv.ini"_s, u"slovníky/pamatky k opakování.zks"_s});
    checkLearnersFolder({csvName, pdfName});
    m_ready = true;
}

void TestRoad::stopAndStartAgain()
{
    QVERIFY(stepReady());
    const QStringList before = t->files();
    t->owner->cestnik().close();
    QCOMPARE(t->endCalls, 1);
    QCOMPARE(t->boxes.texts(), QStringList());
    // Destroys the first trainer before a second one is built, so the second can learn the
    // learner's choices only from disk. The TestTrainer itself stays, and with it the program
    // folder.
    t->owner.reset();
    // Closing the menu writes quorvil.ini again, where the practice first wrote it.
    QCOMPARE(t->files(), before);
    QVERIFY(QFile::exists(t->folder() + u"/quorvil.ini"_s));

    // The next start finds the dictionary, the lesson and the mode the learner left.
    wordlist::FakeMessageBoxes boxes;
    wordlist::FakeFileBoxRunner fileBoxes;
    wordlist::FakeProcessLauncher launcher;
    trainer::Trainer again(boxes, fileBoxes, launcher,
                           std::make_unique<trainer::FakeSpeechEngine>());
    again.setEndProgramFunction([] {});
    trainer::cestnik& menu = again.cestnik();
    QCOMPARE(boxes.texts(), QStringList());
    // No file choice was queued for this trainer, so the dictionary passed to the editor can come
    // only from the saved settings.
    menu.Im_Click(2);
    QCOMPARE(launcher.starts.size(), size_t(1));
    QCOMPARE(launcher.starts[0].arguments, QStringList{dictionary()});
    trainer::nastav& settings = again.nastav();
    QCOMPARE(settings.vyber->currentText(), lesson);
    QCOMPARE(settings.forma->currentText(), mode);
    // Starting again must reuse the existing files and add none to the program folder.
    QCOMPARE(t->files(), before);
}

QTEST_MAIN(TestRoad)
#include "tst_road.moc"
