// What the two picture-button controls share: colours that may name a system colour, the
// transparent click area in front, the caption font, and the common base with the
// properties, the painting and the stored-property pieces.
#pragma once

#include "propertybag.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;
class QPalette;

namespace trainer
{

// A colour as the controls store it: 0x00BBGGRR, or 0x800000NN for system colour NN,
// which is looked up in the palette each time it is drawn.
using OleColor = std::uint32_t;

constexpr OleColor rgbColor(int r, int g, int b)
{
    return static_cast<OleColor>(r) | (static_cast<OleColor>(g) << 8) |
           (static_cast<OleColor>(b) << 16);
}
constexpr OleColor systemColor(int index)
{
    return 0x80000000u | static_cast<OleColor>(index);
}
constexpr bool isSystemColor(OleColor c)
{
    return (c & 0x80000000u) != 0;
}

QColor resolveColor(OleColor color, const QPalette& palette);

// An image part: it shows its picture scaled to its place and lets the pointer through.
QLabel* imagePart(QWidget* parent, const QString& name, const QRect& geometry);

// The caption part: plain text over the parts behind it, letting the pointer through.
QLabel* captionPart(QWidget* parent, const QString& text, const QRect& geometry, qreal pointSize);

// The caption font; Tahoma falls back to a sans-serif face where it is not installed.
QFont captionFont(qreal pointSize);

// The transparent part in front of a control: it alone receives the pointer, so a click on
// any part beneath is one click of the control.
class ClickArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClickArea(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    // Button and Shift as bit sets (1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt),
    // the position in twips.
    void mouseMoved(std::int16_t Button, std::int16_t Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
    bool m_afterDoubleClick = false;
};

// A caption l1 with the pictures i1 and i2. Each control creates these parts itself, in its
// own order, because the later parts lie in front.
class PictureButton : public QWidget
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    QLabel* l1 = nullptr;
    QLabel* i2 = nullptr;
    QLabel* i1 = nullptr;

    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor New_BackColor);
    bool Enabled() const;
    void setEnabled(bool New_Enabled);
    QFont Font() const;
    void setFont(const QFont& New_Font);
    std::int16_t BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(std::int16_t New_BorderStyle);
    QPixmap Picture() const;
    void setPicture(const QPixmap& New_Picture);
    QPixmap Picture2() const;
    void setPicture2(const QPixmap& New_Picture);
    QString Caption() const;
    void setCaption(const QString& New_Caption);

Q_SIGNALS:
    void Click();
    // A property was set; the holding window keeps it with its layout.
    void PropertyChanged(const QString& PropertyName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The caption's colour as stored (a system colour or RGB).
    OleColor captionColor() const { return m_captionColor; }
    void setCaptionColor(OleColor color);
    void applyCaptionColor();

    // Runs of the stored properties that both controls keep in the same order; each control
    // reads and writes the rest around them in its own order.
    void readCaptionAndBackColor(const PropertyBag& PropBag);
    void readFontAndPictures(const PropertyBag& PropBag);
    void writeFontPicturesAndBackColor(PropertyBag& PropBag) const;

private:
    OleColor m_backColor;
    OleColor m_captionColor;
    std::int16_t m_borderStyle = 0;
};

} // namespace trainer
