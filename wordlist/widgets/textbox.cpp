#include "textbox.h"

#include "controls.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace wordlist
{

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

bool TextBox::focusNextPrevChild(bool)
{
    // Tab and Shift+Tab are keys of the box: Qt then hands them to keyPressEvent.
    return false;
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    int code = keyDownCode(key);
    Q_EMIT KeyDown(code, event->modifiers());
    if ((code == 0 && key != 0) || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Swallowed, or Tab, which a parent would take for a focus move.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

} // namespace wordlist
