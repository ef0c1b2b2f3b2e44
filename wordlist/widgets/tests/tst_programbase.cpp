/*
 * Checks what ProgramBase settles when it is constructed and what it does only once. The tests put
 * a key file into a temporary folder, name that folder in QUORVIL_DIR and only then construct the
 * program, because the folder and key are fixed at that point. Fakes stand in for boxes, file
 * dialogs and the launcher, so a reported problem can be read back from the list of shown boxes.
 */
#include "fakes.h"
#include "programbase.h"
#include "testdictionary.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wordlist;

class TestProgramBase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function, also a failed one, so the folder override does
    // not leak into the next test.
    void cleanup() { qunsetenv("QUORVIL_DIR"); }
    void keyProblemReportedOnce();
    void folderAndKeyResolvedAtStart();
    void endProgramRunsOnce();

private:
    // Shared by all the tests in the class, which is why those that look at the shown boxes clear
    // them first.
    FakeMessageBoxes m_boxes;
    FakeFileBoxRunner m_fileBoxes;
    FakeProcessLauncher m_launcher;
};

void TestProgramBase::keyProblemReportedOnce()
{
    QTemporaryDir dir;
    test::writeBytes(dir.filePath(u"quorvil.key"_s), "too short\n");
    qputenv("QUORVIL_DIR", dir.path().toUtf8());
    m_boxes.clear();
    ProgramBase program(u"Quorvil"_s, m_boxes, m_fileBoxes, m_launcher);
    program.reportSuiteKeyProblem();
    program.reportSuiteKeyProblem();
    QCOMPARE(m_boxes.shown.size(), 1u);
    QVERIFY(m_boxes.shown[0].text.contains(dir.filePath(u"quorvil.key"_s)));
    QCOMPARE(m_boxes.shown[0].icon, BoxIcon::Exclamation);
    QCOMPARE(m_boxes.shown[0].title, u"Quorvil"_s);
    // An unusable key file leaves the program running with the default key.
    QCOMPARE(program.suiteKey(), defaultSuiteKey());
}

void TestProgramBase::folderAndKeyResolvedAtStart()
{
    QTemporaryDir dir;
    // Written to the file with a line break after it, which must not become part of the key.
    const QByteArray key = "ABCDEFGHIJKLMNOPQRSTU!";
    test::writeBytes(dir.filePath(u"quorvil.key"_s), key + "\n");
    qputenv("QUORVIL_DIR", dir.path().toUtf8());
    m_boxes.clear();
    ProgramBase program(u"Quorvil"_s, m_boxes, m_fileBoxes, m_launcher);
    QCOMPARE(program.suiteKey(), QString::fromLatin1(key));
    QCOMPARE(program.programFolder(), dir.path());
    QCOMPARE(program.programPath(u"slovníky"_s), dir.path() + u"/slovníky"_s);

    // A key file that breaks, or an override that changes, while the program runs changes
    // nothing under it.
    test::writeBytes(dir.filePath(u"quorvil.key"_s), "broken\n");
    QTemporaryDir other;
    qputenv("QUORVIL_DIR", other.path().toUtf8());
    QCOMPARE(program.suiteKey(), QString::fromLatin1(key));
    QCOMPARE(program.programFolder(), dir.path());
    // The file is broken by now, but the key was good at the start, so there is nothing to report.
    program.reportSuiteKeyProblem();
    QVERIFY(m_boxes.shown.empty());
}

void TestProgramBase::endProgramRunsOnce()
{
    ProgramBase program(u"Importer"_s, m_boxes, m_fileBoxes, m_launcher);
    int calls = 0;
    program.setEndProgramFunction([&] {
        QVERIFY(program.ending()); // set before the function runs
        ++calls;
    });
    QVERIFY(!program.ending());
    program.endProgram();
    // The second call must not reach the function again, so the count stays at 1.
    program.endProgram();
    QCOMPARE(calls, 1);
    QVERIFY(program.ending());
}

QTEST_MAIN(TestProgramBase)
#include "tst_programbase.moc"
