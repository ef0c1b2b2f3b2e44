// The main menu's hover caption: a caption over a light strip with a small picture at its
// right end. A click anywhere on it is one Click.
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

class tlac : public QWidget
{
    Q_OBJECT
public:
    explicit tlac(QWidget* parent = nullptr);

    // The inner parts, front to back.
    ClickArea* Ic;
    QLabel* l1;
    QLabel* i2;
    QLabel* i1;

    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor New_BackColor);
    bool Enabled() const;
    void setEnabled(bool New_Enabled);
    bool blanavis() const;
    void setBlanavis(bool New_BlanaVis);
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

    void UserControl_ReadProperties(const PropertyBag& PropBag);
    void UserControl_WriteProperties(PropertyBag& PropBag) const;

Q_SIGNALS:
    void Click();
    // A property was set; the holding window keeps it with its layout.
    void PropertyChanged(const QString& PropertyName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Ic_Click();
    void applyCaptionColor();

    OleColor m_backColor;
    OleColor m_captionColor;
    std::int16_t m_borderStyle = 0;
};

} // namespace trainer
