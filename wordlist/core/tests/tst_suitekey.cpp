/*
 * Checks that a well-formed first line of quorvil.key becomes the key, and that a malformed one
 * gives the default key plus a problem naming the file. The test body runs once per data row, each
 * time in a new temporary folder. It reads that folder first without the file and then with it, so
 * an absent file is seen to be no problem.
 */
#include "suitekey.h"
#include "testdictionary.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wordlist;

class TestSuiteKey : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyFile_data();
    void keyFile();
};

void TestSuiteKey::keyFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("used");
    QTest::newRow("valid, LF") << QByteArray("ABCDEFGHIJKLMNOPQRSTU!\n") << true;
    QTest::newRow("valid, CR LF, more lines")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTU!\r\nrest\r\n") << true;
    QTest::newRow("valid, no line end") << QByteArray("ABCDEFGHIJKLMNOPQRSTU!") << true;
    QTest::newRow("21 characters") << QByteArray("ABCDEFGHIJKLMNOPQRSTU\n") << false;
    QTest::newRow("23 characters") << QByteArray("ABCDEFGHIJKLMNOPQRSTU!!\n") << false;
    // 20 letters and two bytes above 0x7F make 22 bytes, so a check of the length alone would let
    // this row pass.
    QTest::newRow("not ASCII") << QByteArray("ABCDEFGHIJKLMNOPQRST\xc4\x8d\n") << false;
    QTest::newRow("control character") << QByteArray("ABCDEFGHIJ\tLMNOPQRSTU!\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestSuiteKey::keyFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, used);
    QTemporaryDir dir;
    QCOMPARE(readSuiteKey(dir.path()).key, defaultSuiteKey());
    QVERIFY(readSuiteKey(dir.path()).problem.isEmpty());

    test::writeBytes(dir.filePath(u"quorvil.key"_s), content);
    const SuiteKeyResult result = readSuiteKey(dir.path());
    if (used) {
        QCOMPARE(result.key, QString::fromLatin1(content.left(22)));
        QVERIFY(result.problem.isEmpty());
    } else {
        QCOMPARE(result.key, defaultSuiteKey());
        QVERIFY(result.problem.contains(u"quorvil.key"_s));
    }
}

QTEST_GUILESS_MAIN(TestSuiteKey)
#include "tst_suitekey.moc"
