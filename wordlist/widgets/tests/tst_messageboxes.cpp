/*
 * Drives the real message and input boxes through QtMessageBoxes and checks both what they show
 * and what they answer. Each test first hands a handler to test::whenModal, then makes the call
 * that opens the box; the handler inspects the open box and clicks or presses a key, and that
 * input decides the value the call returns. Checks inside a handler leave only the handler when
 * they fail, so results are carried out in local variables and checked again after the call.
 */
#include "messageboxes.h"
#include "modal.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wordlist;

namespace
{

// Sorts the captions because the order of the buttons in a box can differ between platforms.
// Expected lists must therefore be written in sorted order too, as Ano, Ne, Storno is.
QStringList captionsOf(const QList<QAbstractButton*>& buttons)
{
    QStringList captions;
    for (const auto* button : buttons)
        captions << button->text();
    captions.sort();
    return captions;
}

// Searches the box's children at any depth and returns the first exact match, or null when no
// button has the caption, so callers check the result before clicking.
QAbstractButton* buttonCaptioned(QWidget* box, const QString& caption)
{
    for (auto* button : box->findChildren<QAbstractButton*>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

} // namespace

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every button set as the real box shows it: captions, the default button (which is
    // also what a box answers when the program does not wait for a choice) and what
    // Escape answers.
    void realButtonSets_data()
    {
        QTest::addColumn<BoxButtons>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<BoxAnswer>("defaultAnswer");
        QTest::addColumn<BoxAnswer>("escapeAnswer");
        QTest::newRow("OK") << BoxButtons::Ok << QStringList{u"OK"_s} << BoxAnswer::Ok
                            << BoxAnswer::Ok;
        QTest::newRow("OK, Storno") << BoxButtons::OkCancel << QStringList{u"OK"_s, u"Storno"_s}
                                    << BoxAnswer::Ok << BoxAnswer::Cancel;
        QTest::newRow("Ano, Ne") << BoxButtons::YesNo << QStringList{u"Ano"_s, u"Ne"_s}
                                 << BoxAnswer::Yes << BoxAnswer::No;
        QTest::newRow("Ano, Ne, Storno")
            << BoxButtons::YesNoCancel << QStringList{u"Ano"_s, u"Ne"_s, u"Storno"_s}
            << BoxAnswer::Yes << BoxAnswer::Cancel;
    }
    void realButtonSets()
    {
        QFETCH(BoxButtons, buttons);
        QFETCH(QStringList, captions);
        QFETCH(BoxAnswer, defaultAnswer);
        QFETCH(BoxAnswer, escapeAnswer);
        // The answer given without waiting for a choice must agree with the default button the
        // real box shows, checked further down.
        QCOMPARE(firstAnswer(buttons), defaultAnswer);

        QtMessageBoxes boxes(u"Didiv"_s);
        // Copied out of the handler so that the comparison after show() does not need the box any
        // more.
        QString defaultCaption;
        test::whenModal<QMessageBox>([&](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), u"Didiv"_s);
            QCOMPARE(captionsOf(box->buttons()), captions);
            QVERIFY(box->defaultButton());
            defaultCaption = box->defaultButton()->text();
            // Escape must close every set, also those without Storno: OK then answers Ok, and Ano,
            // Ne answers No.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(boxes.show(u"Otázka"_s, BoxIcon::Question, buttons), escapeAnswer);
        // Works because in each row the default button's caption also sorts first: OK before
        // Storno, Ano before Ne.
        QCOMPARE(defaultCaption, captions.front());

        // A title of its own replaces the program's.
        QString title;
        test::whenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            // Clicking the default button ties its caption to its answer, which the Escape pass
            // above cannot show.
            box->defaultButton()->click();
        });
        QCOMPARE(boxes.show(u"Hotovo"_s, BoxIcon::None, buttons, u"Vlastní"_s), defaultAnswer);
        QCOMPARE(title, u"Vlastní"_s);
    }

    void realMessageBox()
    {
        QtMessageBoxes boxes(u"Quorvil"_s);
        // Markup, an ampersand, Czech quotes and a line break must all reach the box unchanged and
        // be shown as plain text.
        const QString text = u"<b>Lekce</b> & „Zvířata“\nřádek 2"_s;
        bool answered = false;
        test::whenModal<QMessageBox>([&](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), u"Quorvil"_s);
            QCOMPARE(box->text(), text);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->icon(), QMessageBox::Warning);
            // The parentheses keep the preprocessor from taking the commas in the braces as
            // separate macro arguments.
            QCOMPARE(captionsOf(box->buttons()), (QStringList{u"Ano"_s, u"Ne"_s, u"Storno"_s}));
            QVERIFY(box->defaultButton());
            QCOMPARE(box->defaultButton()->text(), u"Ano"_s);
            QVERIFY(box->escapeButton());
            QCOMPARE(box->escapeButton()->text(), u"Storno"_s);
            // Ne is neither the default nor the Escape button here, so the answer No can come only
            // from this click.
            auto* no = buttonCaptioned(box, u"Ne"_s);
            QVERIFY(no);
            answered = true;
            QTest::mouseClick(no, Qt::LeftButton);
        });
        QCOMPARE(boxes.show(text, BoxIcon::Exclamation, BoxButtons::YesNoCancel), BoxAnswer::No);
        // Still false if a check in the handler failed before the click.
        QVERIFY(answered);
    }

    void realInputBox()
    {
        QtMessageBoxes boxes(u"Quorvil"_s);
        bool answered = false;
        test::whenModal<QInputDialog>([&](QInputDialog* box) {
            QCOMPARE(box->windowTitle(), u"Hledání"_s);
            QCOMPARE(box->textValue(), u"pes"_s);
            auto* label = box->findChild<QLabel*>();
            QVERIFY(label);
            QCOMPARE(label->text(), u"<i>Hledat:</i>"_s);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(buttonCaptioned(box, u"Storno"_s));
            auto* ok = buttonCaptioned(box, u"OK"_s);
            QVERIFY(ok);
            // Differs from the starting text pes, so the returned value shows that the edited text
            // comes back and not the default.
            box->setTextValue(u"kočka"_s);
            answered = true;
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QCOMPARE(boxes.input(u"<i>Hledat:</i>"_s, u"Hledání"_s, u"pes"_s),
                 std::optional<QString>(u"kočka"_s));
        QVERIFY(answered);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
