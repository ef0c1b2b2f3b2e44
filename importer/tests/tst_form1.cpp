/*
 * Drives the importer's form through whole conversions with scripted file boxes and message boxes,
 * then checks the boxes shown, the form's state and the bytes on disk. A test builds a fresh Run,
 * queues its answers in the order the boxes will ask for them, and calls convert(), which returns
 * once the conversion is over. A test that has to act in the middle of a conversion sets a
 * `during` hook, which fires while a box is up. The tests share one folder, emptied before each of
 * them, and a static write fault, cleared after each of them.
 */
#include "atomicwriter.h"
#include "codepage.h"
#include "conversion.h"
#include "dictionarytext.h"
#include "fakes.h"
#include "filedialog.h"
#include "form1.h"
#include "importer.h"
#include "messageboxes.h"
#include "suitekey.h"
#include "support/files.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using namespace importertest;
using wordlist::BoxAnswer;
using wordlist::BoxButtons;
using wordlist::BoxIcon;

namespace
{

// Some failures add a reason after a blank line, so the failure tests check only how the message
// starts.
const QString failure = u"Vidadid se nepodařilo převést!"_s;
const QString success = u"Vidadid byl úspěšně importován do formátu .qvd"_s;

// Fakes that can also act while their box is up, as a learner might.
class FileBoxes : public wordlist::FakeFileBoxRunner
{
public:
    // The hook runs before the base class hands out the queued answer, so what it does to the form
    // happens while the box still counts as open. Without a hook this is the plain fake.
    std::optional<QString> run(const wordlist::FileBoxRequest& request) override
    {
        if (during)
            during(request);
        return FakeFileBoxRunner::run(request);
    }
    std::function<void(const wordlist::FileBoxRequest&)> during;
};

class Boxes : public wordlist::FakeMessageBoxes
{
public:
    Boxes() : FakeMessageBoxes(u"Importer"_s) {}
    // Declaring this override hides any other show() of the base class; the using declaration
    // below brings them back.
    wordlist::BoxAnswer show(const wordlist::BoxRequest& request) override
    {
        if (during)
            during();
        return FakeMessageBoxes::show(request);
    }
    using FakeMessageBoxes::show;
    std::function<void()> during;
};

// Everything one run of the program needs, with boxes the test answers.
struct Run {
    // The end function only counts, so a test can see whether and how often the program was told
    // to end while the test process runs on. The lambda holds this, so a Run must stay where it
    // was built and not be copied or moved.
    Run()
    {
        owner.setEndProgramFunction([this] { ++ends; });
    }
    importer::Form1& form() { return owner.form1(); }
    void convert() { form().Command1_Click(); }

    // The order of these members matters: owner works with the three fakes, so they have to be
    // built before it and destroyed after it.
    Boxes boxes;
    FileBoxes files;
    wordlist::FakeProcessLauncher launcher;
    importer::Importer owner{boxes, files, launcher};
    int ends = 0;
};

const QByteArray animalsCsv = "*Zvířata;\ndog;pes;zvíře\ncat;kočka\n";
// The same list after conversion. The * row becomes the -lekce= line, and a word row becomes
// word=translation]#[note. The ]#[ stays even without a note: cat;kočka gives cat=kočka]#[ with
// nothing behind it.
const QByteArray animalsText = "-lekce=Zvířata\r\ndog=pes]#[zvíře\r\ncat=kočka]#[\r\n";

// Literals in this file are UTF-8 but dictionaries hold windows-1250, so expected bytes pass
// through here: í is two bytes in the literal and the single byte 0xED in the result. Pass only
// characters that windows-1250 has, since nothing here reports one that it lacks.
QByteArray windows1250(const char* utf8Text)
{
    QByteArray out;
    wordlist::encodeWindows1250(QString::fromUtf8(utf8Text), &out);
    return out;
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and, with a data table, before each row, so a
    // row doesn't meet the files of the row before it.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Set before the test builds its Run, so that the importer already finds the variable. The
        // folder is kept apart from m_dir, so files the program may put there can't upset the
        // tests that list m_dir.
        qputenv("QUORVIL_DIR", m_programFolder.path().toLocal8Bit());
        for (const QString& name : folderListing(m_dir.path()))
            QFile::remove(m_dir.filePath(name));
    }
    // The fault is static and would outlive its test. A failed QCOMPARE leaves the test function
    // early, but Qt Test still calls cleanup(), so the next test starts without a fault either
    // way.
    void cleanup() { wordlist::AtomicWriter::setFault(wordlist::WriteFault::None); }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label2") << u"Label2"_s
                                << u"Zvolte vstupní formát souboru, který chcete převést :"_s;
        QTest::newRow("Option1") << u"Option1"_s << u".csv"_s;
        QTest::newRow("Option2") << u"Option2"_s << u".txt (starý formát Quorvilu)"_s;
        QTest::newRow("Label1")
            << u"Label1"_s
            << u"Chcete-li naimportovat do formátu Quorvilu vlasní slovníky, vytvořené    v excelu a v podobných programech, postupujte podle pokynů uvedených v nápovědě k programu."_s;
        QTest::newRow("Command1") << u"Command1"_s << u"Převést..."_s;
        QTest::newRow("Command2") << u"Command2"_s << u"Zavřít"_s;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        Run run;
        // findChild() looks through all descendants by object name, so a control inside a frame is
        // found too, and the object name is tested along with the caption.
        QWidget* control = run.form().findChild<QWidget*>(name);
        QVERIFY(control);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            // With PlainText, Qt doesn't guess whether a caption is rich text, so no part of it
            // can be taken for markup.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        } else {
            // Push buttons and radio buttons both offer their caption as the text property, so one
            // check serves both without a cast.
            QCOMPARE(control->property("text").toString(), text);
        }
    }

    void windowAtStart()
    {
        Run run;
        importer::Form1& form = run.form();
        QCOMPARE(form.objectName(), u"Form1"_s);
        QCOMPARE(form.windowTitle(), u"Importer - Quorvil"_s);
        QCOMPARE(form.size(), QSize(397, 232));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window; the
        // missing maximize button goes with it.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.Option1->isChecked());
        QVERIFY(!form.Option2->isChecked());
        QVERIFY(form.Command1->isDefault());
        // isHidden() asks about the list itself. A check of !isVisible() would also pass merely
        // because the form is not on the screen.
        QVERIFY(form.List1->isHidden());
        QCOMPARE(form.Label1->parentWidget(), form.Frame1);
        QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QCOMPARE(form.Image1->pixmap().size(), QSize(403, 53));
        // At the start FileName holds a wildcard pattern, not a name. The first Open box must not
        // offer it as a name, which cancelledOpenEndsSilently() checks through an empty startName.
        QCOMPARE(form.otevritdialog.FileName(), u"*.csv; *.txt"_s);
        QCOMPARE(form.otevritdialog.Filter(), u"Soubory *.csv, *.txt"_s);
        QVERIFY(form.otevritdialog.DialogTitle().isEmpty());
        QVERIFY(form.otevritdialog.InitDir().isEmpty());
        QVERIFY(form.sourcePath.isEmpty());
    }

    void keys()
    {
        Run run;
        importer::Form1& form = run.form();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Option2->setFocus();
        // A QDialog closes on Escape by default. This form has to stay open, and the program must
        // not be told to end.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        QCOMPARE(run.ends, 0);
        // Return runs the default button: the Open box comes (and is cancelled).
        QTest::keyClick(form.Option2, Qt::Key_Return);
        // No answer was queued, and the fake then counts as cancelled. A cancelled Open box ends
        // the conversion before the Save box, hence exactly one request and no message.
        QCOMPARE(run.files.requests.size(), size_t(1));
        QCOMPARE(run.files.requests.front().kind, wordlist::FileBoxRequest::Kind::Open);
        QVERIFY(run.boxes.shown.empty());
    }

    void csvConversion()
    {
        Run run;
        // The two dots are the point: the proposed name is cut at the first one, so
        // zvirata.2024.csv gives zvirata.qvd and not zvirata.2024.qvd.
        const QString source = m_dir.filePath(u"zvirata.2024.csv"_s);
        const QString target = m_dir.filePath(u"zvirata.qvd"_s);
        QVERIFY(writeBytes(source, animalsCsv));
        run.files.queueChoice(source);
        run.files.queueChoice(target);

        // These start with values that fail the checks below, so the test also fails if one of the
        // boxes never comes up and the hook has nothing to record.
        bool openHadNoCancelError = false;
        QString proposal, filter, sourceDuringSave;
        bool saveHadCancelError = false;
        // One dialog object serves both boxes, so its settings have to be read while each box is
        // up. After convert() only the last settings are left, and sourcePath is empty again.
        run.files.during = [&](const wordlist::FileBoxRequest& request) {
            importer::Form1& form = run.form();
            if (request.kind == wordlist::FileBoxRequest::Kind::Open) {
                openHadNoCancelError = !form.otevritdialog.CancelError();
                return;
            }
            proposal = form.otevritdialog.FileName();
            filter = form.otevritdialog.Filter();
            // CancelError is off for the Open box and on for the Save box. This goes with what
            // cancelling does: a cancelled Open box ends silently, a cancelled Save box is
            // reported as a failure.
            saveHadCancelError = form.otevritdialog.CancelError();
            sourceDuringSave = form.sourcePath;
        };
        run.convert();

        QVERIFY(openHadNoCancelError);
        QCOMPARE(proposal, m_dir.filePath(u"zvirata.qvd"_s));
        QCOMPARE(filter, u"Vidadidy Quorvilu (*.qvd)"_s);
        QVERIFY(saveHadCancelError);
        QCOMPARE(sourceDuringSave, source);
        // Compares decoded bytes, not text, because the encoding and the line ends are part of the
        // format: the source was UTF-8 with LF, the dictionary has to be windows-1250 with CRLF.
        QCOMPARE(wordlist::readDictionaryBytes(target, wordlist::defaultSuiteKey()),
                 windows1250(animalsText.constData()));
        QCOMPARE(run.form().list1Lines(),
                 (QStringList{u"-lekce=Zvířata"_s, u"dog=pes]#[zvíře"_s, u"cat=kočka]#["_s}));
        // The target did not exist, so no overwrite question comes first and the success message
        // is the only box.
        QCOMPARE(run.boxes.shown.size(), size_t(1));
        const wordlist::BoxRequest& box = run.boxes.shown.front();
        QCOMPARE(box.text, success);
        QCOMPARE(box.icon, BoxIcon::Information);
        QCOMPARE(box.buttons, BoxButtons::Ok);
        QCOMPARE(box.title, u"Importer"_s);
        QVERIFY(run.form().sourcePath.isEmpty());
        QVERIFY(!run.form().isConverting());
    }

    // The hidden list shows every converted line, blank ones too, and only the last list's.
    void list1ShowsTheConvertedLines()
    {
        Run run;
        QAbstractItemModel* model = run.form().List1->model();
        // The tester listens to the model's signals and checks each change for consistency, so it
        // has to exist before convert() fills the list. Rows changed without the matching signals
        // then fail the test.
        QAbstractItemModelTester tester(model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QString source = m_dir.filePath(u"slova.csv"_s);
        const QString target = m_dir.filePath(u"slova.qvd"_s);
        // Mixes three line ends and splits into five lines: blank, "*L;", "hello", "a;b;c", blank.
        // The last \n closes the fifth line and starts no sixth. "hello" has no semicolon and
        // isn't a lesson, so it turns into a blank line but keeps its row.
        QVERIFY(writeBytes(source, "\n*L;\r\nhello\ra;b;c\n\n"));
        run.files.queueChoice(source);
        run.files.queueChoice(target);
        run.convert();

        const QStringList expected{{}, u"-lekce=L"_s, {}, u"a=b]#[c"_s, {}};
        QCOMPARE(model->rowCount(), int(expected.size()));
        for (int row = 0; row < model->rowCount(); ++row) {
            QCOMPARE(model->data(model->index(row, 0)).toString(), expected[row]);
            QCOMPARE(model->data(model->index(row, 0), Qt::EditRole).toString(), expected[row]);
        }
        // Row 1 does have text, so the invalid value comes from the role alone: the model must not
        // return its text for roles that expect something else.
        QVERIFY(!model->data(model->index(1, 0), Qt::DecorationRole).isValid());
        QCOMPARE(run.form().list1Lines(), expected);
    }

    void oldFormatConversion()
    {
        Run run;
        run.form().Option2->setChecked(true);
        const QString source = m_dir.filePath(u"stary.txt"_s);
        const QString target = m_dir.filePath(u"stary.qvd"_s);
        // \355 and \370 are í and ř as single windows-1250 bytes. Octal escapes stop after three
        // digits, whereas a hex escape would run on into the "a" of "ata", which is a hex digit
        // too.
        const QByteArray bytes("-lekce=Zv\355\370ata\r\ndog=pes (zv\355\370e)\r\n");
        QVERIFY(writeBytes(source, bytes));
        // Far longer than the new content, so a writer that overwrote the old file in place and
        // left its tail would be caught by the size check below.
        QVERIFY(writeBytes(target, QByteArray(4096, 'x')));
        run.files.queueChoice(source);
        run.files.queueChoice(target);
        run.boxes.queueAnswer(BoxAnswer::Yes);
        run.convert();

        QCOMPARE(run.boxes.texts(), (QStringList{u"Chcete přepsat soubor stary.qvd ?"_s, success}));
        QCOMPARE(run.boxes.shown.front().icon, BoxIcon::Exclamation);
        QCOMPARE(run.boxes.shown.front().buttons, BoxButtons::YesNo);
        // The stored dictionary is exactly as long as its plain bytes: 16 for the lesson line and
        // 17 for the word line, 33 together, with nothing left of the 4096.
        QCOMPARE(readBytes(target).size(), bytes.size());
        QCOMPARE(wordlist::readDictionaryBytes(target, wordlist::defaultSuiteKey()), bytes);
    }

    void secondConversionHoldsOnlyItsLines()
    {
        Run run;
        const QString first = m_dir.filePath(u"prvni.csv"_s);
        const QString second = m_dir.filePath(u"druhy.csv"_s);
        const QString target = m_dir.filePath(u"slova.qvd"_s);
        QVERIFY(writeBytes(first, animalsCsv));
        QVERIFY(writeBytes(second, "*Slovesa;\nto be;být\n"));
        run.files.queueChoice(first);
        run.files.queueChoice(target);
        run.convert();
        QString secondProposal;
        // Set only after the first conversion, so the proposal recorded here can come only from
        // the second one.
        run.files.during = [&](const wordlist::FileBoxRequest& request) {
            if (request.kind == wordlist::FileBoxRequest::Kind::Save)
                secondProposal = run.form().otevritdialog.FileName();
        };
        run.files.queueChoice(second);
        run.files.queueChoice(target);
        run.boxes.queueAnswer(BoxAnswer::Yes);
        run.convert();

        // The proposal follows the new source, druhy.csv, although the dialog still held slova.qvd
        // from the first conversion.
        QCOMPARE(secondProposal, m_dir.filePath(u"druhy.qvd"_s));
        QCOMPARE(wordlist::readDictionaryBytes(target, wordlist::defaultSuiteKey()),
                 windows1250("-lekce=Slovesa\r\nto be=být]#[\r\n"));
        QCOMPARE(run.form().list1Lines(), (QStringList{u"-lekce=Slovesa"_s, u"to be=být]#["_s}));
        QCOMPARE(run.boxes.texts(),
                 (QStringList{success, u"Chcete přepsat soubor slova.qvd ?"_s, success}));
    }

    void cancelledOpenEndsSilently_data()
    {
        QTest::addColumn<bool>("afterAConversion");
        QTest::newRow("first conversion") << false;
        QTest::newRow("second conversion") << true;
    }

    // The first conversion's target must never become the next one's source.
    void cancelledOpenEndsSilently()
    {
        QFETCH(bool, afterAConversion);
        Run run;
        const QString target = m_dir.filePath(u"zvirata.qvd"_s);
        if (afterAConversion) {
            const QString source = m_dir.filePath(u"zvirata.csv"_s);
            QVERIFY(writeBytes(source, animalsCsv));
            run.files.queueChoice(source);
            run.files.queueChoice(target);
            run.convert();
            // Forgets the boxes of the first conversion, so that the counts below speak of the
            // cancelled one alone in both rows.
            run.boxes.clear();
            run.files.requests.clear();
        }
        // Taken after the optional first conversion, so any difference later on was made by the
        // cancelled one.
        const QStringList filesBefore = folderListing(m_dir.path());
        const QByteArray targetBefore = readBytes(target);
        run.files.queueCancel();
        run.convert();

        QCOMPARE(run.files.requests.size(), size_t(1));
        const wordlist::FileBoxRequest& open = run.files.requests.front();
        QCOMPARE(open.kind, wordlist::FileBoxRequest::Kind::Open);
        if (afterAConversion) {
            // Between conversions the dialog keeps the last target and the dictionary filter.
            QCOMPARE(open.startFolder, m_dir.path());
            QCOMPARE(open.startName, u"zvirata.qvd"_s);
            QVERIFY2(open.nameFilter.endsWith(u"(*.qvd)"_s), qPrintable(open.nameFilter));
        } else {
            QVERIFY(open.startName.isEmpty());
            // The dialog's filter lists its patterns with a comma, "*.csv, *.txt", while the box
            // gets them in Qt's form, in brackets and separated by a space.
            QVERIFY2(open.nameFilter.endsWith(u"(*.csv *.txt)"_s), qPrintable(open.nameFilter));
        }
        QVERIFY(run.boxes.shown.empty());
        QCOMPARE(folderListing(m_dir.path()), filesBefore);
        QCOMPARE(readBytes(target), targetBefore);
        QVERIFY(run.form().sourcePath.isEmpty());
    }

    void missingSourceEndsSilently()
    {
        Run run;
        // A name can be chosen that no file has. The conversion then stops after the Open box: no
        // Save box, no message, and no file created.
        run.files.queueChoice(m_dir.filePath(u"nic.csv"_s));
        run.convert();
        QCOMPARE(run.files.requests.size(), size_t(1));
        QVERIFY(run.boxes.shown.empty());
        QVERIFY(folderListing(m_dir.path()).isEmpty());
    }

    void cancelledSaveIsAFailure()
    {
        Run run;
        const QString source = m_dir.filePath(u"zvirata.csv"_s);
        QVERIFY(writeBytes(source, animalsCsv));
        run.files.queueChoice(source);
        // The second answer goes to the Save box. By then the source is known, so giving up here
        // counts as a failed conversion, unlike a cancelled Open box.
        run.files.queueCancel();
        run.convert();
        QCOMPARE(run.boxes.texts(), QStringList{failure});
        QCOMPARE(run.boxes.shown.front().icon, BoxIcon::Critical);
        QCOMPARE(run.boxes.shown.front().title, u"Importer"_s);
        QCOMPARE(folderListing(m_dir.path()), QStringList{u"zvirata.csv"_s});
        QVERIFY(run.form().sourcePath.isEmpty());
    }

    void noToOverwriteAsksAgain()
    {
        Run run;
        const QString source = m_dir.filePath(u"zvirata.csv"_s);
        const QString kept = m_dir.filePath(u"stary.qvd"_s);
        const QString target = m_dir.filePath(u"novy.qvd"_s);
        QVERIFY(writeBytes(source, animalsCsv));
        QVERIFY(writeBytes(kept, "old"));
        run.files.queueChoice(source);
        run.files.queueChoice(kept);
        run.files.queueChoice(target);
        // Choices are used up in order, whichever kind of box asks. Open takes the source, the
        // first Save box takes stary.qvd, No brings the Save box back, and that one takes
        // novy.qvd. As novy.qvd doesn't exist, there is no second question.
        run.boxes.queueAnswer(BoxAnswer::No);
        run.convert();

        QCOMPARE(run.files.requests.size(), size_t(3));
        QCOMPARE(run.files.requests.back().kind, wordlist::FileBoxRequest::Kind::Save);
        QCOMPARE(run.boxes.texts(), (QStringList{u"Chcete přepsat soubor stary.qvd ?"_s, success}));
        QCOMPARE(readBytes(kept), QByteArray("old"));
        QCOMPARE(wordlist::readDictionaryBytes(target, wordlist::defaultSuiteKey()),
                 windows1250(animalsText.constData()));
    }

    void failuresLeaveTheTarget_data()
    {
        QTest::addColumn<bool>("oldFormat");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");

        const int none = int(wordlist::WriteFault::None);
        // The enum travels through the data table as an int and is cast back in the test. The two
        // faults break the write at different moments, and the old target has to survive both.
        const int before = int(wordlist::WriteFault::BeforeCommit);
        const int at = int(wordlist::WriteFault::AtCommit);
        QTest::newRow("CSV, write fails before commit") << false << animalsCsv << before << failure;
        QTest::newRow("CSV, write fails at commit") << false << animalsCsv << at << failure;
        QTest::newRow("old, write fails at commit")
            << true << QByteArray("-lekce=L\r\na=b\r\n") << at << failure;
        // A * line without its semicolon fails the whole conversion, even after a complete lesson.
        // An ordinary line without one merely becomes blank, as list1ShowsTheConvertedLines()
        // shows.
        QTest::newRow("lesson line without ;")
            << false << QByteArray("*Lekce 1;\ndog;pes\n*Lekce 2\ncat;kočka\n") << none << failure;
        QTest::newRow("CSV without a lesson") << false << QByteArray("dog;pes\n") << none
                                              << failure + u"\n\nSeznam neobsahuje žádnou lekci"_s;
        QTest::newRow("old list without a lesson")
            << true << QByteArray("dog=pes\r\n") << none
            << failure + u"\n\nSeznam neobsahuje žádnou lekci"_s;
        QTest::newRow("character windows-1250 lacks")
            << false << QByteArray("*L;\ndog;pes\nalfa;α\n") << none
            << failure + u"\n\nZnak „α“ na řádku 3 (U+03B1)"_s;
        // The literal is split after \x99 because a hex escape swallows the hex digits that
        // follow, and the "a" of "ata" is one. \xe8 is followed by "k", so it can stand in one
        // piece. That lone byte isn't valid UTF-8, while the first line is, so the list counts as
        // UTF-8 with a bad third line.
        QTest::newRow("UTF-8 list with a windows-1250 byte")
            << false
            << QByteArray("*Zv\xc3\xad\xc5\x99"
                          "ata;\ndog;pes\ncat;ko\xe8ka\n")
            << none << failure + u"\n\nSeznam je uložen v kódování UTF-8, ale řádek 3 obsahuje"_s;
    }

    void failuresLeaveTheTarget()
    {
        QFETCH(bool, oldFormat);
        QFETCH(QByteArray, source);
        QFETCH(int, fault);
        QFETCH(QString, message);
        Run run;
        // The rows choose the format with the option button; the source is called list.csv for the
        // old format too.
        run.form().Option2->setChecked(oldFormat);
        const QString sourcePath = m_dir.filePath(u"list.csv"_s);
        const QString target = m_dir.filePath(u"list.qvd"_s);
        const QByteArray before("previous dictionary, byte for byte\r\n");
        QVERIFY(writeBytes(sourcePath, source));
        QVERIFY(writeBytes(target, before));
        // Set after the test has written its own files, so the fault can hit only the conversion.
        wordlist::AtomicWriter::setFault(wordlist::WriteFault(fault));
        run.files.queueChoice(sourcePath);
        run.files.queueChoice(target);
        run.boxes.queueAnswer(BoxAnswer::Yes);
        run.convert();

        // The target exists, so the overwrite question comes first and the failure message is the
        // second and last box.
        QCOMPARE(run.boxes.shown.size(), size_t(2));
        const wordlist::BoxRequest& box = run.boxes.shown.back();
        QVERIFY2(box.text.startsWith(message), qPrintable(box.text));
        QCOMPARE(box.icon, BoxIcon::Critical);
        QCOMPARE(readBytes(target), before);
        // Exactly the two files from the start: a failed write must not leave a temporary file
        // behind either.
        QCOMPARE(folderListing(m_dir.path()), (QStringList{u"list.csv"_s, u"list.qvd"_s}));
        QVERIFY(run.form().sourcePath.isEmpty());
    }

    void zavritEndsAtOnce()
    {
        Run run;
        run.form().Command2->click();
        QCOMPARE(run.ends, 1);
        QVERIFY(run.owner.ending());
        QVERIFY(run.boxes.shown.empty());
        // The end function runs once, however often the program is told to end.
        run.form().Command2->click();
        run.form().show();
        run.form().close();
        QCOMPARE(run.ends, 1);
    }

    void closeBoxEndsTheProgram()
    {
        Run run;
        run.form().show();
        // close() returns true only if the form accepted it, so the window's own close box works
        // like Command2 and is not refused.
        QVERIFY(run.form().close());
        QCOMPARE(run.ends, 1);
    }

    void zavritDuringAConversion_data()
    {
        QTest::addColumn<bool>("atOverwriteQuestion");
        QTest::addColumn<bool>("saveBoxClosed");
        QTest::newRow("Save box") << false << false;
        // Ending the program can close the open Save box, which then looks cancelled. A cancelled
        // Save box otherwise brings the failure message, but during an ending it has to stay
        // silent.
        QTest::newRow("Save box, closed by the ending") << false << true;
        QTest::newRow("overwrite question") << true << false;
    }

    void zavritDuringAConversion()
    {
        QFETCH(bool, atOverwriteQuestion);
        QFETCH(bool, saveBoxClosed);
        Run run;
        const QString source = m_dir.filePath(u"zvirata.csv"_s);
        const QString target = m_dir.filePath(u"zvirata.qvd"_s);
        QVERIFY(writeBytes(source, animalsCsv));
        QVERIFY(writeBytes(target, "old"));
        run.files.queueChoice(source);
        if (saveBoxClosed)
            run.files.queueCancel();
        else
            run.files.queueChoice(target);
        if (atOverwriteQuestion) {
            run.boxes.queueAnswer(BoxAnswer::Yes);
            // The program is told to end while the question is up, and the answer that comes back
            // is still Yes. The ending has to win over that answer, so the target keeps its old
            // bytes.
            run.boxes.during = [&] { run.form().Command2_Click(); };
        } else {
            // Acts at the Save box only. At the Open box the program would end before the
            // conversion had a source to work on.
            run.files.during = [&](const wordlist::FileBoxRequest& request) {
                if (request.kind == wordlist::FileBoxRequest::Kind::Save)
                    run.form().Command2_Click();
            };
        }
        run.convert();

        QCOMPARE(run.ends, 1);
        QCOMPARE(readBytes(target), QByteArray("old"));
        // The one box is the overwrite question itself, which was already up. Ending at the Save
        // box must prevent even that question, although the target exists, and neither case may
        // show a result message.
        QCOMPARE(run.boxes.shown.size(), size_t(atOverwriteQuestion ? 1 : 0));
        QVERIFY(run.form().sourcePath.isEmpty());
    }

    void noSecondConversionWhileOneRuns()
    {
        Run run;
        const QString source = m_dir.filePath(u"zvirata.csv"_s);
        const QString target = m_dir.filePath(u"zvirata.qvd"_s);
        QVERIFY(writeBytes(source, animalsCsv));
        run.files.queueChoice(source);
        run.files.queueChoice(target);
        // Lets the hook click only once. If a nested conversion did start, its own Save box would
        // otherwise click again and the test would recurse without end instead of failing.
        bool clicked = false;
        run.files.during = [&](const wordlist::FileBoxRequest& request) {
            if (request.kind == wordlist::FileBoxRequest::Kind::Save && !clicked) {
                clicked = true;
                run.form().Command1->click();
            }
        };
        run.convert();

        // One Open and one Save box. A second conversion would have asked for a source of its own
        // and raised this count.
        QCOMPARE(run.files.requests.size(), size_t(2));
        QCOMPARE(run.boxes.texts(), QStringList{success});
        QCOMPARE(wordlist::readDictionaryBytes(target, wordlist::defaultSuiteKey()),
                 windows1250(animalsText.constData()));
    }

private:
    // Both folders are deleted with their contents when the test object is destroyed.
    QTemporaryDir m_dir;
    QTemporaryDir m_programFolder;
};

// QTEST_MAIN creates the QApplication the widgets need. The .moc file has to be included at the
// end because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
