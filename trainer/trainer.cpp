/*
 * Owns the trainer's windows and services and creates each window on the first call of its getter.
 * Speech engine, clock and random source exist from construction on, and their pointers stay
 * non-null, because a null engine is replaced and a null clock or random source is ignored.
 */
#include "trainer.h"

#include "cestnik.h"
#include "clock.h"
#include "dialog.h"
#include "help.h"
#include "nastav.h"
#include "randomsource.h"
#include "setup.h"
#include "speech.h"
#include "speechengine.h"
#include "vysl.h"
#include "zkouseni.h"

namespace trainer
{

Trainer::Trainer(std::unique_ptr<SpeechEngine> speechEngine)
    : ProgramBase(trainer::programTitle), m_speechEngine(std::move(speechEngine)),
      m_clock(std::make_unique<wordlist::SystemClock>()),
      m_randomSource(std::make_unique<wordlist::SystemRandomSource>())
{
    if (!m_speechEngine)
        m_speechEngine = std::make_unique<NullSpeechEngine>();
}

Trainer::Trainer(wordlist::MessageBoxes& boxes, wordlist::FileBoxRunner& fileBoxes,
                 wordlist::ProcessLauncher& launcher, std::unique_ptr<SpeechEngine> speechEngine)
    : ProgramBase(trainer::programTitle, boxes, fileBoxes, launcher),
      m_speechEngine(std::move(speechEngine)), m_clock(std::make_unique<wordlist::SystemClock>()),
      m_randomSource(std::make_unique<wordlist::SystemRandomSource>())
{
    if (!m_speechEngine)
        m_speechEngine = std::make_unique<NullSpeechEngine>();
}

// Defined here, where the window types are complete: unique_ptr needs the full type to delete, and
// the header only declares them.
Trainer::~Trainer() = default;

trainer::cestnik& Trainer::cestnik()
{
    if (!m_cestnik) {
        // Stored before Form_Load runs, so a call back to cestnik() from the start-up finds this
        // object instead of making a second one.
        m_cestnik = std::make_unique<trainer::cestnik>(*this);
        m_cestnik->Form_Load();
    }
    return *m_cestnik;
}

trainer::nastav& Trainer::nastav()
{
    if (!m_nastav)
        m_nastav = std::make_unique<trainer::nastav>(*this);
    return *m_nastav;
}

trainer::Speech& Trainer::speech()
{
    if (!m_speech)
        m_speech = std::make_unique<trainer::Speech>(*m_speechEngine);
    return *m_speech;
}

trainer::setup& Trainer::setup()
{
    if (!m_setup) {
        m_setup = std::make_unique<trainer::setup>(speech(), boxes());
        // The callbacks look the main menu up when they run, so creating this dialog does not
        // create the menu.
        m_setup->saveSettings = [this] { cestnik().uloznastaveni(); };
        m_setup->reloadSettings = [this] { cestnik().nactinastaveni(); };
    }
    return *m_setup;
}

trainer::zkouseni& Trainer::zkouseni()
{
    if (!m_zkouseni)
        m_zkouseni = std::make_unique<trainer::zkouseni>(*this);
    return *m_zkouseni;
}

trainer::vysl& Trainer::vysl()
{
    if (!m_vysl) {
        m_vysl = std::make_unique<trainer::vysl>(*this);
        m_vysl->Form_Load();
    }
    return *m_vysl;
}

trainer::Dialog& Trainer::Dialog()
{
    if (!m_dialog)
        m_dialog = std::make_unique<trainer::Dialog>(*this, &zkouseni());
    return *m_dialog;
}

void Trainer::setClock(std::unique_ptr<wordlist::Clock> clock)
{
    // Replacing destroys the old clock, so a reference got from clock() must not be kept across
    // this call.
    if (clock)
        m_clock = std::move(clock);
}

void Trainer::setRandomSource(std::unique_ptr<wordlist::RandomSource> randomSource)
{
    if (randomSource)
        m_randomSource = std::move(randomSource);
}

wordlist::help& Trainer::help()
{
    if (!m_help)
        m_help = std::make_unique<wordlist::help>();
    return *m_help;
}

} // namespace trainer
