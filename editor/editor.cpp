/*
 * Starts the editor as a single instance and hands out its windows, each built at the first
 * request and kept for later ones. Form_Initialize takes the lock and reports whether the start
 * may go on.
 */
#include "editor.h"

#include "clock.h"
#include "help.h"
#include "hlavni.h"
#include "messageboxes.h"
#include "oprogramu.h"

using namespace Qt::StringLiterals;

namespace editor
{

// m_systemClock is declared before m_clock, so the clock exists when its pointer is taken.
Editor::Editor()
    : ProgramBase(editor::programTitle), m_systemClock(std::make_unique<wordlist::SystemClock>()),
      m_clock(m_systemClock.get())
{
}

Editor::Editor(wordlist::MessageBoxes& boxes, wordlist::FileBoxRunner& fileBoxes,
               wordlist::ProcessLauncher& launcher)
    : ProgramBase(editor::programTitle, boxes, fileBoxes, launcher),
      m_systemClock(std::make_unique<wordlist::SystemClock>()), m_clock(m_systemClock.get())
{
}

// Defined here because the window types, only forward-declared in the header, must be complete to
// be deleted.
Editor::~Editor() = default;

bool Editor::Form_Initialize(const QString& lockPath)
{
    m_instance = std::make_unique<SingleInstance>(lockPath);
    // Only AlreadyRunning stops the start; any other outcome lets it go on.
    if (m_instance->acquire() != SingleInstance::Outcome::AlreadyRunning)
        return true;
    // The running editor is told nothing; this start and its argument end here.
    m_instance.reset();
    boxes().show(u"Quorvil Vidadid je již spuštěn!"_s, wordlist::BoxIcon::Information);
    endProgram();
    return false;
}

editor::hlavni& Editor::hlavni()
{
    if (!m_hlavni) {
        // The pointer is set before Form_Load runs, so a call to hlavni() during loading gets this
        // window, not a second one.
        m_hlavni = std::make_unique<editor::hlavni>(*this);
        setBoxParent(m_hlavni.get());
        m_hlavni->Form_Load();
    }
    return *m_hlavni;
}

editor::oprogramu& Editor::oprogramu()
{
    if (!m_oprogramu)
        m_oprogramu = std::make_unique<editor::oprogramu>();
    return *m_oprogramu;
}

wordlist::help& Editor::help()
{
    if (!m_help)
        m_help = std::make_unique<wordlist::help>();
    return *m_help;
}

} // namespace editor
