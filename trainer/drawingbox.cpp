/*
 * Keeps lines and circles in an image of their own and stacks it over a stored picture and a plain
 * colour. Drawing calls change only that image and ask for a repaint; compose then builds the
 * view, both for the screen and for image().
 */
#include "drawingbox.h"

#include <QPainter>
#include <QPen>

namespace trainer
{

DrawingBox::DrawingBox(QWidget* parent) : QWidget(parent)
{
    // Qt no longer erases the widget before painting, so compose has to fill the whole rectangle
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingBox::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    update();
}

void DrawingBox::fitDrawingLayer()
{
    // The layer is held in device pixels: a 100 by 80 box at ratio 1.5 gets 150 by 120. Old
    // content stays at the top left at its logical size, and what a smaller box cuts off is lost.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_drawing.size() == pixels && m_drawing.devicePixelRatio() == ratio)
        return;
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels until filled.
    layer.fill(Qt::transparent);
    if (!m_drawing.isNull()) {
        QPainter painter(&layer);
        painter.drawImage(QPointF(0, 0), m_drawing);
    }
    m_drawing = layer;
}

void DrawingBox::clearDrawing()
{
    fitDrawingLayer();
    m_drawing.fill(Qt::transparent);
    update();
}

void DrawingBox::drawLines(std::span<const QLineF> lines)
{
    fitDrawingLayer();
    QPainter painter(&m_drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_foreColor, 1.0));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    update();
}

void DrawingBox::drawCircle(QPointF centre, qreal radius, const QColor& colour)
{
    fitDrawingLayer();
    QPainter painter(&m_drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    update();
}

void DrawingBox::keepImageAsPicture()
{
    // The snapshot must precede the clearing, or the drawing would be missing from it. It includes
    // the background colour too.
    m_picture = image();
    clearDrawing();
}

void DrawingBox::compose(QPainter& painter) const
{
    painter.fillRect(rect(), m_backColor);
    if (!m_picture.isNull())
        painter.drawImage(QPointF(0, 0), m_picture);
    if (!m_drawing.isNull())
        painter.drawImage(QPointF(0, 0), m_drawing);
}

QImage DrawingBox::image() const
{
    const qreal ratio = devicePixelRatioF();
    QImage shown(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(ratio);
    QPainter painter(&shown);
    compose(painter);
    return shown;
}

void DrawingBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    compose(painter);
}

void DrawingBox::resizeEvent(QResizeEvent* event)
{
    fitDrawingLayer();
    QWidget::resizeEvent(event);
}

} // namespace trainer
