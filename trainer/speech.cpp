#include "speech.h"

#include "setup.h"
#include "speechengine.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>

#include "error.h"

using namespace Qt::StringLiterals;

namespace trainer
{

QString Speech::noAudioOutputText()
{
    return u"Žádný audio výstup není k dispozici"_s;
}

QString Speech::noVoiceText()
{
    return u"Žádný hlas není k dispozici"_s;
}

Speech::Speech(SpeechEngine& engine, QObject* parent) : QObject(parent), m_engine(engine)
{
    connect(&m_engine, &SpeechEngine::stateChanged, this,
            [this](SpeechEngine::State state) { onEngineState(static_cast<int>(state)); });
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(startTimeoutMs);
    connect(&m_startTimer, &QTimer::timeout, this, &Speech::startTimedOut);
}

void Speech::initSpeech(setup& dialog)
{
    // The engine itself is created by the owner before this runs; it lives as long as the owner.
    m_dialog = &dialog;
    fillVoiceList();
    fillAudioOutputList();
}

void Speech::fillVoiceList()
{
    if (!m_dialog)
        return;
    QComboBox* list = m_dialog->hlas;
    const QStringList voices = voiceDescriptions();
    {
        const QSignalBlocker blocker(list);
        if (voices.isEmpty()) {
            // With no voice the list says so instead of staying blank.
            list->addItem(noVoiceText());
            list->setEnabled(false);
        } else {
            list->addItems(voices);
            list->setEnabled(true);
        }
        list->setCurrentIndex(0);
    }
    m_dialog->hlas_Click();
}

void Speech::fillAudioOutputList()
{
    if (!m_dialog)
        return;
    QComboBox* list = m_dialog->vystup;
    const QStringList outputs = audioOutputDescriptions();
    {
        const QSignalBlocker blocker(list);
        if (outputs.isEmpty()) {
            list->addItem(noAudioOutputText());
            list->setEnabled(false);
        } else {
            list->addItems(outputs);
            list->setEnabled(true);
        }
        list->setCurrentIndex(0);
    }
    m_dialog->vystup_Click();
}

QString Speech::textForClipboard(const QString& text)
{
    QString out = text;
    out.replace(u'+', u", "_s);
    return out;
}

QString Speech::textForEngine(const QString& text)
{
    // Contractions typed with an acute accent in place of the apostrophe would be spelt out.
    QString out = textForClipboard(text);
    out.replace(u"´s"_s, u"s"_s);
    out.replace(u"´t"_s, u"t"_s);
    out.replace(u"´m"_s, u"am"_s);
    return out;
}

bool Speech::clipboardMode() const
{
    // Before the dialog exists its start state holds: clipboard mode.
    return !m_dialog || m_dialog->chposl->isChecked();
}

void Speech::speakText(const QString& text)
{
    if (text.isEmpty())
        return;
    if (clipboardMode()) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(textForClipboard(text));
        return;
    }
    if (!m_engine.isAvailable())
        return;
    const QString spoken = textForEngine(text);
    // The engine's say() interrupts: a text arriving while another is spoken, or about to
    // start, waits its turn.
    if (m_phase != Phase::Idle) {
        m_queue.push_back(spoken);
        return;
    }
    sayNow(spoken);
}

void Speech::stopSpeaking()
{
    m_queue.clear();
    m_phase = Phase::Idle;
    m_startTimer.stop();
    m_engine.stop();
}

void Speech::sayNow(const QString& text)
{
    m_phase = Phase::Requested;
    m_startTimer.start();
    m_engine.say(text);
    switch (m_engine.state()) {
    case SpeechEngine::State::Error:
        // The engine cannot speak (no sound device): drop what waits rather than pile it up.
        m_phase = Phase::Idle;
        m_startTimer.stop();
        m_queue.clear();
        break;
    case SpeechEngine::State::Speaking:
        if (m_phase == Phase::Requested) {
            m_phase = Phase::Speaking;
            m_startTimer.stop();
        }
        break;
    case SpeechEngine::State::Ready:
        break;
    }
}

void Speech::startTimedOut()
{
    if (m_phase != Phase::Requested)
        return;
    m_startTimer.stop();
    m_phase = Phase::Idle;
    if (!m_queue.empty()) {
        const QString next = m_queue.front();
        m_queue.pop_front();
        sayNow(next);
    }
}

void Speech::onEngineState(int value)
{
    switch (static_cast<SpeechEngine::State>(value)) {
    case SpeechEngine::State::Speaking:
        if (m_phase == Phase::Requested) {
            m_phase = Phase::Speaking;
            m_startTimer.stop();
        }
        break;
    case SpeechEngine::State::Ready:
        // A Ready before our text started is the echo of an earlier stop, not its end.
        if (m_phase != Phase::Speaking)
            break;
        m_phase = Phase::Idle;
        if (!m_queue.empty()) {
            const QString next = m_queue.front();
            m_queue.pop_front();
            sayNow(next);
        }
        break;
    case SpeechEngine::State::Error:
        m_phase = Phase::Idle;
        m_startTimer.stop();
        m_queue.clear();
        break;
    }
}

QStringList Speech::voiceDescriptions() const
{
    QStringList out;
    for (const VoiceInfo& voice : m_engine.voices())
        out.append(voice.description());
    return out;
}

QStringList Speech::audioOutputDescriptions() const
{
    return m_engine.audioOutputs();
}

void Speech::setVoice(int index)
{
    if (!m_engine.setVoice(index))
        throw wordlist::Error(u"Hlas číslo %1 není k dispozici."_s.arg(index));
}

void Speech::setAudioOutput(int index)
{
    if (!m_engine.setAudioOutput(index))
        throw wordlist::Error(u"Audio výstup číslo %1 není k dispozici."_s.arg(index));
}

void Speech::setRate(int rate)
{
    m_engine.setRate(std::clamp(rate, -10, 10));
}

void Speech::setVolume(int volume)
{
    m_engine.setVolume(std::clamp(volume, 0, 100));
}

} // namespace trainer
