/*
 * Checks the progress bar by painting it into an image and counting pixels along its middle line.
 * The data rows give a maximum, a value and the filled width expected from them; with 100 pixels
 * inside the frame, that width is also the percentage, rounded down. A second test covers the bar
 * with no colour set, which is drawn as a blue gradient.
 */
#include "progressbar.h"

#include <QImage>
#include <QTest>

using wordlist::ProgressBar;

namespace
{

// The bar's inside, between its one-pixel frame.
constexpr int insideWidth = 100;

// The pixels of the middle line inside the frame that have the colour.
int pixelsOf(const QImage& image, const QColor& color)
{
    int count = 0;
    // Starts at 1 because column 0 is the frame; column 101 is the frame on the right.
    for (int x = 1; x <= insideWidth; ++x)
        count += image.pixelColor(x, image.height() / 2) == color ? 1 : 0;
    return count;
}

} // namespace

class TestProgressBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsTheShareOfTheMaximum_data();
    void drawsTheShareOfTheMaximum();
    void withoutAColourDrawsTheBlueBar();
};

void TestProgressBar::drawsTheShareOfTheMaximum_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("filled");

    QTest::newRow("empty") << 100 << 0 << 0;
    QTest::newRow("half") << 100 << 50 << 50;
    QTest::newRow("full") << 100 << 100 << 100;
    QTest::newRow("above the maximum: full, not busy") << 6 << 9 << 100;
    QTest::newRow("maximum 0: empty, not busy") << 0 << 5 << 0;
    QTest::newRow("maximum 0, value 0") << 0 << 0 << 0;
    // 4 of 6 is 66.67 pixels, and the part pixel is dropped.
    QTest::newRow("two thirds, down to whole pixels") << 6 << 4 << 66;
    QTest::newRow("below 0") << 100 << -5 << 0;
    QTest::newRow("negative maximum") << -3 << 2 << 0;
    // The value times 100 does not fit in a 32-bit int, so this row fails if the width is computed
    // in int. The true share is just under 100 and rounds down to 99.
    QTest::newRow("large counts") << 2000000000 << 1999999999 << 99;
}

void TestProgressBar::drawsTheShareOfTheMaximum()
{
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(int, filled);

    ProgressBar bar;
    bar.resize(insideWidth + 2, 12);
    QPalette palette = bar.palette();
    // A known background lets the unfilled pixels be counted as well.
    palette.setColor(QPalette::Base, Qt::white);
    bar.setPalette(palette);
    bar.setColor(QColor(95, 95, 95));
    bar.setMax(max);
    bar.setValue(value);
    // The getters return what was set, even out of range: 9 of 6 stays 9 and only the drawing is
    // limited.
    QCOMPARE(bar.Max(), max);
    QCOMPARE(bar.Value(), value);
    QCOMPARE(bar.Color(), QColor(95, 95, 95));

    const QImage image = bar.grab().toImage();
    QCOMPARE(pixelsOf(image, QColor(95, 95, 95)), filled);
    // Together with the filled count this accounts for all 100 pixels, so no third colour can
    // appear on the line.
    QCOMPARE(pixelsOf(image, Qt::white), insideWidth - filled);
    // The bar grows from the left.
    if (filled > 0)
        QCOMPARE(image.pixelColor(1, image.height() / 2), QColor(95, 95, 95));
}

void TestProgressBar::withoutAColourDrawsTheBlueBar()
{
    ProgressBar bar;
    bar.resize(insideWidth + 2, 12);
    bar.setMax(3);
    bar.setValue(3);
    QVERIFY(!bar.Color().isValid());
    const QImage image = bar.grab().toImage();
    // Row 1 and row 10 of 12 are the first and last rows inside the frame.
    const QColor top = image.pixelColor(50, 1);
    const QColor bottom = image.pixelColor(50, image.height() - 2);
    QVERIFY(top.blue() > top.red() && bottom.blue() > bottom.red());
    QVERIFY(top.lightness() > bottom.lightness());
    // The full bar reaches the right end, and its colour changes only from top to bottom.
    QCOMPARE(image.pixelColor(insideWidth, 6), image.pixelColor(1, 6));
}

QTEST_MAIN(TestProgressBar)
#include "tst_progressbar.moc"
