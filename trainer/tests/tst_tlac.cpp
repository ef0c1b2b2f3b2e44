/*
 * Checks two caption controls, tlac and tlac_puv, that stack pictures and a label under a front
 * part which receives the mouse. The tests cover the layout of the parts, the path of a click from
 * the window to the control's signal, the names reported when a property changes, and the way
 * properties are read from and written to a property bag. Tests that depend on visibility or real
 * mouse input place the control in a shown window, which owns it; the others use a control on its
 * own.
 */
#include "tlac.h"
#include "tlac_puv.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using trainer::PropertyBag;

namespace
{

QPixmap filled(int w, int h, Qt::GlobalColor color)
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

// A click as the window system delivers it: to whichever part lies in front at that point.
void clickThroughWindow(QWidget* control, QPoint local)
{
    // The window must have been shown before, since windowHandle() returns null until the native
    // window exists. The point is given in the control's own coordinates and converted to the
    // window's here.
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(control->window(), local));
}

// Returns a copy lacking one entry. A name that the bag does not hold leaves the copy complete,
// which the complete bag row relies on.
PropertyBag withoutName(const PropertyBag& bag, const QString& name)
{
    PropertyBag result;
    for (const auto& [key, value] : bag.entries())
        if (key != name)
            result.WriteProperty(key, value);
    return result;
}

// Caption, strip visibility, font, pictures and background differ from the designed values, so a
// test can tell a value that was read from one that was left as designed.
PropertyBag storedBag()
{
    return {
        {u"Caption"_s, u"Uložený text"_s},
        {u"Enabled"_s, true},
        {u"BlanaVis"_s, false},
        {u"Font"_s, trainer::captionFont(10)},
        {u"Picture"_s, filled(131, 37, Qt::yellow)},
        {u"Picture2"_s, filled(37, 37, Qt::blue)},
        {u"BackColor"_s, QVariant::fromValue(trainer::rgbColor(1, 2, 3))},
    };
}

} // namespace

class TestTlac : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void partsInTwips();
    void clickAnywhereIsOneClick_data();
    void clickAnywhereIsOneClick();
    void disabledRaisesNoClick();
    void blanavisHidesOnlyTheStrip();
    void settersReportTheirNames();
    void readMissingNamesKeepsDesign_data();
    void readMissingNamesKeepsDesign();
    void writtenBagIsWholeAndRoundTrips();
    void systemColorsFollowThePalette();

    void puvLooks_data();
    void puvLooks();
    void puvBagLeavesOutEnabled();
    void puvEvents();
};

// Pins the geometry in pixels. In tlac the label ends where the small picture begins, 8 + 121 =
// 129, and that picture ends at the control's width, 129 + 37 = 166. Ic, at 169 by 41, is larger
// than the control and so covers it completely.
void TestTlac::partsInTwips()
{
    trainer::tlac control;
    QCOMPARE(control.size(), QSize(166, 37));
    QCOMPARE(control.Ic->geometry(), QRect(0, 0, 169, 41));
    QCOMPARE(control.l1->geometry(), QRect(8, 0, 121, 41));
    QCOMPARE(control.i2->geometry(), QRect(129, 0, 37, 37));
    QCOMPARE(control.i1->geometry(), QRect(0, 0, 131, 37));
    // Later children lie in front: i1 at the back, Ic in front of everything.
    const QObjectList order = control.children();
    QVERIFY(order.indexOf(control.i1) < order.indexOf(control.i2));
    QVERIFY(order.indexOf(control.i2) < order.indexOf(control.l1));
    QVERIFY(order.indexOf(control.l1) < order.indexOf(control.Ic));
    QCOMPARE(control.Caption(), u"Zadejte text"_s);
    QVERIFY(control.Font().bold());
    QCOMPARE(control.Font().pointSizeF(), 8.25);
    QCOMPARE(control.BorderStyle(), std::int16_t(0));

    trainer::tlac_puv old;
    QCOMPARE(old.size(), QSize(139, 40));
    QCOMPARE(old.ic->geometry(), QRect(0, 0, 137, 41));
    // The two pictures share one rectangle because they take turns: onn and off show one and hide
    // the other.
    QCOMPARE(old.i1->geometry(), QRect(0, 0, 35, 35));
    QCOMPARE(old.i2->geometry(), QRect(0, 0, 35, 35));
    QCOMPARE(old.l1->geometry(), QRect(40, 8, 97, 17));
    QCOMPARE(old.Caption(), u"Zkoušení"_s);
    QCOMPARE(old.Font().pointSizeF(), 11.25);
}

// The points fall on different parts: x = 40 lies in the label (8 to 128), x = 3 is left of it on
// the strip, and x = 150 is in the small picture (129 to 165).
void TestTlac::clickAnywhereIsOneClick_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("caption text") << QPoint(40, 18);
    QTest::newRow("strip left of the caption") << QPoint(3, 30);
    QTest::newRow("small picture") << QPoint(150, 18);
}

void TestTlac::clickAnywhereIsOneClick()
{
    QFETCH(QPoint, at);
    QWidget window;
    auto* control = new trainer::tlac(&window);
    control->setPicture(filled(131, 37, Qt::yellow));
    control->setPicture2(filled(37, 37, Qt::blue));
    window.resize(200, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(control, &trainer::tlac::Click);

    // The front part takes the mouse wherever the point lies, which is why one press gives exactly
    // one Click and not one for each part below it.
    QCOMPARE(control->childAt(at), control->Ic);
    clickThroughWindow(control, at);
    QCOMPARE(clicks.count(), 1);
}

void TestTlac::disabledRaisesNoClick()
{
    QWidget window;
    auto* control = new trainer::tlac(&window);
    window.resize(200, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(control, &trainer::tlac::Click);

    control->setEnabled(false);
    QVERIFY(!control->Enabled());
    clickThroughWindow(control, QPoint(40, 18));
    QCOMPARE(clicks.count(), 0);

    // The same click works once the control is enabled again, which shows that the zero above came
    // from disabling and not from a click that missed.
    control->setEnabled(true);
    clickThroughWindow(control, QPoint(40, 18));
    QCOMPARE(clicks.count(), 1);
}

void TestTlac::blanavisHidesOnlyTheStrip()
{
    QWidget window;
    auto* control = new trainer::tlac(&window);
    // Needed for the checks below: isVisible() is false for a child until its window is shown,
    // whatever the child's own setting.
    window.show();
    control->setBlanavis(false);
    QVERIFY(!control->blanavis());
    QVERIFY(control->i1->isHidden());
    QVERIFY(control->l1->isVisible());
    QVERIFY(control->i2->isVisible());
    control->setBlanavis(true);
    QVERIFY(control->i1->isVisible());
}

void TestTlac::settersReportTheirNames()
{
    trainer::tlac control;
    QStringList reported;
    connect(&control, &trainer::tlac::PropertyChanged, this,
            [&](const QString& name) { reported << name; });
    control.setBackColor(trainer::rgbColor(1, 2, 3));
    control.setEnabled(false);
    control.setBlanavis(false);
    control.setFont(trainer::captionFont(12));
    control.setBorderStyle(1);
    control.setPicture(filled(4, 4, Qt::red));
    control.setPicture2(filled(4, 4, Qt::red));
    control.setCaption(u"x"_s);
    // Each setter reports once, in call order, under the property's stored name. Note the capital
    // V in BlanaVis, which the setter's name lacks, and that BorderStyle is reported although it
    // is not written to the bag.
    QCOMPARE(reported, (QStringList{u"BackColor"_s, u"Enabled"_s, u"BlanaVis"_s, u"Font"_s,
                                    u"BorderStyle"_s, u"Picture"_s, u"Picture2"_s, u"Caption"_s}));
    QCOMPARE(control.BackColor(), trainer::rgbColor(1, 2, 3));
    QCOMPARE(control.Font().pointSizeF(), 12.0);
    QCOMPARE(control.BorderStyle(), std::int16_t(1));
    QCOMPARE(control.Picture().size(), QSize(4, 4));
    QCOMPARE(control.Caption(), u"x"_s);
}

void TestTlac::readMissingNamesKeepsDesign_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("stripShown");
    QTest::addColumn<QSize>("strip");

    QTest::newRow("complete bag") << QString() << u"Uložený text"_s << false << QSize(131, 37);
    QTest::newRow("no Caption") << u"Caption"_s << u"Zadejte text"_s << false << QSize(131, 37);
    QTest::newRow("no BlanaVis") << u"BlanaVis"_s << u"Uložený text"_s << true << QSize(131, 37);
    // The designed control has no picture, so a missing one leaves an empty pixmap of size 0 by 0.
    QTest::newRow("no Picture") << u"Picture"_s << u"Uložený text"_s << false << QSize(0, 0);
}

void TestTlac::readMissingNamesKeepsDesign()
{
    QFETCH(QString, missing);
    QFETCH(QString, caption);
    QFETCH(bool, stripShown);
    QFETCH(QSize, strip);

    QWidget window;
    auto* control = new trainer::tlac(&window);
    window.show();
    control->UserControl_ReadProperties(withoutName(storedBag(), missing));
    QCOMPARE(control->Caption(), caption);
    QCOMPARE(control->blanavis(), stripShown);
    QCOMPARE(control->Picture().size(), strip);
    // These hold in all the rows: one missing name must not keep the other properties from being
    // read.
    QCOMPARE(control->Picture2().size(), QSize(37, 37));
    QCOMPARE(control->BackColor(), trainer::rgbColor(1, 2, 3));
    QCOMPARE(control->Font().pointSizeF(), 10.0);
}

void TestTlac::writtenBagIsWholeAndRoundTrips()
{
    trainer::tlac control;
    control.UserControl_ReadProperties(storedBag());
    // The stored bag says enabled, so switching it off makes the copy's state proof that the
    // written value was read back. The border style is changed to show that it does not travel
    // with the bag.
    control.setEnabled(false);
    control.setBorderStyle(1);
    PropertyBag bag;
    control.UserControl_WriteProperties(bag);
    QCOMPARE(bag.names(), (QStringList{u"Caption"_s, u"Enabled"_s, u"BlanaVis"_s, u"Font"_s,
                                       u"Picture"_s, u"Picture2"_s, u"BackColor"_s}));

    trainer::tlac copy;
    copy.UserControl_ReadProperties(bag);
    QCOMPARE(copy.Caption(), u"Uložený text"_s);
    QVERIFY(!copy.Enabled());
    QVERIFY(!copy.blanavis());
    QCOMPARE(copy.Font(), control.Font());
    // QPixmap has no comparison of its own, so the contents are compared as images.
    QCOMPARE(copy.Picture().toImage(), control.Picture().toImage());
    QCOMPARE(copy.Picture2().toImage(), control.Picture2().toImage());
    QCOMPARE(copy.BackColor(), trainer::rgbColor(1, 2, 3));
    // The border style is not kept: an instance always starts with the designed one.
    QCOMPARE(copy.BorderStyle(), std::int16_t(0));
}

void TestTlac::systemColorsFollowThePalette()
{
    QPalette palette;
    palette.setColor(QPalette::Dark, QColor(10, 20, 30));
    palette.setColor(QPalette::Button, QColor(40, 50, 60));
    // A system color is an index that is looked up in the palette when resolved: 12 gives the Dark
    // role and 0 the Button role. An rgbColor ignores the palette.
    QCOMPARE(trainer::resolveColor(trainer::systemColor(12), palette), QColor(10, 20, 30));
    QCOMPARE(trainer::resolveColor(trainer::systemColor(0), palette), QColor(40, 50, 60));
    QCOMPARE(trainer::resolveColor(trainer::rgbColor(128, 255, 128), palette),
             QColor(128, 255, 128));

    trainer::tlac control;
    // The palette changes after the control was built, so the label must be recolored in response
    // and not just once at construction.
    control.setPalette(palette);
    QCOMPARE(control.l1->palette().color(QPalette::WindowText), QColor(10, 20, 30));
}

// The last call alone decides the look; repeating it changes nothing, and a new control looks as
// it does after off().
void TestTlac::puvLooks_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("on");
    QTest::newRow("as created") << QStringList{} << false;
    QTest::newRow("onn") << QStringList{u"onn"_s} << true;
    QTest::newRow("onn twice") << QStringList{u"onn"_s, u"onn"_s} << true;
    QTest::newRow("off after onn") << QStringList{u"onn"_s, u"off"_s} << false;
    QTest::newRow("off twice") << QStringList{u"off"_s, u"off"_s} << false;
}

void TestTlac::puvLooks()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, on);
    QWidget window;
    auto* control = new trainer::tlac_puv(&window);
    window.show();
    for (const QString& call : calls)
        call == u"onn" ? control->onn() : control->off();
    QCOMPARE(control->i2->isVisible(), on);
    QCOMPARE(control->i1->isVisible(), !on);
    // captionColor keeps the color as it was set, so the off state returns the system index
    // itself. The label's palette below holds the resolved color.
    QCOMPARE(control->captionColor(), on ? trainer::rgbColor(0, 0, 0) : trainer::systemColor(12));
    QCOMPARE(control->l1->palette().color(QPalette::WindowText),
             on ? QColor(0, 0, 0) : control->palette().color(QPalette::Dark));
}

void TestTlac::puvBagLeavesOutEnabled()
{
    QWidget window;
    auto* control = new trainer::tlac_puv(&window);
    control->setCaption(u"Učení"_s);
    control->setBackColor(trainer::rgbColor(9, 8, 7));
    // Being disabled is not written to this control's bag, in contrast to tlac, so the copy below
    // starts enabled.
    control->setEnabled(false);
    PropertyBag bag;
    control->UserControl_WriteProperties(bag);
    QCOMPARE(bag.names(),
             (QStringList{u"Caption"_s, u"Font"_s, u"Picture"_s, u"Picture2"_s, u"BackColor"_s}));

    trainer::tlac_puv copy;
    copy.UserControl_ReadProperties(bag);
    QVERIFY(copy.Enabled());
    QCOMPARE(copy.Caption(), u"Učení"_s);
    QCOMPARE(copy.BackColor(), trainer::rgbColor(9, 8, 7));

    trainer::tlac_puv designed;
    // An empty bag is valid input and leaves the designed caption and background in place.
    designed.UserControl_ReadProperties(PropertyBag{});
    QCOMPARE(designed.Caption(), u"Zkoušení"_s);
    QCOMPARE(designed.BackColor(), trainer::systemColor(0));
}

void TestTlac::puvEvents()
{
    QWidget window;
    auto* control = new trainer::tlac_puv(&window);
    window.resize(200, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(control, &trainer::tlac_puv::Click);
    QSignalSpy doubleClicks(control, &trainer::tlac_puv::DblClick);
    QSignalSpy moves(control, &trainer::tlac_puv::MouseMove);

    QCOMPARE(control->childAt(QPoint(60, 15)), control->ic);
    clickThroughWindow(control, QPoint(60, 15));
    QCOMPARE(clicks.count(), 1);

    // A double click is one Click and one DblClick, as a learner's double click always was.
    clicks.clear();
    QTest::mouseDClick(control->window()->windowHandle(), Qt::LeftButton, {},
                       control->mapTo(&window, QPoint(10, 10)));
    QCOMPARE(doubleClicks.count(), 1);
    QCOMPARE(clicks.count(), 1);

    // Drops moves that the clicks above may have caused, so that the count below belongs to the
    // event sent by hand.
    moves.clear();
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 5), control->ic->mapToGlobal(QPointF(10, 5)),
                     Qt::NoButton, Qt::LeftButton | Qt::RightButton,
                     Qt::ShiftModifier | Qt::AltModifier);
    QCoreApplication::sendEvent(control->ic, &move);
    QCOMPARE(moves.count(), 1);
    const QList<QVariant> args = moves.takeFirst();
    // Buttons and modifier keys arrive as bit sums: left 1 plus right 2 gives 3, and Shift 1 plus
    // Alt 4 gives 5.
    QCOMPARE(args.at(0).value<std::int16_t>(), std::int16_t(3));
    QCOMPARE(args.at(1).value<std::int16_t>(), std::int16_t(5));
    // Positions are reported in twips, 15 to a pixel: x is 10 * 15 = 150 and y is 5 * 15 = 75.
    QCOMPARE(args.at(2).toFloat(), 150.0f);
    QCOMPARE(args.at(3).toFloat(), 75.0f);
}

QTEST_MAIN(TestTlac)
#include "tst_tlac.moc"
