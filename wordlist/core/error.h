// Failures that reach a caller. Every message a learner may see is Czech; raw Qt error
// strings (English) never reach the screen.
#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace wordlist
{

class Error : public std::exception
{
public:
    explicit Error(QString description)
        : m_description(std::move(description)), m_utf8(m_description.toUtf8())
    {
    }
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_description;
    QByteArray m_utf8;
};

// A box cancelled while its dialog's CancelError is on.
class DialogCancelled : public Error
{
public:
    DialogCancelled() : Error(QStringLiteral("Akce byla zrušena.")) {}
};

// A character that windows-1250 cannot hold, with its 1-based line. The message names its
// code point too: where a font lacks the character it shows as an empty box.
class UnencodableText : public Error
{
public:
    // The character as text: a character beyond U+FFFF is two QChars and must be named whole.
    UnencodableText(int line, const QString& character)
        : Error(QStringLiteral("Znak „%1“ na řádku %2 (%3) nelze uložit v kódování windows-1250.")
                    .arg(character, QString::number(line), codePointName(character))),
          m_line(line)
    {
    }
    int line() const { return m_line; }

private:
    static QString codePointName(const QString& character)
    {
        if (character.isEmpty())
            return {};
        char32_t codePoint = character.front().unicode();
        if (character.size() > 1 && character[0].isHighSurrogate() && character[1].isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(character[0], character[1]);
        return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    }

    int m_line;
};

// A fault of the calling code (an index out of range, a value no caller may pass). It is no
// Error on purpose: a handler of a learner's failures must never swallow a bug.
class ProgrammingError : public std::logic_error
{
public:
    explicit ProgrammingError(const QString& what) : std::logic_error(what.toStdString()) {}
};

} // namespace wordlist
