// The circular countdown meter of the timed practice modes: a pie that grows clockwise from
// 12 o'clock, one line per degree, in the `MeterBox` drawing box of a window, on the dial that
// the window's `MeterShape` outlines, with the percentage in its label `MeterPos`. One meter
// per owner; it never shows a message: a window that lacks a control simply goes undrawn
// while the value still moves, so a countdown always ends.
#pragma once

#include <QColor>

class QWidget;

namespace trainer
{

class ProgressBarCircle
{
public:
    void initCircleMeter(QWidget& window, const QColor& pieColour, const QColor& textColour);
    // 0 to 100 sets the percentage (a fraction is rounded); -1 steps up and -2 down by one,
    // within 0 to 100; -3 and below give 0; above 100 changes nothing.
    void setCircleMeter(double value, QWidget& window);
    int readCircleMeter() const { return m_meterPercent; }

    double meterCenterX() const { return m_meterCenterX; }
    double meterCenterY() const { return m_meterCenterY; }
    int meterRadius() const { return m_meterRadius; }

private:
    double m_meterCenterX = 0;
    double m_meterCenterY = 0;
    int m_meterRadius = 0;
    int m_meterPercent = 0;
};

} // namespace trainer
