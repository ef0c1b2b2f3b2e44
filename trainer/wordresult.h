// How one word of a finished test came out: its success percentage, its result class and row
// colour, and whether it is a problem word. The results, the retest and the saved test all
// decide problem words here.
#pragma once

#include <QColor>
#include <QString>

namespace trainer
{

struct WordResult {
    QString successPercent; // whole percent as digits; empty for a word never answered
    QString resultClass;    // "1" green, "2" orange, "3" red, "4" grey (never answered)
    QColor colour;
    bool problem = false;
};

// The counts are the word's count texts. `problemPlus`: words of 50 to 74 % are problem
// words too.
WordResult wordResult(const QString& rightCount, const QString& wrongCount, bool problemPlus);
// wordResult(...).problem, without building the rest.
bool isProblemWord(const QString& rightCount, const QString& wrongCount, bool problemPlus);

} // namespace trainer
