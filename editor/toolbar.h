// The editor's toolbar: numbered button positions, each button with its picture and tooltip,
// and one click event that names the position. The positions before the first button lie
// under a widget of the window's (the quick-search box); later gaps are separators.
#pragma once

#include <QString>
#include <QToolBar>
#include <vector>

class QAction;

namespace editor
{

struct ToolbarButton {
    int position = 0; // counted from 1
    QString picture;  // resource path
    QString toolTip;
};

class Toolbar : public QToolBar
{
    Q_OBJECT

public:
    // Positions 1 to `positions`; the buttons in increasing position.
    Toolbar(int positions, QWidget* leading, const std::vector<ToolbarButton>& buttons,
            QWidget* parent = nullptr);

    int positions() const { return int(m_buttons.size()); }
    // The button at a position, or nullptr where the position holds none.
    QAction* Buttons(int index) const;

Q_SIGNALS:
    void ButtonClick(int index);

private:
    std::vector<QAction*> m_buttons;
};

} // namespace editor
