// The conversion rules of the importer, with no widget in them: one CSV line into one
// line of plain dictionary text, the separator count, the proposed target name, and the
// two whole-file conversions. Everything is built in memory; the target is written once,
// enciphered and atomically, or not at all.
#pragma once

#include "error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace importer
{

// A failure whose reason the learner reads under the failure message.
class ConversionProblem : public wordlist::Error
{
public:
    using Error::Error;
};

enum class SourceFormat { Csv, OldFormat };

// One CSV line (without its line end) into one line of plain dictionary text (without
// its line end). A lesson line whose ";" is missing or first throws wordlist::Error.
QString zpracuj(QStringView str);

// The number of times co occurs in str, taken left to right without overlap and
// ignoring letter case; -1 for an empty str.
qsizetype pocet(QStringView str, QStringView co);

// The source path up to its first "." (folders included) followed by ".qvd"; a path
// with no "." gets ".qvd" appended.
QString proposedTarget(const QString& sourcePath);

// A CSV file's text: UTF-8 when the bytes are valid UTF-8 (a byte-order mark is
// dropped), else windows-1250.
QString decodeCsv(QByteArrayView bytes);

struct CsvConversion {
    QStringList lines;    // one converted line per source line
    QByteArray plainText; // the lines in windows-1250, each ended by CR LF
};

// Converts a whole CSV file's bytes. Lines end at CR LF, CR or a lone LF. Throws
// wordlist::Error for an unusable lesson line, ConversionProblem when no line starts a
// lesson or a character cannot be held by windows-1250 (wordlist::UnencodableText).
CsvConversion convertCsv(QByteArrayView source);

// An old-format list is already plain dictionary text: its bytes go on unchanged, once
// it is known to hold a lesson (ConversionProblem otherwise).
void checkOldFormat(QByteArrayView source);

// Reads the source whole, converts it and writes the target enciphered with the key,
// atomically: on any failure (wordlist::Error) an existing target stays as it was.
// The source may be the target. *csvLines receives the converted lines of a CSV list.
void importFile(SourceFormat format, const QString& sourcePath, const QString& targetPath,
                const QString& key, QStringList* csvLines = nullptr);

} // namespace importer
