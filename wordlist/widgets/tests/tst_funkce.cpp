/*
 * Checks the three functions behind opening a dictionary: fileexist, dictionaryLineCount and
 * loadLessonList. A test of the last one queues the file box's answer in m_runner, calls the
 * function with m_dlg and a Window, then compares the outcome, the lesson box, the label, the
 * form's visibility and the messages gathered in m_boxes. init() renews the fakes, the dialog and
 * the file folder before every test and every data row, so no answer, message or file reaches the
 * next run. Where loading fails or is cancelled, the tests expect the window to stay as it was.
 */
#include "codepage.h"
#include "error.h"
#include "fakes.h"
#include "filedialog.h"
#include "funkce.h"
#include "kxor.h"
#include "messageboxes.h"
#include "testdictionary.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wordlist;

namespace
{

// Czech for "Error, the file does not exist!". The comparison is exact, down to the space before
// the exclamation mark.
const QString noFileMessage = u"Chyba, soubor neexistuje !"_s;
// Czech for "Error, the file you want to open contains no dictionary!".
const QString noDictionaryMessage =
    u"Chyba, soubor, který chcete otevřít neobsahuje žádný slovník !"_s;

// Builds a dictionary text with a blank first line and then three lines per lesson: header, blank
// line, one word pair. Two names give 1 + 2 * 3 = 7 lines. An empty name gives a header with
// nothing after the equals sign, which still counts as a lesson.
QString headers(const QStringList& names)
{
    QString text = u"\r\n"_s;
    for (const QString& name : names)
        text += u"-lekce="_s + name + u"\r\n\r\nword=slovo]#[\r\n"_s;
    return text;
}

// The window a lesson list goes to: a lesson box and the label naming the file.
struct Window {
    // Parent of the box and the label, and so their owner: its destructor deletes both. It has to
    // stay the first member, because the initialisers below take its address and need it
    // constructed.
    QWidget frm;
    QComboBox* combo = new QComboBox(&frm);
    QLabel* zeved = new QLabel(&frm);

    explicit Window(bool editable = true)
    {
        // loadLessonList is handed the form and the box but not the label, so the label needs an
        // object name to be found by.
        zeved->setObjectName(u"zeved"_s);
        // Czech for "before". Tests of failed or cancelled loads look for this text to prove that
        // the label was left alone.
        zeved->setText(u"předtím"_s);
        combo->setEditable(editable);
        // An editable box by default appends text entered with Return to its list. NoInsert keeps
        // the list to what code puts there; a list-only box takes no typed text, so the policy
        // does not matter to it.
        if (editable)
            combo->setInsertPolicy(QComboBox::NoInsert);
    }
    // Copies the entries in index order with blanks and duplicates kept, so one comparison checks
    // both content and order.
    QStringList items() const
    {
        QStringList result;
        for (int i = 0; i < combo->count(); ++i)
            result << combo->itemText(i);
        return result;
    }
};

} // namespace

class TestFunkce : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, because QTemporaryDir removes its folder when destroyed
    // and QUORVIL_DIR points there for the whole run.
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_dir;
    FakeMessageBoxes m_boxes;
    FakeFileBoxRunner m_runner;
    // Works on m_runner, so it is declared after it: members are destroyed in reverse order, and
    // the dialog goes first.
    std::unique_ptr<FileDialog> m_dlg;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Stores the text in the form that loadLessonList can read with defaultSuiteKey(), unlike
    // test::writeBytes, which the tests use for raw content. Returns the full path, ready for
    // queueChoice or setFileName.
    QString dictionary(const QString& name, const QString& text)
    {
        const QString file = path(name);
        test::writeDictionary(file, text);
        return file;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_program = std::make_unique<QTemporaryDir>();
        QVERIFY(m_program->isValid());
        qputenv("QUORVIL_DIR", QFile::encodeName(m_program->path()));
    }

    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, and with it the files of the
        // previous test or data row.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_boxes = FakeMessageBoxes();
        // Assigned in place, so the object keeps its address. The dialog built next refers to this
        // same runner, which is why answers queued later in a test still reach it.
        m_runner = FakeFileBoxRunner();
        m_dlg = std::make_unique<FileDialog>(m_runner);
        // Makes a cancelled box throw DialogCancelled. With false, loading goes on with the file
        // name already set, as cancelWithoutCancelErrorUsesPreviousFile shows.
        m_dlg->setCancelError(true);
        m_dlg->setFileName(u"*.qvd; *.zks"_s);
    }

    // Qt Test runs a _data slot once, before init() has made the folder for the first row. The
    // rows therefore hold bare names, and the test joins them to the folder.
    void fileexist_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("plain file") << u"a.qvd"_s << true;
        QTest::newRow("empty file") << u"empty.qvd"_s << true;
        QTest::newRow("backslash is a name character") << u"a\\b.qvd"_s << true;
        QTest::newRow("missing") << u"missing.qvd"_s << false;
        QTest::newRow("folder") << u"folder"_s << false;
        QTest::newRow("empty name") << QString() << false;
        // Real files whose names are patterns still do not count.
        QTest::newRow("preset pattern") << u"*.qvd; *.zks"_s << false;
        QTest::newRow("question mark") << u"a?.qvd"_s << false;
    }
    void fileexist()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        // Every row gets the whole set of files. The two pattern rows are thus refused for the
        // characters in their names and not because the file is absent.
        test::writeBytes(path(u"a.qvd"_s), "x");
        test::writeBytes(path(u"empty.qvd"_s), {});
        test::writeBytes(path(u"a\\b.qvd"_s), "x");
        test::writeBytes(path(u"*.qvd; *.zks"_s), "x");
        test::writeBytes(path(u"a?.qvd"_s), "x");
        QVERIFY(QDir(m_dir->path()).mkdir(u"folder"_s));
        // path() of an empty name would give the folder itself, which the "folder" row already
        // covers, so the null string is passed on directly.
        const QString soubor = name.isEmpty() ? QString() : path(name);

        // The second argument switches the message: 0 answers silently, 1 also reports a missing
        // file. The silent call comes first so that the list is still empty when the second call
        // adds its one message.
        QCOMPARE(wordlist::fileexist(soubor, 0, m_boxes), exists);
        QVERIFY(m_boxes.shown.empty());

        QCOMPARE(wordlist::fileexist(soubor, 1, m_boxes), exists);
        if (exists) {
            QVERIFY(m_boxes.shown.empty());
        } else {
            // A failed QCOMPARE leaves the function, so front() below is not reached with an empty
            // list.
            QCOMPARE(m_boxes.texts(), QStringList{noFileMessage});
            QCOMPARE(m_boxes.shown.front().icon, BoxIcon::Critical);
            QCOMPARE(m_boxes.shown.front().buttons, BoxButtons::Ok);
            QCOMPARE(m_boxes.shown.front().title, u"Quorvil"_s);
        }
    }

    void dictionaryLineCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("count");
        // A count of 0 means that no line holds the marker, not that there are no lines: the next
        // row has three lines and still gives 0. The marker must match exactly, in lower case and
        // without spaces.
        QTest::newRow("empty text") << QString() << qint64(0);
        QTest::newRow("blank lines only") << u"\r\n   \r\n\r\n"_s << qint64(0);
        QTest::newRow("spaced headers only") << u"- lekce = X\r\ndog=pes\r\n"_s << qint64(0);
        QTest::newRow("capital L") << u"-Lekce=X\r\n"_s << qint64(0);
        // Once a marker is found, blank lines and comments count too: blank, comment, header,
        // blank, pair make 5. The final CR LF ends the fifth line and does not open a sixth.
        QTest::newRow("every line counts")
            << u"\r\n* komentář\r\n-lekce=A\r\n\r\nx=y\r\n"_s << qint64(5);
        // The marker may stand anywhere in a line, and a last line without a line end still
        // counts.
        QTest::newRow("marker inside a line") << u"x-lekce=y"_s << qint64(1);
        QTest::newRow("CR alone ends a line") << u"a\r-lekce=A\rb"_s << qint64(3);
        QTest::newRow("lone LF does not") << u"-lekce=A\nb\r\n"_s << qint64(1);
        // One header and 39,999 pairs make 40,000 lines, above 32,767, the largest signed 16-bit
        // number.
        QTest::newRow("beyond the old 16-bit limit")
            << u"-lekce=A\r\n"_s + QString(u"x=y\r\n"_s).repeated(39'999) << qint64(40'000);
    }
    void dictionaryLineCount()
    {
        QFETCH(QString, text);
        QFETCH(qint64, count);
        // The text goes through Windows-1250 bytes because listLessons works on encoded bytes and
        // not on a QString.
        QCOMPARE(
            wordlist::dictionaryLineCount(listLessons(encodeWindows1250OrThrow(text)), m_boxes),
            count);
        if (count == 0) {
            QCOMPARE(m_boxes.texts(), QStringList{noDictionaryMessage});
            QCOMPARE(m_boxes.shown.front().icon, BoxIcon::Critical);
            QCOMPARE(m_boxes.shown.front().buttons, BoxButtons::Ok);
        } else {
            QVERIFY(m_boxes.shown.empty());
        }
    }

    void listsLessonsInFileOrder()
    {
        // "Unit 2" stands twice and out of alphabetical order, and the last name is empty, so
        // sorting, merging duplicates or dropping blanks would each show up in the list.
        const QString file =
            dictionary(u"anglictina.qvd"_s,
                       headers({u"Unit 2"_s, u"Unit 1"_s, u"Unit 2"_s, u"Zvířata"_s, {}}));
        // A copy left by an older installation is neither used nor removed.
        test::writeBytes(file + u".qvr"_s, "-lekce=Stará kopie\r\n");
        const QStringList before = test::folderListing(m_dir->path());
        Window w;
        // Created before the load to prove that refilling the box is silent: the current text goes
        // from nothing to "Unit 2", yet no currentTextChanged may reach connected code.
        QSignalSpy textChanges(w.combo, &QComboBox::currentTextChanged);
        m_runner.queueChoice(file);

        QCOMPARE(loadLessonList(*m_dlg, *w.combo, w.frm, false, m_boxes, defaultSuiteKey()),
                 LessonListOutcome::Shown);
        QCOMPARE(w.items(),
                 (QStringList{u"Unit 2"_s, u"Unit 1"_s, u"Unit 2"_s, u"Zvířata"_s, QString()}));
        // The box was empty before, so there is no earlier choice to keep and the first lesson
        // becomes current.
        QCOMPARE(w.combo->currentText(), u"Unit 2"_s);
        QCOMPARE(textChanges.count(), 0);
        QCOMPARE(m_runner.requests.size(), size_t(1));
        QCOMPARE(m_runner.requests.front().kind, FileBoxRequest::Kind::Open);
        QCOMPARE(m_dlg->FileName(), file);
        QCOMPARE(w.zeved->text(), u"anglictina.qvd"_s);
        QVERIFY(w.frm.isVisible());
        QVERIFY(m_boxes.shown.empty());
        QCOMPARE(test::folderListing(m_dir->path()), before);
        QCOMPARE(test::readBytes(file + u".qvr"_s), QByteArray("-lekce=Stará kopie\r\n"));
    }

    void keepsChoiceWhenListed_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        // Both kinds of box are covered because an editable one holds its text apart from the
        // list, while a list-only one has no text but the current item's.
        for (bool editable : {true, false}) {
            const char* kind = editable ? "editable" : "list only";
            QTest::addRow("%s, listed", kind) << editable << u"Unit 1"_s << u"Unit 1"_s;
            QTest::addRow("%s, not listed", kind) << editable << u"Staré"_s << u"Unit 2"_s;
            QTest::addRow("%s, other case", kind) << editable << u"unit 1"_s << u"Unit 2"_s;
            QTest::addRow("%s, nothing chosen", kind) << editable << QString() << u"Unit 2"_s;
        }
    }
    void keepsChoiceWhenListed()
    {
        QFETCH(bool, editable);
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        Window w(editable);
        // "unit 1" stands before "Unit 1", so a search that ignored case would pick the wrong
        // entry. findText compares exactly by default and finds them at 1 and 2.
        w.combo->addItems({u"Staré"_s, u"unit 1"_s, u"Unit 1"_s});
        if (chosen.isEmpty())
            w.combo->setCurrentIndex(-1);
        else
            w.combo->setCurrentIndex(w.combo->findText(chosen));
        QCOMPARE(w.combo->currentText(), chosen);
        m_runner.queueChoice(dictionary(u"d.qvd"_s, headers({u"Unit 2"_s, u"Unit 1"_s})));

        QCOMPARE(loadLessonList(*m_dlg, *w.combo, w.frm, false, m_boxes, defaultSuiteKey()),
                 LessonListOutcome::Shown);
        // The old entries are replaced, not added to. A kept "Unit 1" moves from index 2 to index
        // 1, so the choice has to be restored by text and not by position.
        QCOMPARE(w.items(), (QStringList{u"Unit 2"_s, u"Unit 1"_s}));
        QCOMPARE(w.combo->currentText(), expected);
        // In an editable box the text can differ from the item at the current index. This makes
        // sure that the lesson is really selected and not merely written in the edit field.
        QCOMPARE(w.combo->itemText(w.combo->currentIndex()), expected);
    }

    void rejectsTextWithoutDictionary_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("spaced headers") << QByteArray("- lekce = X\r\ndog=pes\r\n- lekce = Y\r\n");
        QTest::newRow("blank lines") << QByteArray("\r\n\r\n  \r\n");
    }
    void rejectsTextWithoutDictionary()
    {
        QFETCH(QByteArray, plain);
        const QString file = dictionary(u"d.qvd"_s, QString::fromLatin1(plain));
        const QStringList before = test::folderListing(m_dir->path());
        Window w;
        w.combo->addItems({u"A"_s, u"B"_s});
        // The second entry is chosen so that a list rebuilt with the same entries, which would
        // fall back to "A", does not pass for an untouched one.
        w.combo->setCurrentIndex(1);
        m_runner.queueChoice(file);

        QCOMPARE(loadLessonList(*m_dlg, *w.combo, w.frm, false, m_boxes, defaultSuiteKey()),
                 LessonListOutcome::NotDictionary);
        QCOMPARE(m_boxes.texts(), QStringList{noDictionaryMessage});
        QCOMPARE(w.items(), (QStringList{u"A"_s, u"B"_s}));
        QCOMPARE(w.combo->currentText(), u"B"_s);
        QCOMPARE(w.zeved->text(), u"předtím"_s);
        QVERIFY(!w.frm.isVisible());
        QCOMPARE(test::folderListing(m_dir->path()), before);
    }

    void cancelledBoxChangesNothing()
    {
        // The earlier file is a valid dictionary. Had the cancel been ignored, loading it would
        // succeed and change the list, the label and the form.
        const QString previous = dictionary(u"d.qvd"_s, headers({u"Unit 1"_s}));
        m_dlg->setFileName(previous);
        Window w;
        w.combo->addItem(u"A"_s);
        m_runner.queueCancel();

        QVERIFY_THROWS_EXCEPTION(DialogCancelled, loadLessonList(*m_dlg, *w.combo, w.frm, false,
                                                                 m_boxes, defaultSuiteKey()));
        QCOMPARE(w.items(), QStringList{u"A"_s});
        QCOMPARE(w.zeved->text(), u"předtím"_s);
        QCOMPARE(m_dlg->FileName(), previous);
        QVERIFY(!w.frm.isVisible());
        QVERIFY(m_boxes.shown.empty());
    }

    void cancelWithoutCancelErrorUsesPreviousFile()
    {
        m_dlg->setCancelError(false);
        const QString previous = dictionary(u"d.qvd"_s, headers({u"Unit 1"_s}));
        m_dlg->setFileName(previous);
        Window w;
        m_runner.queueCancel();

        QCOMPARE(loadLessonList(*m_dlg, *w.combo, w.frm, false, m_boxes, defaultSuiteKey()),
                 LessonListOutcome::Shown);
        QCOMPARE(w.items(), QStringList{u"Unit 1"_s});
        QCOMPARE(m_dlg->FileName(), previous);
    }

    void fileThatDoesNotOpenChangesNothing_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("missing file") << u"chybi.qvd"_s;
        QTest::newRow("folder") << u"slozka"_s;
    }
    void fileThatDoesNotOpenChangesNothing()
    {
        QFETCH(QString, chosen);
        QVERIFY(QDir(m_dir->path()).mkdir(u"slozka"_s));
        Window w;
        w.combo->addItem(u"A"_s);
        m_runner.queueChoice(path(chosen));

        // The outcome alone reports the failure: no message box appears, unlike fileexist called
        // with 1.
        QCOMPARE(loadLessonList(*m_dlg, *w.combo, w.frm, false, m_boxes, defaultSuiteKey()),
                 LessonListOutcome::FileMissing);
        QCOMPARE(w.items(), QStringList{u"A"_s});
        QCOMPARE(w.zeved->text(), u"předtím"_s);
        QVERIFY(!w.frm.isVisible());
        QVERIFY(m_boxes.shown.empty());
    }

    void emptyFileFailsToDecipher()
    {
        test::writeBytes(path(u"prazdny.qvd"_s), {});
        const QStringList before = test::folderListing(m_dir->path());
        Window w;
        w.combo->addItem(u"A"_s);
        m_runner.queueChoice(path(u"prazdny.qvd"_s));

        // A 0-byte file raises an Error, whereas a file that deciphers to blank lines returns
        // NotDictionary. The handler for DialogCancelled stands first because handlers are tried
        // in order, and one for a base class would catch it too.
        try {
            loadLessonList(*m_dlg, *w.combo, w.frm, false, m_boxes, defaultSuiteKey());
            QFAIL("a 0-byte file must not list lessons");
        } catch (const DialogCancelled&) {
            QFAIL("a 0-byte file is no cancelled box");
        } catch (const Error& error) {
            QVERIFY(!error.description().isEmpty());
        }
        QCOMPARE(w.items(), QStringList{u"A"_s});
        QVERIFY(!w.frm.isVisible());
        QCOMPARE(test::folderListing(m_dir->path()), before);
    }

    void bytesThatAreNoDictionary_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("random, 64 KiB") << test::noise(64 * 1024);
        QTest::newRow("random, 50 MB") << test::noise(50 * 1000 * 1000);

        // A dictionary enciphered with another key deciphers to noise with the suite key.
        QByteArray otherKey = "-lekce=Unit 1\r\ndog=pes]#[\r\n"_ba.repeated(50);
        KXOR cipher;
        // Enciphers the array in place. The plain text holds 50 lesson headers, so reading it with
        // the right key would list lessons; only the wrong key makes this row fail.
        cipher.EncryptByte(otherKey, u"ABCDEFGHIJKLMNOPQRSTUV"_s);
        QTest::newRow("another key") << otherKey;
    }
    void bytesThatAreNoDictionary()
    {
        QFETCH(QByteArray, bytes);
        test::writeBytes(path(u"sum.qvd"_s), bytes);
        Window w;
        w.combo->addItem(u"A"_s);
        m_runner.queueChoice(path(u"sum.qvd"_s));

        QCOMPARE(loadLessonList(*m_dlg, *w.combo, w.frm, false, m_boxes, defaultSuiteKey()),
                 LessonListOutcome::NotDictionary);
        QCOMPARE(m_boxes.texts(), QStringList{noDictionaryMessage});
        QCOMPARE(w.items(), QStringList{u"A"_s});
        QVERIFY(!w.frm.isVisible());
        // The chosen file is still alone in its folder, so no deciphered copy or temporary file
        // was left beside it.
        QCOMPARE(test::folderListing(m_dir->path()), QStringList{u"sum.qvd"_s});
    }

    void withoutDialogShowsTitleOfLastBox()
    {
        const QString first = dictionary(u"prvni.qvd"_s, headers({u"A"_s}));
        const QString second = dictionary(u"druhy.qvd"_s, headers({u"B"_s}));
        Window w;

        m_dlg->setFileName(first);
        // With true as the fourth argument no file box opens and the dialog's current FileName is
        // loaded.
        QCOMPARE(loadLessonList(*m_dlg, *w.combo, w.frm, true, m_boxes, defaultSuiteKey()),
                 LessonListOutcome::Shown);
        QVERIFY(m_runner.requests.empty());
        QCOMPARE(w.items(), QStringList{u"A"_s});
        // The label takes the title of the last file box, not of the file loaded. No box has been
        // shown yet, so it is empty although lessons are listed.
        QCOMPARE(w.zeved->text(), QString());

        m_runner.queueChoice(first);
        // Opens a box once to give the dialog a title. The next load reads the second file, yet
        // the label goes on naming the first.
        loadLessonList(*m_dlg, *w.combo, w.frm, false, m_boxes, defaultSuiteKey());
        m_dlg->setFileName(second);
        QCOMPARE(loadLessonList(*m_dlg, *w.combo, w.frm, true, m_boxes, defaultSuiteKey()),
                 LessonListOutcome::Shown);
        QCOMPARE(w.items(), QStringList{u"B"_s});
        QCOMPARE(w.zeved->text(), u"prvni.qvd"_s);
    }

    void labelShowsFileTitle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("plain") << u"němčina.qvd"_s << u"němčina.qvd"_s;
        // Spaces go at both ends but a tab stays, so this is narrower than QString::trimmed().
        // Just the label is trimmed: the file is still opened under its full name.
        QTest::newRow("blanks trimmed") << u"  mezery.qvd  "_s << u"mezery.qvd"_s;
        QTest::newRow("tab kept") << u"\ttab.qvd"_s << u"\ttab.qvd"_s;
        QTest::newRow("markup stays text") << u"<i>x&amp;.qvd"_s << u"<i>x&amp;.qvd"_s;
    }
    void labelShowsFileTitle()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        Window w;
        m_runner.queueChoice(dictionary(name, headers({u"A"_s})));
        QCOMPARE(loadLessonList(*m_dlg, *w.combo, w.frm, false, m_boxes, defaultSuiteKey()),
                 LessonListOutcome::Shown);
        QCOMPARE(w.zeved->text(), label);
        // A QLabel guesses the format from its text by default and would render the markup row as
        // rich text. Plain text must be set for the name to appear letter by letter.
        QCOMPARE(w.zeved->textFormat(), Qt::PlainText);
    }
};

// Supplies main() with the application object that widgets need. The .moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestFunkce)
#include "tst_funkce.moc"
