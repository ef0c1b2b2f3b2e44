#include "tlac_puv.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace trainer
{

tlac_puv::tlac_puv(QWidget* parent)
    : QWidget(parent), m_backColor(systemColor(0)), m_captionColor(systemColor(12))
{
    // Created back to front, so each part lies in front of the one before.
    l1 = new QLabel(u"Zkoušení"_s, this);
    l1->setObjectName(u"l1"_s);
    l1->setTextFormat(Qt::PlainText);
    l1->setGeometry(twipsRect(600, 120, 1455, 255));
    l1->setWordWrap(true);
    l1->setAttribute(Qt::WA_TranslucentBackground);
    l1->setAutoFillBackground(false);
    l1->setAttribute(Qt::WA_TransparentForMouseEvents);
    l1->setFont(captionFont(11.25));

    i1 = imagePart(this, u"i1"_s, twipsRect(0, 0, 525, 525));
    i2 = imagePart(this, u"i2"_s, twipsRect(0, 0, 525, 525));
    i2->hide();

    ic = new ClickArea(this);
    ic->setObjectName(u"ic"_s);
    ic->setGeometry(twipsRect(0, 0, 2055, 615));
    connect(ic, &ClickArea::clicked, this, &tlac_puv::Click);
    connect(ic, &ClickArea::doubleClicked, this, &tlac_puv::DblClick);
    connect(ic, &ClickArea::mouseMoved, this, &tlac_puv::MouseMove);

    resize(twipsToPixels(2085), twipsToPixels(600));
    applyCaptionColor();
}

void tlac_puv::setBackColor(OleColor New_BackColor)
{
    m_backColor = New_BackColor;
    update();
    Q_EMIT PropertyChanged(u"BackColor"_s);
}

bool tlac_puv::Enabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

void tlac_puv::setEnabled(bool New_Enabled)
{
    QWidget::setEnabled(New_Enabled);
    Q_EMIT PropertyChanged(u"Enabled"_s);
}

QFont tlac_puv::Font() const
{
    return l1->font();
}

void tlac_puv::setFont(const QFont& New_Font)
{
    l1->setFont(New_Font);
    Q_EMIT PropertyChanged(u"Font"_s);
}

void tlac_puv::setBorderStyle(std::int16_t New_BorderStyle)
{
    m_borderStyle = New_BorderStyle;
    update();
    Q_EMIT PropertyChanged(u"BorderStyle"_s);
}

QPixmap tlac_puv::Picture() const
{
    return i1->pixmap();
}

void tlac_puv::setPicture(const QPixmap& New_Picture)
{
    i1->setPixmap(New_Picture);
    Q_EMIT PropertyChanged(u"Picture"_s);
}

QPixmap tlac_puv::Picture2() const
{
    return i2->pixmap();
}

void tlac_puv::setPicture2(const QPixmap& New_Picture)
{
    i2->setPixmap(New_Picture);
    Q_EMIT PropertyChanged(u"Picture2"_s);
}

void tlac_puv::off()
{
    m_captionColor = systemColor(12);
    applyCaptionColor();
    i1->show();
    i2->hide();
}

void tlac_puv::onn()
{
    m_captionColor = rgbColor(0, 0, 0);
    applyCaptionColor();
    i2->show();
    i1->hide();
}

QString tlac_puv::Caption() const
{
    return l1->text();
}

void tlac_puv::setCaption(const QString& New_Caption)
{
    l1->setText(New_Caption);
    Q_EMIT PropertyChanged(u"Caption"_s);
}

void tlac_puv::UserControl_ReadProperties(const PropertyBag& PropBag)
{
    l1->setText(PropBag.ReadProperty(u"Caption"_s, l1->text()).toString());
    setBackColor(
        PropBag.ReadProperty(u"BackColor"_s, QVariant::fromValue(m_backColor)).value<OleColor>());
    l1->setFont(PropBag.ReadProperty(u"Font"_s, l1->font()).value<QFont>());
    i1->setPixmap(PropBag.ReadProperty(u"Picture"_s, i1->pixmap()).value<QPixmap>());
    i2->setPixmap(PropBag.ReadProperty(u"Picture2"_s, i2->pixmap()).value<QPixmap>());
}

void tlac_puv::UserControl_WriteProperties(PropertyBag& PropBag) const
{
    PropBag.WriteProperty(u"Caption"_s, l1->text());
    PropBag.WriteProperty(u"Font"_s, l1->font());
    PropBag.WriteProperty(u"Picture"_s, i1->pixmap());
    PropBag.WriteProperty(u"Picture2"_s, i2->pixmap());
    PropBag.WriteProperty(u"BackColor"_s, QVariant::fromValue(m_backColor));
}

void tlac_puv::applyCaptionColor()
{
    QPalette pal = l1->palette();
    pal.setColor(QPalette::WindowText, resolveColor(m_captionColor, palette()));
    l1->setPalette(pal);
}

void tlac_puv::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        applyCaptionColor();
    QWidget::changeEvent(event);
}

void tlac_puv::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), resolveColor(m_backColor, palette()));
    if (m_borderStyle == 1) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace trainer
