/*
 * Builds a button from a caption and two pictures on one spot, of which one shows at a time. off()
 * and onn() swap the picture and the caption colour together, and a click area in front of all
 * parts passes the mouse on as the button's own signals.
 */
#include "tlac_puv.h"

#include "controls.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace trainer
{

tlac_puv::tlac_puv(QWidget* parent) : PictureButton(parent)
{
    // Created back to front, so each part lies in front of the one before.
    l1 = captionPart(this, u"Zkoušení"_s, wordlist::twipsRect(600, 120, 1455, 255), 11.25);

    i1 = imagePart(this, u"i1"_s, wordlist::twipsRect(0, 0, 525, 525));
    i2 = imagePart(this, u"i2"_s, wordlist::twipsRect(0, 0, 525, 525));
    // Both pictures share one rectangle, so one must be hidden; the button starts with the picture
    // off() shows.
    i2->hide();

    ic = wordlist::makeNamed<ClickArea>(this, u"ic"_s);
    ic->setGeometry(wordlist::twipsRect(0, 0, 2055, 615));
    connect(ic, &ClickArea::clicked, this, &tlac_puv::Click);
    connect(ic, &ClickArea::doubleClicked, this, &tlac_puv::DblClick);
    connect(ic, &ClickArea::mouseMoved, this, &tlac_puv::MouseMove);

    resize(wordlist::twipsToPixels(2085), wordlist::twipsToPixels(600));
    applyCaptionColor();
}

void tlac_puv::off()
{
    setCaptionColor(systemColor(12));
    i1->show();
    i2->hide();
}

void tlac_puv::onn()
{
    setCaptionColor(rgbColor(0, 0, 0));
    i2->show();
    i1->hide();
}

void tlac_puv::UserControl_ReadProperties(const PropertyBag& PropBag)
{
    readCaptionAndBackColor(PropBag);
    readFontAndPictures(PropBag);
}

void tlac_puv::UserControl_WriteProperties(PropertyBag& PropBag) const
{
    PropBag.WriteProperty(u"Caption"_s, l1->text());
    writeFontPicturesAndBackColor(PropBag);
}

} // namespace trainer
