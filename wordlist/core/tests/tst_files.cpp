/*
 * Runs fileNamePart() once per table row and compares the result with the expected text: slashes
 * and control characters are dropped wherever they stand, dots only at the start, and the blanks,
 * accents and backslash are kept.
 */
#include <QTest>

#include "files.h"

using namespace Qt::StringLiterals;

class TestFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fileNamePart_data();
    void fileNamePart();
};

void TestFiles::fileNamePart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part");
    QTest::newRow("plain") << u"Unit 1"_s << u"Unit 1"_s;
    QTest::newRow("diacritics and blanks kept") << u" Zvířata a věci "_s << u" Zvířata a věci "_s;
    QTest::newRow("slash") << u"a/b"_s << u"ab"_s;
    // The result is as if slashes went first, giving "....etcx", and leading dots after them. In
    // the other order "/../etc/x" would remain and end as "..etcx".
    QTest::newRow("a path upwards") << u"../../etc/x"_s << u"etcx"_s;
    QTest::newRow("leading dots") << u"...skryté"_s << u"skryté"_s;
    QTest::newRow("dots inside kept") << u"a.b..c."_s << u"a.b..c."_s;
    QTest::newRow("dots after a removed slash") << u"/.x"_s << u"x"_s;
    QTest::newRow("control characters") << u"a\tb\r\nc\x7f\u0085d"_s << u"abcd"_s;
    QTest::newRow("backslash is an ordinary character") << u"a\\b"_s << u"a\\b"_s;
    QTest::newRow("nothing left") << u"./."_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestFiles::fileNamePart()
{
    QFETCH(QString, text);
    QFETCH(QString, part);
    QCOMPARE(wordlist::fileNamePart(text), part);
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
