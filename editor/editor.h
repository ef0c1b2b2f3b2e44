// The dictionary editor Vidadid. Its rules need no widget: loading (dictionaryload.h), saving
// and checking (dictionarysave.h), the grid as rows (gridrows.h), start-up (startup.h) and
// the one-editor lock (singleinstance.h). The window `hlavni` holds the grid, the menus and
// the toolbar and calls them; `oprogramu` is the about window; Editor, on the program base,
// owns them and creates each window once, when first asked for.
#pragma once

#include "programbase.h"
#include "singleinstance.h"

#include <QStringList>
#include <memory>

namespace wordlist
{
class Clock;
class help;
} // namespace wordlist

namespace editor
{

class hlavni;
class oprogramu;

inline const QString programTitle = QStringLiteral("Quorvil");

class Editor : public wordlist::ProgramBase
{
public:
    // With the real Qt boxes, file boxes and launcher.
    Editor();
    // With seams a test answers.
    Editor(wordlist::MessageBoxes& boxes, wordlist::FileBoxRunner& fileBoxes,
           wordlist::ProcessLauncher& launcher);
    ~Editor() override;

    // One editor per user: false, after saying so and ending the program, when another one
    // runs. The lock is held as long as this owner lives.
    bool Form_Initialize(const QString& lockPath = SingleInstance::defaultLockPath());

    // The program's arguments (the program first), read by the window's start-up.
    const QStringList& arguments() const { return m_arguments; }
    void setArguments(const QStringList& arguments) { m_arguments = arguments; }

    // Today's date and time for the status bar; the system's clock unless a test sets one.
    const wordlist::Clock& clock() const { return *m_clock; }
    void setClock(const wordlist::Clock& clock) { m_clock = &clock; }

    // Each window is created hidden on first use; creating the main window runs its start-up.
    editor::hlavni& hlavni();
    editor::oprogramu& oprogramu();
    wordlist::help& help();

private:
    QStringList m_arguments;
    std::unique_ptr<wordlist::Clock> m_systemClock;
    const wordlist::Clock* m_clock;
    std::unique_ptr<SingleInstance> m_instance;

    std::unique_ptr<wordlist::help> m_help;
    std::unique_ptr<editor::oprogramu> m_oprogramu;
    std::unique_ptr<editor::hlavni> m_hlavni;
};

} // namespace editor
