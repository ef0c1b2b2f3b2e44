// A straight line drawn on a window between two points given in twips, as the window's design
// places it; it takes no mouse clicks.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace crib
{

class LineShape : public QWidget
{
    Q_OBJECT
public:
    // The points in twips of the parent's client area.
    LineShape(int x1, int y1, int x2, int y2, const QColor& color, QWidget* parent);

    QColor BorderColor() const { return m_color; }
    // The end points in pixels of the parent.
    QPoint start() const { return m_start; }
    QPoint end() const { return m_end; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_start;
    QPoint m_end;
    QColor m_color;
};

} // namespace crib
