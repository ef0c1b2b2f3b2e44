/*
 * Checks the small yes or no dialog that asks whether the learner knew the answer. It is looked at
 * as built, without being shown, and Flash is called directly with an answer text, so no practice
 * has to run first.
 */
#include "support/testtrainer.h"

#include "cestnik.h"
#include "dialog.h"
#include "zkouseni.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void designState_data();
    void designState();
    void windowDesign();
    void flashShowsPlainText();
};

void TestDialog::designState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << u"Label1"_s << u"Věděli jste, že odpověď je:"_s;
    QTest::newRow("labFlash") << u"labFlash"_s << u"odpověď"_s;
    QTest::newRow("OKButton") << u"OKButton"_s << u"&Ano"_s;
    QTest::newRow("CancelButton") << u"CancelButton"_s << u"&Ne"_s;
}

void TestDialog::designState()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    TestTrainer t;
    const trainer::Dialog& dialog = t.owner->Dialog();
    const auto* control = dialog.findChild<QWidget*>(name);
    QVERIFY(control);
    // Labels and buttons both have a text property, so one check serves all rows. The ampersand in
    // a button's text marks its shortcut key.
    QCOMPARE(control->property("text").toString(), text);
    // Buttons fail this cast and skip the alignment check.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        QVERIFY(label->alignment() & Qt::AlignHCenter);
}

void TestDialog::windowDesign()
{
    TestTrainer t;
    trainer::Dialog& dialog = t.owner->Dialog();
    QCOMPARE(dialog.windowTitle(), u"Quorvil"_s);
    QCOMPARE(dialog.windowIcon().cacheKey(), t.owner->cestnik().windowIcon().cacheKey());
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.parentWidget(), &t.owner->zkouseni());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.labFlash->font().pointSizeF(), 15.75);
    QVERIFY(dialog.labFlash->font().bold());
    QCOMPARE(dialog.OKButton->nextInFocusChain(), dialog.CancelButton);
    QVERIFY(dialog.OKButton->isDefault());
}

void TestDialog::flashShowsPlainText()
{
    TestTrainer t;
    trainer::Dialog& dialog = t.owner->Dialog();
    // An answer may contain characters that look like markup; a label that detects rich text would
    // show dog in bold and drop the tags.
    dialog.Flash(u"<b>dog</b>; hound"_s);
    QCOMPARE(dialog.labFlash->text(), u"<b>dog</b>; hound"_s);
    QCOMPARE(dialog.labFlash->textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
