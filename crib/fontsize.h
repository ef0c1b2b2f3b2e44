// The size box's text as a font size, with no widget in it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace crib
{

struct FontSize {
    bool usable = false;
    double points = 0; // the text read as a number
    quint8 whole = 0;  // rounded to a whole number, as the lesson loading takes it
};

// Read by the leading-number rule; usable when it rounds to a whole number from 1 to 255.
FontSize readFontSize(const QString& text);

} // namespace crib
