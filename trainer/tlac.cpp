#include "tlac.h"

#include "controls.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace trainer
{

tlac::tlac(QWidget* parent) : PictureButton(parent)
{
    // Created back to front, so each part lies in front of the one before.
    i1 = imagePart(this, u"i1"_s, wordlist::twipsRect(0, 0, 1965, 555));
    i2 = imagePart(this, u"i2"_s, wordlist::twipsRect(1930, 0, 555, 555));

    // A caption longer than the strip wraps onto the next line, as the menu's longer ones do.
    l1 = captionPart(this, u"Zadejte text"_s, wordlist::twipsRect(120, 0, 1815, 615), 8.25);
    l1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Ic = wordlist::makeNamed<ClickArea>(this, u"Ic"_s);
    Ic->setGeometry(wordlist::twipsRect(0, 0, 2535, 615));
    connect(Ic, &ClickArea::clicked, this, &tlac::Ic_Click);

    resize(wordlist::twipsToPixels(2490), wordlist::twipsToPixels(555));
    applyCaptionColor();
}

void tlac::Ic_Click()
{
    Q_EMIT Click();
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

void tlac::UserControl_ReadProperties(const PropertyBag& PropBag)
{
    readCaptionAndBackColor(PropBag);
    setEnabled(PropBag.ReadProperty(u"Enabled"_s, Enabled()).toBool());
    i1->setVisible(PropBag.ReadProperty(u"BlanaVis"_s, !i1->isHidden()).toBool());
    readFontAndPictures(PropBag);
}

void tlac::UserControl_WriteProperties(PropertyBag& PropBag) const
{
    PropBag.WriteProperty(u"Caption"_s, l1->text());
    PropBag.WriteProperty(u"Enabled"_s, Enabled());
    PropBag.WriteProperty(u"BlanaVis"_s, !i1->isHidden());
    writeFontPicturesAndBackColor(PropBag);
}

} // namespace trainer
