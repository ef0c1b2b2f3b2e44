/*
 * Builds a trainer over fakes and gives tests short ways to fill its folder and drive it. The
 * constructor and restart both go through startOwner, which hands the engine, clock and random
 * source to the trainer and keeps bare pointers to them, so those pointers are good only while
 * that owner lives. The file helpers work below one folder that outlasts a restart, and
 * startPractice works the menu and the settings dialog in the order a learner would.
 */
#include "support/testtrainer.h"

#include "cestnik.h"
#include "dictionarytext.h"
#include "nastav.h"
#include "support/fakespeechengine.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TestTrainer::TestTrainer(std::unique_ptr<trainer::FakeSpeechEngine> engine)
{
    startOwner(std::move(engine));
}

void TestTrainer::restart(std::unique_ptr<trainer::FakeSpeechEngine> engine)
{
    owner.reset();
    // Zeroed after the old trainer is destroyed, so an end call made on its way out would not
    // count for the new run.
    endCalls = 0;
    startOwner(std::move(engine));
}

void TestTrainer::startOwner(std::unique_ptr<trainer::FakeSpeechEngine> engine)
{
    if (!engine)
        engine = std::make_unique<trainer::FakeSpeechEngine>();
    // Taken before the move below, which leaves engine null.
    speechEngine = engine.get();
    owner = std::make_unique<trainer::Trainer>(boxes, fileBoxes, launcher, std::move(engine));
    owner->setEndProgramFunction([this] { ++endCalls; });
    auto fakeClock = std::make_unique<wordlist::FakeClock>();
    clock = fakeClock.get();
    owner->setClock(std::move(fakeClock));
    auto scripted = std::make_unique<wordlist::ScriptedRandomSource>();
    random = scripted.get();
    owner->setRandomSource(std::move(scripted));
}

TestTrainer::~TestTrainer()
{
    // Members are destroyed in reverse order of declaration, so without this m_folder would go
    // before the trainer that uses it.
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
    wordlist::test::writeDictionary(path, plainText, owner->suiteKey());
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

QStringList TestTrainer::files() const
{
    QStringList found;
    QDirIterator it(m_folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir root(m_folder.path());
    while (it.hasNext())
        found << root.relativeFilePath(it.next());
    // QDirIterator promises no order, so the list is sorted to be comparable.
    found.sort();
    return found;
}

QString TestTrainer::copyFixture(const QString& name) const
{
    const QString path = m_folder.filePath(name);
    QFile::copy(QStringLiteral(QUORVIL_FIXTURES "/") + name, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void TestTrainer::startPractice(const QString& path, const QString& lesson, const QString& mode,
                                bool fromCzech, const QString& repetitions)
{
    trainer::cestnik& menu = owner->cestnik();
    const bool learning = mode == u"Učení"_s;
    // Queued first because Im_Click runs the file box. The settings follow the click, since it
    // fills the lesson list and sets the mode, overwriting earlier values.
    fileBoxes.queueChoice(path);
    menu.Im_Click(learning ? 0 : 1);
    trainer::nastav& settings = owner->nastav();
    if (!learning)
        settings.forma->setEditText(mode);
    settings.vyber->setEditText(lesson);
    (fromCzech ? settings.zces : settings.doces)->setChecked(true);
    settings.opak->setText(repetitions);
    settings.zkouset->click();
}
