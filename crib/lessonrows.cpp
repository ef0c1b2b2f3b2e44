/*
 * Feeds the text line by line to a reader that keeps track of the current section, and turns the
 * entries of the wanted lesson into rows until the text ends or that lesson has a bad line.
 */
#include "lessonrows.h"

#include "dictionarytext.h"

using namespace Qt::StringLiterals;

namespace crib
{

LessonRows readLessonRows(QByteArrayView plainText, const QString& lesson, const QString& fileName)
{
    LessonRows read;
    wordlist::ReaderState reader(wordlist::CommentRule::FirstChar);
    wordlist::RawLineSplitter lines(plainText);
    for (wordlist::RawLine line; lines.next(line);) {
        // Lines of other lessons are fed too, because the section name tested below comes from the
        // reader.
        const wordlist::ReaderState::Outcome outcome = reader.feed(line.bytes, line.number);
        // Only a line the sheet would keep can be bad for it.
        if (reader.lessonName() != lesson)
            continue;
        if (outcome == wordlist::ReaderState::Outcome::Entry) {
            const wordlist::WordEntry& entry = reader.entry();
            read.rows.append({entry.foreign, entry.czech, entry.note});
        } else if (outcome == wordlist::ReaderState::Outcome::Bad) {
            const wordlist::BadLine& bad = reader.bad();
            read.problem =
                u"Lekci „%1“ nelze načíst celou: řádek %2 slovníku „%3“ je chybný (%4)."_s.arg(
                    lesson, QString::number(bad.number), fileName, bad.reason);
            break;
        }
    }
    // Rows gathered before a bad line are returned together with the problem.
    return read;
}

} // namespace crib
