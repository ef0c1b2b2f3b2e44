// The text-to-speech engine behind one interface: the Qt engine and a silent one for machines
// with no engine or no voice (the tests' fake is in tests/support). Rate and volume use the
// trainer's own scales (-10 to 10, 0 to 100); each engine converts them.
#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVoice>
#include <memory>

class QTextToSpeech;

namespace trainer
{

struct VoiceInfo {
    QString name;
    QLocale locale;
    // The text the voice list shows: the name with its language, so a learner can pick a
    // voice of the foreign language.
    QString description() const;
    friend bool operator==(const VoiceInfo& a, const VoiceInfo& b)
    {
        return a.name == b.name && a.locale == b.locale;
    }
};

class SpeechEngine : public QObject
{
    Q_OBJECT
public:
    enum class State { Ready, Speaking, Error };
    Q_ENUM(State)

    using QObject::QObject;
    ~SpeechEngine() override = default;

    virtual bool isAvailable() const = 0;
    virtual QString engineName() const = 0;
    // Same order every time.
    virtual QList<VoiceInfo> voices() const = 0;
    virtual int currentVoice() const = 0; // index into voices(), -1 for none
    virtual bool setVoice(int index) = 0;
    virtual QStringList audioOutputs() const = 0;
    virtual int currentAudioOutput() const = 0;
    virtual bool setAudioOutput(int index) = 0;
    virtual int rate() const = 0;
    virtual void setRate(int rate) = 0;
    virtual int volume() const = 0;
    virtual void setVolume(int volume) = 0;
    // Interrupts whatever is being spoken; the caller queues.
    virtual void say(const QString& text) = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;

Q_SIGNALS:
    void stateChanged(trainer::SpeechEngine::State state);
};

// What the start-up learned of one installed engine: whether it reached Ready and the language
// of each of its voices.
struct EngineCandidate {
    QString name;
    bool reachedReady = false;
    QList<QLocale::Language> voiceLanguages;
};

// The engine to use: one that works (reached Ready, offers a voice), preferring one whose voices
// speak more than one language, so that a learner of any language finds a voice; flite only when
// nothing else works; then by name, never by list order. Empty when nothing works.
QString chooseEngine(const QList<EngineCandidate>& candidates);

// The order of the voice list: the engine's own default voice first (it is what the list selects
// at start), then the rest by locale name and voice name. Indexes into `voices`.
QList<qsizetype> voiceListOrder(const QList<VoiceInfo>& voices, const VoiceInfo& engineDefault);

class QtSpeechEngine : public SpeechEngine
{
    Q_OBJECT
public:
    explicit QtSpeechEngine(const QString& engine, QObject* parent = nullptr);
    ~QtSpeechEngine() override;

    bool isAvailable() const override;
    QString engineName() const override;
    QList<VoiceInfo> voices() const override;
    int currentVoice() const override;
    bool setVoice(int index) override;
    QStringList audioOutputs() const override;
    int currentAudioOutput() const override;
    bool setAudioOutput(int index) override;
    int rate() const override;
    void setRate(int rate) override;
    int volume() const override;
    void setVolume(int volume) override;
    void say(const QString& text) override;
    void stop() override;
    State state() const override;

    EngineCandidate candidate() const;

private:
    QString m_engineName;
    QTextToSpeech* m_tts = nullptr;
    bool m_reachedReady = false;
    QList<VoiceInfo> m_voices;
    QList<QVoice> m_qtVoices;
    int m_currentVoice = -1;
    int m_rate = 0;
    int m_volume = 100;
};

// No engine or no voice: lists nothing, speaks nothing, never fails.
class NullSpeechEngine : public SpeechEngine
{
    Q_OBJECT
public:
    using SpeechEngine::SpeechEngine;

    bool isAvailable() const override { return false; }
    QString engineName() const override { return {}; }
    QList<VoiceInfo> voices() const override { return {}; }
    int currentVoice() const override { return -1; }
    bool setVoice(int) override { return false; }
    QStringList audioOutputs() const override { return {}; }
    int currentAudioOutput() const override { return -1; }
    bool setAudioOutput(int) override { return false; }
    int rate() const override { return m_rate; }
    void setRate(int rate) override { m_rate = rate; }
    int volume() const override { return m_volume; }
    void setVolume(int volume) override { m_volume = volume; }
    void say(const QString&) override {}
    void stop() override {}
    State state() const override { return State::Ready; }

private:
    int m_rate = 0;
    int m_volume = 100;
};

// The installed Qt engine that chooseEngine picks, else the silent one.
std::unique_ptr<SpeechEngine> createSpeechEngine();

} // namespace trainer
