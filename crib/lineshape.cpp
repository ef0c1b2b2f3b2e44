#include "lineshape.h"

#include "controls.h"

#include <QPainter>

namespace crib
{

LineShape::LineShape(int x1, int y1, int x2, int y2, const QColor& color, QWidget* parent)
    : QWidget(parent), m_start(wordlist::twipsToPixels(x1), wordlist::twipsToPixels(y1)),
      m_end(wordlist::twipsToPixels(x2), wordlist::twipsToPixels(y2)), m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One pixel of room round the line, so that its ends are not cut off.
    const QRect box = QRect(m_start, m_end).normalized().adjusted(-1, -1, 1, 1);
    setGeometry(box);
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, 1));
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPointF(m_start - origin) + QPointF(0.5, 0.5),
                     QPointF(m_end - origin) + QPointF(0.5, 0.5));
}

} // namespace crib
