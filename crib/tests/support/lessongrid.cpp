#include "support/lessongrid.h"

using namespace Qt::StringLiterals;

namespace cribtest
{

void fillLessonGrid(wordlist::GridModel& grid, const QList<QStringList>& words,
                    const QString& fontName, double fontSize)
{
    grid.setCols(3);
    grid.setFixedCols(0);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 0, u"<Cizím jazykem"_s);
    grid.setTextMatrix(0, 1, u"Česky"_s);
    grid.setTextMatrix(0, 2, u"Poznámky"_s);
    grid.setColWidth(0, 3000);
    grid.setColWidth(1, 3600);
    grid.setColWidth(2, 3000);
    grid.setDataRows(words);
    grid.setFontName(fontName);
    grid.setFontSize(fontSize);
    grid.setFillStyle(1);
    grid.setCurrentCell(0, 0);
    grid.setRowSel(grid.Rows() - 1);
    grid.setColSel(2);
    grid.setCellFontName(fontName);
    grid.setCellFontSize(fontSize);
    grid.setCellAlignment(1);
    grid.setFillStyle(0);
    grid.setCurrentCell(0, 0);
    grid.setCellForeColor(QColor(0, 0, 255));
}

QList<QStringList> czechWords(int count)
{
    QList<QStringList> words;
    for (int i = 1; i <= count; ++i)
        words.append({u"word %1"_s.arg(i), u"žluťoučký kůň %1"_s.arg(i),
                      i % 3 == 0 ? u"úpěl ďábelské ódy"_s : QString()});
    return words;
}

} // namespace cribtest
