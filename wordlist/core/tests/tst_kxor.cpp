/*
 * Tests the repeating-key XOR cipher KXOR on byte arrays, strings and files. Results are compared
 * with naiveXor(), a plain loop that states the rule, and since XOR undoes itself the same loop
 * also gives the expected plain bytes. A KXOR object keeps its key between calls, so several tests
 * set it once and then leave it out. The file tests work in a temporary folder and check both the
 * contents and the list of files left there, so a failed or finished write may leave nothing extra
 * behind.
 */
#include "atomicwriter.h"
#include "error.h"
#include "kxor.h"
#include "suitekey.h"
#include "testdictionary.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using wordlist::KXOR;

namespace
{

// The byte-by-byte rule, as the reference the fast cipher must match.
QByteArray naiveXor(QByteArray bytes, const QByteArray& key)
{
    // The key repeats by position: with a 22-byte key, byte 23 meets key byte 1. The key must not
    // be empty, since the remainder would then divide by zero.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % key.size()]);
    return bytes;
}

using Events = QList<QPair<int, int>>;

} // namespace

class TestKxor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void progressSequence_data();
    void progressSequence();
    void matchesByteRule_data();
    void matchesByteRule();
    void keyHandling();
    void fileRoundTrips();
    void fileFailuresWriteNothing();
};

void TestKxor::progressSequence_data()
{
    QTest::addColumn<int>("size");
    // Each event: percentage and how many bytes were already transformed (-1: after the loop).
    QTest::addColumn<Events>("expected");

    QTest::newRow("empty") << 0 << Events{{100, -1}};
    // The percentage reflects the bytes before the one just done: after byte 2 of 3 it is 1/3, so
    // 33, and 100 comes only after the loop.
    QTest::newRow("3 bytes") << 3 << Events{{0, 1}, {33, 2}, {66, 3}, {100, -1}};

    // 50 bytes: the next threshold rounds half to even (30 after byte 14, 57 after byte 29).
    const QList<int> fifty = {0,  4,  8,  12, 16, 20, 24, 28, 30, 32, 36, 40, 44, 48,
                              52, 56, 57, 60, 64, 68, 72, 76, 80, 84, 88, 92, 96, 100};
    Events fiftyEvents;
    // The mark -2 matches neither branch of the check in progressSequence(), so for this row only
    // the percentages and their order are compared.
    for (int p : fifty)
        fiftyEvents.append({p, -2});
    QTest::newRow("50 bytes") << 50 << fiftyEvents;

    Events thousand{{0, 1}, {1, 12}, {2, 22}};
    // From 3 percent on, each event comes when p * 10 + 2 bytes are done, for example 50 at byte
    // 502. Together with the first three and the final 100 that makes 101 events.
    for (int p = 3; p <= 99; ++p)
        thousand.append({p, p * 10 + 2});
    thousand.append({100, -1});
    QTest::newRow("1000 bytes") << 1000 << thousand;
}

void TestKxor::progressSequence()
{
    QFETCH(int, size);
    QFETCH(Events, expected);

    KXOR cipher;
    cipher.setKey(wordlist::defaultSuiteKey());
    QByteArray bytes(size, '\0'); // every key byte is non-zero, so transformed bytes show
    Events seen;
    // The handler reads the array while EncryptByte() is still working on it. Counting the
    // non-zero bytes from the front shows how far the cipher had got, so the work must happen in
    // place and in order.
    connect(&cipher, &KXOR::Progress, this, [&](int& percent) {
        int done = 0;
        while (done < bytes.size() && bytes[done] != '\0')
            ++done;
        seen.append({percent, done});
    });
    cipher.EncryptByte(bytes);

    // Checked first because a mismatch ends the test here, which keeps seen[i] in range in the
    // loop below.
    QCOMPARE(seen.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(seen[i].first, expected[i].first);
        if (expected[i].second == -1)
            QCOMPARE(seen[i].second, size);
        else if (expected[i].second >= 0)
            QCOMPARE(seen[i].second, expected[i].second);
    }
}

void TestKxor::matchesByteRule_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("key");
    const QString suite = wordlist::defaultSuiteKey();
    // Sizes lie around the places where a cipher working in blocks could slip: one below, at and
    // above the 22-byte key, and the same around 176, which is 8 * 22. The last two end in the
    // middle of a key, 1000 being 45 * 22 + 10.
    for (int size : {1, 21, 22, 23, 175, 176, 177, 1000, 100003})
        QTest::addRow("%d bytes, suite key", size) << size << suite;
    QTest::newRow("one-character key") << 1001 << u"x"_s;
    // A 7-byte key does not divide the usual word sizes, and 4099 bytes leave 4 over after 585
    // full keys.
    QTest::newRow("odd key") << 4099 << u"abcdefg"_s;
}

void TestKxor::matchesByteRule()
{
    QFETCH(int, size);
    QFETCH(QString, key);
    QByteArray bytes(size, Qt::Uninitialized);
    // Seeding with the size gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator rng(size);
    for (auto& b : bytes)
        b = char(rng.bounded(256));
    const QByteArray expected = naiveXor(bytes, key.toLatin1());

    KXOR cipher;
    cipher.EncryptByte(bytes, key);
    QCOMPARE(bytes, expected);
    // No key is passed: the one given to EncryptByte() must have been kept.
    cipher.DecryptByte(bytes);
    QCOMPARE(bytes, naiveXor(expected, key.toLatin1()));

    // Deciphered in pieces of any size, each at its offset, the bytes come out the same.
    for (qsizetype pieceSize : {1, 7, 22, 4096}) {
        QByteArray pieces;
        KXOR reader;
        for (qsizetype offset = 0; offset < expected.size(); offset += pieceSize) {
            QByteArray piece = expected.mid(offset, pieceSize);
            reader.DecryptPiece(piece, offset, key);
            pieces += piece;
        }
        QCOMPARE(pieces, bytes);
    }
}

void TestKxor::keyHandling()
{
    const QString suite = wordlist::defaultSuiteKey();
    // The checks at byte 22 below, and the sizes chosen in matchesByteRule_data(), rely on this
    // length.
    QCOMPARE(suite.size(), 22);

    // Byte 0 and byte 22 both meet the first key byte.
    KXOR cipher;
    QByteArray bytes(23, '\0');
    cipher.EncryptByte(bytes, suite);
    QCOMPARE(bytes[0], suite.toLatin1()[0]);
    QCOMPARE(bytes[22], suite.toLatin1()[0]);

    // An empty Key argument keeps the key set before; setting the same key changes nothing.
    QByteArray again(5, '\0');
    cipher.setKey(suite);
    cipher.EncryptByte(again, QString());
    QCOMPARE(again, suite.toLatin1().left(5));

    // A new object has no key: nothing changes and the caller sees the failure.
    KXOR fresh;
    QByteArray untouched("abc");
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, fresh.EncryptByte(untouched));
    QCOMPARE(untouched, QByteArray("abc"));
    // Setting an empty key counts as having none, so the next call fails just like the first.
    fresh.setKey(QString());
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, fresh.EncryptByte(untouched));

    // Strings go through the code page and come back.
    const QString text = u"Příliš žluťoučký kůň"_s;
    QCOMPARE(cipher.DecryptString(cipher.EncryptString(text)), text);
}

void TestKxor::fileRoundTrips()
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(u"plain.txt"_s);
    const QString enc = dir.filePath(u"slovník.qvd"_s);
    const QString back = dir.filePath(u"back.txt"_s);
    QByteArray content(5000, Qt::Uninitialized);
    // As 7 is odd, the low byte of i * 7 runs through all 256 values, so zeros and line ends are
    // included and any text conversion on the way would show.
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    QVERIFY(wordlist::test::writeBytes(plain, content));

    KXOR cipher;
    const QString key = wordlist::defaultSuiteKey();
    cipher.EncryptFile(plain, enc, key);
    QCOMPARE(wordlist::test::readBytes(enc), naiveXor(content, key.toLatin1()));
    cipher.DecryptFile(enc, back, key);
    QCOMPARE(wordlist::test::readBytes(back), content);

    // In place, twice: the first file again.
    cipher.EncryptFile(back, back, key);
    // The source is also the destination, so it must be read before it is replaced. The result
    // equals the earlier encrypted file because back held the same plain bytes.
    QCOMPARE(wordlist::test::readBytes(back), wordlist::test::readBytes(enc));
    cipher.EncryptFile(back, back, key);
    QCOMPARE(wordlist::test::readBytes(back), content);

    // A shorter source over a longer destination leaves no old tail.
    const QString shortSource = dir.filePath(u"short.txt"_s);
    QVERIFY(wordlist::test::writeBytes(shortSource, QByteArray(100, 'x')));
    QVERIFY(wordlist::test::writeBytes(enc, QByteArray(500, 'y')));
    cipher.EncryptFile(shortSource, enc, key);
    QCOMPARE(wordlist::test::readBytes(enc).size(), 100);

    // The four are plain.txt, slovník.qvd, back.txt and short.txt. Hidden files are counted too,
    // so a leftover temporary file would fail this.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

void TestKxor::fileFailuresWriteNothing()
{
    QTemporaryDir dir;
    const QString dest = dir.filePath(u"dest.qvd"_s);
    const QByteArray old("old content that must survive");
    QVERIFY(wordlist::test::writeBytes(dest, old));
    const QString empty = dir.filePath(u"empty.qvd"_s);
    QVERIFY(wordlist::test::writeBytes(empty, {}));
    const QString source = dir.filePath(u"source.txt"_s);
    QVERIFY(wordlist::test::writeBytes(source, "-lekce=A\r\n"));
    const QString key = wordlist::defaultSuiteKey();

    KXOR cipher;
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, cipher.EncryptFile(empty, dest, key));
    QVERIFY_THROWS_EXCEPTION(wordlist::Error,
                             cipher.EncryptFile(dir.filePath(u"missing"_s), dest, key));
    // Folders are refused in either role, here as the source and in the next call as the
    // destination.
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, cipher.DecryptFile(dir.path(), dest, key));
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, cipher.EncryptFile(source, dir.path(), key));
    QVERIFY_THROWS_EXCEPTION(
        wordlist::Error, cipher.EncryptFile(source, dir.filePath(u"no/such/folder.qvd"_s), key));
    KXOR noKey;
    // Without a key the call must fail before the destination is touched.
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, noKey.EncryptFile(source, dest));

    // Makes the write fail at its last step, when the new content is ready but has not yet
    // replaced the old. It is set back to None afterwards so that later calls fail for their own
    // reason.
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::AtCommit);
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, cipher.EncryptFile(source, dest, key));
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::None);

    QCOMPARE(wordlist::test::readBytes(dest), old);
    // Folders are listed as well, so this also shows that the missing folder "no" was not created
    // on the way.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({u"dest.qvd"_s, u"empty.qvd"_s, u"source.txt"_s}));

    // The description is Czech and names the file, never Qt's English error text.
    try {
        cipher.EncryptFile(empty, dest, key);
        QFAIL("a 0-byte source must fail");
    } catch (const wordlist::Error& e) {
        QVERIFY(e.description().contains(u"empty.qvd"_s));
        QVERIFY(e.description().contains(u"prázdný"_s));
    }
}

QTEST_GUILESS_MAIN(TestKxor)
#include "tst_kxor.moc"
