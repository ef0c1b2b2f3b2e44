#include "tlac.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace trainer
{

tlac::tlac(QWidget* parent)
    : QWidget(parent), m_backColor(systemColor(0)), m_captionColor(systemColor(12))
{
    // Created back to front, so each part lies in front of the one before.
    i1 = imagePart(this, u"i1"_s, twipsRect(0, 0, 1965, 555));
    i2 = imagePart(this, u"i2"_s, twipsRect(1930, 0, 555, 555));

    l1 = new QLabel(u"Zadejte text"_s, this);
    l1->setObjectName(u"l1"_s);
    l1->setTextFormat(Qt::PlainText);
    l1->setGeometry(twipsRect(120, 0, 1815, 615));
    // A caption longer than the strip wraps onto the next line, as the menu's longer ones do.
    l1->setWordWrap(true);
    l1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l1->setAttribute(Qt::WA_TranslucentBackground);
    l1->setAutoFillBackground(false);
    l1->setAttribute(Qt::WA_TransparentForMouseEvents);
    l1->setFont(captionFont(8.25));

    Ic = new ClickArea(this);
    Ic->setObjectName(u"Ic"_s);
    Ic->setGeometry(twipsRect(0, 0, 2535, 615));
    connect(Ic, &ClickArea::clicked, this, &tlac::Ic_Click);

    resize(twipsToPixels(2490), twipsToPixels(555));
    applyCaptionColor();
}

void tlac::Ic_Click()
{
    Q_EMIT Click();
}

void tlac::setBackColor(OleColor New_BackColor)
{
    m_backColor = New_BackColor;
    update();
    Q_EMIT PropertyChanged(u"BackColor"_s);
}

bool tlac::Enabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

void tlac::setEnabled(bool New_Enabled)
{
    QWidget::setEnabled(New_Enabled);
    Q_EMIT PropertyChanged(u"Enabled"_s);
}

bool tlac::blanavis() const
{
    return !i1->isHidden();
}

void tlac::setBlanavis(bool New_BlanaVis)
{
    i1->setVisible(New_BlanaVis);
    Q_EMIT PropertyChanged(u"BlanaVis"_s);
}

QFont tlac::Font() const
{
    return l1->font();
}

void tlac::setFont(const QFont& New_Font)
{
    l1->setFont(New_Font);
    Q_EMIT PropertyChanged(u"Font"_s);
}

void tlac::setBorderStyle(std::int16_t New_BorderStyle)
{
    m_borderStyle = New_BorderStyle;
    update();
    Q_EMIT PropertyChanged(u"BorderStyle"_s);
}

QPixmap tlac::Picture() const
{
    return i1->pixmap();
}

void tlac::setPicture(const QPixmap& New_Picture)
{
    i1->setPixmap(New_Picture);
    Q_EMIT PropertyChanged(u"Picture"_s);
}

QPixmap tlac::Picture2() const
{
    return i2->pixmap();
}

void tlac::setPicture2(const QPixmap& New_Picture)
{
    i2->setPixmap(New_Picture);
    Q_EMIT PropertyChanged(u"Picture2"_s);
}

QString tlac::Caption() const
{
    return l1->text();
}

void tlac::setCaption(const QString& New_Caption)
{
    l1->setText(New_Caption);
    Q_EMIT PropertyChanged(u"Caption"_s);
}

void tlac::UserControl_ReadProperties(const PropertyBag& PropBag)
{
    l1->setText(PropBag.ReadProperty(u"Caption"_s, l1->text()).toString());
    setBackColor(
        PropBag.ReadProperty(u"BackColor"_s, QVariant::fromValue(m_backColor)).value<OleColor>());
    setEnabled(PropBag.ReadProperty(u"Enabled"_s, Enabled()).toBool());
    i1->setVisible(PropBag.ReadProperty(u"BlanaVis"_s, !i1->isHidden()).toBool());
    l1->setFont(PropBag.ReadProperty(u"Font"_s, l1->font()).value<QFont>());
    i1->setPixmap(PropBag.ReadProperty(u"Picture"_s, i1->pixmap()).value<QPixmap>());
    i2->setPixmap(PropBag.ReadProperty(u"Picture2"_s, i2->pixmap()).value<QPixmap>());
}

void tlac::UserControl_WriteProperties(PropertyBag& PropBag) const
{
    PropBag.WriteProperty(u"Caption"_s, l1->text());
    PropBag.WriteProperty(u"Enabled"_s, Enabled());
    PropBag.WriteProperty(u"BlanaVis"_s, !i1->isHidden());
    PropBag.WriteProperty(u"Font"_s, l1->font());
    PropBag.WriteProperty(u"Picture"_s, i1->pixmap());
    PropBag.WriteProperty(u"Picture2"_s, i2->pixmap());
    PropBag.WriteProperty(u"BackColor"_s, QVariant::fromValue(m_backColor));
}

void tlac::applyCaptionColor()
{
    QPalette pal = l1->palette();
    pal.setColor(QPalette::WindowText, resolveColor(m_captionColor, palette()));
    l1->setPalette(pal);
}

void tlac::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        applyCaptionColor();
    QWidget::changeEvent(event);
}

void tlac::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), resolveColor(m_backColor, palette()));
    if (m_borderStyle == 1) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace trainer
