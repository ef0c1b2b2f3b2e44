// A fresh trainer over fakes in its own program folder, for one test.
#pragma once

#include "fakes.h"
#include "testdictionary.h"
#include "trainer.h"

#include <QStringList>
#include <memory>

namespace trainer
{
class FakeSpeechEngine;
}

struct TestTrainer {
    TestTrainer();
    ~TestTrainer();

    QString folder() const { return m_folder.path(); }
    // Writes the plain text enciphered, as a dictionary file, and returns its path.
    QString writeDictionary(const QString& relativePath, const QString& plainText) const;
    // A dictionary text with these lessons, one word each.
    static QString lessonsText(const QStringList& lessons);
    // Writes a file of its own, for instance a stand-in for another program of the suite.
    QString writeFile(const QString& relativePath, const QByteArray& content = "x") const;

    wordlist::FakeMessageBoxes boxes;
    wordlist::FakeFileBoxRunner fileBoxes;
    wordlist::FakeProcessLauncher launcher;
    int endCalls = 0;
    std::unique_ptr<trainer::Trainer> owner;

private:
    wordlist::test::ProgramFolder m_folder;
};
