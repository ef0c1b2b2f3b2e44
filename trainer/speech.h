// The trainer's voice: fills the settings dialog's voice and output lists, speaks a word
// (queued behind the word still being spoken), or puts it on the clipboard in clipboard mode.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>

#include "setup.h"

namespace trainer
{

class SpeechEngine;

class Speech : public QObject
{
    Q_OBJECT
public:
    // The list entries shown when there is nothing to choose.
    static QString noAudioOutputText();
    static QString noVoiceText();

    explicit Speech(SpeechEngine& engine, QObject* parent = nullptr);

    // Once at start-up: binds the settings dialog and fills its two lists.
    void initSpeech(setup& dialog);
    // Both append to the dialog's list and select entry 0, which applies that entry.
    void fillVoiceList();
    void fillAudioOutputList();

    void speakText(const QString& text);
    void stopSpeaking();

    // The voice object's operations for the settings file reader and the settings dialog.
    // The setters throw wordlist::Error when the engine has no such item or refuses it.
    QStringList voiceDescriptions() const;
    QStringList audioOutputDescriptions() const;
    void setVoice(int index);
    void setAudioOutput(int index);
    void setRate(int rate);     // -10 to 10
    void setVolume(int volume); // 0 to 100

    // What speakText hands to the engine: "+" read as a list, contractions rewritten.
    static QString textForEngine(const QString& text);
    // What clipboard mode puts on the clipboard.
    static QString textForClipboard(const QString& text);

    SpeechEngine& engine() { return m_engine; }
    int queuedCount() const { return static_cast<int>(m_queue.size()); }

    // The engines report the start of a text late, and never for a text they do not speak (a
    // blank or unpronounceable one): a text not started by then no longer holds back the next.
    static constexpr int startTimeoutMs = 1000;
    // The start timer's handler.
    void startTimedOut();

private:
    enum class Phase { Idle, Requested, Speaking };
    void sayNow(const QString& text);
    void onEngineState(int state);
    bool clipboardMode() const;

    SpeechEngine& m_engine;
    QPointer<setup> m_dialog;
    std::deque<QString> m_queue;
    Phase m_phase = Phase::Idle;
    QTimer m_startTimer;
};

} // namespace trainer
