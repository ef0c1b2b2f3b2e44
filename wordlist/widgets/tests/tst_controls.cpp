/*
 * Checks the helpers that build windows from design tables measured in twips. The tests cover the
 * rounding to pixels, then the controls made from rows, with their names, parents, places and
 * texts, and last the editable combo box, which must keep typed text as it is and stay silent
 * while it is filled. Each test builds its own widgets, so they share no state and can run in any
 * order.
 */
#include "controls.h"
#include "progressbar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using wordlist::ControlRow;

class TestControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twipsToPixels_data();
    void twipsToPixels();
    void designTableBuildsNamedControls();
    void listComboBoxKeepsTypedTexts();
    void fillingReportsNothing();
};

// Rows sit on both sides of each rounding step at 15 twips to the pixel: 7 / 15 is 0.47 and gives
// 0, 8 / 15 is 0.53 and gives 1. The negative rows mirror them, so -8 must give -1. Since 15 is
// odd, no whole number of twips falls exactly on a half.
void TestControls::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");

    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("under half a pixel") << 7 << 0;
    QTest::newRow("over half a pixel") << 8 << 1;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("just under one and a half") << 22 << 1;
    QTest::newRow("just over one and a half") << 23 << 2;
    QTest::newRow("importer window width") << 5955 << 397;
    QTest::newRow("picture strip") << 1965 << 131;
    QTest::newRow("negative, under half") << -7 << 0;
    QTest::newRow("negative, over half") << -8 << -1;
}

void TestControls::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(wordlist::twipsToPixels(twips), pixels);
    // Only whole pixels survive the way back: 22 twips become 1 pixel, which would return as 15.
    if (twips % wordlist::twipsPerPixel == 0)
        QCOMPARE(wordlist::pixelsToTwips(pixels), twips);
}

void TestControls::designTableBuildsNamedControls()
{
    // A window's design as the editor and the crib sheet give theirs.
    const ControlRow design[] = {
        {u"Label1"_s, u"<b>Lekce</b> & co"_s, 120, 60, 1500, 255},
        {u"Text1"_s, u"první"_s, 120, 360, 3000, 315},
        {u"Command1"_s, u"&Hledat"_s, 3240, 345, 1215, 375},
        {u"Frame1"_s, u"Nastavení"_s, 0, 900, 4500, 1500},
        {u"nacitani"_s, QString(), 0, 2500, 3000, 150},
    };
    QWidget window;
    auto* label = wordlist::makeControl<QLabel>(&window, design[0]);
    auto* text = wordlist::makeControl<QLineEdit>(&window, design[1]);
    auto* button = wordlist::makeControl<QPushButton>(&window, design[2]);
    auto* frame = wordlist::makeControl<QGroupBox>(&window, design[3]);
    auto* bar = wordlist::makeControl<wordlist::ProgressBar>(&window, design[4]);

    // Must stay in the order of the design rows, because the loop pairs the two by index.
    const QList<QWidget*> made{label, text, button, frame, bar};
    for (qsizetype i = 0; i < made.size(); ++i) {
        const ControlRow& row = design[i];
        QCOMPARE(window.findChild<QWidget*>(row.name), made[i]);
        QCOMPARE(made[i]->parentWidget(), &window);
        QCOMPARE(made[i]->geometry(),
                 wordlist::twipsRect(row.left, row.top, row.width, row.height));
    }
    // Written out in pixels so that the check does not lean on twipsRect: 120 / 15 = 8, 60 / 15 =
    // 4, 1500 / 15 = 100, 255 / 15 = 17.
    QCOMPARE(label->geometry(), QRect(8, 4, 100, 17));
    // A label never reads its caption as rich text.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), u"<b>Lekce</b> & co"_s);
    QCOMPARE(text->text(), u"první"_s);
    QCOMPARE(button->text(), u"&Hledat"_s);
    QCOMPARE(frame->title(), u"Nastavení"_s);

    // Named creation takes the constructor's own arguments before the parent.
    auto* plain = wordlist::makeNamed<QPushButton>(frame, u"Command2"_s, u"Zavřít"_s);
    // findChild searches the whole tree below the window, so it finds the button although its
    // parent is the frame.
    QCOMPARE(window.findChild<QPushButton*>(u"Command2"_s), plain);
    QCOMPARE(plain->parentWidget(), frame);
    QCOMPARE(plain->text(), u"Zavřít"_s);
    QCOMPARE(wordlist::plainLabel(&window, u"Label2"_s)->textFormat(), Qt::PlainText);
}

void TestControls::listComboBoxKeepsTypedTexts()
{
    QWidget window;
    QComboBox* box = wordlist::listComboBox(&window, u"vyber"_s);
    QCOMPARE(window.findChild<QComboBox*>(u"vyber"_s), box);
    QVERIFY(box->isEditable());
    QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
    // A completer could turn the typed "unit" into "Unit 1", the text of an item.
    QVERIFY(!box->completer());
    wordlist::fillComboBox(*box, {u"Unit 1"_s, u"Unit 1"_s, u"Unit 10"_s});
    // The repeated "Unit 1" has to stay: equal texts are separate entries.
    QCOMPARE(box->count(), 3);

    window.show();
    box->setFocus();
    QTest::keyClicks(box->lineEdit(), u"unit"_s);
    // Return is the key on which an editable combo box would add the typed text to its list; the
    // count must still be 3.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(box->currentText(), u"unit"_s);
    QCOMPARE(box->count(), 3);
}

void TestControls::fillingReportsNothing()
{
    QComboBox* box = wordlist::listComboBox(nullptr, u"forma"_s);
    // Made without a parent, so the test has to delete it itself.
    const std::unique_ptr<QComboBox> owner(box);
    // An item is already current before the spies attach, so filling really changes index and text
    // and would be noticed if signals got out.
    box->addItem(u"old"_s);
    box->setCurrentIndex(0);
    QSignalSpy index(box, &QComboBox::currentIndexChanged);
    QSignalSpy text(box, &QComboBox::currentTextChanged);
    QSignalSpy edit(box, &QComboBox::editTextChanged);

    const QStringList modes{u"diktát"_s, u"doplňovačka"_s, u"vypisovat odpovědi"_s};
    wordlist::fillComboBox(*box, modes, u"vypisovat odpovědi"_s);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, modes);
    // The wanted text equals the third item, yet no item becomes current: the text is only placed
    // in the edit field.
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), u"vypisovat odpovědi"_s);
    QCOMPARE(index.count() + text.count() + edit.count(), 0);
    // Blocking has to end with the fill, or later choices by the user would go unheard.
    QVERIFY(!box->signalsBlocked());
}

// Creates the application object that widgets need. The moc include after it is required because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
