// What every window builds its controls from: creation under a name (the control's
// objectName, so tests find it with findChild), plain-text labels, the editable combo box
// of the lesson and mode lists, and twips, the unit of the designs' sizes and positions.
//
// A window's design is a table of ControlRow (name, caption, place in twips), each row
// built by makeControl:
//     const ControlRow design[] = {{u"Label1"_s, u"Lekce"_s, 1440, 660, 4620, 270}, ...};
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <QStringList>
#include <type_traits>
#include <utility>

class QColor;
class QComboBox;
class QWidget;

namespace wordlist
{

// 15 twips to the pixel, at 96 dpi.
inline constexpr int twipsPerPixel = 15;
// The nearest whole pixel.
int twipsToPixels(int twips);
constexpr int pixelsToTwips(int pixels)
{
    return pixels * twipsPerPixel;
}
constexpr double pixelsToTwips(double pixels)
{
    return pixels * twipsPerPixel;
}
QRect twipsRect(int left, int top, int width, int height);

// Creates a T under parent and names it. The arguments come before the parent, in the
// order of Qt's own constructors: makeNamed<QPushButton>(this, u"zavrit"_s, u"Zavřít"_s).
template <typename T, typename Parent, typename... Args>
T* makeNamed(Parent* parent, const QString& name, Args&&... args)
{
    T* object = new T(std::forward<Args>(args)..., parent);
    object->setObjectName(name);
    return object;
}

// A label that shows its text as typed, never as rich text.
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text = {});

// The lesson and mode boxes: typed texts stay exactly as typed, because the lesson and mode
// checks compare them with the list, so the box neither adds them to the list nor
// completes them.
QComboBox* listComboBox(QWidget* parent, const QString& name);
// Replaces the box's items and its text without reporting any step of it to the window.
void fillComboBox(QComboBox& box, const QStringList& items, const QString& text = {});

// One control of a window's design; the place is in twips.
struct ControlRow {
    QString name;
    QString caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect geometry() const { return twipsRect(left, top, width, height); }
};

// Creates the control of one design row at its place. A widget that takes a text in its
// constructor gets the caption; a label is a plainLabel.
template <typename T> T* makeControl(QWidget* parent, const ControlRow& row)
{
    T* widget = nullptr;
    if constexpr (std::is_same_v<T, QLabel>)
        widget = plainLabel(parent, row.name, row.caption);
    else if constexpr (std::is_constructible_v<T, const QString&, QWidget*>)
        widget = makeNamed<T>(parent, row.name, row.caption);
    else
        widget = makeNamed<T>(parent, row.name);
    widget->setGeometry(row.geometry());
    return widget;
}

// A window of fixed size, in twips, with a title, a system menu and the minimise and close
// buttons, but none to maximise it.
void setFixedWindow(QWidget& window, int widthTwips, int heightTwips);
// Moves a window, frame included, to the middle of the primary screen.
void centreOnScreen(QWidget& window);
// Shows a window without blocking the caller: shown, raised and activated.
void showModeless(QWidget& window);
// The colour of a label's text, or of a text box's background.
void setTextColour(QWidget& widget, const QColor& colour);
void setBoxColour(QWidget& widget, const QColor& colour);

// The key code a KeyDown handler sees for a Qt key: Shift+Tab comes as Tab with Shift.
int keyDownCode(int qtKey);

} // namespace wordlist
