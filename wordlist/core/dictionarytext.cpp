#include "dictionarytext.h"

#include "atomicwriter.h"
#include "codepage.h"
#include "files.h"
#include "kxor.h"
#include "textlines.h"

#include <cstring>
#include <string_view>

using namespace Qt::StringLiterals;

namespace wordlist
{

QByteArray readDictionaryBytes(const QString& path, const QString& key)
{
    QByteArray bytes = readWholeFile(path);
    KXOR cipher;
    cipher.DecryptByte(bytes, key);
    return bytes;
}

QString readDictionaryText(const QString& path, const QString& key)
{
    return decodeWindows1250(readDictionaryBytes(path, key));
}

namespace
{

// The rules below work on a line either as text or as its windows-1250 bytes (one byte per
// character, so positions agree). Readers of a whole file take the byte path: it decodes only
// the three fields of each word, never the whole text.
template <class C> using View = std::basic_string_view<C>;

View<char16_t> viewOf(QStringView v)
{
    return {v.utf16(), size_t(v.size())};
}
View<char> viewOf(QByteArrayView v)
{
    return {v.data(), size_t(v.size())};
}

QString toText(View<char16_t> v)
{
    return QString(reinterpret_cast<const QChar*>(v.data()), qsizetype(v.size()));
}
QString toText(View<char> v)
{
    return decodeWindows1250(QByteArrayView(v.data(), qsizetype(v.size())));
}

template <class C> constexpr C lekceChars[] = {C('l'), C('e'), C('k'), C('c'), C('e')};
template <class C> constexpr C noteChars[] = {C(']'), C('#'), C('[')};
template <class C> constexpr View<C> lekce{lekceChars<C>, 5};
template <class C> constexpr View<C> noteMarkOf{noteChars<C>, 3};

constexpr size_t npos = size_t(-1);

template <class C> View<C> trimmed(View<C> v)
{
    size_t b = 0;
    size_t e = v.size();
    while (b < e && v[b] == C(' '))
        ++b;
    while (e > b && v[e - 1] == C(' '))
        --e;
    return v.substr(b, e - b);
}

template <class C> bool isHeaderT(View<C> line)
{
    return line.find(C('-')) != npos && line.find(lekce<C>) != npos;
}

template <class C> QString lessonNameT(View<C> line)
{
    if (line.size() < 8)
        return {};
    return toText(trimmed(line.substr(7)));
}

template <class C> LineKind classifyT(View<C> line, CommentRule rule)
{
    if (line.empty() || (line.front() == C(' ') && trimmed(line).empty()))
        return LineKind::Blank;
    if (rule == CommentRule::Anywhere && line.find(C('*')) != npos)
        return LineKind::Comment;
    if (rule == CommentRule::FirstChar && line.front() == C('*'))
        return LineKind::Comment;
    if (isHeaderT(line))
        return LineKind::LessonHeader;
    return LineKind::Word;
}

template <class C> std::optional<WordCut> cutT(View<C> line, QString* reason)
{
    auto bad = [reason](QString why) -> std::optional<WordCut> {
        if (reason)
            *reason = std::move(why);
        return std::nullopt;
    };
    const size_t e = line.find(C('='));
    if (e == npos)
        return bad(u"řádek neobsahuje znak „=“"_s);

    WordCut cut;
    const size_t t = line.find(noteMarkOf<C>);
    if (t != npos) {
        if (t < e)
            return bad(u"oddělovač poznámky „]#[“ stojí před znakem „=“"_s);
        cut.czech = toText(trimmed(line.substr(e + 1, t - e - 1)));
        cut.note = toText(trimmed(line.substr(t + 3)));
        cut.hasNote = true;
    } else {
        const size_t p = line.find(C('('));
        if (p == npos) {
            cut.czech = toText(trimmed(line.substr(e + 1)));
        } else {
            if (p < e)
                return bad(u"závorka „(“ stojí před znakem „=“"_s);
            if (p == line.size() - 1)
                return bad(u"řádek končí závorkou „(“"_s);
            // The old "(note)" form: the line's last character, normally ")", is dropped.
            cut.czech = toText(trimmed(line.substr(e + 1, p - e - 1)));
            cut.note = toText(trimmed(line.substr(p + 1, line.size() - p - 2)));
            cut.hasNote = true;
        }
    }
    cut.foreign = toText(trimmed(line.substr(0, e)));
    return cut;
}

} // namespace

bool isLessonHeader(QStringView line)
{
    return isHeaderT(viewOf(line));
}
QString lessonNameOf(QStringView headerLine)
{
    return lessonNameT(viewOf(headerLine));
}
LineKind classifyLine(QStringView line, CommentRule rule)
{
    return classifyT(viewOf(line), rule);
}

std::optional<WordCut> cutWordLine(QStringView line, QString* reason)
{
    return cutT(viewOf(line), reason);
}

template <class C> ReaderState::Outcome ReaderState::feedT(View<C> line, int lineNumber)
{
    const LineKind kind = classifyT(line, m_rule);
    if (kind == LineKind::Blank || kind == LineKind::Comment)
        return Outcome::Skipped;
    if (m_headerSeen) {
        m_insideLesson = true;
        m_headerSeen = false;
    }
    if (kind == LineKind::LessonHeader) {
        m_lessonName = lessonNameT(line);
        m_headerSeen = true;
        m_insideLesson = false;
        return Outcome::Header;
    }
    if (!m_insideLesson)
        return Outcome::OutsideLesson;
    QString reason;
    std::optional<WordCut> cut = cutT(line, &reason);
    if (!cut) {
        m_bad = BadLine{lineNumber, toText(line), reason};
        return Outcome::Bad;
    }
    m_entry.foreign = std::move(cut->foreign);
    m_entry.czech = std::move(cut->czech);
    m_entry.note = std::move(cut->note);
    m_entry.hasNote = cut->hasNote;
    m_entry.lesson = m_lessonName;
    return Outcome::Entry;
}

ReaderState::Outcome ReaderState::feed(QStringView line, int lineNumber)
{
    return feedT(viewOf(line), lineNumber);
}

ReaderState::Outcome ReaderState::feed(QByteArrayView line, int lineNumber)
{
    return feedT(viewOf(line), lineNumber);
}

bool RawLineSplitter::next(RawLine& line)
{
    const qsizetype n = m_bytes.size();
    if (m_pos >= n)
        return false;
    const char* data = m_bytes.data();
    const void* cr = std::memchr(data + m_pos, '\r', size_t(n - m_pos));
    const qsizetype end = cr ? static_cast<const char*>(cr) - data : n;
    line.number = ++m_number;
    line.bytes = QByteArrayView(data + m_pos, end - m_pos);
    m_pos = end;
    if (m_pos < n)
        m_pos += (m_pos + 1 < n && data[m_pos + 1] == '\n') ? 2 : 1;
    return true;
}

QStringList listLessonNames(QStringView text)
{
    QStringList names;
    LineSplitter splitter(text);
    TextLine line;
    while (splitter.next(line)) {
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
        if (!count.isDictionary && line.text.contains(lessonHeaderToken))
            count.isDictionary = true;
    }
    return count;
}

bool holdsLessonHeaderToken(QByteArrayView plainBytes)
{
    return plainBytes.contains(QByteArrayView(lessonHeaderToken.data(), lessonHeaderToken.size()));
}

QString headerText(QStringView lessonName)
{
    return QString(lessonHeaderToken).append(lessonName);
}

QString wordText(QStringView foreign, QStringView czech, QStringView note)
{
    QString text;
    text.reserve(foreign.size() + czech.size() + note.size() + 4);
    text.append(foreign).append(u'=').append(czech).append(noteToken).append(note);
    return text;
}

QString headerLine(const QString& lessonName)
{
    return headerText(lessonName) + crlf;
}

QString wordLine(const QString& foreign, const QString& czech, const QString& note)
{
    return wordText(foreign, czech, note) + crlf;
}

void DictionaryTextWriter::header(const QString& lessonName)
{
    m_text += headerLine(lessonName);
}

void DictionaryTextWriter::word(const QString& foreign, const QString& czech, const QString& note)
{
    m_text += wordLine(foreign, czech, note);
}

void DictionaryTextWriter::blank()
{
    m_text += crlf;
}

QByteArray DictionaryTextWriter::toBytes() const
{
    return encodeWindows1250OrThrow(m_text);
}

void writeDictionaryFile(const QString& path, const QByteArray& plainBytes, const QString& key)
{
    QByteArray bytes = plainBytes;
    KXOR cipher;
    cipher.EncryptByte(bytes, key);
    AtomicWriter::write(path, bytes);
}

} // namespace wordlist
