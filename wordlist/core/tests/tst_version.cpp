/*
 * Checks the shortened version text, in which the third of four numbers is left out.
 */
#include "version.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestVersion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void versionText_data();
    void versionText();
};

void TestVersion::versionText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("shown");
    QTest::newRow("project") << u"2.0.0.7"_s << u"2.0.7"_s;
    QTest::newRow("many digits") << u"10.12.3.145"_s << u"10.12.145"_s;
    // With three parts the "3" is the number left out, and the missing fourth shows as 0, not as
    // an empty part.
    QTest::newRow("three parts") << u"1.2.3"_s << u"1.2.0"_s;
}

void TestVersion::versionText()
{
    QFETCH(QString, version);
    QFETCH(QString, shown);
    QCOMPARE(wordlist::versionText(version), shown);
}

QTEST_GUILESS_MAIN(TestVersion)
#include "tst_version.moc"
