#include "fakes.h"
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

QStringList captionsOf(const QList<QAbstractButton*>& buttons)
{
    QStringList captions;
    for (const auto* button : buttons)
        captions << button->text();
    captions.sort();
    return captions;
}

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
    void fakeAnswersWithFirstButton_data()
    {
        QTest::addColumn<BoxButtons>("buttons");
        QTest::addColumn<BoxAnswer>("answer");
        QTest::newRow("OK") << BoxButtons::Ok << BoxAnswer::Ok;
        QTest::newRow("OK, Storno") << BoxButtons::OkCancel << BoxAnswer::Ok;
        QTest::newRow("Ano, Ne") << BoxButtons::YesNo << BoxAnswer::Yes;
        QTest::newRow("Ano, Ne, Storno") << BoxButtons::YesNoCancel << BoxAnswer::Yes;
    }
    void fakeAnswersWithFirstButton()
    {
        QFETCH(BoxButtons, buttons);
        QFETCH(BoxAnswer, answer);
        FakeMessageBoxes boxes(u"Didiv"_s);
        QCOMPARE(boxes.show(u"Otázka"_s, BoxIcon::Question, buttons), answer);
        QCOMPARE(boxes.shown.size(), size_t(1));
        QCOMPARE(boxes.shown.front().title, u"Didiv"_s);
        QCOMPARE(boxes.shown.front().buttons, buttons);
    }

    void fakeRecordsAndFollowsScript()
    {
        FakeMessageBoxes boxes;
        boxes.queueAnswer(BoxAnswer::No);
        boxes.queueInput(u"odpověď"_s);
        boxes.queueInput(std::nullopt);

        QCOMPARE(boxes.show(u"Přepsat?"_s, BoxIcon::Exclamation, BoxButtons::YesNo, u"Vlastní"_s),
                 BoxAnswer::No);
        QCOMPARE(boxes.show(u"Hotovo"_s), BoxAnswer::Ok);
        QCOMPARE(boxes.texts(), (QStringList{u"Přepsat?"_s, u"Hotovo"_s}));
        QCOMPARE(boxes.shown.at(0).title, u"Vlastní"_s);
        QCOMPARE(boxes.shown.at(0).icon, BoxIcon::Exclamation);
        QCOMPARE(boxes.shown.at(1).title, u"Quorvil"_s);

        QCOMPARE(boxes.input(u"Hledat:"_s, {}, u"pes"_s), std::optional<QString>(u"odpověď"_s));
        QCOMPARE(boxes.input(u"Hledat:"_s, {}, u"pes"_s), std::optional<QString>());
        QCOMPARE(boxes.input(u"Hledat:"_s, u"Hledání"_s, u"pes"_s),
                 std::optional<QString>(u"pes"_s));
        QCOMPARE(boxes.inputsShown.size(), size_t(3));
        QCOMPARE(boxes.inputsShown.at(0).title, u"Quorvil"_s);
        QCOMPARE(boxes.inputsShown.at(2).title, u"Hledání"_s);
        QCOMPARE(boxes.inputsShown.at(2).initial, u"pes"_s);
    }

    void realMessageBox()
    {
        QtMessageBoxes boxes(u"Quorvil"_s);
        const QString text = u"<b>Lekce</b> & „Zvířata“\nřádek 2"_s;
        bool answered = false;
        test::whenModal<QMessageBox>([&](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), u"Quorvil"_s);
            QCOMPARE(box->text(), text);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(captionsOf(box->buttons()), (QStringList{u"Ano"_s, u"Ne"_s, u"Storno"_s}));
            QVERIFY(box->defaultButton());
            QCOMPARE(box->defaultButton()->text(), u"Ano"_s);
            QVERIFY(box->escapeButton());
            QCOMPARE(box->escapeButton()->text(), u"Storno"_s);
            auto* no = buttonCaptioned(box, u"Ne"_s);
            QVERIFY(no);
            answered = true;
            QTest::mouseClick(no, Qt::LeftButton);
        });
        QCOMPARE(boxes.show(text, BoxIcon::Exclamation, BoxButtons::YesNoCancel), BoxAnswer::No);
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
