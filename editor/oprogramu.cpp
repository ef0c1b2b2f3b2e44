/*
 * Builds the about window once in its constructor: fixed size, child widgets at fixed pixel
 * positions, no layout. Form_Load then fills the one label left empty, verze, with the text made
 * from QUORVIL_VERSION.
 */
#include "oprogramu.h"

#include "controls.h"
#include "version.h"

#include <QLabel>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace editor
{

oprogramu::oprogramu(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"oprogramu"_s);
    setWindowTitle(u"O programu - Quorvil"_s);
    // This replaces the flags passed to the base constructor, so Qt::Window is repeated.
    // CustomizeWindowHint switches the default title bar hints off, leaving just those listed
    // here.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(360, 150);

    Image1 = wordlist::makeNamed<QLabel>(this, u"Image1"_s);
    Image1->setPixmap(QPixmap(u":/art/icon.png"_s));
    Image1->setGeometry(20, 20, 64, 64);

    Image2 = wordlist::makeNamed<QLabel>(this, u"Image2"_s);
    Image2->setPixmap(QPixmap(u":/art/pic2.png"_s));
    Image2->setGeometry(34, 96, 37, 37);

    auto* name = wordlist::plainLabel(this, u"Label1"_s, u"Quorvil Vidadid"_s);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    name->setFont(bold);
    name->setGeometry(110, 24, 230, 28);

    auto* purpose = wordlist::plainLabel(this, u"Label2"_s, u"Editor slovníků Quorvilu"_s);
    purpose->setGeometry(110, 56, 230, 20);

    auto* version = wordlist::plainLabel(this, u"Label3"_s, u"Verze:"_s);
    version->setGeometry(110, 84, 50, 20);
    verze = wordlist::plainLabel(this, u"verze"_s);
    verze->setGeometry(160, 84, 180, 20);

    // Runs last because it writes to verze, which must exist by then.
    Form_Load();
}

void oprogramu::Form_Load()
{
    verze->setText(wordlist::versionText(QStringLiteral(QUORVIL_VERSION)));
}

} // namespace editor
