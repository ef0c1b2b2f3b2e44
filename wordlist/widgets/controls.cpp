/*
 * Converts design measures from twips to pixels and sets up labels, combo boxes and windows to
 * suit. Sizes and places pass through twipsToPixels, so a window and its controls share one
 * rounding.
 */
#include "controls.h"

#include "numbers.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QWidget>

namespace wordlist
{

int twipsToPixels(int twips)
{
    // 1440 twips give 96 pixels and 100 give 7 (6.67). A tie cannot occur, as no whole number
    // divided by 15 ends in .5.
    return int(roundHalfEvenToInt(double(twips) / twipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = makeNamed<QLabel>(parent, name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QComboBox* listComboBox(QWidget* parent, const QString& name)
{
    auto* combo = makeNamed<QComboBox>(parent, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Comes after setEditable, which installs a completer of its own.
    combo->setCompleter(nullptr);
    combo->setDuplicatesEnabled(true);
    return combo;
}

void fillComboBox(QComboBox& box, const QStringList& items, const QString& text)
{
    const QSignalBlocker blocker(&box);
    box.clear();
    // At the index of the items added so far: the given order even if the box sorts.
    for (int i = 0; i < items.size(); ++i)
        box.insertItem(i, items.at(i));
    // Inserting into an empty box selects the first item and shows its text. Dropping that
    // selection first lets the given text stand, with no item current.
    box.setCurrentIndex(-1);
    box.setEditText(text);
}

void setFixedWindow(QWidget& window, int widthTwips, int heightTwips)
{
    // CustomizeWindowHint turns off the default title bar buttons, so those not listed stay away.
    // Changing the flags hides a visible window, so call this before showing it.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void centreOnScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

void showModeless(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void setTextColour(QWidget& widget, const QColor& colour)
{
    // Changes one role in a copy of the palette, so the widget's other colours stay as they are.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

void setBoxColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, colour);
    widget.setPalette(palette);
}

int keyDownCode(int qtKey)
{
    // Qt reports Shift+Tab as a key of its own, Key_Backtab.
    return qtKey == Qt::Key_Backtab ? int(Qt::Key_Tab) : qtKey;
}

} // namespace wordlist
