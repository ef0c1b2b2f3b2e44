/*
 * Fills a grid the way the window leaves it after loading a lesson, and makes up the words to put
 * in it.
 */
#include "support/lessongrid.h"

#include "nahled.h"

using namespace Qt::StringLiterals;

namespace cribtest
{

void fillLessonGrid(wordlist::GridModel& grid, const QList<QStringList>& words,
                    const QString& fontName, double fontSize)
{
    grid.setRows(1);
    crib::setUpLessonGrid(grid);
    grid.setTextMatrix(0, 0, u"<Cizím jazykem"_s);
    grid.setDataRows(words);
    grid.setFontName(fontName);
    grid.setFontSize(fontSize);
    crib::formatLessonCells(grid, fontName, fontSize);
    // The colour goes to the current cell, so the first header must be made current beforehand.
    grid.setCurrentCell(0, 0);
    grid.setCellForeColor(QColor(0, 0, 255));
}

QList<QStringList> czechWords(int count)
{
    QList<QStringList> words;
    // With a count of 5, only word 3 gets a note.
    for (int i = 1; i <= count; ++i)
        words.append({u"word %1"_s.arg(i), u"žluťoučký kůň %1"_s.arg(i),
                      i % 3 == 0 ? u"úpěl ďábelské ódy"_s : QString()});
    return words;
}

} // namespace cribtest
