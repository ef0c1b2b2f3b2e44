/*
 * Checks that a write either replaces its target completely or leaves the folder as it was. Faults
 * set with setFault make a write fail at a chosen stage, and the folder listing afterwards shows
 * whether a temporary file stayed behind. The fault is static state, so it must be cleared before
 * the next write that is meant to succeed.
 */
#include "atomicwriter.h"
#include "error.h"
#include "testdictionary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wordlist;

Q_DECLARE_METATYPE(wordlist::WriteFault)

namespace
{
using wordlist::test::folderListing;
using wordlist::test::readBytes;
} // namespace

class TestAtomicWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesWholeFile();
    void faultKeepsOldTarget_data();
    void faultKeepsOldTarget();
    void unwritableTargets();
};

void TestAtomicWriter::writesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"slovník.qvd"_s);
    AtomicWriter::write(path, QByteArray(500, 'a'));
    // The second text is shorter than the first, so a leftover of the 500 old bytes would show.
    AtomicWriter::write(path, QByteArray("short"));
    QCOMPARE(readBytes(path), QByteArray("short"));
    QCOMPARE(folderListing(dir.path()), QStringList{u"slovník.qvd"_s});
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
    // Every byte value occurs once, so a changed or translated byte, such as a line end, would be
    // noticed.
    QByteArray old;
    for (int i = 0; i < 256; ++i)
        old.append(char(i));
    AtomicWriter::write(path, old);

    AtomicWriter::setFault(fault);
    try {
        AtomicWriter::write(path, QByteArray("new and different"));
        // QFAIL leaves the function at once; without this line the fault would stay set for the
        // tests that follow.
        AtomicWriter::setFault(WriteFault::None);
        QFAIL("the write must fail");
    } catch (const Error& e) {
        AtomicWriter::setFault(WriteFault::None);
        QVERIFY(e.description().contains(u"target.qvd"_s));
    }
    QCOMPARE(readBytes(path), old);
    QCOMPARE(folderListing(dir.path()), QStringList{u"target.qvd"_s});

    // A failed first write leaves nothing at all.
    AtomicWriter::setFault(fault);
    QVERIFY_THROWS_EXCEPTION(Error, AtomicWriter::write(dir.filePath(u"fresh.qvd"_s), "x"));
    AtomicWriter::setFault(WriteFault::None);
    QCOMPARE(folderListing(dir.path()), QStringList{u"target.qvd"_s});
}

void TestAtomicWriter::unwritableTargets()
{
    QTemporaryDir dir;
    // Three targets that cannot be written: no name, an existing folder, and a file in a folder
    // that does not exist. The listing below also shows that the folder "none" was not created on
    // the way.
    QVERIFY_THROWS_EXCEPTION(Error, AtomicWriter::write(QString(), "x"));
    QVERIFY_THROWS_EXCEPTION(Error, AtomicWriter::write(dir.path(), "x"));
    QVERIFY_THROWS_EXCEPTION(Error, AtomicWriter::write(dir.filePath(u"none/x.qvd"_s), "x"));
    QVERIFY(folderListing(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestAtomicWriter)
#include "tst_atomicwriter.moc"
