// The trainer Quorvil: its main menu `cestnik` with the picture buttons `tlac`, the practice
// settings dialog `nastav`, the program settings dialog `setup` with the voice, and the
// owner `Trainer`, which creates each window once, when first asked for, and holds the
// seams tests replace (boxes, file boxes, process start, speech engine, program end).
#pragma once

#include "processlauncher.h"

#include <functional>
#include <memory>

namespace wordlist
{
class FileBoxRunner;
class MessageBoxes;
class help;
} // namespace wordlist

namespace trainer
{

class cestnik;
class nastav;
class setup;
class Speech;
class SpeechEngine;

class Trainer
{
public:
    Trainer(wordlist::MessageBoxes& boxes, wordlist::FileBoxRunner& fileBoxes,
            ProcessLauncher& launcher, std::unique_ptr<SpeechEngine> speechEngine);
    ~Trainer();
    Trainer(const Trainer&) = delete;
    Trainer& operator=(const Trainer&) = delete;

    // Each window is created hidden on first use; creating the main menu runs its start-up.
    trainer::cestnik& cestnik();
    trainer::nastav& nastav();
    trainer::setup& setup();
    wordlist::help& help();
    trainer::Speech& speech();

    wordlist::MessageBoxes& boxes() { return m_boxes; }
    wordlist::FileBoxRunner& fileBoxes() { return m_fileBoxes; }
    ProcessLauncher& launcher() { return m_launcher; }
    SpeechEngine& speechEngine() { return *m_speechEngine; }

    // Ends the program at once: sets the ending flag, then calls the end function once.
    // Close handlers that would ask or undo something check ending() first.
    void endProgram();
    bool ending() const { return m_ending; }
    // By default leaves the event loop with QCoreApplication::exit(0).
    void setEndProgramFunction(std::function<void()> function)
    {
        m_endProgramFunction = std::move(function);
    }

private:
    wordlist::MessageBoxes& m_boxes;
    wordlist::FileBoxRunner& m_fileBoxes;
    ProcessLauncher& m_launcher;
    std::unique_ptr<SpeechEngine> m_speechEngine;
    std::function<void()> m_endProgramFunction;
    bool m_ending = false;

    // Destroyed in reverse order: the main menu first, the speech engine last.
    std::unique_ptr<trainer::Speech> m_speech;
    std::unique_ptr<trainer::setup> m_setup;
    std::unique_ptr<trainer::nastav> m_nastav;
    std::unique_ptr<wordlist::help> m_help;
    std::unique_ptr<trainer::cestnik> m_cestnik;
};

} // namespace trainer
