#include "support/testtrainer.h"

#include "nastav.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestNastav : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void designState();
    void typedTextsStayAsTyped_data();
    void typedTextsStayAsTyped();
    void zavritHidesAndKeepsValues();
};

void TestNastav::designState()
{
    TestTrainer t;
    trainer::nastav& dialog = t.owner->nastav();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), u"Nastavení zkoušení"_s);
    QCOMPARE(dialog.findChild<QLabel*>(u"zeved"_s), dialog.zeved);
    QCOMPARE(dialog.Label1->text(), u"Lekce"_s);
    QCOMPARE(dialog.Label2->text(), u"Forma zkoušení"_s);
    QCOMPARE(dialog.Label3->text(), u"Počet opakování slovíčka"_s);
    QCOMPARE(dialog.Label4->text(), u" Směr zkoušení"_s);
    QCOMPARE(dialog.vyber->count(), 0);
    QCOMPARE(dialog.vyber->currentText(), QString());
    QCOMPARE(dialog.forma->currentText(), u"vypisovat odpovědi"_s);
    QStringList modes;
    for (int i = 0; i < dialog.forma->count(); ++i)
        modes << dialog.forma->itemText(i);
    QCOMPARE(modes, (QStringList{u"diktát"_s, u"doplňovačka"_s, u"vypisovat odpovědi"_s,
                                 u"znám/neznám"_s}));
    QVERIFY(dialog.forma->isEnabled());
    QCOMPARE(dialog.zces->text(), u"z češtiny"_s);
    QCOMPARE(dialog.doces->text(), u"do češtiny"_s);
    QVERIFY(dialog.zces->isChecked());
    QVERIFY(!dialog.doces->isChecked());
    QCOMPARE(dialog.opak->text(), u"1"_s);
    QCOMPARE(dialog.zkouset->text(), u"Zkoušet"_s);
    QCOMPARE(dialog.zavrit->text(), u"Zavřít"_s);
    for (const char* name : {"zeved", "Label1", "vyber", "Label2", "forma", "Label4", "zces",
                             "doces", "Label3", "opak", "zkouset", "zavrit", "uc", "zk"})
        QVERIFY2(dialog.findChild<QWidget*>(QString::fromLatin1(name)), name);
}

void TestNastav::typedTextsStayAsTyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("lesson, other case") << u"vyber"_s << u"unit 1"_s;
    QTest::newRow("lesson, prefix of an item") << u"vyber"_s << u"Uni"_s;
    QTest::newRow("mode, prefix of an item") << u"forma"_s << u"dik"_s;
    QTest::newRow("mode, first word of an item") << u"forma"_s << u"vypisovat"_s;
}

void TestNastav::typedTextsStayAsTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    TestTrainer t;
    trainer::nastav& dialog = t.owner->nastav();
    dialog.vyber->addItems({u"Unit 1"_s, u"Unit 2"_s});
    dialog.show();
    QComboBox* combo = box == u"vyber" ? dialog.vyber : dialog.forma;
    const int items = combo->count();

    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), typed);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);

    // No completion and no new item: the start checks compare exactly this text with the list.
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(combo->count(), items);
}

void TestNastav::zavritHidesAndKeepsValues()
{
    TestTrainer t;
    trainer::nastav& dialog = t.owner->nastav();
    dialog.show();
    dialog.opak->setText(u"3"_s);
    dialog.doces->setChecked(true);
    dialog.zavrit->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.opak->text(), u"3"_s);
    QVERIFY(dialog.doces->isChecked());
    QCOMPARE(t.endCalls, 0);
}

QTEST_MAIN(TestNastav)
#include "tst_nastav.moc"
