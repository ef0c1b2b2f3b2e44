// The sample dictionaries that ship in the folder slovníky: their plain UTF-8 source in assets/,
// read here, and the dictionary text the suite's own writer makes of it. The build runs
// writesample once per source; nothing here is part of a program.
//
// The source: a line "[name]" starts a lesson; a word line is "foreign = czech", or
// "foreign = czech | note"; "+" joins alternative answers as in every dictionary. Blank lines
// and lines starting with "#" are skipped. Blanks around each text are dropped.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace sample
{

struct SampleWord {
    QString foreign;
    QString czech;
    QString note;
};

struct SampleLesson {
    QString name;
    QList<SampleWord> words;
};

struct SampleSource {
    QList<SampleLesson> lessons;
    int problemLine = 0; // the first line that cannot be used, 0 when every line can
    QString problem;     // why
};

// Refuses a line the dictionary could not hold as written, or would read back differently.
SampleSource readSampleSource(QStringView text);

// The whole plain text in windows-1250, as the suite's writer writes it: per lesson its header,
// its words and a blank line.
QByteArray sampleDictionaryText(const QList<SampleLesson>& lessons);

} // namespace sample
