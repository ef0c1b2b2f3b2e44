// A fresh trainer over fakes in its own program folder, for one test.
#pragma once

#include "corefakes.h"
#include "fakes.h"
#include "support/fakespeechengine.h"
#include "testdictionary.h"
#include "trainer.h"

#include <QStringList>
#include <memory>

struct TestTrainer {
    // With a speech engine of its own, or a fake with no voice and no output.
    explicit TestTrainer(std::unique_ptr<trainer::FakeSpeechEngine> engine = {});
    ~TestTrainer();

    // The next run of the trainer: the owner ends and a fresh one starts over the same program
    // folder, with the same boxes, file boxes and launcher, and a new clock, random source and
    // speech engine (a fake with no voice unless one is given).
    void restart(std::unique_ptr<trainer::FakeSpeechEngine> engine = {});

    QString folder() const { return m_folder.path(); }
    // Writes the plain text enciphered, as a dictionary file, and returns its path.
    QString writeDictionary(const QString& relativePath, const QString& plainText) const;
    // A dictionary text with these lessons, one word each.
    static QString lessonsText(const QStringList& lessons);
    // Writes a file of its own, for instance a stand-in for another program of the suite.
    QString writeFile(const QString& relativePath, const QByteArray& content = "x") const;
    // The files in the program folder and below it, sorted, as paths relative to it.
    QStringList files() const;
    // A copy of a file of tests/fixtures in the program folder; returns its path.
    QString copyFixture(const QString& name) const;

    // The learner's road to a practice: the learning ("Učení") or testing picture, the
    // dictionary chosen in the Open box, the lesson, mode, direction and repetitions typed
    // into the practice settings, then the start button.
    void startPractice(const QString& path, const QString& lesson, const QString& mode,
                       bool fromCzech = true, const QString& repetitions = QStringLiteral("1"));

    wordlist::FakeMessageBoxes boxes;
    wordlist::FakeFileBoxRunner fileBoxes;
    wordlist::FakeProcessLauncher launcher;
    int endCalls = 0;
    std::unique_ptr<trainer::Trainer> owner;
    // The owner's clock and random numbers; with no script every draw takes its first choice.
    wordlist::FakeClock* clock = nullptr;
    wordlist::ScriptedRandomSource* random = nullptr;
    trainer::FakeSpeechEngine* speechEngine = nullptr;

private:
    void startOwner(std::unique_ptr<trainer::FakeSpeechEngine> engine);

    wordlist::test::ProgramFolder m_folder;
};
