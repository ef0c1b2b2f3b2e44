#include "dictionarysave.h"

#include "codepage.h"
#include "error.h"
#include "textlines.h"

using namespace Qt::StringLiterals;

namespace editor
{

namespace
{

enum class Fill { Empty, Complete, Incomplete };

// Only the foreign, Czech and lesson cells count; a cell of blanks is filled.
Fill fillOf(const wordlist::WordEntry& row)
{
    const int filled =
        int(!row.foreign.isEmpty()) + int(!row.czech.isEmpty()) + int(!row.lesson.isEmpty());
    return filled == 0 ? Fill::Empty : filled == 3 ? Fill::Complete : Fill::Incomplete;
}

// Encodes a line into bytes; when windows-1250 cannot hold one of its characters, says so,
// naming the character whole (a surrogate pair too) and the grid row.
QString encodeLine(const QString& line, QByteArray& bytes, int gridRow)
{
    qsizetype bad = -1;
    if (wordlist::encodeWindows1250(line, &bytes, &bad))
        return {};
    const bool pair =
        line[bad].isHighSurrogate() && bad + 1 < line.size() && line[bad + 1].isLowSurrogate();
    return wordlist::UnencodableText(gridRow, line.sliced(bad, pair ? 2 : 1)).description();
}

// Why a complete row, written as the word line, would not read back as it stands; empty
// when it would.
QString readBackProblem(const wordlist::WordEntry& row, const QString& wordLine, int gridRow)
{
    auto refused = [gridRow](const QString& why) {
        return u"Řádek %1 nelze uložit: %2."_s.arg(gridRow).arg(why);
    };
    if (wordLine.contains(u'\r') || row.lesson.contains(u'\r'))
        return refused(u"buňka obsahuje konec řádku"_s);
    if (row.foreign.startsWith(u'*'))
        return refused(u"cizí slovo začíná hvězdičkou „*“, takže by se řádek při příštím "
                       u"otevření slovníku vynechal"_s);
    if (row.foreign.contains(u'='))
        return refused(u"cizí slovo obsahuje znak „=“, který odděluje cizí slovo od českého"_s);
    if (row.foreign.contains(wordlist::noteToken))
        return refused(u"cizí slovo obsahuje oddělovač poznámky „]#[“"_s);
    if (row.czech.contains(wordlist::noteToken))
        return refused(u"český výraz obsahuje oddělovač poznámky „]#[“"_s);
    if (wordlist::isLessonHeader(wordLine))
        return refused(u"řádek obsahuje znak „-“ i slovo „lekce“, takže by se při příštím "
                       u"otevření slovníku četl jako začátek lekce"_s);
    return {};
}

// One pass over the rows in order: the first row that cannot be saved refuses the whole
// text; otherwise, when asked to, the text is written on the way.
SaveText scanRows(const std::vector<wordlist::WordEntry>& rows, bool write)
{
    const QByteArrayView lineEnd(wordlist::crlf.data(), wordlist::crlf.size());
    SaveText saved;
    QByteArray& out = saved.plainBytes;
    if (write)
        out.append(lineEnd);
    QByteArray wordBytes;
    QByteArray headerBytes;
    QString previousLesson;
    for (size_t i = 0; i < rows.size(); ++i) {
        const wordlist::WordEntry& row = rows[i];
        const int gridRow = int(i) + 1;
        const Fill fill = fillOf(row);
        if (fill == Fill::Empty)
            continue;
        if (fill == Fill::Incomplete)
            return {{}, {gridRow, u"Řádek %1 není správně vyplněn !"_s.arg(gridRow)}};

        // A complete row's lesson is never empty, so the first one always starts a section.
        const bool newLesson = row.lesson != previousLesson;
        const QString word = wordlist::wordText(row.foreign, row.czech, row.note);
        QString problem = encodeLine(word, wordBytes, gridRow);
        if (problem.isEmpty() && newLesson)
            problem = encodeLine(wordlist::headerText(row.lesson), headerBytes, gridRow);
        if (problem.isEmpty())
            problem = readBackProblem(row, word, gridRow);
        if (!problem.isEmpty())
            return {{}, {gridRow, problem}};

        if (write && newLesson)
            out.append(lineEnd).append(headerBytes).append(lineEnd).append(lineEnd);
        if (write)
            out.append(wordBytes).append(lineEnd);
        previousLesson = row.lesson;
    }
    return saved;
}

} // namespace

RowProblem checkRows(const std::vector<wordlist::WordEntry>& rows)
{
    return scanRows(rows, false).refused;
}

SaveText buildSaveText(const std::vector<wordlist::WordEntry>& rows)
{
    return scanRows(rows, true);
}

} // namespace editor
