/*
 * Provides the shared parts of picture buttons: colour lookup, label factories, a mouse layer that
 * turns raw events into clicks, and a base widget. The base keeps its colours and border itself,
 * but caption, font and pictures live in the labels l1, i1 and i2. A derived control must create
 * those labels before it uses the methods that reach into them. Property setters announce each
 * change by a signal, even when the value is the same.
 */
#include "picturebutton.h"

#include "controls.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace trainer
{

QColor resolveColor(OleColor color, const QPalette& palette)
{
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    if (!isSystemColor(color))
        return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    // Only the low byte selects the system colour, so 0x8000000F is 15, the button face. Numbers
    // without a case get the window colour.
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

QLabel* imagePart(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* label = wordlist::makeNamed<QLabel>(parent, name);
    label->setGeometry(geometry);
    label->setScaledContents(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel* captionPart(QWidget* parent, const QString& text, const QRect& geometry, qreal pointSize)
{
    auto* label = wordlist::plainLabel(parent, u"l1"_s, text);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    // The caption must not paint a background, or it would cover the picture behind it.
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(captionFont(pointSize));
    return label;
}

QFont captionFont(qreal pointSize)
{
    // The static initialiser runs once per process, at the first call. A substitution already
    // registered for Tahoma is left alone.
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
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void ClickArea::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button clears the flag, so a right press during a left one cancels the
    // click.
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
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // dragging outside before letting go cancels the click.
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends press, release, double click, release. The first release emits clicked, and this
    // flag silences the second, so a double click gives one clicked and one doubleClicked.
    m_afterDoubleClick = true;
    Q_EMIT doubleClicked();
}

void ClickArea::mouseMoveEvent(QMouseEvent* event)
{
    std::int16_t button = 0;
    // A move event names no single button, so the held ones are read as a set: left and right
    // together give 3.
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
    Q_EMIT mouseMoved(button, shift, float(wordlist::pixelsToTwips(pos.x())),
                      float(wordlist::pixelsToTwips(pos.y())));
}

PictureButton::PictureButton(QWidget* parent)
    : QWidget(parent), m_backColor(systemColor(0)), m_captionColor(systemColor(12))
{
}

void PictureButton::setBackColor(OleColor New_BackColor)
{
    m_backColor = New_BackColor;
    update();
    Q_EMIT PropertyChanged(u"BackColor"_s);
}

bool PictureButton::Enabled() const
{
    // Reads the widget's own flag rather than isEnabled(), which would also be false when only the
    // parent is disabled.
    return !testAttribute(Qt::WA_ForceDisabled);
}

// QWidget's setter is not virtual, so a call through a QWidget pointer bypasses this one and emits
// no PropertyChanged.
void PictureButton::setEnabled(bool New_Enabled)
{
    QWidget::setEnabled(New_Enabled);
    Q_EMIT PropertyChanged(u"Enabled"_s);
}

QFont PictureButton::Font() const
{
    return l1->font();
}

void PictureButton::setFont(const QFont& New_Font)
{
    l1->setFont(New_Font);
    Q_EMIT PropertyChanged(u"Font"_s);
}

void PictureButton::setBorderStyle(std::int16_t New_BorderStyle)
{
    m_borderStyle = New_BorderStyle;
    update();
    Q_EMIT PropertyChanged(u"BorderStyle"_s);
}

QPixmap PictureButton::Picture() const
{
    return i1->pixmap();
}

void PictureButton::setPicture(const QPixmap& New_Picture)
{
    i1->setPixmap(New_Picture);
    Q_EMIT PropertyChanged(u"Picture"_s);
}

QPixmap PictureButton::Picture2() const
{
    return i2->pixmap();
}

void PictureButton::setPicture2(const QPixmap& New_Picture)
{
    i2->setPixmap(New_Picture);
    Q_EMIT PropertyChanged(u"Picture2"_s);
}

QString PictureButton::Caption() const
{
    return l1->text();
}

void PictureButton::setCaption(const QString& New_Caption)
{
    l1->setText(New_Caption);
    Q_EMIT PropertyChanged(u"Caption"_s);
}

void PictureButton::readCaptionAndBackColor(const PropertyBag& PropBag)
{
    // The current values serve as defaults. The caption is set directly and emits nothing, while
    // setBackColor also repaints and signals.
    l1->setText(PropBag.ReadProperty(u"Caption"_s, l1->text()).toString());
    setBackColor(
        PropBag.ReadProperty(u"BackColor"_s, QVariant::fromValue(m_backColor)).value<OleColor>());
}

void PictureButton::readFontAndPictures(const PropertyBag& PropBag)
{
    l1->setFont(PropBag.ReadProperty(u"Font"_s, l1->font()).value<QFont>());
    i1->setPixmap(PropBag.ReadProperty(u"Picture"_s, i1->pixmap()).value<QPixmap>());
    i2->setPixmap(PropBag.ReadProperty(u"Picture2"_s, i2->pixmap()).value<QPixmap>());
}

void PictureButton::writeFontPicturesAndBackColor(PropertyBag& PropBag) const
{
    PropBag.WriteProperty(u"Font"_s, l1->font());
    PropBag.WriteProperty(u"Picture"_s, i1->pixmap());
    PropBag.WriteProperty(u"Picture2"_s, i2->pixmap());
    // The colour is stored unresolved, so a system colour stays an index and follows the palette
    // after loading.
    PropBag.WriteProperty(u"BackColor"_s, QVariant::fromValue(m_backColor));
}

void PictureButton::setCaptionColor(OleColor color)
{
    m_captionColor = color;
    applyCaptionColor();
}

// The label needs a concrete colour, so the stored one is resolved against this widget's palette.
// The constructor cannot do this, as l1 does not exist yet.
void PictureButton::applyCaptionColor()
{
    QPalette pal = l1->palette();
    pal.setColor(QPalette::WindowText, resolveColor(m_captionColor, palette()));
    l1->setPalette(pal);
}

void PictureButton::changeEvent(QEvent* event)
{
    // A system colour may look different in the new palette, so it is resolved again. Setting the
    // label's palette does not send this event back here.
    if (event->type() == QEvent::PaletteChange)
        applyCaptionColor();
    QWidget::changeEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), resolveColor(m_backColor, palette()));
    if (m_borderStyle == 1) {
        painter.setPen(palette().color(QPalette::WindowText));
        // A one-pixel outline reaches one pixel past the given size, so a 100 by 30 widget draws
        // 99 by 29 to keep its right and bottom edges visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace trainer
