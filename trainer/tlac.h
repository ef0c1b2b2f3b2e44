// The main menu's hover caption: a caption over a light strip with a small picture at its
// right end. A click anywhere on it is one Click.
#pragma once

#include "picturebutton.h"
#include "propertybag.h"

namespace trainer
{

class tlac : public PictureButton
{
    Q_OBJECT
public:
    explicit tlac(QWidget* parent = nullptr);

    // In front of all parts; behind it lie l1, i2 and i1, front to back.
    ClickArea* Ic;

    bool blanavis() const;
    void setBlanavis(bool New_BlanaVis);

    void UserControl_ReadProperties(const PropertyBag& PropBag);
    void UserControl_WriteProperties(PropertyBag& PropBag) const;

private:
    void Ic_Click();
};

} // namespace trainer
