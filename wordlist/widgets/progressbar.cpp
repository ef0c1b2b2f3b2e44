/*
 * Draws a one-pixel frame and, inside it, a bar whose length is the value's share of the maximum.
 * The setters only store and ask for a repaint; the range is applied when painting.
 */
#include "progressbar.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace wordlist
{

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {}

void ProgressBar::setMax(int max)
{
    if (max == m_max)
        return;
    m_max = max;
    update();
}

void ProgressBar::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void ProgressBar::setColor(const QColor& color)
{
    m_color = color;
    update();
}

int ProgressBar::filledPixels(int width) const
{
    if (m_max <= 0 || width <= 0)
        return 0;
    // The product is taken in 64 bits so that a large maximum cannot overflow it. A bar 200 wide
    // has 198 pixels inside; value 33 of 100 gives 6534 / 100, so 65 are filled.
    return int(qint64(width) * std::clamp(m_value, 0, m_max) / m_max);
}

QSize ProgressBar::sizeHint() const
{
    return QSize(200, 12);
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = rect();
    painter.fillRect(frame, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the -1 to
    // keep it in the widget.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    const QRect inside = frame.adjusted(1, 1, -1, -1);
    const int filled = filledPixels(inside.width());
    if (filled <= 0 || inside.height() <= 0)
        return;
    const QRect bar(inside.left(), inside.top(), filled, inside.height());
    if (m_color.isValid()) {
        painter.fillRect(bar, m_color);
        return;
    }
    QLinearGradient gradient(inside.topLeft(), inside.bottomLeft());
    gradient.setColorAt(0, QColor(153, 201, 253));
    gradient.setColorAt(1, QColor(0, 0, 160));
    painter.fillRect(bar, gradient);
}

} // namespace wordlist
