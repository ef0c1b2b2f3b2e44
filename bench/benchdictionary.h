// The large dictionaries that the read benchmarks share, lessons of 1,000 words each,
// enciphered in a temporary folder once per run and size, and the library's own read of it.
#pragma once

#include "dictionarytext.h"
#include "suitekey.h"

#include <QTemporaryDir>

#include <map>
#include <memory>

namespace bench
{

inline QString largeLessonName(int index)
{
    return QStringLiteral("Lekce %1").arg(index + 1);
}

struct LargeDictionary {
    QTemporaryDir dir;
    QString path;
    explicit LargeDictionary(int entries)
    {
        wordlist::DictionaryTextWriter writer;
        for (int lesson = 0; lesson < entries / 1000; ++lesson) {
            writer.blank();
            writer.header(largeLessonName(lesson));
            writer.blank();
            for (int i = 0; i < 1000; ++i)
                writer.word(QStringLiteral("word%1 + alternative").arg(i),
                            QStringLiteral("slovíčko č. %1").arg(i),
                            i % 3 ? QString() : QStringLiteral("poznámka ke slovu"));
        }
        path = dir.filePath(QStringLiteral("velky.qvd"));
        wordlist::writeDictionaryFile(path, writer.toBytes(), wordlist::defaultSuiteKey());
    }
};

inline const LargeDictionary& largeDictionary(int entries = 100000)
{
    static std::map<int, std::unique_ptr<LargeDictionary>> files;
    std::unique_ptr<LargeDictionary>& file = files[entries];
    if (!file)
        file = std::make_unique<LargeDictionary>(entries);
    return *file;
}

struct LibraryRead {
    qsizetype entries = 0;
    qsizetype characters = 0;
};

// Deciphered in memory, split into lines and fed to the reader state, every entry decoded.
inline LibraryRead readThroughLibrary(const QString& path, wordlist::CommentRule rule)
{
    const QByteArray bytes = wordlist::readDictionaryBytes(path, wordlist::defaultSuiteKey());
    wordlist::ReaderState reader(rule);
    wordlist::RawLineSplitter splitter(bytes);
    LibraryRead read;
    for (wordlist::RawLine line; splitter.next(line);) {
        if (reader.feed(line.bytes, line.number) == wordlist::ReaderState::Outcome::Entry) {
            const wordlist::WordEntry& entry = reader.entry();
            ++read.entries;
            read.characters += entry.foreign.size() + entry.czech.size() + entry.note.size();
        }
    }
    return read;
}

} // namespace bench
