// The crib sheet's lesson grid as the window leaves it after loading a lesson: the three
// headers with the ascending marker on the first one in blue, the column widths, and every
// cell in the chosen font, left and vertically centred.
#pragma once

#include "gridmodel.h"

#include <QList>
#include <QStringList>

namespace cribtest
{

void fillLessonGrid(wordlist::GridModel& grid, const QList<QStringList>& words,
                    const QString& fontName = QStringLiteral("DejaVu Sans"), double fontSize = 10);

// `count` words with Czech letters, a note on every third.
QList<QStringList> czechWords(int count);

} // namespace cribtest
