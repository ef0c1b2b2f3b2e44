/*
 * Reads, parses and writes dictionaries: enciphered windows-1250 files of lesson headers and word
 * lines. Reading deciphers the bytes and decodes them; a caller then feeds the lines one by one to
 * ReaderState, which classifies each, tracks the current lesson and cuts words into fields.
 * DictionaryTextWriter collects lines in the same form, and its encoded bytes go to
 * writeDictionaryFile() for enciphering.
 */
#include "dictionarytext.h"

#include "atomicwriter.h"
#include "codepage.h"
#include "kxor.h"
#include "suitekey.h"
#include "textlines.h"

using namespace Qt::StringLiterals;

namespace wordlist {

namespace {
constexpr QLatin1StringView noteMark{"]#["};
}

QByteArray readDictionaryBytes(const QString& path, const QString& key)
{
    QByteArray bytes = KXOR::readWholeFile(path);
    KXOR cipher;
    cipher.DecryptByte(bytes, key.isEmpty() ? suiteKey() : key);
    return bytes;
}

QString readDictionaryText(const QString& path, const QString& key)
{
    return decodeWindows1250(readDictionaryBytes(path, key));
}

bool isLessonHeader(QStringView line)
{
    // The two may stand anywhere and in any order, so a word line containing both is also taken as
    // a header.
    return line.contains(u'-') && line.contains(u"lekce");
}

QString lessonNameOf(QStringView headerLine)
{
    // The name starts after seven characters, the length of "-lekce="; the prefix itself is not
    // compared. "-lekce=Zoo" gives "Zoo".
    if (headerLine.size() < 8)
        return {};
    return trimBlanks(headerLine.mid(7));
}

LineKind classifyLine(QStringView line, CommentRule rule)
{
    // The empty test must come first, because front() needs at least one character here and below.
    if (line.isEmpty() || (line.front() == u' ' && isBlank(line)))
        return LineKind::Blank;
    if (rule == CommentRule::Anywhere && line.contains(u'*'))
        return LineKind::Comment;
    if (rule == CommentRule::FirstChar && line.front() == u'*')
        return LineKind::Comment;
    if (isLessonHeader(line))
        return LineKind::LessonHeader;
    return LineKind::Word;
}

std::optional<WordCut> cutWordLine(QStringView line, QString* reason)
{
    auto bad = [reason](QString why) -> std::optional<WordCut> {
        if (reason)
            *reason = std::move(why);
        return std::nullopt;
    };
    const qsizetype e = line.indexOf(u'=');
    qsizetype t = line.indexOf(u']');
    // Skips a "]" that does not begin the note mark: in "a=b]c]#[d" the one at 3 is passed over
    // and 5 is kept.
    while (t >= 0 && !line.sliced(t).startsWith(noteMark))
        t = line.indexOf(u']', t + 1);
    if (e < 0)
        return bad(u"řádek neobsahuje znak „=“"_s);

    WordCut cut;
    if (t >= 0) {
        if (t < e)
            return bad(u"oddělovač poznámky „]#[“ stojí před znakem „=“"_s);
        // "Hund=pes]#[m." has e = 4 and t = 8, so three characters from 5 give "pes" and the note
        // starts at 11.
        cut.czech = trimBlanks(line.mid(e + 1, t - e - 1));
        cut.note = trimBlanks(line.mid(t + noteMark.size()));
        cut.hasNote = true;
    } else {
        const qsizetype p = line.indexOf(u'(');
        if (p < 0) {
            cut.czech = trimBlanks(line.mid(e + 1));
        } else {
            if (p < e)
                return bad(u"závorka „(“ stojí před znakem „=“"_s);
            // Without this check the note length below would be -1, which mid() takes as "up to
            // the end".
            if (p == line.size() - 1)
                return bad(u"řádek končí závorkou „(“"_s);
            // The old "(note)" form: the line's last character, normally ")", is dropped.
            cut.czech = trimBlanks(line.mid(e + 1, p - e - 1));
            // "Hund=pes (m.)" has size 13 and p = 9, so two characters from 10 give "m.".
            cut.note = trimBlanks(line.mid(p + 1, line.size() - p - 2));
            cut.hasNote = true;
        }
    }
    cut.foreign = trimBlanks(line.left(e));
    return cut;
}

ReaderState::Outcome ReaderState::feed(QStringView line, int lineNumber)
{
    const LineKind kind = classifyLine(line, m_rule);
    if (kind == LineKind::Blank || kind == LineKind::Comment)
        return Outcome::Skipped;
    // The first line after a header that is neither blank nor a comment opens the lesson; another
    // header closes it again below.
    if (m_headerSeen) {
        m_insideLesson = true;
        m_headerSeen = false;
    }
    if (kind == LineKind::LessonHeader) {
        m_lessonName = lessonNameOf(line);
        m_headerSeen = true;
        m_insideLesson = false;
        return Outcome::Header;
    }
    if (!m_insideLesson)
        return Outcome::OutsideLesson;
    QString reason;
    std::optional<WordCut> cut = cutWordLine(line, &reason);
    if (!cut) {
        // A bad line leaves the lesson open, so the next line can still give an entry; m_entry
        // keeps its earlier value.
        m_bad = BadLine{lineNumber, line.toString(), reason};
        return Outcome::Bad;
    }
    m_entry.foreign = std::move(cut->foreign);
    m_entry.czech = std::move(cut->czech);
    m_entry.note = std::move(cut->note);
    m_entry.hasNote = cut->hasNote;
    m_entry.lesson = m_lessonName;
    return Outcome::Entry;
}

QStringList listLessonNames(QStringView text)
{
    QStringList names;
    LineSplitter splitter(text);
    TextLine line;
    while (splitter.next(line)) {
        // Comment rules play no part here, and repeated names stay in the list, in file order.
        if (isLessonHeader(line.text))
            names.append(lessonNameOf(line.text));
    }
    return names;
}

LineCount countDictionaryLines(QStringView text)
{
    LineCount count;
    LineSplitter splitter(text);
    TextLine line;
    while (splitter.next(line)) {
        ++count.lines;
        // Stricter than isLessonHeader(): the whole "-lekce=" must occur, and one such line
        // decides for the text.
        if (!count.isDictionary && line.text.contains(u"-lekce="))
            count.isDictionary = true;
    }
    return count;
}

QString headerLine(const QString& lessonName) { return u"-lekce="_s + lessonName + crlf; }

QString wordLine(const QString& foreign, const QString& czech, const QString& note)
{
    // The mark is written even for an empty note, so cutWordLine() does not take a "(" in the
    // Czech text for an old-form note.
    return foreign + u'=' + czech + noteMark + note + crlf;
}

void DictionaryTextWriter::header(const QString& lessonName) { m_text += headerLine(lessonName); }

void DictionaryTextWriter::word(const QString& foreign, const QString& czech, const QString& note)
{
    m_text += wordLine(foreign, czech, note);
}

void DictionaryTextWriter::blank() { m_text += crlf; }

void DictionaryTextWriter::rawLine(const QString& line)
{
    m_text += line;
    m_text += crlf;
}

QByteArray DictionaryTextWriter::toBytes() const { return encodeWindows1250OrThrow(m_text); }

void writeDictionaryFile(const QString& path, const QByteArray& plainBytes, const QString& key)
{
    // EncryptByte() works in place, so it gets a copy and the caller's bytes stay plain.
    QByteArray bytes = plainBytes;
    KXOR cipher;
    cipher.EncryptByte(bytes, key.isEmpty() ? suiteKey() : key);
    AtomicWriter::write(path, bytes);
}

} // namespace wordlist
