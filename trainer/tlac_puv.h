// The earlier picture button with an on and an off look; no window holds one now.
#pragma once

#include "picturebutton.h"
#include "propertybag.h"

#include <cstdint>

namespace trainer
{

class tlac_puv : public PictureButton
{
    Q_OBJECT
public:
    explicit tlac_puv(QWidget* parent = nullptr);

    // In front of all parts; behind it lie i2, i1 and l1, front to back.
    ClickArea* ic;

    void off();
    void onn();

    using PictureButton::captionColor;

    void UserControl_ReadProperties(const PropertyBag& PropBag);
    void UserControl_WriteProperties(PropertyBag& PropBag) const;

Q_SIGNALS:
    void DblClick();
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
};

} // namespace trainer
