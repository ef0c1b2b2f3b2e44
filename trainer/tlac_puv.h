// The earlier picture button with an on and an off look; no window holds one now.
#pragma once

#include "picturebutton.h"
#include "propertybag.h"

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;

namespace trainer
{

class tlac_puv : public QWidget
{
    Q_OBJECT
public:
    explicit tlac_puv(QWidget* parent = nullptr);

    // The inner parts, front to back.
    ClickArea* ic;
    QLabel* i2;
    QLabel* i1;
    QLabel* l1;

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
    void off();
    void onn();
    QString Caption() const;
    void setCaption(const QString& New_Caption);

    // The caption's colour as stored (a system colour or RGB).
    OleColor captionColor() const { return m_captionColor; }

    void UserControl_ReadProperties(const PropertyBag& PropBag);
    void UserControl_WriteProperties(PropertyBag& PropBag) const;

Q_SIGNALS:
    void Click();
    void DblClick();
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void PropertyChanged(const QString& PropertyName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyCaptionColor();

    OleColor m_backColor;
    OleColor m_captionColor;
    std::int16_t m_borderStyle = 0;
};

} // namespace trainer
