// A speech engine for the trainer's tests.
#pragma once

#include "speechengine.h"

namespace trainer
{

// Scripted voices and outputs; records what it was asked to say. Speaking lasts until the test
// calls finishSpeaking(); a text without a letter or digit never starts, the engine stays Ready;
// with failAfterSay it turns to Error from the event loop after say(), as Qt's engines do with
// no sound device.
class FakeSpeechEngine : public SpeechEngine
{
    Q_OBJECT
public:
    explicit FakeSpeechEngine(QList<VoiceInfo> voices = {}, QStringList outputs = {},
                              QObject* parent = nullptr);

    bool isAvailable() const override { return m_available; }
    QString engineName() const override { return QStringLiteral("fake"); }
    QList<VoiceInfo> voices() const override { return m_voices; }
    int currentVoice() const override { return m_currentVoice; }
    bool setVoice(int index) override;
    QStringList audioOutputs() const override { return m_outputs; }
    int currentAudioOutput() const override { return m_currentOutput; }
    bool setAudioOutput(int index) override;
    int rate() const override { return m_rate; }
    void setRate(int rate) override { m_rate = rate; }
    int volume() const override { return m_volume; }
    void setVolume(int volume) override { m_volume = volume; }
    void say(const QString& text) override;
    void stop() override;
    State state() const override { return m_state; }

    void setAvailable(bool available) { m_available = available; }
    void setFailAfterSay(bool fail) { m_failAfterSay = fail; }
    void setFailOutputChange(bool fail) { m_failOutputChange = fail; }
    // Ends the text being spoken, as the engine does when it reaches its end.
    void finishSpeaking();

    QStringList said;
    int stopCount = 0;

private:
    void changeState(State state);

    QList<VoiceInfo> m_voices;
    QStringList m_outputs;
    bool m_available = true;
    bool m_failAfterSay = false;
    bool m_failOutputChange = false;
    int m_currentVoice = -1;
    int m_currentOutput = -1;
    int m_rate = 0;
    int m_volume = 100;
    State m_state = State::Ready;
};

} // namespace trainer
