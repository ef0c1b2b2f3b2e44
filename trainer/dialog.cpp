/*
 * Shows the right answer and lets the learner say yes or no. The answer arrives through Flash and
 * lives only in labFlash, from where the yes path copies it to the practice window, so Flash has
 * to run before the question is answered. Letter keys come in by two ways, the filter on the
 * buttons and the dialog's own key handler, and both end in Form_KeyDown.
 */
#include "dialog.h"

#include "cestnik.h"
#include "controls.h"
#include "trainer.h"
#include "zkouseni.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace trainer
{

Dialog::Dialog(Trainer& owner, QWidget* parent) : QDialog(parent), m_owner(owner)
{
    setObjectName(u"Dialog"_s);
    setWindowTitle(u"Quorvil"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(wordlist::twipsToPixels(4680), wordlist::twipsToPixels(2100));
    setSizeGripEnabled(false);

    Label1 = wordlist::makeControl<QLabel>(
        this, {u"Label1"_s, u"Věděli jste, že odpověď je:"_s, 120, 180, 4440, 300});
    Label1->setAlignment(Qt::AlignCenter);
    labFlash =
        wordlist::makeControl<QLabel>(this, {u"labFlash"_s, u"odpověď"_s, 120, 540, 4440, 600});
    labFlash->setAlignment(Qt::AlignCenter);
    labFlash->setFont(arialBold(15.75));

    OKButton =
        wordlist::makeControl<QPushButton>(this, {u"OKButton"_s, u"&Ano"_s, 900, 1380, 1320, 420});
    CancelButton = wordlist::makeControl<QPushButton>(
        this, {u"CancelButton"_s, u"&Ne"_s, 2460, 1380, 1320, 420});
    setTabOrder(OKButton, CancelButton);
    OKButton->setDefault(true);

    connect(OKButton, &QPushButton::clicked, this, &Dialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Dialog::CancelButton_Click);
    // Runs last because it installs filters on the two buttons, which must exist by then.
    Form_Load();
}

void Dialog::Form_Load()
{
    // Key preview: the buttons hand their keys here first.
    OKButton->installEventFilter(this);
    CancelButton->installEventFilter(this);
    setWindowIcon(m_owner.cestnik().windowIcon());
}

void Dialog::Flash(const QString& spravnaodpoved)
{
    labFlash->setText(spravnaodpoved);
}

void Dialog::OKButton_Click()
{
    // The copy comes first: accept() hides the dialog and emits its signals at once, so listeners
    // must already find the answer in odp.
    m_owner.zkouseni().odp->setText(labFlash->text());
    accept();
}

void Dialog::CancelButton_Click()
{
    reject();
}

// The modifiers are ignored, so a and Shift+A act alike.
bool Dialog::Form_KeyDown(int KeyCode, Qt::KeyboardModifiers)
{
    if (KeyCode == Qt::Key_A) {
        OKButton_Click();
        return true;
    }
    if (KeyCode == Qt::Key_N) {
        CancelButton_Click();
        return true;
    }
    return false;
}

bool Dialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Form_KeyDown(key->key(), key->modifiers()))
            return true;
    }
    // A key the button ignores travels on to keyPressEvent, where Form_KeyDown declines it again,
    // so nothing runs twice.
    return QDialog::eventFilter(watched, event);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // The base class still needs the other keys: Enter presses the default button and Escape
    // rejects.
    if (!Form_KeyDown(event->key(), event->modifiers()))
        QDialog::keyPressEvent(event);
}

} // namespace trainer
