/*
 * Builds the window where a practice is set up, and starts that practice. The start button checks
 * lesson, mode and repetitions in turn; the first bad value brings a message and leaves everything
 * as it was. When all pass, the mode goes to the menu, both windows hide and the practice window
 * takes over.
 */
#include "nastav.h"

#include "cestnik.h"
#include "controls.h"
#include "messageboxes.h"
#include "numbers.h"
#include "trainer.h"
#include "zkouseni.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace trainer
{

namespace
{

QLabel* pictureLabel(QWidget* parent, const QString& name, const QString& resource,
                     const QRect& geometry)
{
    auto* label = wordlist::makeNamed<QLabel>(parent, name);
    label->setGeometry(geometry);
    label->setScaledContents(true);
    const QPixmap pixmap(resource);
    // A picture that fails to load leaves an empty label, so the pointer stays valid for callers.
    if (!pixmap.isNull())
        label->setPixmap(pixmap);
    return label;
}

} // namespace

QStringList nastav::modes()
{
    return {dictationMode, fillInMode, writeAnswersMode, knowMode};
}

nastav::nastav(Trainer& owner, QWidget* parent) : QWidget(parent, Qt::Window), m_owner(owner)
{
    setObjectName(u"nastav"_s);
    setWindowTitle(u"Nastavení zkoušení"_s);
    const QPixmap icon(u":/art/icon.png"_s);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    // The controls below have absolute positions, so the window must not be resized.
    setFixedSize(420, 260);

    // The learning picture lies over the testing one and hides it while shown.
    zk = pictureLabel(this, u"zk"_s, u":/art/icon.png"_s, QRect(16, 16, 64, 64));
    uc = pictureLabel(this, u"uc"_s, u":/art/learn.png"_s, QRect(16, 16, 64, 64));

    zeved = wordlist::plainLabel(this, u"zeved"_s);
    zeved->setGeometry(96, 16, 308, 20);
    QFont bold = zeved->font();
    bold.setBold(true);
    zeved->setFont(bold);

    Label1 = wordlist::plainLabel(this, u"Label1"_s, u"Lekce"_s);
    Label1->setGeometry(96, 44, 308, 18);
    vyber = wordlist::listComboBox(this, u"vyber"_s);
    vyber->setGeometry(96, 62, 308, 26);

    Label2 = wordlist::plainLabel(this, u"Label2"_s, u"Forma zkoušení"_s);
    Label2->setGeometry(96, 96, 308, 18);
    forma = wordlist::listComboBox(this, u"forma"_s);
    forma->setGeometry(96, 114, 308, 26);
    wordlist::fillComboBox(*forma, modes(), writeAnswersMode);

    Label4 = wordlist::plainLabel(this, u"Label4"_s, u" Směr zkoušení"_s);
    Label4->setGeometry(16, 152, 180, 18);
    zces = wordlist::makeNamed<QRadioButton>(this, u"zces"_s, u"z češtiny"_s);
    zces->setGeometry(24, 172, 170, 22);
    // Radio buttons with the same parent exclude each other, so checking one direction clears the
    // other.
    zces->setChecked(true);
    doces = wordlist::makeNamed<QRadioButton>(this, u"doces"_s, u"do češtiny"_s);
    doces->setGeometry(24, 194, 170, 22);

    Label3 = wordlist::plainLabel(this, u"Label3"_s, u"Počet opakování slovíčka"_s);
    Label3->setGeometry(224, 152, 180, 18);
    opak = wordlist::makeNamed<QLineEdit>(this, u"opak"_s, u"1"_s);
    opak->setGeometry(224, 172, 60, 24);

    zkouset = wordlist::makeNamed<QPushButton>(this, u"zkouset"_s, u"Zkoušet"_s);
    zkouset->setGeometry(96, 222, 150, 28);
    connect(zkouset, &QPushButton::clicked, this, &nastav::zkouset_Click);

    zavrit = wordlist::makeNamed<QPushButton>(this, u"zavrit"_s, u"Zavřít"_s);
    zavrit->setGeometry(254, 222, 150, 28);
    connect(zavrit, &QPushButton::clicked, this, &nastav::zavrit_Click);
}

void nastav::zkouset_Click()
{
    // Only shows the message; each caller must return by itself to stop the start.
    const auto refuse = [this](const QString& message) {
        m_owner.boxes().show(message, wordlist::BoxIcon::Information);
    };
    // The text itself is looked up, so an empty box or a text that is not in the list is refused.
    if (vyber->findText(vyber->currentText()) < 0) {
        refuse(u"Nastavte prosím platnou lekci !"_s);
        return;
    }
    const QString mode = forma->currentText();
    // "Učení" is not among modes(), so findText gives -1 for it. It passes only while the box is
    // disabled; in an enabled box it is refused like any unknown mode.
    if (forma->findText(mode) < 0 && !(mode == learningMode && !forma->isEnabled())) {
        refuse(u"Nastavte prosím platnou formu zkoušení !"_s);
        return;
    }
    // Written as "not greater than zero", which turns away zero and negative counts alike.
    if (!(wordlist::leadingNumber(opak->text()) > 0)) {
        refuse(u"Nastavte prosím správný počet opakování slova !"_s);
        return;
    }

    trainer::cestnik& menu = m_owner.cestnik();
    // Stored only after all three checks, so a refused start keeps the menu's earlier mode.
    menu.forma = mode;
    hide();
    // For a moment no window may be visible; the program survives this because main turns off
    // quitting on the last closed window.
    menu.hide();
    trainer::zkouseni& practice = m_owner.zkouseni();
    wordlist::showModeless(practice);
    practice.restart();
}

void nastav::zavrit_Click()
{
    // Hiding instead of destroying keeps the chosen values in the controls, where they can still
    // be read.
    hide();
}

} // namespace trainer
