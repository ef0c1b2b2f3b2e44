/*
 * The constructor turns the list of buttons into actions in a single pass, and m_buttons keeps
 * them for lookup by position, with nullptr wherever a position has no button.
 */
#include "toolbar.h"

#include "error.h"

#include <QAction>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace editor
{

Toolbar::Toolbar(int positions, QWidget* leading, const std::vector<ToolbarButton>& buttons,
                 QWidget* parent)
    : QToolBar(parent), m_buttons(size_t(positions), nullptr)
{
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (leading)
        addWidget(leading);

    int next = 1;
    for (const ToolbarButton& button : buttons) {
        // next is the lowest position still allowed, so a zero, repeated or out-of-order position
        // throws too.
        if (button.position < next || button.position > positions)
            throw wordlist::ProgrammingError(u"Toolbar: position %1"_s.arg(button.position));
        // For positions 4, 5 and 8, next is 1, 5 and 6: only 8 gets a separator, one for the whole
        // gap.
        if (next > 1 && button.position > next)
            addSeparator();
        QAction* action = addAction(QIcon(button.picture), button.toolTip);
        action->setToolTip(button.toolTip);
        const int index = button.position;
        connect(action, &QAction::triggered, this, [this, index] { Q_EMIT ButtonClick(index); });
        m_buttons[size_t(index - 1)] = action;
        next = index + 1;
    }
}

QAction* Toolbar::Buttons(int index) const
{
    if (index < 1 || index > positions())
        return nullptr;
    return m_buttons[size_t(index - 1)];
}

} // namespace editor
