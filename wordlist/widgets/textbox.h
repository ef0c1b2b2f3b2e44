// A single-line text box whose KeyDown handler sees every key before the box acts on it,
// Tab and Shift+Tab included: they stay in the box instead of moving the focus, as the
// editor's cell editor needs for its own Tab.
//
// KeyDown carries the Qt key code (Shift+Tab as Tab with Shift); a handler that sets it to 0
// keeps the box, and the window behind it, from acting on the key. Click comes when the left
// button is released over the box, after the box has placed its caret and selection.
#pragma once

#include <QLineEdit>

namespace wordlist
{

class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);
    explicit TextBox(const QString& text, QWidget* parent = nullptr);

Q_SIGNALS:
    void KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    void Click();

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace wordlist
