#include "speechengine.h"

#include <QTextToSpeech>
#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

#include "numbers.h"

using namespace Qt::StringLiterals;

namespace trainer
{

QString VoiceInfo::description() const
{
    if (locale == QLocale::c())
        return name;
    const QString language = locale.nativeLanguageName();
    if (language.isEmpty())
        return u"%1 (%2)"_s.arg(name, locale.name());
    return u"%1 (%2, %3)"_s.arg(name, language, locale.name());
}

QString chooseEngine(const QList<EngineCandidate>& candidates)
{
    const auto works = [](const EngineCandidate& c) {
        return c.reachedReady && !c.voiceLanguages.isEmpty();
    };
    const auto multilingual = [](const EngineCandidate& c) {
        QList<QLocale::Language> seen;
        for (QLocale::Language language : c.voiceLanguages) {
            if (language != QLocale::AnyLanguage && language != QLocale::C &&
                !seen.contains(language))
                seen.append(language);
        }
        return seen.size() > 1;
    };
    // flite speaks English only, so it stays the last resort even though it needs no daemon.
    const auto rank = [&](const EngineCandidate& c) {
        return std::tuple(c.name == u"flite"_s, !multilingual(c), c.name);
    };
    const EngineCandidate* best = nullptr;
    for (const EngineCandidate& candidate : candidates) {
        if (works(candidate) && (!best || rank(candidate) < rank(*best)))
            best = &candidate;
    }
    return best ? best->name : QString();
}

QList<qsizetype> voiceListOrder(const QList<VoiceInfo>& voices, const VoiceInfo& engineDefault)
{
    QList<qsizetype> order(voices.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const bool aDefault = voices[a] == engineDefault;
        const bool bDefault = voices[b] == engineDefault;
        if (aDefault != bDefault)
            return aDefault;
        const QString la = voices[a].locale.name(), lb = voices[b].locale.name();
        return la != lb ? la < lb : voices[a].name < voices[b].name;
    });
    return order;
}

namespace
{

SpeechEngine::State fromQt(QTextToSpeech::State state)
{
    switch (state) {
    case QTextToSpeech::Speaking:
    case QTextToSpeech::Paused:
        return SpeechEngine::State::Speaking;
    case QTextToSpeech::Error:
        return SpeechEngine::State::Error;
    case QTextToSpeech::Ready:
        break;
    }
    return SpeechEngine::State::Ready;
}

} // namespace

QtSpeechEngine::QtSpeechEngine(const QString& engine, QObject* parent)
    : SpeechEngine(parent), m_engineName(engine), m_tts(new QTextToSpeech(engine))
{
    connect(m_tts, &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { Q_EMIT stateChanged(fromQt(state)); });
    m_reachedReady = m_tts->state() == QTextToSpeech::Ready;
    if (!m_reachedReady)
        return;

    // Qt lists only the current locale's voices: walk every locale, in a fixed order, and put
    // the engine back where it was.
    const QLocale startLocale = m_tts->locale();
    const QVoice startVoice = m_tts->voice();
    QList<QLocale> locales = m_tts->availableLocales();
    std::sort(locales.begin(), locales.end(),
              [](const QLocale& a, const QLocale& b) { return a.name() < b.name(); });
    QList<VoiceInfo> infos;
    QList<QVoice> qtVoices;
    for (const QLocale& locale : locales) {
        m_tts->setLocale(locale);
        for (const QVoice& voice : m_tts->availableVoices()) {
            const VoiceInfo info{voice.name(), locale};
            if (!infos.contains(info)) {
                infos.append(info);
                qtVoices.append(voice);
            }
        }
    }
    m_tts->setLocale(startLocale);
    m_tts->setVoice(startVoice);

    // The engine's default is the voice it starts with, wherever its locale sorts.
    VoiceInfo engineDefault{startVoice.name(), startLocale};
    bool defaultListed = infos.contains(engineDefault);
    if (!defaultListed) {
        const auto byName = std::find_if(infos.cbegin(), infos.cend(), [&](const VoiceInfo& v) {
            return v.name == startVoice.name();
        });
        defaultListed = byName != infos.cend();
        if (defaultListed)
            engineDefault = *byName;
    }
    for (qsizetype i : voiceListOrder(infos, engineDefault)) {
        m_voices.append(infos[i]);
        m_qtVoices.append(qtVoices[i]);
    }
    m_currentVoice = defaultListed ? 0 : -1;

    // Until the settings set them, rate and volume stay what the engine starts with.
    m_rate = static_cast<int>(
        std::clamp<std::int64_t>(wordlist::roundHalfEvenToInt(m_tts->rate() * 10.0), -10, 10));
    m_volume = static_cast<int>(
        std::clamp<std::int64_t>(wordlist::roundHalfEvenToInt(m_tts->volume() * 100.0), 0, 100));
}

QtSpeechEngine::~QtSpeechEngine()
{
    m_tts->disconnect(this);
    // A failed engine is never destroyed: speech-dispatcher without its daemon reports Error and
    // has crashed from its own destructor. Deleting it later would run the same destructor, so
    // it is left to the end of the process, holding no more than a connection that never worked.
    if (!m_reachedReady || m_tts->state() == QTextToSpeech::Error)
        return;
    if (m_tts->state() == QTextToSpeech::Speaking)
        m_tts->stop();
    delete m_tts;
}

bool QtSpeechEngine::isAvailable() const
{
    return m_tts->state() != QTextToSpeech::Error || !m_voices.isEmpty();
}

QString QtSpeechEngine::engineName() const
{
    return m_engineName;
}

QList<VoiceInfo> QtSpeechEngine::voices() const
{
    return m_voices;
}

int QtSpeechEngine::currentVoice() const
{
    return m_currentVoice;
}

bool QtSpeechEngine::setVoice(int index)
{
    if (index < 0 || index >= m_voices.size())
        return false;
    m_tts->setLocale(m_voices[index].locale);
    m_tts->setVoice(m_qtVoices[index]);
    m_currentVoice = index;
    return true;
}

QStringList QtSpeechEngine::audioOutputs() const
{
    // Qt cannot choose an output: the engine's default is the only one to offer.
    if (m_voices.isEmpty())
        return {};
    return {u"Výchozí audio výstup"_s};
}

int QtSpeechEngine::currentAudioOutput() const
{
    return m_voices.isEmpty() ? -1 : 0;
}

bool QtSpeechEngine::setAudioOutput(int index)
{
    return index == 0 && !m_voices.isEmpty();
}

int QtSpeechEngine::rate() const
{
    return m_rate;
}

void QtSpeechEngine::setRate(int rate)
{
    m_rate = std::clamp(rate, -10, 10);
    m_tts->setRate(m_rate / 10.0);
}

int QtSpeechEngine::volume() const
{
    return m_volume;
}

void QtSpeechEngine::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
    m_tts->setVolume(m_volume / 100.0);
}

void QtSpeechEngine::say(const QString& text)
{
    m_tts->say(text);
}

void QtSpeechEngine::stop()
{
    m_tts->stop();
}

SpeechEngine::State QtSpeechEngine::state() const
{
    return fromQt(m_tts->state());
}

EngineCandidate QtSpeechEngine::candidate() const
{
    EngineCandidate out{m_engineName, m_reachedReady, {}};
    for (const VoiceInfo& voice : m_voices)
        out.voiceLanguages.append(voice.locale.language());
    return out;
}

std::unique_ptr<SpeechEngine> createSpeechEngine()
{
    // Whether an engine works shows only once it is started: start each, keep the chosen one.
    std::vector<std::unique_ptr<QtSpeechEngine>> engines;
    QList<EngineCandidate> candidates;
    for (const QString& name : QTextToSpeech::availableEngines()) {
        engines.push_back(std::make_unique<QtSpeechEngine>(name));
        candidates.append(engines.back()->candidate());
    }
    const QString chosen = chooseEngine(candidates);
    for (std::unique_ptr<QtSpeechEngine>& engine : engines) {
        if (!chosen.isEmpty() && engine->engineName() == chosen)
            return std::move(engine);
    }
    return std::make_unique<NullSpeechEngine>();
}

} // namespace trainer
