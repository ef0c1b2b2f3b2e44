/*
 * Checks the practice settings dialog: how it looks when built, what its editable boxes do with
 * typed text, and which settings the start button accepts. The boxes take any text, so validity is
 * judged only when the start button is clicked, in the order lesson, mode, repetitions. A refusal
 * shows one message and leaves everything as it was; an accepted start stores the mode in the menu
 * and goes on to open the dictionary.
 */
#include "support/testtrainer.h"

#include "cestnik.h"
#include "nastav.h"
#include "zkouseni.h"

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
    void startChecks_data();
    void startChecks();
};

void TestNastav::designState()
{
    TestTrainer t;
    trainer::nastav& dialog = t.owner->nastav();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), u"Nastavení zkoušení"_s);
    // The control must be reachable by its object name as well as through the member, and both
    // must lead to the same label.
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
    // Each control carries its member's name as object name. QVERIFY2 prints the name, so a
    // failure tells which one is missing.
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
    // Gives the lesson box items that unit 1 and Uni could be completed to; without them those
    // rows would prove nothing.
    dialog.vyber->addItems({u"Unit 1"_s, u"Unit 2"_s});
    dialog.show();
    QComboBox* combo = box == u"vyber" ? dialog.vyber : dialog.forma;
    const int items = combo->count();

    combo->setFocus();
    // Typing then replaces the text already in the box instead of adding to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), typed);
    // Return is the key on which an editable combo box by default adds the typed text as a new
    // item, so it has to be pressed here.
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
    // Values other than the starting ones, 1 and from Czech, so that a reset on hiding would be
    // seen.
    dialog.opak->setText(u"3"_s);
    dialog.doces->setChecked(true);
    dialog.zavrit->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.opak->text(), u"3"_s);
    QVERIFY(dialog.doces->isChecked());
    QCOMPARE(t.endCalls, 0);
}

void TestNastav::startChecks_data()
{
    QTest::addColumn<QStringList>("lessons"); // the list of the lesson box
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("learning"); // the mode box disabled
    QTest::addColumn<QString>("repetitions");
    QTest::addColumn<QString>("message"); // empty: accepted

    const QStringList units{u"Unit 1"_s, u"Unit 2"_s};
    const QString test = u"vypisovat odpovědi"_s;
    const QString badLesson = u"Nastavte prosím platnou lekci !"_s;
    const QString badMode = u"Nastavte prosím platnou formu zkoušení !"_s;
    const QString badCount = u"Nastavte prosím správný počet opakování slova !"_s;
    QTest::newRow("accepted") << units << u"Unit 2"_s << test << false << u"2"_s << QString();
    // The lesson is compared with regard to case, so unit 1 does not match Unit 1.
    QTest::newRow("lesson in other case")
        << units << u"unit 1"_s << test << false << u"1"_s << badLesson;
    // An empty lesson is refused even when the list is empty too.
    QTest::newRow("empty list, empty lesson")
        << QStringList() << QString() << test << false << u"1"_s << badLesson;
    // All three settings are wrong, but only the lesson is reported. The next row corrects the
    // lesson and leaves the other two wrong, which brings up the mode message.
    QTest::newRow("lesson before mode before count")
        << units << u"Unit"_s << u"x"_s << false << u"0"_s << badLesson;
    QTest::newRow("mode before count")
        << units << u"Unit 1"_s << u"x"_s << false << u"0"_s << badMode;
    QTest::newRow("empty mode") << units << u"Unit 1"_s << QString() << false << u"1"_s << badMode;
    // The learning text is accepted only while the mode box is disabled, that is, when the
    // learning picture set it. Typed into an enabled box it counts as an unknown mode, as the row
    // after this one shows by contrast.
    QTest::newRow("learning typed into a test")
        << units << u"Unit 1"_s << u"Učení"_s << false << u"1"_s << badMode;
    QTest::newRow("learning") << units << u"Unit 1"_s << u"Učení"_s << true << u"1"_s << QString();
    // Refused counts: zero, nothing, no number at all, and a negative number.
    for (const char* count : {"0", "", "abc", "-1"})
        QTest::addRow("count '%s'", count)
            << units << u"Unit 1"_s << test << false << QString::fromLatin1(count) << badCount;
    // A text that begins with a positive number is accepted, whatever follows it, and a leading
    // blank does no harm. These rows check only that the start goes ahead, not which number is
    // used.
    for (const char* count : {"1.5", "3x", " 2"})
        QTest::addRow("count '%s'", count) << units << u"Unit 1"_s << u"diktát"_s << false
                                           << QString::fromLatin1(count) << QString();
}

void TestNastav::startChecks()
{
    QFETCH(QStringList, lessons);
    QFETCH(QString, lesson);
    QFETCH(QString, mode);
    QFETCH(bool, learning);
    QFETCH(QString, repetitions);
    QFETCH(QString, message);

    TestTrainer t;
    trainer::cestnik& menu = t.owner->cestnik();
    trainer::nastav& dialog = t.owner->nastav();
    dialog.vyber->addItems(lessons);
    // Set after the items are added, because adding to an empty combo box selects the first item
    // and would replace the text.
    dialog.vyber->setEditText(lesson);
    dialog.forma->setEditText(mode);
    // The dialog tells learning from testing by this state, so the test sets it by hand in place
    // of the menu's command.
    dialog.forma->setEnabled(!learning);
    dialog.opak->setText(repetitions);
    menu.show();
    dialog.show();
    dialog.zkouset->click();

    if (!message.isEmpty()) {
        // Comparing the whole list also proves that the checks stop at the first problem and do
        // not show a second message.
        QCOMPARE(t.boxes.texts(), QStringList{message});
        QCOMPARE(t.boxes.shown.front().icon, wordlist::BoxIcon::Information);
        QCOMPARE(t.boxes.shown.front().buttons, wordlist::BoxButtons::Ok);
        QCOMPARE(t.boxes.shown.front().title, u"Quorvil"_s);
        QVERIFY(dialog.isVisible());
        QVERIFY(menu.isVisible());
        // A refused start must not leave its mode behind in the menu, or the next testing command
        // would offer it again.
        QCOMPARE(menu.forma, QString());
        QVERIFY(!t.owner->zkouseni().isVisible());
        return;
    }
    // Started: the mode is the menu's even though no dictionary was chosen, so the start
    // itself fails and brings the menu and the dialog back.
    QCOMPARE(menu.forma, mode);
    QCOMPARE(t.boxes.shown.size(), size_t(1));
    // The icon tells the two outcomes apart: a refused setting is shown as information, a failed
    // start as critical.
    QCOMPARE(t.boxes.shown.front().icon, wordlist::BoxIcon::Critical);
    // The name in the message is the file box's start-up pattern, since this test never chose a
    // file.
    QCOMPARE(t.boxes.texts(), QStringList{u"Soubor „*.qvd; *.zks“ nelze otevřít pro čtení."_s});
    QVERIFY(dialog.isVisible());
    QVERIFY(menu.isVisible());
    QVERIFY(!t.owner->zkouseni().isVisible());
}

QTEST_MAIN(TestNastav)
#include "tst_nastav.moc"
