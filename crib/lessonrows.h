// The crib-sheet reader, with no widget in it: the words of one lesson as rows of the lesson
// table.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace crib
{

struct LessonRows {
    // Foreign word, Czech, note: one row per entry of every section named exactly as the
    // lesson, in file order, up to a bad line.
    QList<QStringList> rows;
    // Czech, when a bad line of the lesson stopped the reading: its number and the reason.
    QString problem;
};

// Reads a deciphered text (windows-1250): blank lines and lines beginning with "*" are skipped.
// fileName names the dictionary in the problem.
LessonRows readLessonRows(QByteArrayView plainText, const QString& lesson, const QString& fileName);

} // namespace crib
