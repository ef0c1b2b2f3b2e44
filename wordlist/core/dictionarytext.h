// The plain dictionary text: reading it from an enciphered file, telling its lines apart,
// cutting word lines, the reader state shared by every entry reader, and the line forms
// the writers emit.
#pragma once

#include "textlines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <string_view>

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
// Decoded from windows-1250.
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

// The lesson listing and the line count, from a deciphered text's bytes in one pass: the
// whole text is never decoded, only the names of header lines.
struct LessonListing {
    bool isDictionary = false; // some line holds "-lekce="
    qint64 lines = 0;          // every line, blank ones too
    QStringList names;         // every header line's name, in file order, duplicates included
};
LessonListing listLessons(QByteArrayView plainBytes);

// The same for a text that arrives in pieces, in order; a line may span pieces.
class LessonLister
{
public:
    void add(QByteArrayView plainPiece);
    LessonListing finish();

private:
    LessonListing m_listing;
    QByteArray m_unfinished; // the last piece's line that is not yet known to be whole
};

// Reads, deciphers and lists a dictionary file piece by piece, so the whole file is never held
// in memory. nullopt when the file does not open for reading (fileOpensForReading's rule):
// one open serves the check and the read. Throws Error: unreadable, a 0-byte file.
std::optional<LessonListing> listDictionaryFile(const QString& path, const QString& key);

// The tokens of the plain text. A file is a dictionary when some line holds the header token;
// a lesson header is a line that holds "-" and the header token's word.
inline constexpr QLatin1StringView lessonHeaderToken{"-lekce="};
inline constexpr QLatin1StringView lessonWordToken = lessonHeaderToken.sliced(1, 5);
inline constexpr QLatin1StringView noteToken{"]#["};
bool holdsLessonHeaderToken(QByteArrayView plainBytes);

// Writers' line forms without their line end.
QString headerText(QStringView lessonName);
QString wordText(QStringView foreign, QStringView czech, QStringView note);

// Builds a whole plain text straight in windows-1250 bytes; a character that the code page
// cannot hold makes toBytes throw UnencodableText with its line.
class DictionaryTextWriter
{
public:
    void header(QStringView lessonName);
    void word(QStringView foreign, QStringView czech, QStringView note);
    void blank();
    // The bytes written so far; meaningless once a character the code page cannot hold came.
    qsizetype size() const { return m_bytes.size(); }
    QString text() const;
    QByteArray toBytes() const;

private:
    template <class Form> void addLine(const Form& form);

    QByteArray m_bytes;
    // From the first character the code page cannot hold on, the whole text, so that the
    // message can name its line.
    QString m_text;
    bool m_unencodable = false;
};

// Enciphers the plain bytes with the key and writes them atomically. Bytes handed over with
// std::move are enciphered in place, without a copy.
void writeDictionaryFile(const QString& path, QByteArray plainBytes, const QString& key);

} // namespace wordlist
