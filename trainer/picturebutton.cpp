#include "picturebutton.h"

#include "numbers.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace trainer
{

QColor resolveColor(OleColor color, const QPalette& palette)
{
    if (!isSystemColor(color))
        return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    switch (color & 0xFFu) {
    case 0: // scroll bars
        return palette.color(QPalette::Button);
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::WindowText);
    case 12: // application workspace
        return palette.color(QPalette::Dark);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    default:
        return palette.color(QPalette::Window);
    }
}

int twipsToPixels(int twips)
{
    return int(wordlist::roundHalfEvenToInt(double(twips) / twipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

QLabel* imagePart(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setScaledContents(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QFont captionFont(qreal pointSize)
{
    static const bool substituted = [] {
        if (QFont::substitutes(u"Tahoma"_s).isEmpty())
            QFont::insertSubstitutions(u"Tahoma"_s,
                                       {u"Liberation Sans Narrow"_s, u"Liberation Sans"_s,
                                        u"DejaVu Sans"_s, u"Sans Serif"_s});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(u"Tahoma"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

ClickArea::ClickArea(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void ClickArea::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // The release that ends a double click is no click of its own.
    if (m_afterDoubleClick) {
        m_afterDoubleClick = false;
        return;
    }
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_afterDoubleClick = true;
    Q_EMIT doubleClicked();
}

void ClickArea::mouseMoveEvent(QMouseEvent* event)
{
    std::int16_t button = 0;
    if (event->buttons() & Qt::LeftButton)
        button |= 1;
    if (event->buttons() & Qt::RightButton)
        button |= 2;
    if (event->buttons() & Qt::MiddleButton)
        button |= 4;
    std::int16_t shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    const QPointF pos = event->position();
    Q_EMIT mouseMoved(button, shift, float(pos.x() * twipsPerPixel),
                      float(pos.y() * twipsPerPixel));
}

} // namespace trainer
