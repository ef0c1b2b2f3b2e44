// A saved test: the problem words of a finished test as a dictionary of one lesson (.zks),
// which every reader of the suite opens like any dictionary. No widget in here: the results
// window hands over its rows and drives the Save box.
#pragma once

#include "practicerow.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace trainer
{

// The file's plain windows-1250 bytes: a blank line, the lesson's header, a blank line, then one
// word line for every problem word (wordResult's rule) in the order given, its texts as they
// stand. Throws UnencodableText for a character the code page cannot hold.
QByteArray savedTestBytes(const QString& lesson, const QList<PracticeRow>& rows, bool problemPlus);

// The name the Save box proposes: the program folder's "slovníky/", today as day_month_year
// without leading zeros, " lekce ", the lesson, "-", the dictionary's file name and ".zks".
// The lesson and dictionary keep no "/", control character or leading dot.
QString proposedSavedTestName(const QString& programFolder, const QDate& today,
                              const QString& lesson, const QString& dictionary);

} // namespace trainer
