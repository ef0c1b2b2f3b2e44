/*
 * Builds the content and the proposed file name of a saved test; writing the file is left to the
 * caller.
 */
#include "savedtest.h"

#include "dictionarytext.h"
#include "files.h"
#include "wordresult.h"

using namespace Qt::StringLiterals;

namespace trainer
{

QByteArray savedTestBytes(const QString& lesson, const QList<PracticeRow>& rows, bool problemPlus)
{
    wordlist::DictionaryTextWriter writer;
    writer.blank();
    writer.header(lesson);
    writer.blank();
    for (const PracticeRow& row : rows) {
        if (isProblemWord(row.rightCount, row.wrongCount, problemPlus))
            writer.word(row.foreign, row.czech, row.note);
    }
    return writer.toBytes();
}

QString proposedSavedTestName(const QString& programFolder, const QDate& today,
                              const QString& lesson, const QString& dictionary)
{
    // Each arg() fills the lowest marker left, so the order is day, month, year. The lesson and
    // dictionary are joined with + instead, so a "%1" in their names stays plain text.
    return programFolder + u"/slovníky/"_s +
           u"%1_%2_%3"_s.arg(today.day()).arg(today.month()).arg(today.year()) + u" lekce "_s +
           wordlist::fileNamePart(lesson) + u'-' + wordlist::fileNamePart(dictionary) + u".zks"_s;
}

} // namespace trainer
