#include "qttranslations.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

class TestQtTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt's own file boxes and standard buttons speak Czech once the program installs them.
    void qtTextsTurnCzech()
    {
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), u"File &name:"_s);
        wordlist::installCzechQtTranslations();
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), u"Název &souboru:"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Open"), u"Otevřít"_s);
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
