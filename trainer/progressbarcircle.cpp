/*
 * Draws a percentage as a pie of radial lines and as a text label, finding both controls by object
 * name on every call. initCircleMeter measures the dial, draws its outline into the box's kept
 * picture and ends by setting 0. setCircleMeter then needs that centre and radius for its lines,
 * so it has to run after the set-up. The last percentage is kept because the step values -1 and -2
 * count from it.
 */
#include "progressbarcircle.h"

#include "drawingbox.h"
#include "numbers.h"

#include <QLabel>
#include <QPalette>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trainer
{

namespace
{

DrawingBox* meterBox(QWidget& window)
{
    return window.findChild<DrawingBox*>(QStringLiteral("MeterBox"));
}

QLabel* meterPos(QWidget& window)
{
    return window.findChild<QLabel*>(QStringLiteral("MeterPos"));
}

} // namespace

void ProgressBarCircle::initCircleMeter(QWidget& window, const QColor& pieColour,
                                        const QColor& textColour)
{
    DrawingBox* box = meterBox(window);
    if (const QWidget* shape = window.findChild<QWidget*>(QStringLiteral("MeterShape"))) {
        const QRect dial = shape->geometry();
        m_meterCenterX = dial.left() + dial.width() / 2.0;
        m_meterCenterY = dial.top() + dial.height() / 2.0;
        m_meterRadius = static_cast<int>(wordlist::roundHalfEvenToInt(dial.width() / 2.0));
        if (box) {
            // The outline goes into the picture, so clearing the pie keeps it.
            box->drawCircle(QPointF(m_meterCenterX, m_meterCenterY), dial.width() / 2.0 + 1,
                            QColor(95, 95, 95));
            box->keepImageAsPicture();
        }
    }
    if (QLabel* pos = meterPos(window)) {
        pos->setText(QStringLiteral("0%"));
        pos->setAlignment(Qt::AlignCenter);
        const int height = pos->height();
        const auto top = wordlist::roundHalfEvenToInt(m_meterCenterY - height / 2.0);
        // The label is as wide as the drawing box and its text is centred, so the percentage keeps
        // its middle as it grows from "0%" to "100%".
        pos->setGeometry(0, static_cast<int>(top), box ? box->width() : pos->width(), height);
        QPalette palette = pos->palette();
        palette.setColor(QPalette::WindowText, textColour);
        pos->setPalette(palette);
    }
    if (box)
        box->setForeColor(pieColour);
    setCircleMeter(0, window);
}

void ProgressBarCircle::setCircleMeter(double value, QWidget& window)
{
    double v = wordlist::roundHalfEven(value);
    // NaN has to leave here, before the cast to int below, which is undefined for it.
    if (std::isnan(v) || v > 100)
        return;
    if (v <= -3)
        v = 0;
    else if (v == -2)
        v = std::max(0, m_meterPercent - 1);
    else if (v == -1)
        v = std::min(100, m_meterPercent + 1);
    const int percent = static_cast<int>(v);

    if (DrawingBox* box = meterBox(window)) {
        box->clearDrawing();
        // 50 % gives degree 180 and so 181 lines; 0 % still draws the single line at 12 o'clock,
        // and 100 % gives 361, the inline capacity of the array.
        const auto lastDegree = wordlist::roundHalfEvenToInt(percent * 3.6);
        QVarLengthArray<QLineF, 361> lines;
        const QPointF centre(m_meterCenterX, m_meterCenterY);
        for (qint64 degree = 0; degree <= lastDegree; ++degree) {
            const double a = double(degree) * std::numbers::pi / 180.0;
            // Screen y grows downwards, so minus cosine puts degree 0 at the top and plus sine
            // puts degree 90 on the right.
            lines.append(QLineF(centre, QPointF(m_meterCenterX + m_meterRadius * std::sin(a),
                                                m_meterCenterY - m_meterRadius * std::cos(a))));
        }
        box->drawLines(std::span<const QLineF>(lines.constData(), std::size_t(lines.size())));
    }
    if (QLabel* pos = meterPos(window))
        pos->setText(QString::number(percent) + QLatin1Char('%'));
    m_meterPercent = percent;
}

} // namespace trainer
