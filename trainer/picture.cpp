#include "picture.h"

#include <QMouseEvent>

namespace trainer
{

Picture::Picture(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
    setScaledContents(true);
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

// The second press of a double click starts no click of its own, or a double click on the
// editor's picture would start the editor twice.
void Picture::mouseDoubleClickEvent(QMouseEvent*)
{
    m_pressed = false;
}

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT MouseMove();
    QLabel::mouseMoveEvent(event);
}

} // namespace trainer
