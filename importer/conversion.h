// The conversion rules of the importer, with no widget in them: one CSV line into one
// line of plain dictionary text, the separator count, the proposed target name, and the
// two whole-file conversions. Everything is built in memory; the target is written once,
// enciphered and atomically, or not at all.
#pragma once

#include "error.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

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
// dropped), else windows-1250. Bytes that are plainly UTF-8 (a byte-order mark, or more
// well-formed multi-byte sequences than ill-formed ones) but hold an ill-formed sequence
// throw ConversionProblem naming its line: read as windows-1250 they would be garbled.
QString decodeCsv(QByteArrayView bytes);

// The converted lines of a CSV list, one per source line, each ended by CR LF.
struct CsvConversion {
    QByteArray plainText;            // in windows-1250
    std::vector<qsizetype> lineEnds; // where each line's CR stands
};

// Converts a whole CSV file's bytes. Lines end at CR LF, CR or a lone LF. Throws
// wordlist::Error for an unusable lesson line, ConversionProblem for bytes decodeCsv
// refuses, when no line starts a lesson or when a character cannot be held by
// windows-1250 (wordlist::UnencodableText).
CsvConversion convertCsv(QByteArrayView source);

// An old-format list is already plain dictionary text: its bytes go on unchanged, once
// it is known to hold a lesson (ConversionProblem otherwise).
void checkOldFormat(QByteArrayView source);

// Reads the source whole, converts it and writes the target enciphered with the key,
// atomically: on any failure (wordlist::Error) an existing target stays as it was.
// The source may be the target. *csv receives the conversion of a CSV list once every line
// is converted, before the target is written.
void importFile(SourceFormat format, const QString& sourcePath, const QString& targetPath,
                const QString& key, CsvConversion* csv = nullptr);

} // namespace importer
