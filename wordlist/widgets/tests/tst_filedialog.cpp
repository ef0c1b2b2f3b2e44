/*
 * Checks the file dialog in two ways. Most tests give it a fake runner, which answers from a queue
 * and records the requests, so they can compare what the dialog asks for and what it makes of the
 * answer without opening a window. The last test runs the real Qt box and answers it from a
 * callback. The tests cover the name filter, the start folder and name, the chosen file with its
 * default extension, and cancelling. A queued answer has to be in place before the dialog is
 * shown.
 */
#include "error.h"
#include "fakes.h"
#include "filedialog.h"
#include "modal.h"
#include "testdictionary.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wordlist;

namespace
{
const QString trainerFilter = u"Vidadidy Quorvilu a Soubory zkoušení (*.qvd; *.zks)"_s;
}

class TestFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt wants the patterns in parentheses with spaces between them, while the filters here use
    // semicolons or commas. The rows also fix where patterns come from: the filter first, then the
    // file name, and "*" when a description has neither.
    void nameFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("description holding the patterns")
            << trainerFilter << u"*.qvd; *.zks"_s
            << u"Vidadidy Quorvilu a Soubory zkoušení (*.qvd *.zks)"_s;
        // Patterns found in the bare description are repeated in parentheses, and the description
        // itself stays whole.
        QTest::newRow("patterns without parentheses")
            << u"Soubory *.csv, *.txt"_s << u"*.csv; *.txt"_s
            << u"Soubory *.csv, *.txt (*.csv *.txt)"_s;
        QTest::newRow("filter wins over the file name")
            << u"Vidadidy Quorvilu (*.qvd)"_s << u"/home/u/seznam.csv"_s
            << u"Vidadidy Quorvilu (*.qvd)"_s;
        QTest::newRow("patterns from the file name")
            << u"Slovníky"_s << u"*.qvd; *.zks"_s << u"Slovníky (*.qvd *.zks)"_s;
        QTest::newRow("no pattern anywhere") << u"Slovníky"_s << u"/d/a.qvd"_s << u"Slovníky (*)"_s;
        // With no description there is nothing to put in front, so the patterns stand without
        // parentheses.
        QTest::newRow("only the file name's pattern")
            << QString() << u"*.csv; *.txt"_s << u"*.csv *.txt"_s;
        QTest::newRow("nothing set") << QString() << QString() << QString();
    }
    void nameFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        FakeFileBoxRunner runner;
        FileDialog dlg(runner);
        dlg.setFilter(filter);
        dlg.setFileName(fileName);
        QCOMPARE(dlg.qtNameFilter(), expected);
    }

    // The file name decides the start folder only when it names a folder that exists; otherwise
    // the initial folder is used. A pattern is no file, so it leaves the start name empty, while a
    // real name is kept even if its folder is missing.
    void startFolderAndName_data()
    {
        QTest::addColumn<QString>("fileName"); // "@" stands for an existing folder
        QTest::addColumn<bool>("inFileFolder");
        QTest::addColumn<QString>("startName");
        QTest::newRow("preset pattern") << u"*.qvd; *.zks"_s << false << QString();
        QTest::newRow("pattern in an existing folder") << u"@/*.qvd"_s << true << QString();
        QTest::newRow("existing file") << u"@/a.qvd"_s << true << u"a.qvd"_s;
        QTest::newRow("new file in an existing folder") << u"@/nový.zks"_s << true << u"nový.zks"_s;
        QTest::newRow("folder that does not exist") << u"@/chybi/a.qvd"_s << false << u"a.qvd"_s;
        QTest::newRow("bare name") << u"a.qvd"_s << false << u"a.qvd"_s;
        QTest::newRow("empty") << QString() << false << QString();
    }
    void startFolderAndName()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, inFileFolder);
        QFETCH(QString, startName);
        QTemporaryDir dir;
        test::writeBytes(dir.filePath(u"a.qvd"_s), "x");
        const QString initDir = dir.filePath(u"slovníky"_s); // need not exist
        FakeFileBoxRunner runner;
        FileDialog dlg(runner);
        dlg.setInitDir(initDir);
        // replace() changes fileName in place, so the comparison below takes the folder from the
        // real path and not from "@".
        dlg.setFileName(fileName.replace(u'@', dir.path()));

        const FileBoxRequest request = dlg.request(FileBoxRequest::Kind::Open);
        QCOMPARE(request.startFolder, inFileFolder ? QFileInfo(fileName).path() : initDir);
        QCOMPARE(request.startName, startName);
    }

    void chosenFile_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("defaultExt");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("fileTitle");
        QTest::newRow("open") << false << u"qvd"_s << u"/d/anglictina.qvd"_s
                              << u"/d/anglictina.qvd"_s << u"anglictina.qvd"_s;
        // The extension is added only to a name that has none: "/d/nový" becomes "/d/nový.qvd",
        // while "/d/x.zks" in the next row stays as chosen.
        QTest::newRow("typed without extension")
            << true << u"qvd"_s << u"/d/nový"_s << u"/d/nový.qvd"_s << u"nový.qvd"_s;
        QTest::newRow("other extension kept")
            << true << u"qvd"_s << u"/d/x.zks"_s << u"/d/x.zks"_s << u"x.zks"_s;
        QTest::newRow("no default extension")
            << true << QString() << u"/d/nový"_s << u"/d/nový"_s << u"nový"_s;
        // The dot in "d.e" must not count as an extension; only the part after the last slash is
        // looked at.
        QTest::newRow("dot in the folder only")
            << true << u"qvd"_s << u"/d.e/nový"_s << u"/d.e/nový.qvd"_s << u"nový.qvd"_s;
        // Only "/" separates folders here, so the title is the whole "a\b.qvd" and not just
        // "b.qvd".
        QTest::newRow("backslash belongs to the name")
            << false << QString() << u"/d/a\\b.qvd"_s << u"/d/a\\b.qvd"_s << u"a\\b.qvd"_s;
    }
    void chosenFile()
    {
        QFETCH(bool, save);
        QFETCH(QString, defaultExt);
        QFETCH(QString, chosen);
        QFETCH(QString, fileName);
        QFETCH(QString, fileTitle);
        FakeFileBoxRunner runner;
        FileDialog dlg(runner);
        dlg.setCancelError(true);
        dlg.setDefaultExt(defaultExt);
        dlg.setDialogTitle(u"Výběr slovníku"_s);
        dlg.setFileName(u"*.qvd; *.zks"_s);
        // The title comes from a finished box, so it is still empty although a file name has been
        // set.
        QCOMPARE(dlg.FileTitle(), QString());
        runner.queueChoice(chosen);

        QVERIFY(save ? dlg.ShowSave() : dlg.ShowOpen());
        QCOMPARE(dlg.FileName(), fileName);
        QCOMPARE(dlg.FileTitle(), fileTitle);
        // One call must open one box; the checks after it read that single request.
        QCOMPARE(runner.requests.size(), size_t(1));
        QCOMPARE(runner.requests.front().kind,
                 save ? FileBoxRequest::Kind::Save : FileBoxRequest::Kind::Open);
        QCOMPARE(runner.requests.front().title, u"Výběr slovníku"_s);
        QCOMPARE(runner.requests.front().defaultSuffix, defaultExt);

        // Code that sets the file name leaves the title of the last box alone.
        dlg.setFileName(u"/jinde/jiny.qvd"_s);
        QCOMPARE(dlg.FileTitle(), fileTitle);
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("cancelError");
        QTest::addColumn<bool>("save");
        QTest::newRow("open, reported") << true << false;
        QTest::newRow("save, reported") << true << true;
        QTest::newRow("open, silent") << false << false;
        QTest::newRow("save, silent") << false << true;
    }
    void cancel()
    {
        QFETCH(bool, cancelError);
        QFETCH(bool, save);
        FakeFileBoxRunner runner;
        FileDialog dlg(runner);
        dlg.setCancelError(cancelError);
        // A first, successful choice gives the dialog a name and title that the cancelled box
        // could wrongly overwrite.
        runner.queueChoice(u"/d/prvni.qvd"_s);
        QVERIFY(dlg.ShowOpen());
        runner.queueCancel();

        bool thrown = false;
        try {
            // With cancelError set, the call throws before QVERIFY sees a result; without it, the
            // call has to return false. Both ways pass here, and the comparison of thrown with
            // cancelError tells them apart.
            QVERIFY(!(save ? dlg.ShowSave() : dlg.ShowOpen()));
        } catch (const DialogCancelled&) {
            thrown = true;
        }
        QCOMPARE(thrown, cancelError);
        // A cancel leaves both the name and the title of the earlier choice in place.
        QCOMPARE(dlg.FileName(), u"/d/prvni.qvd"_s);
        QCOMPARE(dlg.FileTitle(), u"prvni.qvd"_s);
    }

    // Runs the whole path through a real QFileDialog, to show that the settings arrive in the box
    // and that a typed name comes back with its extension.
    void realBox()
    {
        QTemporaryDir dir;
        test::writeBytes(dir.filePath(u"a.qvd"_s), "x");
        QtFileBoxRunner runner;
        FileDialog dlg(runner);
        dlg.setCancelError(true);
        dlg.setDialogTitle(u"Výběr slovníku"_s);
        dlg.setFilter(trainerFilter);
        dlg.setFileName(u"*.qvd; *.zks"_s);
        dlg.setInitDir(dir.path());
        dlg.setDefaultExt(u"qvd"_s);

        bool answered = false;
        // Registered before ShowOpen, because that call does not return until the box is closed.
        // The checks inside run while it is open.
        test::whenModal<QFileDialog>([&](QFileDialog* box) {
            QCOMPARE(box->windowTitle(), u"Výběr slovníku"_s);
            QCOMPARE(box->nameFilters(),
                     QStringList{u"Vidadidy Quorvilu a Soubory zkoušení (*.qvd *.zks)"_s});
            // Canonical paths are compared because the temporary folder may be reached through a
            // symbolic link.
            QCOMPARE(QDir(box->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
            QCOMPARE(box->defaultSuffix(), u"qvd"_s);
            QCOMPARE(box->acceptMode(), QFileDialog::AcceptOpen);
            // The native dialog has no Qt child widgets, so the name field below could not be
            // found in it.
            QVERIFY(box->testOption(QFileDialog::DontUseNativeDialog));
            QVERIFY(box->testOption(QFileDialog::DontConfirmOverwrite));
            auto* name = box->findChild<QLineEdit*>(u"fileNameEdit"_s);
            QVERIFY(name);
            name->setText(u"nový"_s);
            // Set before the key press, which closes the box, and after the checks: a failing one
            // returns from the lambda alone and leaves this false.
            answered = true;
            QTest::keyClick(name, Qt::Key_Return);
        });
        QVERIFY(dlg.ShowOpen());
        QVERIFY(answered);
        QCOMPARE(QDir(QFileInfo(dlg.FileName()).path()).canonicalPath(),
                 QDir(dir.path()).canonicalPath());
        // Only "nový" was typed, and the folder holds just a.qvd: the open box accepts a file that
        // does not exist and the default extension is added.
        QCOMPARE(QFileInfo(dlg.FileName()).fileName(), u"nový.qvd"_s);
        QCOMPARE(dlg.FileTitle(), u"nový.qvd"_s);
    }
};

QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
