#include "speechengine.h"

#include <QTextToSpeech>
#include <algorithm>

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

QString preferredEngine(const QStringList& installed)
{
    // flite speaks without any daemon. speechd (the way to espeak-ng's foreign voices) comes
    // second: with no daemon running it still loads, reports an error and can crash on
    // destruction, so it must never win over a working engine just by being listed first.
    static const QStringList preference{u"flite"_s, u"speechd"_s};
    for (const QString& name : preference) {
        if (installed.contains(name))
            return name;
    }
    QStringList rest = installed;
    rest.removeAll(QString());
    rest.sort();
    return rest.isEmpty() ? QString() : rest.first();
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
    : SpeechEngine(parent), m_engineName(engine), m_tts(new QTextToSpeech(engine, this))
{
    connect(m_tts, &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { Q_EMIT stateChanged(fromQt(state)); });
    if (m_tts->state() == QTextToSpeech::Error)
        return;

    // Qt lists only the current locale's voices: walk every locale, in a fixed order, and put
    // the engine back where it was.
    const QLocale startLocale = m_tts->locale();
    const QVoice startVoice = m_tts->voice();
    QList<QLocale> locales = m_tts->availableLocales();
    std::sort(locales.begin(), locales.end(),
              [](const QLocale& a, const QLocale& b) { return a.name() < b.name(); });
    struct Entry {
        VoiceInfo info;
        QVoice voice;
    };
    QList<Entry> entries;
    for (const QLocale& locale : locales) {
        m_tts->setLocale(locale);
        for (const QVoice& voice : m_tts->availableVoices()) {
            const VoiceInfo info{voice.name(), locale};
            const bool known = std::any_of(entries.cbegin(), entries.cend(),
                                           [&](const Entry& e) { return e.info == info; });
            if (!known)
                entries.append({info, voice});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const QString la = a.info.locale.name(), lb = b.info.locale.name();
        return la != lb ? la < lb : a.info.name < b.info.name;
    });
    for (const Entry& e : entries) {
        m_voices.append(e.info);
        m_qtVoices.append(e.voice);
    }
    m_tts->setLocale(startLocale);
    m_tts->setVoice(startVoice);
    for (qsizetype i = 0; i < m_voices.size(); ++i) {
        if (m_voices[i].name == startVoice.name() && m_voices[i].locale == startLocale) {
            m_currentVoice = static_cast<int>(i);
            break;
        }
    }
    // Until the settings set them, rate and volume stay what the engine starts with.
    m_rate = static_cast<int>(
        std::clamp<std::int64_t>(wordlist::roundHalfEvenToInt(m_tts->rate() * 10.0), -10, 10));
    m_volume = static_cast<int>(
        std::clamp<std::int64_t>(wordlist::roundHalfEvenToInt(m_tts->volume() * 100.0), 0, 100));
}

QtSpeechEngine::~QtSpeechEngine()
{
    if (m_tts->state() == QTextToSpeech::Speaking)
        m_tts->stop();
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

std::unique_ptr<SpeechEngine> createSpeechEngine()
{
    const QString name = preferredEngine(QTextToSpeech::availableEngines());
    if (!name.isEmpty()) {
        auto engine = std::make_unique<QtSpeechEngine>(name);
        if (engine->isAvailable() && !engine->voices().isEmpty())
            return engine;
    }
    return std::make_unique<NullSpeechEngine>();
}

} // namespace trainer
