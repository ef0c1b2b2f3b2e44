// A picture box: a background colour, a background picture, and a drawing layer above them.
// Clearing the layer keeps the picture; what is drawn reaches the screen at the next paint.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QWidget>

#include <span>

namespace trainer
{

class DrawingBox : public QWidget
{
    Q_OBJECT
public:
    explicit DrawingBox(QWidget* parent = nullptr);

    void setBackColor(const QColor& colour);
    QColor backColor() const { return m_backColor; }
    // The colour lines are drawn in.
    void setForeColor(const QColor& colour) { m_foreColor = colour; }
    QColor foreColor() const { return m_foreColor; }

    void clearDrawing();
    void drawLines(std::span<const QLineF> lines);
    void drawCircle(QPointF centre, qreal radius, const QColor& colour);
    // What the box shows now becomes its background picture, which clearing keeps.
    void keepImageAsPicture();

    // What the box shows: background colour, picture, drawing.
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitDrawingLayer();
    void compose(QPainter& painter) const;

    QColor m_backColor{Qt::white};
    QColor m_foreColor{Qt::black};
    QImage m_picture;
    QImage m_drawing;
};

} // namespace trainer
