/*
 * Turns enciphered dictionary bytes into classified lines, cut words and lesson listings, and
 * turns words back into enciphered bytes. The line rules are templates over the character type, so
 * callers with text and callers with windows-1250 bytes run the same code behind thin wrappers.
 * ReaderState takes one line at a time, classifies it first and cuts it only when it is a word
 * line inside a lesson. LessonLister takes the pieces of a file in order and needs finish() for
 * the last line. DictionaryTextWriter collects bytes and changes over to text for good at the
 * first character that does not fit.
 */
#include "dictionarytext.h"

#include "atomicwriter.h"
#include "codepage.h"
#include "files.h"
#include "kxor.h"
#include "textlines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace wordlist
{

QByteArray readDictionaryBytes(const QString& path, const QString& key)
{
    // readWholeFile throws on an empty file, so the cipher never gets zero bytes here.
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

// The views own nothing: the caller's text or bytes must outlive them.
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
    // QChar holds a single char16_t, so the pointer can be cast; the QString copies the characters
    // and may outlive the view.
    return QString(reinterpret_cast<const QChar*>(v.data()), qsizetype(v.size()));
}
QString toText(View<char> v)
{
    return decodeWindows1250(QByteArrayView(v.data(), qsizetype(v.size())));
}

// A token of the header as text or as bytes, widened from its one definition.
template <class C, const QLatin1StringView& token> struct TokenOf {
    // Static storage, because the view below points into this array.
    static constexpr auto chars = [] {
        std::array<C, size_t(token.size())> widened{};
        for (size_t i = 0; i < widened.size(); ++i)
            widened[i] = C(token.data()[i]);
        return widened;
    }();
    static constexpr View<C> view{chars.data(), chars.size()};
};
template <class C> constexpr View<C> lessonWord = TokenOf<C, lessonWordToken>::view;
template <class C> constexpr View<C> noteMark = TokenOf<C, noteToken>::view;

constexpr size_t npos = size_t(-1);

template <class C> bool isHeaderT(View<C> line)
{
    // The two marks are sought separately and in any order, so "lekce 5 - barvy" is a header as
    // much as "-lekce=barvy".
    return line.find(C('-')) != npos && line.find(lessonWord<C>) != npos;
}

template <class C> QString lessonNameT(View<C> line)
{
    // The name starts after as many characters as the header token has, whatever they are.
    const size_t skipped = size_t(lessonHeaderToken.size());
    // The token has 7 characters: "-lekce=Barvy" gives "Barvy", while "x-lekce=A" gives "=A". A
    // shorter line must stop here, since substr throws when it starts past the end.
    if (line.size() <= skipped)
        return {};
    return toText(trimBlanksView(line.substr(skipped)));
}

template <class C> LineKind classifyT(View<C> line, CommentRule rule)
{
    // The empty test must come first, because front() needs a character. Only a line that begins
    // with a space is trimmed, which spares the others the work.
    if (line.empty() || (line.front() == C(' ') && trimBlanksView(line).empty()))
        return LineKind::Blank;
    // Comments are told before headers: "*-lekce=A" is a comment under Anywhere and FirstChar, but
    // a lesson header under None.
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
    // Every refusal leaves through here, so a caller that passes no reason pointer still gets its
    // nullopt.
    auto bad = [reason](QString why) -> std::optional<WordCut> {
        if (reason)
            *reason = std::move(why);
        return std::nullopt;
    };
    // The first "=" divides the line, so "a=b=c" gives the foreign "a" and the Czech "b=c".
    const size_t e = line.find(C('='));
    if (e == npos)
        return bad(u"řádek neobsahuje znak „=“"_s);

    WordCut cut;
    // The note mark wins over a parenthesis: in "a=b (c)]#[d" the Czech stays "b (c)" and the note
    // is "d".
    const size_t t = line.find(noteMark<C>);
    if (t != npos) {
        // Past this test t is greater than e, so the length t - e - 1 cannot wrap round. For
        // "dog=pes]#[x", e is 3 and t is 7: the Czech is the 3 characters from 4, the note starts
        // at 10.
        if (t < e)
            return bad(u"oddělovač poznámky „%1“ stojí před znakem „=“"_s.arg(noteToken));
        cut.czech = toText(trimBlanksView(line.substr(e + 1, t - e - 1)));
        cut.note = toText(trimBlanksView(line.substr(t + noteMark<C>.size())));
        cut.hasNote = true;
    } else {
        const size_t p = line.find(C('('));
        if (p == npos) {
            cut.czech = toText(trimBlanksView(line.substr(e + 1)));
        } else {
            if (p < e)
                return bad(u"závorka „(“ stojí před znakem „=“"_s);
            // With "(" as the last character, size - p - 2 below would wrap round. For "dog=pes
            // (zvire)", p is 8 and the size 15, so the note is the 5 characters from 9.
            if (p == line.size() - 1)
                return bad(u"řádek končí závorkou „(“"_s);
            // The old "(note)" form: the line's last character, normally ")", is dropped.
            cut.czech = toText(trimBlanksView(line.substr(e + 1, p - e - 1)));
            cut.note = toText(trimBlanksView(line.substr(p + 1, line.size() - p - 2)));
            cut.hasNote = true;
        }
    }
    // An empty field is no error: "=pes" gives an empty foreign word.
    cut.foreign = toText(trimBlanksView(line.substr(0, e)));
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
    // Blank and comment lines leave before any state changes, so headerSeen() stays true across
    // them.
    const LineKind kind = classifyT(line, m_rule);
    if (kind == LineKind::Blank || kind == LineKind::Comment)
        return Outcome::Skipped;
    // A header opens its lesson only when the next line that counts arrives. If that line is
    // another header, the block below closes the lesson again.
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
        // The lesson stays open after a bad line, so the caller may go on feeding. m_entry still
        // holds the word before it.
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

namespace
{

// Needs whole lines: a line split over two calls would be counted in both. The listing is added
// to, not reset.
void listLines(QByteArrayView wholeLines, LessonListing& listing)
{
    RawLineSplitter splitter(wholeLines);
    RawLine line;
    while (splitter.next(line)) {
        ++listing.lines;
        const View<char> bytes = viewOf(line.bytes);
        if (isHeaderT(bytes)) {
            listing.names.append(lessonNameT(bytes));
            // A line with the full token also passes isHeaderT, so looking for it only in headers
            // misses none; once found, the search is not repeated.
            if (!listing.isDictionary && holdsLessonHeaderToken(line.bytes))
                listing.isDictionary = true;
        }
    }
}

} // namespace

LessonListing listLessons(QByteArrayView plainBytes)
{
    LessonListing listing;
    listLines(plainBytes, listing);
    return listing;
}

void LessonLister::add(QByteArrayView plainPiece)
{
    QByteArrayView piece = plainPiece;
    if (!m_unfinished.isEmpty()) {
        // The kept line holds no line end, but perhaps a CR that waits for its next byte. Only
        // what finishes it is copied: the piece up to its first CR and the byte after that.
        qsizetype head = 1;
        // After a kept CR one more byte settles whether the line has ended, so head stays 1.
        if (!m_unfinished.endsWith('\r')) {
            const qsizetype cr = piece.indexOf('\r');
            head = cr < 0 ? piece.size() : cr + 2;
        }
        // The CR may be the piece's last byte, which puts cr + 2 past the end; an empty piece
        // brings head down to 0.
        head = std::min(head, piece.size());
        const qsizetype kept = m_unfinished.size();
        m_unfinished.append(piece.first(head));
        // The search starts at the last kept byte, so that a kept CR is seen together with the
        // byte after it.
        const qsizetype found = wholeLinesEnd(QByteArrayView(m_unfinished).sliced(kept - 1));
        if (found == 0)
            return; // the whole piece went into the line, which goes on
        const qsizetype end = kept - 1 + found;
        listLines(QByteArrayView(m_unfinished).first(end), m_listing);
        // Copied bytes that lie beyond the line's end are handed back to the piece. With "ab" kept
        // and "c\r\nd" arriving, head is 3 and end is 5, so nothing goes back and "d" remains.
        piece = piece.sliced(head - (m_unfinished.size() - end));
    }
    const qsizetype end = wholeLinesEnd(piece);
    listLines(piece.first(end), m_listing);
    // Emptied only now, after its line was listed; the tail is copied because the caller may reuse
    // the piece's memory.
    m_unfinished.truncate(0);
    m_unfinished.append(piece.sliced(end));
}

LessonListing LessonLister::finish()
{
    // What is left is a last line without a finished line end. The exchange then leaves the lister
    // empty, ready for another text.
    listLines(m_unfinished, m_listing);
    m_unfinished.clear();
    return std::exchange(m_listing, {});
}

std::optional<LessonListing> listDictionaryFile(const QString& path, const QString& key)
{
    // Pieces small enough to stay in the processor's cache while deciphered and listed.
    constexpr qsizetype pieceSize = 256 * 1024;
    FileInPieces file(path);
    if (!file.opened())
        return std::nullopt;
    KXOR cipher;
    LessonLister lister;
    QByteArray piece;
    while (file.next(piece, pieceSize)) {
        // offset() belongs to the piece that next() has just read, so it must be taken before the
        // following call.
        cipher.DecryptPiece(piece, file.offset(), key);
        lister.add(piece);
    }
    return lister.finish();
}

bool holdsLessonHeaderToken(QByteArrayView plainBytes)
{
    return viewOf(plainBytes).find(TokenOf<char, lessonHeaderToken>::view) != npos;
}

namespace
{
// The two line forms, once, for every kind of output: `put` takes a QStringView or a token.
template <class Put> void putHeaderText(Put&& put, QStringView lessonName)
{
    put(lessonHeaderToken);
    put(lessonName);
}

template <class Put>
void putWordText(Put&& put, QStringView foreign, QStringView czech, QStringView note)
{
    put(foreign);
    put(QLatin1StringView("="));
    put(czech);
    put(noteToken);
    put(note);
}
} // namespace

QString headerText(QStringView lessonName)
{
    QString text;
    putHeaderText([&text](auto piece) { text.append(piece); }, lessonName);
    return text;
}

QString wordText(QStringView foreign, QStringView czech, QStringView note)
{
    QString text;
    // The 4 is "=" and the three characters of the note token.
    text.reserve(foreign.size() + czech.size() + note.size() + 4);
    putWordText([&text](auto piece) { text.append(piece); }, foreign, czech, note);
    return text;
}

// `form` hands its pieces, texts and tokens, to the function it is given; the line end follows.
template <class Form> void DictionaryTextWriter::addLine(const Form& form)
{
    if (!m_unencodable) {
        // The form runs twice, first to add up the length and then to write, so it must hand over
        // the same pieces both times.
        qsizetype length = crlf.size();
        form([&length](auto piece) { length += piece.size(); });
        const qsizetype start = m_bytes.size();
        // At least doubling the capacity keeps a long text from being moved for every line.
        if (m_bytes.capacity() < start + length)
            m_bytes.reserve(std::max(2 * m_bytes.capacity(), start + length));
        // One byte per QChar is enough room, because each character that fits takes a single byte.
        m_bytes.resize(start + length);
        char* out = m_bytes.data() + start;
        bool fits = true;
        const auto put = [&out, &fits](auto piece) {
            if constexpr (std::is_same_v<decltype(piece), QLatin1StringView>) {
                // The tokens are ASCII, the same bytes in windows-1250.
                std::memcpy(out, piece.data(), size_t(piece.size()));
            } else {
                // After the first misfit nothing more is encoded; out still moves on, but those
                // bytes are dropped below.
                fits = fits && toWindows1250(piece, out) == piece.size();
            }
            out += piece.size();
        };
        form(put);
        put(crlf);
        if (fits)
            return;
        // The line goes in as text after what went before it, which decodes back unchanged.
        m_bytes.truncate(start);
        m_text = decodeWindows1250(m_bytes);
        m_bytes.clear();
        m_unencodable = true;
    }
    // Reached by the line that did not fit and by every line after it.
    form([this](auto piece) { m_text.append(piece); });
    m_text.append(crlf);
}

void DictionaryTextWriter::header(QStringView lessonName)
{
    addLine([lessonName](auto&& put) { putHeaderText(put, lessonName); });
}

void DictionaryTextWriter::word(QStringView foreign, QStringView czech, QStringView note)
{
    addLine([&](auto&& put) { putWordText(put, foreign, czech, note); });
}

void DictionaryTextWriter::blank()
{
    addLine([](auto&&) {});
}

QString DictionaryTextWriter::text() const
{
    return m_unencodable ? m_text : decodeWindows1250(m_bytes);
}

QByteArray DictionaryTextWriter::toBytes() const
{
    // m_text holds a character that did not fit, so that branch throws instead of returning bytes.
    return m_unencodable ? encodeWindows1250OrThrow(m_text) : m_bytes;
}

void writeDictionaryFile(const QString& path, QByteArray bytes, const QString& key)
{
    KXOR cipher;
    cipher.EncryptByte(bytes, key);
    AtomicWriter::write(path, bytes);
}

} // namespace wordlist
