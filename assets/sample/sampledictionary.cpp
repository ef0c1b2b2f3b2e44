/*
 * Turns the plain source text into lessons, and lessons into dictionary bytes. Parsing handles one
 * line at a time and stops at the first line it refuses. Before a lesson or word is kept, its
 * dictionary line is built, encoded, classified and taken apart again, and the resulting texts
 * must equal the parsed ones. The writing step makes no such checks here, so its lessons should
 * come from a successful read.
 */
#include "sampledictionary.h"

#include "codepage.h"
#include "dictionarytext.h"
#include "textlines.h"

using namespace Qt::StringLiterals;

namespace sample
{

namespace
{

// Why windows-1250 cannot hold the line; empty when it can.
QString unencodable(const QString& line)
{
    // The encoded bytes are dropped; only the position matters. On failure it must lie inside the
    // line, because it indexes the character shown. The number is one UTF-16 unit, padded to four
    // hex digits: "→" gives U+2192.
    QByteArray bytes;
    qsizetype bad = -1;
    if (wordlist::encodeWindows1250(line, &bytes, &bad))
        return {};
    return u"windows-1250 cannot hold \"%1\" (U+%2)"_s.arg(line.at(bad))
        .arg(line.at(bad).unicode(), 4, 16, QChar(u'0'));
}

// Why the written header would not read back as this lesson; empty when it would.
QString headerProblem(const QString& name)
{
    const QString header = wordlist::headerText(name);
    if (QString why = unencodable(header); !why.isEmpty())
        return why;
    if (wordlist::classifyLine(header, wordlist::CommentRule::Anywhere) !=
            wordlist::LineKind::LessonHeader ||
        wordlist::lessonNameOf(header) != name)
        return u"the lesson header would not read back as this name"_s;
    return {};
}

// The same for a word line. The practice reader's comment rule is the widest: a line no
// reader skips passes it.
QString wordProblem(const SampleWord& word)
{
    const QString line = wordlist::wordText(word.foreign, word.czech, word.note);
    if (QString why = unencodable(line); !why.isEmpty())
        return why;
    // The cut may yield nothing, so it is tested before its fields are read. Czech text "b]#[c"
    // gives the line "a=b]#[c]#[", which is refused.
    const std::optional<wordlist::WordCut> cut = wordlist::cutWordLine(line);
    if (wordlist::classifyLine(line, wordlist::CommentRule::Anywhere) != wordlist::LineKind::Word ||
        !cut || cut->foreign != word.foreign || cut->czech != word.czech || cut->note != word.note)
        return u"the word line would not read back as written"_s;
    return {};
}

} // namespace

SampleSource readSampleSource(QStringView text)
{
    SampleSource source;
    // Clearing the lessons means a caller never gets the part read before the bad line.
    auto refuse = [&source](int line, const QString& why) {
        source.lessons.clear();
        source.problemLine = line;
        source.problem = why;
        return source;
    };
    wordlist::LineSplitter lines(text, wordlist::LineEnds::CrOrLoneLf);
    for (wordlist::TextLine line; lines.next(line);) {
        const QStringView content = wordlist::trimBlanksView(line.text);
        if (content.isEmpty() || content.startsWith(u'#'))
            continue;
        // Both brackets must be present, so the content has at least two characters and the slice
        // length cannot go negative; "[]" gives an empty name.
        if (content.startsWith(u'[') && content.endsWith(u']')) {
            const QString name = wordlist::trimBlanks(content.sliced(1, content.size() - 2));
            if (name.isEmpty())
                return refuse(line.number, u"a lesson needs a name"_s);
            if (QString why = headerProblem(name); !why.isEmpty())
                return refuse(line.number, why);
            source.lessons.append({name, {}});
            continue;
        }
        if (source.lessons.isEmpty())
            return refuse(line.number, u"a word before the first lesson"_s);
        // Only the first "=" divides the line: "sum = a=b" gives "sum" and "a=b". The bar is
        // looked for after it, so a bar in the foreign word stays there, and later bars stay in
        // the note.
        const qsizetype equals = content.indexOf(u'=');
        if (equals < 0)
            return refuse(line.number, u"no \"=\" between the foreign word and the Czech one"_s);
        const QStringView rest = content.sliced(equals + 1);
        const qsizetype bar = rest.indexOf(u'|');
        SampleWord word{wordlist::trimBlanks(content.first(equals)),
                        wordlist::trimBlanks(bar < 0 ? rest : rest.first(bar)),
                        bar < 0 ? QString() : wordlist::trimBlanks(rest.sliced(bar + 1))};
        if (word.foreign.isEmpty() || word.czech.isEmpty())
            return refuse(line.number, u"the foreign word or the Czech one is empty"_s);
        if (QString why = wordProblem(word); !why.isEmpty())
            return refuse(line.number, why);
        source.lessons.last().words.append(word);
    }
    return source;
}

QByteArray sampleDictionaryText(const QList<SampleLesson>& lessons)
{
    wordlist::DictionaryTextWriter writer;
    for (const SampleLesson& lesson : lessons) {
        writer.header(lesson.name);
        for (const SampleWord& word : lesson.words)
            writer.word(word.foreign, word.czech, word.note);
        writer.blank();
    }
    return writer.toBytes();
}

} // namespace sample
