/*
 * Checks the order in which TextBox handles a key or click and tells its listeners. A key goes
 * first to the KeyDown handler, which may set it to 0; only then does the line edit act on it, and
 * Tab never gets that far. A click is the other way round: the box handles the release first and
 * then emits Click. The Window helper records each KeyDown and can swallow one chosen key, and its
 * second field gives Tab somewhere to go if the box let it.
 */
#include "textbox.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using wordlist::TextBox;

namespace
{

// The box with a control after it in the Tab order, as the editor's window has.
struct Window {
    // Declared before the two fields because their initializers pass its address as parent; as the
    // parent it also deletes them.
    QWidget window;
    TextBox* box = new TextBox(u"pes"_s, &window);
    QLineEdit* next = new QLineEdit(&window);
    QList<std::pair<int, Qt::KeyboardModifiers>> downs;
    // Matches none of the keys the tests press, so nothing is swallowed until a test sets it.
    int swallow = -1;

    Window()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(next);
        // The key comes by reference, so writing 0 here is seen by the box. It is recorded first,
        // so the list holds the key as it arrived.
        QObject::connect(box, &TextBox::KeyDown, [this](int& key, Qt::KeyboardModifiers shift) {
            downs.append({key, shift});
            if (key == swallow)
                key = 0;
        });
    }
    bool show()
    {
        window.show();
        window.activateWindow();
        box->setFocus();
        // Keyboard focus needs an active window, so the tests go on only once both are confirmed.
        return QTest::qWaitForWindowActive(&window) && box->hasFocus();
    }
};

} // namespace

class TestTextBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabStaysInTheBox_data();
    void tabStaysInTheBox();
    void keyDownComesFirstAndCanSwallow_data();
    void keyDownComesFirstAndCanSwallow();
    void clickComesAfterTheBoxPlacedItsCaret();
};

void TestTextBox::tabStaysInTheBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Qt::KeyboardModifiers>("shift");

    QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << Qt::KeyboardModifiers();
    // Toolkits may deliver Shift+Tab as Backtab or as Tab with Shift; this row and the next expect
    // the same result from both.
    QTest::newRow("Shift+Tab as Backtab")
        << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Tab with Shift") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                    << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestTextBox::tabStaysInTheBox()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Qt::KeyboardModifiers, shift);

    Window w;
    QVERIFY(w.show());
    QTest::keyClick(w.box, Qt::Key(key), modifiers);
    // Shift itself comes first, as a key of its own.
    QCOMPARE(w.downs.size(), modifiers ? 2 : 1);
    QCOMPARE(w.downs.last().first, int(Qt::Key_Tab));
    QCOMPARE(w.downs.last().second, shift);
    // The field after the box would have the focus now if Tab had moved it.
    QVERIFY(w.box->hasFocus());
    QCOMPARE(w.box->text(), u"pes"_s);
}

void TestTextBox::keyDownComesFirstAndCanSwallow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("swallowed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("returns");

    QTest::newRow("letter") << int(Qt::Key_A) << false << u"pesa"_s << 0;
    QTest::newRow("letter swallowed") << int(Qt::Key_A) << true << u"pes"_s << 0;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << u"pe"_s << 0;
    // Enter leaves the text alone, so the effect to watch is returnPressed: once normally, not at
    // all when swallowed.
    QTest::newRow("Enter") << int(Qt::Key_Return) << false << u"pes"_s << 1;
    QTest::newRow("Enter swallowed") << int(Qt::Key_Return) << true << u"pes"_s << 0;
}

void TestTextBox::keyDownComesFirstAndCanSwallow()
{
    QFETCH(int, key);
    QFETCH(bool, swallowed);
    QFETCH(QString, text);
    QFETCH(int, returns);

    Window w;
    QVERIFY(w.show());
    // Puts the caret after pes with nothing selected, so A gives pesa and Backspace gives pe.
    w.box->end(false);
    if (swallowed)
        w.swallow = key;
    QSignalSpy returnPressed(w.box, &QLineEdit::returnPressed);
    // Runs at the moment the text changes and finds the key already recorded, which proves that
    // KeyDown came first. Rows that leave the text unchanged never get here.
    connect(w.box, &QLineEdit::textChanged, [&] { QCOMPARE(w.downs.size(), 1); });
    QTest::keyClick(w.box, Qt::Key(key));
    QCOMPARE(w.downs.size(), 1);
    // The handler receives the original key even when it then swallows it.
    QCOMPARE(w.downs.first().first, key);
    QCOMPARE(w.box->text(), text);
    QCOMPARE(returnPressed.count(), returns);
}

void TestTextBox::clickComesAfterTheBoxPlacedItsCaret()
{
    // A handler that selects the whole text keeps it selected, also when the click lands
    // inside a selection, where the box itself would deselect on release.
    Window w;
    QVERIFY(w.show());
    int clicks = 0;
    connect(w.box, &TextBox::Click, [&] {
        ++clicks;
        w.box->selectAll();
    });
    const QPoint inside(w.box->width() / 4, w.box->height() / 2);
    // The first click starts with no selection; the second lands in the text that the first
    // handler selected.
    for (int i = 1; i <= 2; ++i) {
        QTest::mouseClick(w.box, Qt::LeftButton, {}, inside);
        QCOMPARE(clicks, i);
        // Had Click come before the box's own release handling, the second round would end with
        // the selection gone.
        QCOMPARE(w.box->selectedText(), u"pes"_s);
    }
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
