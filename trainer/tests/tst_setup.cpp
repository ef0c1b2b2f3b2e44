/*
 * Drives the settings dialog through its real widgets, with a fake speech engine and message boxes
 * that are recorded instead of shown. Rig wires these together and counts how often the dialog
 * asks to save or reload. The tests set widgets, click or emit signals, and then compare the
 * dialog with the engine, the recorded boxes and the counters. Two rules run through them:
 * "Použít" saves and hides the dialog only when the times are valid and the save succeeds, while
 * closing reloads the stored values. A refused voice or output must leave the previous choice in
 * place.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "error.h"
#include "fakes.h"
#include "messageboxes.h"
#include "setup.h"
#include "speech.h"
#include "support/fakespeechengine.h"

using namespace Qt::StringLiterals;
using trainer::FakeSpeechEngine;

namespace
{

// Members are constructed in declaration order, whatever the initializer list says. The engine and
// boxes must therefore stay above speech, and speech above dialog, because each later object is
// built from earlier ones. Destruction runs the other way round.
struct Rig {
    Rig()
        : engine({{u"alan"_s, QLocale(u"en_GB"_s)},
                  {u"kal"_s, QLocale(u"en_US"_s)},
                  {u"karl"_s, QLocale(u"de_DE"_s)}},
                 {u"Reproduktory"_s, u"Sluchátka"_s}),
          speech(engine), dialog(speech, boxes)
    {
        speech.initSpeech(dialog);
        // The callbacks capture this, so they count in this very Rig and must not outlive it.
        // Tests that need a failing or value-restoring callback assign their own over these.
        dialog.saveSettings = [this] { ++saves; };
        dialog.reloadSettings = [this] { ++reloads; };
    }

    FakeSpeechEngine engine;
    wordlist::FakeMessageBoxes boxes;
    trainer::Speech speech;
    trainer::setup dialog;
    int saves = 0;
    int reloads = 0;
};

} // namespace

class TestSetup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startState_data();
    void startState();
    void windowAndButtons();
    void timeBoxesSitInTheirGaps();
    void tabGoesTopToBottom();
    void timeChecks_data();
    void timeChecks();
    void saveFailureKeepsDialogOpen();
    void closingRestoresStoredValues();
    void closingReportsFailedRead();
    void escapeDoesNotClose();
    void voicePick();
    void refusedVoiceKeepsPrevious();
    void audioOutputFailureKeepsPrevious();
    void voiceTest();
    void voiceTestSpeaksAfterBlankText();
};

// Each row names a widget by its object name, one of its Qt properties and the value expected in a
// freshly built dialog. Reading through the property system lets a single test body cover labels,
// check boxes, scroll bars and frames alike.
void TestSetup::startState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    const auto row = [](const char* name, const char* property, const QVariant& value) {
        QTest::addRow("%s.%s", name, property)
            << QString::fromLatin1(name) << QByteArray(property) << value;
    };
    row("Frame1", "title", u"Obecné"_s);
    row("Check1", "text", u"Automaticky nabízet naposledy používaný slovník"_s);
    row("Check1", "checked", true);
    row("Check3", "text", u"Pamatovat si poslední nastavení zkoušení/učení"_s);
    row("Check3", "checked", true);
    // "&&" is how Qt writes a literal ampersand in a title, since a single one marks a shortcut
    // letter. The property returns the raw text, so both characters are expected.
    row("Frame2", "title", u"Zkoušení && Učení  "_s);
    // The run of spaces is part of the layout: the time box lies over it, and
    // timeBoxesSitInTheirGaps searches for it. Shortening it changes the room left for the box.
    row("Text6", "text", u"Při zkoušení znám/neznám počkat před zobrazením odpovědi          s"_s);
    row("casZnamNeznam", "text", u"4"_s);
    row("Text7", "text", u"Při diktátu nechat zobrazenou odpověď po dobu           s "_s);
    row("casDiktat", "text", u"4"_s);
    row("Check2", "text",
        u"Za problémová slovíčka považovat i ta s úspěšností 50-74% (oranžová barva ve výsledcích zkoušení)"_s);
    row("Check2", "checked", true);
    row("chzobraz", "text", u"Automaticky předkládat další slovíčko po           s"_s);
    row("chzobraz", "checked", false);
    row("cas", "text", u"3"_s);
    row("chcast", "text", u"Uznávat částečnou odpověď (část slova)"_s);
    row("chcast", "checked", false);
    row("chpozn", "text", u"Zobrazovat poznámky ke slovíčkům před zodpovězením"_s);
    row("chpozn", "checked", false);
    row("Frame3", "title", u"Výslovnost"_s);
    row("chposl", "text", u"Posílat slovíčka do schránky Windows pro jiný program"_s);
    row("chposl", "checked", true);
    row("Chvysl", "text", u"Vyslovovat anglické výrazy počítačem :"_s);
    row("Chvysl", "checked", false);
    row("Chpredo", "text", u"Vyslovovat otázku, pokud je v cizím jazyce"_s);
    row("Chpredo", "checked", true);
    row("Chpoo", "text", u"Vyslovovat odpověď, pokud je v cizím jazyce"_s);
    row("Chpoo", "checked", true);
    row("Frame4", "title", u"Nastavení hlasu"_s);
    row("Text1", "text", u"Hlas:"_s);
    row("Text2", "text", u"Audio výstup:"_s);
    row("Text3", "text", u"Hlasitost:"_s);
    row("volu", "minimum", 0);
    row("volu", "maximum", 100);
    row("volu", "value", 100);
    row("volu", "singleStep", 1);
    row("volu", "pageStep", 1);
    row("Text4", "text", u"Rychlost:"_s);
    row("rychl", "minimum", -10);
    row("rychl", "maximum", 10);
    row("rychl", "value", 0);
    row("rychl", "singleStep", 1);
    row("rychl", "pageStep", 1);
    row("Text5", "text", u"Zkouška hlasu:"_s);
    row("test", "text", u"Quorvil"_s);
    row("testovat", "text", u"ok"_s);
    row("Command1", "text", u"Použít"_s);
    row("Command1", "default", true);
}

void TestSetup::startState()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    Rig rig;
    rig.dialog.show();
    QWidget* control = rig.dialog.findChild<QWidget*>(name);
    // Stops here if the object name does not exist, before the pointer is used.
    QVERIFY2(control, qPrintable(name));
    const QVariant actual = control->property(property.constData());
    // property() returns an invalid QVariant for an unknown property name, so a misspelt row is
    // reported as such and not as a wrong value.
    QVERIFY(actual.isValid());
    QCOMPARE(actual, expected);
}

void TestSetup::windowAndButtons()
{
    Rig rig;
    QCOMPARE(rig.dialog.objectName(), u"setup"_s);
    QCOMPARE(rig.dialog.windowTitle(), u"Quorvil - nastavení programu"_s);
    QVERIFY(!(rig.dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(rig.dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(rig.dialog.hlaspamindex, 0);
    QCOMPARE(rig.dialog.vystuppamindex, 0);
    // Only "Použít" answers Enter.
    QVERIFY(!rig.dialog.testovat->autoDefault());
    // A QPushButton inside a QDialog is autoDefault unless told otherwise, and would then take
    // Enter while it has the focus.
    QVERIFY(!rig.dialog.testovat->isDefault());
    // The two mode buttons form one group.
    rig.dialog.Chvysl->setChecked(true);
    // chposl starts checked, so checking Chvysl has to clear it.
    QVERIFY(!rig.dialog.chposl->isChecked());
    QVERIFY(!rig.dialog.Image1->pixmap().isNull());
    rig.dialog.show();
    // Bold frame captions, plain controls inside.
    for (const QGroupBox* frame :
         {rig.dialog.Frame1, rig.dialog.Frame2, rig.dialog.Frame3, rig.dialog.Frame4})
        QVERIFY2(frame->font().bold(), qPrintable(frame->objectName()));
    // Child widgets inherit the font of their parent, so a bold frame would make its contents bold
    // too unless they are given a plain font.
    QVERIFY(!rig.dialog.Check1->font().bold());
    QVERIFY(!rig.dialog.Text6->font().bold());
    const QSize size = rig.dialog.size();
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(rig.dialog.minimumSize(), size);
    QCOMPARE(rig.dialog.maximumSize(), size);
}

void TestSetup::timeBoxesSitInTheirGaps()
{
    Rig rig;
    rig.dialog.show();
    const std::pair<QWidget*, QLineEdit*> pairs[] = {
        {rig.dialog.Text6, rig.dialog.casZnamNeznam},
        {rig.dialog.Text7, rig.dialog.casDiktat},
        {rig.dialog.chzobraz, rig.dialog.cas},
    };
    for (const auto& [caption, box] : pairs) {
        // With the caption as parent, the x of the box is measured from the caption's left edge
        // and can be compared with text widths.
        QCOMPARE(box->parentWidget(), caption);
        QVERIFY(box->isVisible());
        // The captions are held as plain QWidget pointers, which have no text() of their own, so
        // the property system supplies it.
        const QString text = caption->property("text").toString();
        const QFontMetrics metrics(caption->font());
        // The box starts after the words and ends before the "s".
        const int words = metrics.horizontalAdvance(text.left(text.indexOf(u"   "_s)));
        // The last "s" in each caption is the unit after the gap, even in Text7, where a space
        // follows it. The check below leaves 30 pixels of slack on the right.
        const int untilS = metrics.horizontalAdvance(text.left(text.lastIndexOf(u's')));
        QVERIFY2(box->x() >= words, qPrintable(caption->objectName()));
        QVERIFY2(box->geometry().right() <= untilS + 30, qPrintable(caption->objectName()));
        QVERIFY(box->width() > 0);
        QVERIFY(caption->height() >= box->height());
    }
}

void TestSetup::tabGoesTopToBottom()
{
    Rig rig;
    rig.dialog.show();
    QStringList order;
    QWidget* widget = rig.dialog.Check1;
    // The focus chain is a ring, so the walk ends when it is back at Check1. The test comes last
    // in the loop because the walk also starts there.
    do {
        // The chain also holds labels, frames and other widgets that Tab skips. Only those that
        // accept Tab and are not hidden inside the dialog are listed.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&rig.dialog))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != rig.dialog.Check1);
    QCOMPARE(order, (QStringList{u"Check1"_s, u"Check3"_s,   u"casZnamNeznam"_s, u"casDiktat"_s,
                                 u"Check2"_s, u"chzobraz"_s, u"cas"_s,           u"chcast"_s,
                                 u"chpozn"_s, u"chposl"_s,   u"Chvysl"_s,        u"Chpredo"_s,
                                 u"Chpoo"_s,  u"hlas"_s,     u"vystup"_s,        u"volu"_s,
                                 u"rychl"_s,  u"test"_s,     u"testovat"_s,      u"Command1"_s}));
}

// Rows run once per locale, because input and output follow different rules. Reading takes "." as
// the decimal point in both locales, while the rewritten text uses the locale's own sign: "1.5"
// becomes "1,5" for cs_CZ and stays "1.5" for en_US. The boxes are rewritten even when the check
// fails.
void TestSetup::timeChecks_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("typed");     // cas, casZnamNeznam, casDiktat
    QTest::addColumn<QStringList>("rewritten"); // same order
    QTest::addColumn<QString>("message");       // empty: saved and hidden

    const QString autoMsg = u"Nastavte čas (1-99) pro automatické zobrazení dalšího slovíčka!"_s;
    const QString knowMsg = u"Nastavte čas (1-99) pro zkoušení znám/neznám!"_s;
    const QString dictMsg = u"Nastavte čas (1-99) pro diktát!"_s;

    for (const QString& locale : {u"cs_CZ"_s, u"en_US"_s}) {
        const bool comma = locale == u"cs_CZ"_s;
        const QString oneAndHalf = comma ? u"1,5"_s : u"1.5"_s;
        const QByteArray tag = locale.toLatin1();
        const auto row = [&](const char* name, QStringList typed, QStringList rewritten,
                             QString message) {
            QTest::addRow("%s %s", tag.constData(), name)
                << locale << typed << rewritten << message;
        };
        row("start values", {u"3"_s, u"4"_s, u"4"_s}, {u"3"_s, u"4"_s, u"4"_s}, {});
        row("1.5 passes", {u"1.5"_s, u"1.5"_s, u"1.5"_s}, {oneAndHalf, oneAndHalf, oneAndHalf}, {});
        // A decimal comma reads as its whole part.
        row("1,5 reads 1", {u"1,5"_s, u"4"_s, u"1,5"_s}, {u"1"_s, u"4"_s, u"1"_s}, {});
        // The limits are probed from both sides: 0 and 0.5 fail, 1 and 99 pass, 100 fails.
        row("0 fails", {u"0"_s, u"4"_s, u"4"_s}, {u"0"_s, u"4"_s, u"4"_s}, autoMsg);
        row("0.5 fails", {u"0.5"_s, u"4"_s, u"4"_s}, {comma ? u"0,5"_s : u"0.5"_s, u"4"_s, u"4"_s},
            autoMsg);
        row("99 passes", {u"99"_s, u"99"_s, u"99"_s}, {u"99"_s, u"99"_s, u"99"_s}, {});
        row("100 fails", {u"100"_s, u"4"_s, u"4"_s}, {u"100"_s, u"4"_s, u"4"_s}, autoMsg);
        // Text without a leading number reads as 0, which is below the range.
        row("letters fail", {u"abc"_s, u"4"_s, u"4"_s}, {u"0"_s, u"4"_s, u"4"_s}, autoMsg);
        // Huge and tiny times are rewritten in plain digits, so they cannot read back as 1.
        row("1e15 fails", {u"1000000000000000"_s, u"4"_s, u"4"_s},
            {u"1000000000000000"_s, u"4"_s, u"4"_s}, autoMsg);
        // 400 nines exceed what a double can hold, so the number is capped at the largest one,
        // about 1.797e308. Written with 15 significant digits, that is 179769313486232 followed by
        // 294 zeros, 309 digits in all.
        row("400 digits fail", {u"3"_s, QString(400, u'9'), u"4"_s},
            {u"3"_s, u"179769313486232"_s + QString(294, u'0'), u"4"_s}, knowMsg);
        // The value is 5e-21, expected back as 20 zeros and a 5 after the decimal sign, not in
        // exponent form.
        row("tiny fails", {u"3"_s, u"4"_s, u"0.000000000000000000005"_s},
            {u"3"_s, u"4"_s, (comma ? u"0,"_s : u"0."_s) + QString(20, u'0') + u"5"_s}, dictMsg);
        // Leading spaces are skipped and reading stops at the first character that cannot belong
        // to the number.
        row("5 s reads 5", {u" 5 s"_s, u"4"_s, u"4"_s}, {u"5"_s, u"4"_s, u"4"_s}, {});
        row("know time", {u"3"_s, u"100"_s, u"4"_s}, {u"3"_s, u"100"_s, u"4"_s}, knowMsg);
        row("dictation time", {u"3"_s, u"4"_s, u"abc"_s}, {u"3"_s, u"4"_s, u"0"_s}, dictMsg);
        // With two bad times only one message appears. This row and the next show that the
        // dictation time is reported last.
        row("auto before dictation", {u"0"_s, u"4"_s, u"0"_s}, {u"0"_s, u"4"_s, u"0"_s}, autoMsg);
        row("know before dictation", {u"3"_s, u"0"_s, u"100"_s}, {u"3"_s, u"0"_s, u"100"_s},
            knowMsg);
    }
}

void TestSetup::timeChecks()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, rewritten);
    QFETCH(QString, message);

    Rig rig;
    // Set explicitly so that the result does not depend on the locale of the machine running the
    // test.
    rig.dialog.setNumberLocale(QLocale(locale));
    rig.dialog.show();
    rig.dialog.cas->setText(typed[0]);
    rig.dialog.casZnamNeznam->setText(typed[1]);
    rig.dialog.casDiktat->setText(typed[2]);

    rig.dialog.Command1->click();

    // Compared before the branch, because the rewriting is expected on success and on failure.
    QCOMPARE((QStringList{rig.dialog.cas->text(), rig.dialog.casZnamNeznam->text(),
                          rig.dialog.casDiktat->text()}),
             rewritten);
    if (message.isEmpty()) {
        QVERIFY(rig.boxes.shown.empty());
        QCOMPARE(rig.saves, 1);
        QVERIFY(!rig.dialog.isVisible());
    } else {
        // Comparing the whole list also proves that no second box followed.
        QCOMPARE(rig.boxes.texts(), QStringList{message});
        QCOMPARE(rig.boxes.shown[0].icon, wordlist::BoxIcon::Exclamation);
        QCOMPARE(rig.boxes.shown[0].buttons, wordlist::BoxButtons::Ok);
        QCOMPARE(rig.boxes.shown[0].title, u"Quorvil"_s);
        QCOMPARE(rig.saves, 0);
        QVERIFY(rig.dialog.isVisible());
    }
    // Hiding after a save must not take the path of close(), which reloads the stored values.
    QCOMPARE(rig.reloads, 0);
}

void TestSetup::saveFailureKeepsDialogOpen()
{
    Rig rig;
    // The error is thrown inside the click handler, so the dialog itself has to catch it and turn
    // its text into a message. Staying open keeps the user's entries for another try.
    rig.dialog.saveSettings = [] { throw wordlist::Error(u"Soubor nelze zapsat."_s); };
    rig.dialog.show();
    rig.dialog.Command1->click();
    QCOMPARE(rig.boxes.texts(),
             QStringList{u"Chyba při ukládání nastavení\n\nSoubor nelze zapsat."_s});
    QCOMPARE(rig.boxes.shown[0].icon, wordlist::BoxIcon::Critical);
    QVERIFY(rig.dialog.isVisible());
}

void TestSetup::closingRestoresStoredValues()
{
    Rig rig;
    // The stored rate is 2; the reader puts it back into the bar, and the bar into the engine.
    rig.dialog.reloadSettings = [&] {
        ++rig.reloads;
        // The bar stands at -6 by then, so 2 is a real change. A scroll bar sends no value change
        // when set to the value it already has.
        rig.dialog.rychl->setValue(2);
    };
    rig.dialog.show();
    rig.dialog.rychl->setValue(-6);
    QCOMPARE(rig.engine.rate(), -6); // at once, before "Použít"
    QVERIFY(rig.dialog.close());
    QCOMPARE(rig.reloads, 1);
    QCOMPARE(rig.engine.rate(), 2);
    QVERIFY(!rig.dialog.isVisible());
    // Closing discards the edits, so nothing may be written.
    QCOMPARE(rig.saves, 0);
    QVERIFY(rig.boxes.shown.empty());
}

void TestSetup::closingReportsFailedRead()
{
    Rig rig;
    rig.dialog.reloadSettings = [] { throw wordlist::Error(u"Hodnota „volu“ není číslo."_s); };
    rig.dialog.show();
    // close() returns true only if the dialog accepted the close. Unlike a failed save, a failed
    // read must not keep it open.
    QVERIFY(rig.dialog.close());
    QCOMPARE(rig.boxes.texts(),
             QStringList{u"Chyba při načítání nastavení\n\nHodnota „volu“ není číslo."_s});
    QVERIFY(!rig.dialog.isVisible());
}

void TestSetup::escapeDoesNotClose()
{
    Rig rig;
    rig.dialog.show();
    // A plain QDialog is dismissed by Escape. Here the key must neither hide the dialog nor
    // trigger a reload.
    QTest::keyClick(&rig.dialog, Qt::Key_Escape);
    QVERIFY(rig.dialog.isVisible());
    QCOMPARE(rig.reloads, 0);
}

void TestSetup::voicePick()
{
    Rig rig;
    rig.dialog.hlas->setCurrentIndex(2);
    QCOMPARE(rig.engine.currentVoice(), 0); // code alone does not apply it
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it by hand. The dialog then applies the voice and remembers the index in hlaspamindex,
    // the place it returns to after a refusal.
    Q_EMIT rig.dialog.hlas->activated(2);
    QCOMPARE(rig.engine.currentVoice(), 2);
    QCOMPARE(rig.dialog.hlaspamindex, 2);

    rig.dialog.vystup->setCurrentIndex(1);
    Q_EMIT rig.dialog.vystup->activated(1);
    QCOMPARE(rig.engine.currentAudioOutput(), 1);
    QCOMPARE(rig.dialog.vystuppamindex, 1);
    QVERIFY(rig.boxes.shown.empty());
}

void TestSetup::refusedVoiceKeepsPrevious()
{
    // Accepts voice 0 only, so start-up succeeds and a later pick of voice 1 is refused. For other
    // indexes the && stops before the base class is called, which leaves the current voice
    // untouched. Rig holds a plain FakeSpeechEngine, hence the separate set-up below in the same
    // order.
    class RefusingEngine : public FakeSpeechEngine
    {
    public:
        using FakeSpeechEngine::FakeSpeechEngine;
        bool setVoice(int index) override { return index == 0 && FakeSpeechEngine::setVoice(0); }
    };
    RefusingEngine engine({{u"alan"_s, QLocale(u"en_GB"_s)}, {u"karl"_s, QLocale(u"de_DE"_s)}},
                          {u"Reproduktory"_s});
    wordlist::FakeMessageBoxes boxes;
    trainer::Speech speech(engine);
    trainer::setup dialog(speech, boxes);
    speech.initSpeech(dialog);
    QVERIFY(boxes.shown.empty());

    dialog.hlas->setCurrentIndex(1);
    Q_EMIT dialog.hlas->activated(1);
    QCOMPARE(boxes.texts(),
             QStringList{u"Při nastavení hlasu došlo k chybě: Hlas číslo 1 není k dispozici."_s});
    QCOMPARE(engine.currentVoice(), 0);
    QCOMPARE(dialog.hlaspamindex, 0);
    // The list showed 1 when the refusal came, so the dialog must also move it back to match the
    // engine.
    QCOMPARE(dialog.hlas->currentIndex(), 0);
}

void TestSetup::audioOutputFailureKeepsPrevious()
{
    Rig rig;
    // Switched on after Rig has finished initSpeech, so only the pick below fails.
    rig.engine.setFailOutputChange(true);
    rig.dialog.vystup->setCurrentIndex(1);
    Q_EMIT rig.dialog.vystup->activated(1);
    QCOMPARE(
        rig.boxes.texts(),
        QStringList{
            u"Při nastavení audio výstupu došlo k chybě: Audio výstup číslo 1 není k dispozici."_s});
    QCOMPARE(rig.boxes.shown[0].icon, wordlist::BoxIcon::None);
    QCOMPARE(rig.engine.currentAudioOutput(), 0);
    QCOMPARE(rig.dialog.vystuppamindex, 0);
    QCOMPARE(rig.dialog.vystup->currentIndex(), 0);
}

void TestSetup::voiceTest()
{
    Rig rig;
    rig.dialog.test->setText(u"dog+hound"_s);
    // Known old content, so the next comparison can pass only if the click really replaced it.
    QGuiApplication::clipboard()->setText(u"before"_s);
    rig.dialog.testovat->click();
    // In the starting mode, chposl, the text goes to the clipboard and not to the engine. The "+"
    // between variants becomes a comma and a space: "dog+hound" gives "dog, hound".
    QCOMPARE(QGuiApplication::clipboard()->text(), u"dog, hound"_s);
    QVERIFY(rig.engine.said.isEmpty());

    rig.dialog.Chvysl->setChecked(true);
    rig.dialog.testovat->click();
    QCOMPARE(rig.engine.said, QStringList{u"dog, hound"_s});
    // The replacement is made on a copy; the text box keeps what was typed.
    QCOMPARE(rig.dialog.test->text(), u"dog+hound"_s);
}

// A blank text is handed to the engine but never starts, so no end of speech will follow. The
// overdue start has to release the speech object, or the next click would have no effect.
void TestSetup::voiceTestSpeaksAfterBlankText()
{
    Rig rig;
    rig.dialog.Chvysl->setChecked(true);
    rig.dialog.test->setText(u" "_s);
    rig.dialog.testovat->click();
    // The engine never starts a blank text; by the learner's next click its start is overdue.
    rig.speech.startTimedOut();
    rig.dialog.test->setText(u"Quorvil"_s);
    rig.dialog.testovat->click();
    QCOMPARE(rig.engine.said, (QStringList{u" "_s, u"Quorvil"_s}));
    // Ends the running "Quorvil" so that the last click can speak the same text again.
    rig.engine.finishSpeaking();
    rig.dialog.testovat->click();
    QCOMPARE(rig.engine.said, (QStringList{u" "_s, u"Quorvil"_s, u"Quorvil"_s}));
}

// Widgets need a QApplication, which this macro creates when the Widgets module is in use; the
// guiless variant would not do.
QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
