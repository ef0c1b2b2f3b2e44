// What the two picture-button controls share: colours that may name a system colour,
// layout in twips, the transparent click area in front, and the caption font.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>
#include <cstdint>

class QLabel;
class QPalette;

namespace trainer
{

// A colour as the controls store it: 0x00BBGGRR, or 0x800000NN for system colour NN,
// which is looked up in the palette each time it is drawn.
using OleColor = std::uint32_t;

constexpr OleColor rgbColor(int r, int g, int b)
{
    return static_cast<OleColor>(r) | (static_cast<OleColor>(g) << 8) |
           (static_cast<OleColor>(b) << 16);
}
constexpr OleColor systemColor(int index)
{
    return 0x80000000u | static_cast<OleColor>(index);
}
constexpr bool isSystemColor(OleColor c)
{
    return (c & 0x80000000u) != 0;
}

QColor resolveColor(OleColor color, const QPalette& palette);

inline constexpr int twipsPerPixel = 15;
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

// An image part: it shows its picture scaled to its place and lets the pointer through.
QLabel* imagePart(QWidget* parent, const QString& name, const QRect& geometry);

// The caption font; Tahoma falls back to a sans-serif face where it is not installed.
QFont captionFont(qreal pointSize);

// The transparent part in front of a control: it alone receives the pointer, so a click on
// any part beneath is one click of the control.
class ClickArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClickArea(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    // Button and Shift as bit sets (1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt),
    // the position in twips.
    void mouseMoved(std::int16_t Button, std::int16_t Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
    bool m_afterDoubleClick = false;
};

} // namespace trainer
