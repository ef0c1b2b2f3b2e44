// The plain dictionary text: reading it from an enciphered file, telling its lines apart,
// cutting word lines, the reader state shared by every entry reader, and the line forms
// the writers emit.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace wordlist
{

struct WordEntry {
    QString foreign;
    QString czech;
    QString note;
    QString lesson;
    bool hasNote = false; // the line had "]#[" or the old "(note)" form
};

// Reads a dictionary or saved test into memory and deciphers it with the key. Throws Error:
// missing or unreadable file, a folder, a 0-byte file.
QByteArray readDictionaryBytes(const QString& path, const QString& key);
// The same, decoded from windows-1250.
QString readDictionaryText(const QString& path, const QString& key);

// Which lines a reader skips as comments.
enum class CommentRule {
    None,      // lesson listing and line count
    Anywhere,  // practice reader: any line holding "*"
    FirstChar, // editor and crib-sheet readers: a line beginning with "*"
};

enum class LineKind { Blank, Comment, LessonHeader, Word };

LineKind classifyLine(QStringView line, CommentRule rule);
bool isLessonHeader(QStringView line);        // holds "-" and "lekce"
QString lessonNameOf(QStringView headerLine); // 8th character on, blanks trimmed

struct WordCut {
    QString foreign;
    QString czech;
    QString note;
    bool hasNote = false;
};

// Cuts a word line; on a bad line returns nullopt and puts the Czech reason in *reason.
std::optional<WordCut> cutWordLine(QStringView line, QString* reason = nullptr);

struct BadLine {
    int number = 0;
    QString text;
    QString reason;
};

// The reader state: current lesson, header just seen, inside a lesson. Starts afresh for
// every text.
class ReaderState
{
public:
    enum class Outcome {
        Skipped,       // blank or comment line
        Header,        // lessonName() changed
        OutsideLesson, // a word line before any lesson could hold it
        Entry,         // entry() holds the cut word
        Bad,           // bad() holds the line, its number and the reason
    };

    explicit ReaderState(CommentRule rule) : m_rule(rule) {}

    Outcome feed(QStringView line, int lineNumber);
    // The same line as windows-1250 bytes: only the fields are decoded.
    Outcome feed(QByteArrayView line, int lineNumber);

    const QString& lessonName() const { return m_lessonName; }
    bool headerSeen() const { return m_headerSeen; }
    bool insideLesson() const { return m_insideLesson; }
    const WordEntry& entry() const { return m_entry; }
    const BadLine& bad() const { return m_bad; }

private:
    template <class C> Outcome feedT(std::basic_string_view<C> line, int lineNumber);

    CommentRule m_rule;
    QString m_lessonName;
    bool m_headerSeen = false;
    bool m_insideLesson = false;
    WordEntry m_entry;
    BadLine m_bad;
};

// The lines of a deciphered dictionary as bytes, with the readers' line rule (a line ends at
// CR, an LF right after it belongs to the line end). The views point into the given bytes.
struct RawLine {
    int number = 0; // 1-based
    QByteArrayView bytes;
};

class RawLineSplitter
{
public:
    explicit RawLineSplitter(QByteArrayView bytes) : m_bytes(bytes) {}
    bool next(RawLine& line);

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    int m_number = 0;
};

// The lesson listing: every line holding "-" and "lekce", in file order, duplicates and
// empty names included.
QStringList listLessonNames(QStringView text);

struct LineCount {
    qint64 lines = 0;
    bool isDictionary = false; // some line holds "-lekce="
};
LineCount countDictionaryLines(QStringView text);

// The tokens of the plain text. A file is a dictionary when some line holds the header token.
inline constexpr QLatin1StringView lessonHeaderToken{"-lekce="};
inline constexpr QLatin1StringView noteToken{"]#["};
bool holdsLessonHeaderToken(QByteArrayView plainBytes);

// Writers' line forms without their line end, and with CR LF.
QString headerText(QStringView lessonName);
QString wordText(QStringView foreign, QStringView czech, QStringView note);
QString headerLine(const QString& lessonName);
QString wordLine(const QString& foreign, const QString& czech, const QString& note);

// Builds a whole plain text and turns it into windows-1250 bytes; a character that the
// code page cannot hold throws UnencodableText with its line.
class DictionaryTextWriter
{
public:
    void header(const QString& lessonName);
    void word(const QString& foreign, const QString& czech, const QString& note);
    void blank();
    const QString& text() const { return m_text; }
    QByteArray toBytes() const;

private:
    QString m_text;
};

// Enciphers the text with the key and writes it atomically.
void writeDictionaryFile(const QString& path, const QByteArray& plainBytes, const QString& key);

} // namespace wordlist
