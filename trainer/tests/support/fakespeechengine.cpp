/*
 * Imitates an engine by moving one state through changeState(): say() makes it Speaking, stop() or
 * finishSpeaking() makes it Ready again, and an unavailable or failing engine turns to Error.
 */
#include "support/fakespeechengine.h"

#include <QTimer>
#include <algorithm>

namespace trainer
{

FakeSpeechEngine::FakeSpeechEngine(QList<VoiceInfo> voices, QStringList outputs, QObject* parent)
    : SpeechEngine(parent), m_voices(std::move(voices)), m_outputs(std::move(outputs)),
      m_currentVoice(m_voices.isEmpty() ? -1 : 0), m_currentOutput(m_outputs.isEmpty() ? -1 : 0)
{
}

bool FakeSpeechEngine::setVoice(int index)
{
    if (index < 0 || index >= m_voices.size())
        return false;
    m_currentVoice = index;
    return true;
}

bool FakeSpeechEngine::setAudioOutput(int index)
{
    if (m_failOutputChange || index < 0 || index >= m_outputs.size())
        return false;
    m_currentOutput = index;
    return true;
}

void FakeSpeechEngine::say(const QString& text)
{
    // Recorded before the checks below, so texts that are refused or never start are listed too.
    said.append(text);
    if (!m_available) {
        changeState(State::Error);
        return;
    }
    // A real engine starts nothing for a text with nothing to pronounce, and reports nothing.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        return;
    changeState(State::Speaking);
    if (m_failAfterSay) {
        QTimer::singleShot(0, this, [this] { changeState(State::Error); });
    }
}

void FakeSpeechEngine::stop()
{
    ++stopCount;
    if (m_state == State::Speaking)
        changeState(State::Ready);
}

void FakeSpeechEngine::finishSpeaking()
{
    if (m_state == State::Speaking)
        changeState(State::Ready);
}

void FakeSpeechEngine::changeState(State state)
{
    if (m_state == state)
        return;
    // Stored before the signal: Speech answers Ready by calling say() for the next queued text,
    // and with the old state still in place that nested change to Speaking would be dropped.
    m_state = state;
    Q_EMIT stateChanged(state);
}

} // namespace trainer
