// A fresh editor over fakes in its own program folder, for one test: its lock lies in that
// folder, so editors of tests that run at the same time never meet.
#pragma once

#include "corefakes.h"
#include "editor.h"
#include "fakes.h"
#include "testdictionary.h"

#include <QStringList>
#include <memory>

namespace editor
{
class hlavni;
}

struct TestEditor {
    // The program's arguments after its name; the window is created on first use.
    explicit TestEditor(const QStringList& arguments = {});
    ~TestEditor();

    QString folder() const { return m_folder.path(); }
    QString path(const QString& relativePath) const { return m_folder.filePath(relativePath); }
    QString lockPath() const { return path(QStringLiteral("Vidadid.lock")); }
    // Writes the plain text enciphered with the suite key and returns its path.
    QString writeDictionary(const QString& relativePath, const QString& plainText) const;

    // The window, after start-up.
    editor::hlavni& window();
    // Shown and active, for keys, the focus and shortcuts.
    editor::hlavni& shownWindow();
    // Opens a dictionary through the Open box, as the open command does.
    void open(const QString& path);

    // The data rows as "foreign|czech|note|lesson".
    QStringList rows();
    // Sets the data rows (cells as given, "foreign|czech|note|lesson").
    void setRows(const QStringList& rows);
    // Opens the inline editor on (row, col) and types the text into it.
    void typeIntoCell(int row, int col, const QString& text);

    wordlist::FakeMessageBoxes boxes;
    wordlist::FakeFileBoxRunner fileBoxes;
    wordlist::FakeProcessLauncher launcher;
    wordlist::FakeClock clock;
    int endCalls = 0;
    std::unique_ptr<editor::Editor> owner;

private:
    wordlist::test::ProgramFolder m_folder;
};
