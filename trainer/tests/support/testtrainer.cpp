#include "support/testtrainer.h"

#include "codepage.h"
#include "dictionarytext.h"
#include "support/fakespeechengine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

TestTrainer::TestTrainer()
{
    owner = std::make_unique<trainer::Trainer>(boxes, fileBoxes, launcher,
                                               std::make_unique<trainer::FakeSpeechEngine>());
    owner->setEndProgramFunction([this] { ++endCalls; });
}

TestTrainer::~TestTrainer()
{
    owner.reset();
}

QString TestTrainer::lessonsText(const QStringList& lessons)
{
    wordlist::DictionaryTextWriter writer;
    for (const QString& lesson : lessons) {
        writer.header(lesson);
        writer.word(u"word"_s, u"slovo"_s, QString());
    }
    return writer.text();
}

QString TestTrainer::writeDictionary(const QString& relativePath, const QString& plainText) const
{
    const QString path = m_folder.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    wordlist::writeDictionaryFile(path, wordlist::encodeWindows1250OrThrow(plainText),
                                  owner->suiteKey());
    return path;
}

QString TestTrainer::writeFile(const QString& relativePath, const QByteArray& content) const
{
    const QString path = m_folder.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}
