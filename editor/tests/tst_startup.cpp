/*
 * Tests how the editor starts: which dictionary its command line names, and how a lock file keeps
 * a second editor from running. The two _data slots fill rows that the slot of the same name
 * fetches and checks. The lock slots need no second editor: several SingleInstance objects in this
 * one process compete for one path, and an object's scope stands for an editor's lifetime.
 */
#include "singleinstance.h"
#include "startup.h"

#include "testdictionary.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using editor::SingleInstance;

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandTail_data();
    void commandTail();
    void startupDictionary_data();
    void startupDictionary();
    void secondInstanceIsRefused();
    void staleLockIsTakenOver();
    void lockInTheRuntimeFolder();
    void noLockFolder();

private:
    // One folder serves the whole run, and what a slot leaves there stays for the next, so each
    // slot uses file names of its own.
    QTemporaryDir m_dir;
};

void TestStartup::commandTail_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("tail");

    QTest::newRow("none") << QStringList{u"Vidadid"_s} << QString();
    // An empty list has no program name to drop and must still give an empty tail.
    QTest::newRow("no program name either") << QStringList{} << QString();
    QTest::newRow("one path") << QStringList{u"Vidadid"_s, u"/d/a.qvd"_s} << u"/d/a.qvd"_s;
    // The pieces are joined again with one blank: "/home/eva/Moje" and "slovníky/a.qvd" become a
    // single path.
    QTest::newRow("a path split at its blanks")
        << QStringList{u"Vidadid"_s, u"/home/eva/Moje"_s, u"slovníky/a.qvd"_s}
        << u"/home/eva/Moje slovníky/a.qvd"_s;
    QTest::newRow("the trainer's pattern")
        << QStringList{u"Vidadid"_s, u"*.qvd; *.zks"_s} << u"*.qvd; *.zks"_s;
    QTest::newRow("quotes stay") << QStringList{u"Vidadid"_s, u"\"/d/a.qvd\""_s}
                                 << u"\"/d/a.qvd\""_s;
}

void TestStartup::commandTail()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, tail);
    QCOMPARE(wordlist::commandTail(arguments), tail);
}

void TestStartup::startupDictionary_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("opens");

    const QString spaced = m_dir.filePath(u"Moje slovníky.qvd"_s);
    wordlist::test::writeDictionary(spaced, u"-lekce=A\r\n"_s);
    // On Linux a pattern is a legal file name; it still names no dictionary.
    const QString pattern = m_dir.filePath(u"*.qvd; *.zks"_s);
    wordlist::test::writeDictionary(pattern, u"-lekce=A\r\n"_s);
    QDir(m_dir.path()).mkdir(u"slovníky"_s);

    const QString program = u"Vidadid"_s;
    QTest::newRow("a path with blanks, unquoted")
        << QStringList{program, m_dir.filePath(u"Moje"_s), u"slovníky.qvd"_s} << true;
    // The file exists, but the quotes stay in the tail, so the tail names no file.
    QTest::newRow("the same path in quotes") << QStringList{program, u'"' + spaced + u'"'} << false;
    QTest::newRow("the trainer's pattern") << QStringList{program, u"*.qvd; *.zks"_s} << false;
    QTest::newRow("a pattern that is a file's name") << QStringList{program, pattern} << false;
    QTest::newRow("a missing file")
        << QStringList{program, m_dir.filePath(u"chybí.qvd"_s)} << false;
    QTest::newRow("a folder") << QStringList{program, m_dir.filePath(u"slovníky"_s)} << false;
    QTest::newRow("no argument") << QStringList{program} << false;
}

void TestStartup::startupDictionary()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, opens);
    const QString path = editor::startupDictionary(arguments);
    // A refused argument gives an empty path; an accepted one gives the whole tail, not just its
    // first piece.
    QCOMPARE(path, opens ? wordlist::commandTail(arguments) : QString());
}

void TestStartup::secondInstanceIsRefused()
{
    const QString path = m_dir.filePath(u"second.lock"_s);
    {
        SingleInstance first(path);
        QCOMPARE(first.acquire(), SingleInstance::Outcome::Acquired);
        // Asking again while holding the lock must succeed, not meet the object's own lock as a
        // rival.
        QCOMPARE(first.acquire(), SingleInstance::Outcome::Acquired);
        SingleInstance second(path);
        QCOMPARE(second.acquire(), SingleInstance::Outcome::AlreadyRunning);

        // An editor that has run for an hour still holds its lock.
        QFile file(path);
        // Append keeps the lock's contents; opening with WriteOnly alone would empty the file.
        QVERIFY(file.open(QIODevice::Append));
        // QLockFile by default takes a lock older than 30 seconds for stale, so an hour is well
        // past that limit.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
        file.close();
        SingleInstance later(path);
        QCOMPARE(later.acquire(), SingleInstance::Outcome::AlreadyRunning);
    }
    // The first editor has ended: the next one starts.
    QVERIFY(!QFile::exists(path));
    SingleInstance next(path);
    QCOMPARE(next.acquire(), SingleInstance::Outcome::Acquired);
}

void TestStartup::staleLockIsTakenOver()
{
    // A lock written the way Qt writes it, then left by a process that has ended.
    const QString path = m_dir.filePath(u"stale.lock"_s);
    QByteArray contents;
    {
        QLockFile lock(path);
        QVERIFY(lock.tryLock());
        // Read while the lock is held, because QLockFile removes its file at the end of this
        // block.
        contents = wordlist::test::readBytes(path);
    }
    QProcess ended;
    ended.start(u"true"_s, {});
    QVERIFY(ended.waitForStarted());
    // Taken before waitForFinished, since processId() gives 0 once the process is known to have
    // ended.
    const qint64 deadPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    // The first line is the process id, so only that is replaced and the host name stays this
    // machine's. The file is fresh, so the takeover must rest on the dead process, not on age.
    contents.replace(0, contents.indexOf('\n'), QByteArray::number(deadPid));
    wordlist::test::writeBytes(path, contents);

    SingleInstance instance(path);
    QCOMPARE(instance.acquire(), SingleInstance::Outcome::Acquired);
    qint64 pid = 0;
    QString hostname, appname;
    QLockFile reader(path);
    QVERIFY(reader.getLockInfo(&pid, &hostname, &appname));
    // The lock now names this process, so it was written anew and not merely ignored.
    QCOMPARE(pid, QCoreApplication::applicationPid());
}

void TestStartup::lockInTheRuntimeFolder()
{
    // The test run sets XDG_RUNTIME_DIR to a private folder of its own.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        QSKIP("XDG_RUNTIME_DIR is not set");
    QCOMPARE(SingleInstance::defaultLockPath(), QDir(runtime).filePath(u"Vidadid.lock"_s));
    SingleInstance first;
    QCOMPARE(first.acquire(), SingleInstance::Outcome::Acquired);
    QVERIFY(QFile::exists(SingleInstance::defaultLockPath()));
    SingleInstance second;
    QCOMPARE(second.acquire(), SingleInstance::Outcome::AlreadyRunning);
}

void TestStartup::noLockFolder()
{
    // Without a place for the lock the editor still runs.
    SingleInstance instance(m_dir.filePath(u"missing/folder/Vidadid.lock"_s));
    QCOMPARE(instance.acquire(), SingleInstance::Outcome::Unavailable);
    // Braces are needed: with parentheses this line would declare a function. An empty path is
    // also not the same as no argument, which selects the default path.
    SingleInstance noPath{QString()};
    QCOMPARE(noPath.acquire(), SingleInstance::Outcome::Unavailable);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
