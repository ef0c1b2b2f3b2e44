// The progress bar of the practice window and of the editor's loading: a maximum, a value
// and one colour, drawn by us. It is never a busy bar: a value at or above the maximum
// draws full, a value at or below 0 and a maximum of 0 draw empty.
#pragma once

#include <QColor>
#include <QWidget>

namespace wordlist
{

class ProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr);

    // Both read back as set; only the drawing keeps to the range 0 to Max.
    int Max() const { return m_max; }
    void setMax(int max);
    int Value() const { return m_value; }
    void setValue(int value);
    // The bar's colour; an invalid colour draws the bar's own blue gradient.
    QColor Color() const { return m_color; }
    void setColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Of a bar `width` pixels long, the pixels filled, counted down to whole pixels.
    int filledPixels(int width) const;

    int m_max = 100;
    int m_value = 0;
    QColor m_color;
};

} // namespace wordlist
