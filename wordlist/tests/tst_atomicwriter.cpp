/*
 * Checks that AtomicWriter replaces a file completely or leaves it as it was, and that the suite
 * key is taken from a key file or falls back to the default. The write tests compare the target's
 * bytes and then list the folder, hidden entries included, so a leftover working file fails them.
 * The key test runs once per data row, with a fresh folder.
 */
#include "atomicwriter.h"
#include "error.h"
#include "messageboxes.h"
#include "suitekey.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wordlist;

Q_DECLARE_METATYPE(wordlist::WriteFault)

namespace
{
// Gives empty bytes for a missing file as well as an empty one, so comparing with non-empty
// content also proves that the file exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QStringList everything(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}
// The file is closed when f goes out of scope, so the content is on disk before readSuiteKey looks
// for it.
void writeKeyFile(const QString& dir, const QByteArray& content)
{
    QFile f(dir + u"/quorvil.key"_s);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}
} // namespace

class TestAtomicWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesWholeFile();
    void faultKeepsOldTarget_data();
    void faultKeepsOldTarget();
    void unwritableTargets();
    void suiteKeyFile_data();
    void suiteKeyFile();
};

void TestAtomicWriter::writesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"slovník.qvd"_s);
    AtomicWriter::write(path, QByteArray(500, 'a'));
    // Five bytes over 500: a target overwritten without being cut would keep the tail of the first
    // write.
    AtomicWriter::write(path, QByteArray("short"));
    QCOMPARE(readAll(path), QByteArray("short"));
    QCOMPARE(everything(dir.path()), QStringList{u"slovník.qvd"_s});
}

void TestAtomicWriter::faultKeepsOldTarget_data()
{
    QTest::addColumn<WriteFault>("fault");
    QTest::newRow("before commit") << WriteFault::BeforeCommit;
    QTest::newRow("at commit") << WriteFault::AtCommit;
}

void TestAtomicWriter::faultKeepsOldTarget()
{
    QFETCH(WriteFault, fault);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"target.qvd"_s);
    QByteArray old;
    // The old content holds each byte value from 0 to 255, so a text conversion or a stop at a
    // zero byte would show up in the comparison.
    for (int i = 0; i < 256; ++i)
        old.append(char(i));
    AtomicWriter::write(path, old);

    AtomicWriter::setFault(fault);
    try {
        AtomicWriter::write(path, QByteArray("new and different"));
        // The fault is cleared before QFAIL, which leaves the function, so that it cannot reach a
        // later write.
        AtomicWriter::setFault(WriteFault::None);
        QFAIL("the write must fail");
    } catch (const Error& e) {
        AtomicWriter::setFault(WriteFault::None);
        QVERIFY(e.description().contains(u"target.qvd"_s));
    }
    QCOMPARE(readAll(path), old);
    QCOMPARE(everything(dir.path()), QStringList{u"target.qvd"_s});

    // A failed first write leaves nothing at all.
    AtomicWriter::setFault(fault);
    QVERIFY_THROWS_EXCEPTION(Error, AtomicWriter::write(dir.filePath(u"fresh.qvd"_s), "x"));
    AtomicWriter::setFault(WriteFault::None);
    QCOMPARE(everything(dir.path()), QStringList{u"target.qvd"_s});
}

void TestAtomicWriter::unwritableTargets()
{
    QTemporaryDir dir;
    // In turn: no path, a folder as the target, and a parent folder that does not exist. The empty
    // listing below also proves that the missing parent was not created.
    QVERIFY_THROWS_EXCEPTION(Error, AtomicWriter::write(QString(), "x"));
    QVERIFY_THROWS_EXCEPTION(Error, AtomicWriter::write(dir.path(), "x"));
    QVERIFY_THROWS_EXCEPTION(Error, AtomicWriter::write(dir.filePath(u"none/x.qvd"_s), "x"));
    QVERIFY(everything(dir.path()).isEmpty());
}

void TestAtomicWriter::suiteKeyFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("used");
    // A valid key is 22 characters: the letters A to U make 21 and the exclamation mark is the
    // last.
    QTest::newRow("valid, LF") << QByteArray("ABCDEFGHIJKLMNOPQRSTU!\n") << true;
    QTest::newRow("valid, CR LF, more lines")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTU!\r\nrest\r\n") << true;
    QTest::newRow("valid, no line end") << QByteArray("ABCDEFGHIJKLMNOPQRSTU!") << true;
    QTest::newRow("21 characters") << QByteArray("ABCDEFGHIJKLMNOPQRSTU\n") << false;
    QTest::newRow("23 characters") << QByteArray("ABCDEFGHIJKLMNOPQRSTU!!\n") << false;
    // 20 letters and two bytes above 127 make 22 bytes, so the length is right and the row tests
    // the character check alone. The tab in the next row likewise stands in for one letter.
    QTest::newRow("not ASCII") << QByteArray("ABCDEFGHIJKLMNOPQRST\xc4\x8d\n") << false;
    QTest::newRow("control character") << QByteArray("ABCDEFGHIJ\tLMNOPQRSTU!\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestAtomicWriter::suiteKeyFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, used);
    QTemporaryDir dir;
    // With no key file the default key applies and no problem is reported. An empty file differs:
    // it gives the default key too, but with a problem.
    QCOMPARE(readSuiteKey(dir.path()).key, defaultSuiteKey());
    QVERIFY(readSuiteKey(dir.path()).problem.isEmpty());

    writeKeyFile(dir.path(), content);
    const SuiteKeyResult result = readSuiteKey(dir.path());
    if (used) {
        // The first 22 bytes are the key; the line end and further lines are no part of it.
        QCOMPARE(result.key, QString::fromLatin1(content.left(22)));
        QVERIFY(result.problem.isEmpty());
    } else {
        QCOMPARE(result.key, defaultSuiteKey());
        QVERIFY(result.problem.contains(u"quorvil.key"_s));
    }

    // The program reports it once, through the message boxes.
    qputenv("QUORVIL_DIR", dir.path().toUtf8());
    // QUORVIL_DIR has to name the row's folder by now, since neither reportSuiteKeyProblem nor
    // suiteKey is passed one.
    FakeMessageBoxes boxes;
    reportSuiteKeyProblem(boxes);
    QCOMPARE(boxes.shown.size(), used ? 0u : 1u);
    QCOMPARE(suiteKey(), result.key);
    qunsetenv("QUORVIL_DIR");
}

QTEST_GUILESS_MAIN(TestAtomicWriter)
#include "tst_atomicwriter.moc"
