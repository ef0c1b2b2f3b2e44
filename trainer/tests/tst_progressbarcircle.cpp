/*
 * Draws the round meter into a box without showing it and reads the picture back pixel by pixel,
 * to check that the pie covers the degrees its percentage stands for. MeterWindow supplies the
 * controls, rendered() takes the picture and checkPie() compares it with the expected angle. The
 * percentage lives in the meter object, not in the controls: initCircleMeter sets it back to 0,
 * setCircleMeter changes it and redraws, and readCircleMeter returns it even where there is
 * nothing to draw on.
 */
#include "drawingbox.h"
#include "progressbarcircle.h"

#include <QLabel>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using trainer::DrawingBox;
using trainer::ProgressBarCircle;

namespace
{

const QColor pie(255, 218, 130);
// The usual background of the box, and also the colour of the dial's outline, which therefore
// shows only on a box of another colour.
const QColor boxGrey(95, 95, 95);

// The meter's three controls as the practice window lays them out: a 40 x 40 box with the
// dial at (7, 7), 26 across, so the centre is (20, 20) and the lines are 13 long.
struct MeterWindow {
    explicit MeterWindow(const QColor& background = boxGrey)
    {
        // The window owns the box, and the box owns the dial and the label, so all of them go when
        // the window does; the pointers below own nothing.
        box = new DrawingBox(&window);
        // The meter is handed only the window, so the object names tell it which child is which.
        box->setObjectName(u"MeterBox"_s);
        box->setGeometry(300, 10, 40, 40);
        box->setBackColor(background);
        shape = new QWidget(box);
        shape->setObjectName(u"MeterShape"_s);
        shape->setGeometry(7, 7, 26, 26);
        shape->hide();
        pos = new QLabel(u"0%"_s, box);
        pos->setObjectName(u"MeterPos"_s);
        pos->setGeometry(0, 0, 30, 16);
        pos->hide();
    }
    QWidget window;
    DrawingBox* box;
    QWidget* shape;
    QLabel* pos;
};

// The differences of the three channels added up: 0 for equal colours, 765 between black and
// white.
int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// Checks every pixel of the disc clear of the pie's edges: inside the swept degrees it shows
// the pie, beyond them the background. Returns an empty text when all is as expected.
QString checkPie(const QImage& image, int lastDegree)
{
    const double cx = 20, cy = 20;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Measured from the middle of the pixel, hence the half added to each coordinate.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double r = std::hypot(dx, dy);
            // Near the centre a pixel spans too many degrees to judge, and further out the lines
            // come to their end at 13.
            if (r < 6 || r > 11.5)
                continue;
            // Degrees clockwise from 12 o'clock: y grows downwards, so it is negated. A pixel
            // straight to the right gives 90, one to the left -90, which becomes 270.
            double angle = std::atan2(dx, -dy) * 180 / std::numbers::pi;
            if (angle < 0)
                angle += 360;
            // How far a pixel and a line's own width reach around the dial at this radius.
            const double margin = 1.3 / r * 180 / std::numbers::pi + 1;
            const QColor seen = image.pixelColor(x, y);
            // Pixels within the margin of an edge are not judged. At radius 10 the margin is about
            // 8.4 degrees, so for a pie of 133 degrees the pie is required up to 124.6 and the
            // background from 141.4 to 351.6. The gap before 360 is for the width of the line at
            // degree 0.
            const bool inside = angle <= lastDegree - margin;
            const bool outside = angle >= lastDegree + margin && angle <= 360 - margin;
            // The two colours are 160 + 123 + 35 = 318 apart, so a pixel may be off by 79 and
            // still be clearly one of them.
            const int limit = distance(pie, boxGrey) / 4;
            if (inside && distance(seen, pie) > limit)
                return u"(%1, %2) at %3 degrees is not the pie"_s.arg(x).arg(y).arg(angle);
            if (outside && distance(seen, boxGrey) > limit)
                return u"(%1, %2) at %3 degrees is not the background"_s.arg(x).arg(y).arg(angle);
        }
    }
    return {};
}

QImage rendered(QWidget& box)
{
    QImage image(box.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before the box is drawn into it.
    image.fill(Qt::black);
    box.render(&image);
    return image;
}

} // namespace

class TestProgressBarCircle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void setUpLaysOutTheDial();
    void setCircleMeter_data();
    void setCircleMeter();
    void outlineSurvivesClearing();
    void worksWithoutItsControls();
};

void TestProgressBarCircle::setUpLaysOutTheDial()
{
    MeterWindow w;
    ProgressBarCircle meter;
    // Set before the setup, so that the 0 read below shows that initCircleMeter resets the value.
    meter.setCircleMeter(37, w.window);
    meter.initCircleMeter(w.window, pie, Qt::white);

    QCOMPARE(meter.meterCenterX(), 20.0);
    QCOMPARE(meter.meterCenterY(), 20.0);
    QCOMPARE(meter.meterRadius(), 13);
    QCOMPARE(meter.readCircleMeter(), 0);
    QCOMPARE(w.box->foreColor(), pie);
    QCOMPARE(w.pos->text(), u"0%"_s);
    // The label is widened to the whole box and centred in its height: (40 - 16) / 2 = 12.
    QCOMPARE(w.pos->geometry(), QRect(0, 12, 40, 16));
    QCOMPARE(w.pos->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(w.pos->alignment() & Qt::AlignHCenter);
    QVERIFY(w.pos->isHidden());
    QVERIFY(w.shape->isHidden());
    QCOMPARE(checkPie(rendered(*w.box), 0), QString());
}

// Values from 0 to 100 are percentages, while negative ones are commands: -1 goes one up, -2 one
// down, and any lower one tested gives 0. The value is rounded first, halves to even, so 99.5 is
// 100 and -2.5 is -2. A value that rounds past 100, or is no number, changes nothing.
void TestProgressBarCircle::setCircleMeter_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("redrawn");

    QTest::newRow("37") << 0.0 << 37.0 << 1 << 37 << true;
    QTest::newRow("0 is one line up") << 37.0 << 0.0 << 1 << 0 << true;
    QTest::newRow("99.5 rounds to a full disc") << 0.0 << 99.5 << 1 << 100 << true;
    QTest::newRow("100.6 rounds past 100: ignored") << 37.0 << 100.6 << 1 << 37 << false;
    QTest::newRow("no number: ignored") << 37.0 << std::nan("") << 1 << 37 << false;
    QTest::newRow("-1 steps up") << 37.0 << -1.0 << 1 << 38 << true;
    QTest::newRow("-1 at 100 redraws 100") << 100.0 << -1.0 << 1 << 100 << true;
    QTest::newRow("-2 steps down") << 37.0 << -2.0 << 1 << 36 << true;
    QTest::newRow("-2 at 0 redraws 0") << 0.0 << -2.0 << 1 << 0 << true;
    QTest::newRow("-2.5 rounds to -2") << 37.0 << -2.5 << 1 << 36 << true;
    QTest::newRow("-3 gives 0") << 37.0 << -3.0 << 1 << 0 << true;
    QTest::newRow("-7 gives 0") << 37.0 << -7.0 << 1 << 0 << true;
    QTest::newRow("99 ticks of a countdown") << 0.0 << -1.0 << 99 << 99 << true;
    QTest::newRow("100 ticks stop at 100") << 0.0 << -1.0 << 100 << 100 << true;
    QTest::newRow("101 ticks stop at 100") << 0.0 << -1.0 << 101 << 100 << true;
}

void TestProgressBarCircle::setCircleMeter()
{
    QFETCH(double, start);
    QFETCH(double, value);
    QFETCH(int, times);
    QFETCH(int, percent);
    QFETCH(bool, redrawn);

    MeterWindow w;
    ProgressBarCircle meter;
    meter.initCircleMeter(w.window, pie, Qt::white);
    meter.setCircleMeter(start, w.window);
    const QImage before = rendered(*w.box);

    for (int i = 0; i < times; ++i)
        meter.setCircleMeter(value, w.window);

    QCOMPARE(meter.readCircleMeter(), percent);
    QCOMPARE(w.pos->text(), QString::number(percent) + u'%');
    const QImage after = rendered(*w.box);
    if (!redrawn)
        QCOMPARE(after, before);
    // One percent is 3.6 degrees: 37 gives 133.2, so the last line is at 133.
    const int lastDegree = int(std::nearbyint(percent * 3.6));
    QCOMPARE(checkPie(after, lastDegree), QString());
    // The same picture must fail the check for a pie 30 degrees smaller or larger, which shows
    // that checkPie can tell them apart. Close to 0 or 360 such a shift would leave too little to
    // judge.
    if (lastDegree >= 40 && lastDegree <= 320) {
        // The pie ends where it should, not some degrees earlier or later.
        QVERIFY(!checkPie(after, lastDegree - 30).isEmpty());
        QVERIFY(!checkPie(after, lastDegree + 30).isEmpty());
    }
    if (percent == 0) {
        // The one line of degree 0 runs from the centre up to 12 o'clock.
        QVERIFY(distance(after.pixelColor(20, 10), boxGrey) > 40);
        // The middle of this pixel is 14.5 above the centre, past the end of the line.
        QCOMPARE(after.pixelColor(20, 5), boxGrey);
    }
}

void TestProgressBarCircle::outlineSurvivesClearing()
{
    // On a white box the grey outline can be told from the background.
    MeterWindow w(Qt::white);
    ProgressBarCircle meter;
    meter.initCircleMeter(w.window, pie, Qt::white);
    meter.setCircleMeter(100, w.window);
    // Going from the full disc to 0 forces the whole pie to be cleared, which must not take the
    // outline with it.
    meter.setCircleMeter(0, w.window);

    // The outline: radius 14, one pixel wide, in the box's grey; the pie stops at 13.
    const QImage image = rendered(*w.box);
    int ring = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double r = std::hypot(x + 0.5 - 20, y + 0.5 - 20);
            // Only pixels whose middle lies almost exactly on the outline are judged, as those
            // beside it are only partly covered.
            if (r < 13.8 || r > 14.2)
                continue;
            ++ring;
            QVERIFY2(image.pixelColor(x, y).red() < 200, qPrintable(u"(%1, %2)"_s.arg(x).arg(y)));
        }
    }
    // Without this the test would also pass if no pixel had been looked at.
    QVERIFY(ring > 20);
    // This pixel lies about 10.6 from the centre, so the full pie had covered it; the next one is
    // in a corner, outside the outline.
    QCOMPARE(image.pixelColor(27, 27), QColor(Qt::white));
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
}

void TestProgressBarCircle::worksWithoutItsControls()
{
    // A countdown must end even where nothing can be drawn.
    QWidget bare;
    ProgressBarCircle meter;
    meter.initCircleMeter(bare, pie, Qt::white);
    QCOMPARE(meter.readCircleMeter(), 0);
    // The steps are counted although no box, dial or label is there.
    for (int i = 0; i < 99; ++i)
        meter.setCircleMeter(-1, bare);
    QCOMPARE(meter.readCircleMeter(), 99);

    MeterWindow w;
    // Deleting a child also takes it from its parent, so the window does not delete it again.
    // Without the dial the value and the label still have to follow.
    delete w.shape;
    meter.initCircleMeter(w.window, pie, Qt::white);
    meter.setCircleMeter(37, w.window);
    QCOMPARE(meter.readCircleMeter(), 37);
    QCOMPARE(w.pos->text(), u"37%"_s);
}

QTEST_MAIN(TestProgressBarCircle)
#include "tst_progressbarcircle.moc"
