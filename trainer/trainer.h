// The trainer Quorvil: its main menu `cestnik` with the picture buttons `tlac`, the practice
// settings dialog `nastav`, the practice window `zkouseni` with the know/don't-know question
// `Dialog`, the results window `vysl`, the program settings dialog `setup` with the voice,
// and the owner `Trainer`, which stands on the program base and creates each window once,
// when first asked for; it holds the speech engine, the clock and the random numbers besides
// the base's seams. The practice's rules need no window: the answer check, the next-word
// draw, the fill-in hint, the score, the word results and the timer intervals, and so do the
// settings file's format and a saved test's text and name; the countdown meter draws into a
// picture box of our own.
#pragma once

#include "programbase.h"

#include <memory>

namespace wordlist
{
class Clock;
class help;
class RandomSource;
} // namespace wordlist

namespace trainer
{

class cestnik;
class Dialog;
class nastav;
class setup;
class vysl;
class zkouseni;
class Speech;
class SpeechEngine;

inline const QString programTitle = QStringLiteral("Quorvil");

class Trainer : public wordlist::ProgramBase
{
public:
    // With the real Qt boxes, file boxes and launcher.
    explicit Trainer(std::unique_ptr<SpeechEngine> speechEngine);
    // With seams a test answers.
    Trainer(wordlist::MessageBoxes& boxes, wordlist::FileBoxRunner& fileBoxes,
            wordlist::ProcessLauncher& launcher, std::unique_ptr<SpeechEngine> speechEngine);
    ~Trainer() override;

    // Each window is created hidden on first use; creating the main menu runs its start-up.
    trainer::cestnik& cestnik();
    trainer::nastav& nastav();
    trainer::setup& setup();
    trainer::zkouseni& zkouseni();
    trainer::vysl& vysl();
    trainer::Dialog& Dialog();
    wordlist::help& help();
    trainer::Speech& speech();

    SpeechEngine& speechEngine() { return *m_speechEngine; }

    // The practice's clock and random numbers: the system's, unless a test sets its own.
    wordlist::Clock& clock() { return *m_clock; }
    wordlist::RandomSource& randomSource() { return *m_randomSource; }
    void setClock(std::unique_ptr<wordlist::Clock> clock);
    void setRandomSource(std::unique_ptr<wordlist::RandomSource> randomSource);

private:
    std::unique_ptr<SpeechEngine> m_speechEngine;
    std::unique_ptr<wordlist::Clock> m_clock;
    std::unique_ptr<wordlist::RandomSource> m_randomSource;

    // Destroyed in reverse order: the main menu first, the speech engine last.
    std::unique_ptr<trainer::Speech> m_speech;
    std::unique_ptr<trainer::setup> m_setup;
    std::unique_ptr<trainer::nastav> m_nastav;
    std::unique_ptr<wordlist::help> m_help;
    std::unique_ptr<trainer::cestnik> m_cestnik;
    std::unique_ptr<trainer::vysl> m_vysl;
    std::unique_ptr<trainer::zkouseni> m_zkouseni;
    // A child of the practice window, so it goes first.
    std::unique_ptr<trainer::Dialog> m_dialog;
};

} // namespace trainer
