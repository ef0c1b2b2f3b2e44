#include "conversion.h"

#include "codepage.h"
#include "dictionarytext.h"
#include "files.h"
#include "textlines.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <initializer_list>
#include <optional>

using namespace Qt::StringLiterals;

namespace importer
{

namespace
{

constexpr QStringView headerPrefix = u"-lekce=";

QString joined(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (QStringView part : parts)
        size += part.size();
    QString text;
    text.reserve(size);
    for (QStringView part : parts)
        text.append(part);
    return text;
}

// The rules of zpracuj; nullopt for a lesson line that has no usable ";".
std::optional<QString> convertLine(QStringView str)
{
    const qsizetype star = str.indexOf(u'*');
    if (star >= 0) {
        const qsizetype semicolon = str.indexOf(u';');
        if (semicolon <= 0)
            return std::nullopt;
        // The name starts after the "*" and is as long as the ";"'s 1-based position less
        // 2: for the usual "*name;" exactly the text between them.
        return joined({headerPrefix, str.mid(star + 1, semicolon - 1)});
    }
    const qsizetype separators = pocet(str, u";");
    if (separators <= 0)
        return QString();
    const qsizetype first = str.indexOf(u';');
    if (separators == 1)
        return joined({str.left(first), u"=", str.mid(first + 1), u"]#["});
    const qsizetype second = str.indexOf(u';', first + 1);
    return joined({str.left(first), u"=", str.mid(first + 1, second - first - 1), u"]#[",
                   str.mid(second + 1)});
}

QString lessonLineMessage(int lineNumber)
{
    QString text = u"Řádek lekce (s hvězdičkou) nemá za názvem lekce středník."_s;
    if (lineNumber > 0)
        text = u"Řádek %1: "_s.arg(lineNumber) + text;
    return text;
}

} // namespace

QString zpracuj(QStringView str)
{
    std::optional<QString> line = convertLine(str);
    if (!line)
        throw wordlist::Error(lessonLineMessage(0));
    return *std::move(line);
}

qsizetype pocet(QStringView str, QStringView co)
{
    if (str.isEmpty())
        return -1;
    if (co.isEmpty())
        return 0;
    qsizetype count = 0;
    for (qsizetype at = str.indexOf(co, 0, Qt::CaseInsensitive); at >= 0;
         at = str.indexOf(co, at + co.size(), Qt::CaseInsensitive))
        ++count;
    return count;
}

QString proposedTarget(const QString& sourcePath)
{
    const qsizetype dot = sourcePath.indexOf(u'.');
    return (dot < 0 ? sourcePath : sourcePath.left(dot)) + u".qvd"_s;
}

QString decodeCsv(QByteArrayView bytes)
{
    // Stateless, so that a sequence cut off at the end counts as invalid.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return wordlist::decodeWindows1250(bytes);
}

CsvConversion convertCsv(QByteArrayView source)
{
    const QString text = decodeCsv(source);
    CsvConversion result;
    QString plain;
    plain.reserve(text.size() + text.size() / 4 + 16);
    bool hasLesson = false;
    wordlist::LineSplitter lines(text, wordlist::LineEnds::CrOrLoneLf);
    for (wordlist::TextLine line; lines.next(line);) {
        std::optional<QString> converted = convertLine(line.text);
        if (!converted)
            throw wordlist::Error(lessonLineMessage(line.number));
        hasLesson = hasLesson || converted->startsWith(headerPrefix);
        plain += *converted;
        plain += wordlist::crlf;
        result.lines.append(*std::move(converted));
    }
    if (!hasLesson)
        throw ConversionProblem(
            u"Seznam neobsahuje žádnou lekci. Lekci začíná řádek s hvězdičkou, například „*Lekce 1;“."_s);
    try {
        result.plainText = wordlist::encodeWindows1250OrThrow(plain);
    } catch (const wordlist::UnencodableText& problem) {
        throw ConversionProblem(problem.description());
    }
    return result;
}

void checkOldFormat(QByteArrayView source)
{
    if (!source.contains("-lekce="))
        throw ConversionProblem(
            u"Seznam neobsahuje žádnou lekci. Lekci začíná řádek „-lekce=“ s názvem lekce, například „-lekce=Lekce 1“."_s);
}

void importFile(SourceFormat format, const QString& sourcePath, const QString& targetPath,
                const QString& key, QStringList* csvLines)
{
    // An empty list is reported as a list without a lesson, not as an unreadable file.
    const QFileInfo info(sourcePath);
    QByteArray source;
    if (!(info.isFile() && info.size() == 0))
        source = wordlist::readWholeFile(sourcePath);
    QByteArray plain;
    if (format == SourceFormat::Csv) {
        CsvConversion converted = convertCsv(source);
        if (csvLines)
            *csvLines = std::move(converted.lines);
        plain = std::move(converted.plainText);
    } else {
        checkOldFormat(source);
        plain = std::move(source);
    }
    wordlist::writeDictionaryFile(targetPath, plain, key);
}

} // namespace importer
