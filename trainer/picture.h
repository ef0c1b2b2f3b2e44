// A picture of a window that reports clicks and pointer moves, as the menu's pictures and the
// practice window's speech bubbles need; its tag is free text, such as a caption.
#pragma once

#include <QLabel>
#include <QString>

namespace trainer
{

class Picture : public QLabel
{
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);
    QString Tag;

Q_SIGNALS:
    void Click();
    void MouseMove();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace trainer
