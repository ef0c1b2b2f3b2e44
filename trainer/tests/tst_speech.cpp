#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextToSpeech>

#include "fakes.h"
#include "error.h"
#include "messageboxes.h"
#include "setup.h"
#include "speech.h"
#include "support/fakespeechengine.h"

using namespace Qt::StringLiterals;
using trainer::FakeSpeechEngine;
using trainer::Speech;
using trainer::SpeechEngine;
using trainer::VoiceInfo;

namespace
{

QList<VoiceInfo> threeVoices()
{
    return {{u"alan"_s, QLocale(u"en_GB"_s)},
            {u"kal"_s, QLocale(u"en_US"_s)},
            {u"karl"_s, QLocale(u"de_DE"_s)}};
}

// A settings dialog wired to a speech module over the given engine, as the trainer builds it.
struct Rig {
    explicit Rig(SpeechEngine& engine) : speech(engine), dialog(speech, boxes)
    {
        speech.initSpeech(dialog);
    }
    void spokenMode() { dialog.Chvysl->setChecked(true); }

    wordlist::FakeMessageBoxes boxes;
    Speech speech;
    trainer::setup dialog;
};

} // namespace

class TestSpeech : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void preferredEngine_data();
    void preferredEngine();
    void listsEngineVoicesAndOutputs();
    void noEngineAtAll();
    void noAudioOutput();
    void rewritesText_data();
    void rewritesText();
    void emptyTextTouchesNothing();
    void queuesBehindCurrentText();
    void stopSpeakingPurgesQueue();
    void staleReadyAfterStopDoesNotSkip();
    void engineErrorAfterSayDropsQueue();
    void rateAndVolume();
    void settersRejectMissingItems();
    void qtEngineWithoutSoundDevice();
};

void TestSpeech::preferredEngine_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("flite only") << QStringList{u"flite"_s} << u"flite"_s;
    QTest::newRow("flite listed after speechd")
        << QStringList{u"speechd"_s, u"flite"_s} << u"flite"_s;
    QTest::newRow("speechd before unknown") << QStringList{u"zeta"_s, u"speechd"_s} << u"speechd"_s;
    QTest::newRow("unknown by name, not order") << QStringList{u"zeta"_s, u"alpha"_s} << u"alpha"_s;
}

void TestSpeech::preferredEngine()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, chosen);
    QCOMPARE(trainer::preferredEngine(installed), chosen);
}

void TestSpeech::listsEngineVoicesAndOutputs()
{
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s, u"Sluchátka"_s});
    engine.setVoice(2);
    Rig rig(engine);

    QCOMPARE(rig.dialog.hlas->count(), 3);
    QStringList shown;
    for (int i = 0; i < rig.dialog.hlas->count(); ++i)
        shown << rig.dialog.hlas->itemText(i);
    QCOMPARE(shown, rig.speech.voiceDescriptions());
    // A learner must see which language each voice speaks.
    QVERIFY(shown[2].startsWith(u"karl"_s));
    QVERIFY(shown[2].contains(u"de_DE"_s));
    QVERIFY(rig.dialog.hlas->isEnabled());
    // Selecting entry 0 applies it.
    QCOMPARE(rig.dialog.hlas->currentIndex(), 0);
    QCOMPARE(engine.currentVoice(), 0);
    QCOMPARE(rig.dialog.hlaspamindex, 0);

    QCOMPARE(rig.dialog.vystup->count(), 2);
    QCOMPARE(rig.dialog.vystup->itemText(1), u"Sluchátka"_s);
    QVERIFY(rig.dialog.vystup->isEnabled());
    QCOMPARE(engine.currentAudioOutput(), 0);
    QVERIFY(rig.boxes.shown.empty());

    // The settings reader empties the lists and fills them again.
    rig.dialog.hlas->clear();
    rig.dialog.vystup->clear();
    rig.speech.fillVoiceList();
    rig.speech.fillAudioOutputList();
    QCOMPARE(rig.dialog.hlas->count(), 3);
    QCOMPARE(rig.dialog.vystup->count(), 2);
}

void TestSpeech::noEngineAtAll()
{
    trainer::NullSpeechEngine engine;
    Rig rig(engine);

    QCOMPARE(rig.dialog.hlas->count(), 1);
    QCOMPARE(rig.dialog.hlas->itemText(0), Speech::noVoiceText());
    QVERIFY(!rig.dialog.hlas->isEnabled());
    QCOMPARE(rig.dialog.vystup->count(), 1);
    QCOMPARE(rig.dialog.vystup->itemText(0), u"Žádný audio výstup není k dispozici"_s);
    QVERIFY(!rig.dialog.vystup->isEnabled());
    QVERIFY(rig.boxes.shown.empty());

    // The clipboard needs no engine.
    rig.speech.speakText(u"dog+hound"_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"dog, hound"_s);

    rig.spokenMode();
    rig.speech.speakText(u"cat"_s);
    rig.speech.speakText(u"mouse"_s);
    rig.speech.stopSpeaking();
    QCOMPARE(rig.speech.queuedCount(), 0);
    QCOMPARE(rig.dialog.hlaspamindex, 0);
    QCOMPARE(rig.dialog.vystuppamindex, 0);
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, rig.speech.setVoice(0));
}

void TestSpeech::noAudioOutput()
{
    FakeSpeechEngine engine(threeVoices(), {});
    Rig rig(engine);
    QCOMPARE(rig.dialog.vystup->count(), 1);
    QCOMPARE(rig.dialog.vystup->itemText(0), u"Žádný audio výstup není k dispozici"_s);
    QVERIFY(!rig.dialog.vystup->isEnabled());
    QCOMPARE(rig.dialog.vystuppamindex, 0);
    // Running the output list's handler with nothing to apply shows no error.
    rig.dialog.vystup_Click();
    QVERIFY(rig.boxes.shown.empty());
    QCOMPARE(rig.dialog.hlas->count(), 3);
}

void TestSpeech::rewritesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("alternatives") << u"dog+hound"_s << u"dog, hound"_s << u"dog, hound"_s;
    QTest::newRow("it's") << u"it´s"_s << u"its"_s << u"it´s"_s;
    QTest::newRow("don't") << u"don´t"_s << u"dont"_s << u"don´t"_s;
    QTest::newRow("I'm") << u"I´m"_s << u"Iam"_s << u"I´m"_s;
    QTest::newRow("every occurrence") << u"it´s+he´s"_s << u"its, hes"_s << u"it´s, he´s"_s;
    QTest::newRow("case-sensitive") << u"IT´S"_s << u"IT´S"_s << u"IT´S"_s;
    QTest::newRow("plain apostrophe kept") << u"it's"_s << u"it's"_s << u"it's"_s;
}

void TestSpeech::rewritesText()
{
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QFETCH(QString, clipboard);

    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);
    const QString callersText = text;

    QGuiApplication::clipboard()->setText(u"before"_s);
    rig.speech.speakText(text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QVERIFY(engine.said.isEmpty());

    rig.spokenMode();
    QGuiApplication::clipboard()->setText(u"before"_s);
    rig.speech.speakText(text);
    QCOMPARE(engine.said, QStringList{spoken});
    QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
    QCOMPARE(text, callersText);
}

void TestSpeech::emptyTextTouchesNothing()
{
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);
    QGuiApplication::clipboard()->setText(u"keep"_s);
    rig.speech.speakText(QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), u"keep"_s);
    rig.spokenMode();
    rig.speech.speakText(QString());
    QVERIFY(engine.said.isEmpty());
}

void TestSpeech::queuesBehindCurrentText()
{
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);
    rig.spokenMode();

    rig.speech.speakText(u"one"_s);
    rig.speech.speakText(u"two"_s);
    rig.speech.speakText(u"three"_s);
    QCOMPARE(engine.said, QStringList{u"one"_s});
    QCOMPARE(rig.speech.queuedCount(), 2);

    engine.finishSpeaking();
    QCOMPARE(engine.said, (QStringList{u"one"_s, u"two"_s}));
    engine.finishSpeaking();
    engine.finishSpeaking();
    QCOMPARE(engine.said, (QStringList{u"one"_s, u"two"_s, u"three"_s}));
    QCOMPARE(rig.speech.queuedCount(), 0);

    // Idle again: the next text is spoken at once.
    rig.speech.speakText(u"four"_s);
    QCOMPARE(engine.said.last(), u"four"_s);
}

void TestSpeech::stopSpeakingPurgesQueue()
{
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);
    rig.spokenMode();

    rig.speech.speakText(u"one"_s);
    rig.speech.speakText(u"two"_s);
    rig.speech.stopSpeaking();
    QCOMPARE(engine.stopCount, 1);
    QCOMPARE(engine.state(), SpeechEngine::State::Ready);
    QCOMPARE(rig.speech.queuedCount(), 0);

    rig.speech.speakText(u"three"_s);
    engine.finishSpeaking();
    QCOMPARE(engine.said, (QStringList{u"one"_s, u"three"_s}));
}

void TestSpeech::staleReadyAfterStopDoesNotSkip()
{
    // An engine whose stop is reported late: the Ready that echoes the stop must not count as
    // the end of the text said after it.
    class LateStopEngine : public FakeSpeechEngine
    {
    public:
        using FakeSpeechEngine::FakeSpeechEngine;
        void stop() override { ++stopCount; }
        void say(const QString& text) override { said.append(text); }
        void report(State state) { Q_EMIT stateChanged(state); }
    };
    LateStopEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);
    rig.spokenMode();

    rig.speech.speakText(u"one"_s);
    engine.report(SpeechEngine::State::Speaking);
    rig.speech.stopSpeaking();
    rig.speech.speakText(u"two"_s);
    rig.speech.speakText(u"three"_s);
    engine.report(SpeechEngine::State::Ready); // the echo of the stop
    QCOMPARE(engine.said, (QStringList{u"one"_s, u"two"_s}));
    engine.report(SpeechEngine::State::Speaking);
    engine.report(SpeechEngine::State::Ready);
    QCOMPARE(engine.said, (QStringList{u"one"_s, u"two"_s, u"three"_s}));
}

void TestSpeech::engineErrorAfterSayDropsQueue()
{
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    engine.setFailAfterSay(true);
    Rig rig(engine);
    rig.spokenMode();

    rig.speech.speakText(u"one"_s);
    rig.speech.speakText(u"two"_s);
    QTRY_COMPARE(engine.state(), SpeechEngine::State::Error);
    QCOMPARE(rig.speech.queuedCount(), 0);

    // Nothing waits for an end that never comes: a later text is tried again at once.
    rig.speech.speakText(u"three"_s);
    QCOMPARE(engine.said, (QStringList{u"one"_s, u"three"_s}));
    QTRY_COMPARE(engine.state(), SpeechEngine::State::Error);
    rig.speech.stopSpeaking();
    QCOMPARE(rig.dialog.hlas->count(), 3);
    QVERIFY(rig.boxes.shown.empty());
}

void TestSpeech::rateAndVolume()
{
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);
    // Filling the lists leaves the engine's own rate and volume alone.
    QCOMPARE(engine.rate(), 0);
    QCOMPARE(engine.volume(), 100);

    rig.dialog.rychl->setValue(-7);
    rig.dialog.volu->setValue(35);
    QCOMPARE(engine.rate(), -7);
    QCOMPARE(engine.volume(), 35);

    rig.speech.setRate(25);
    rig.speech.setVolume(-5);
    QCOMPARE(engine.rate(), 10);
    QCOMPARE(engine.volume(), 0);
}

void TestSpeech::settersRejectMissingItems()
{
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);
    rig.speech.setVoice(2);
    QCOMPARE(engine.currentVoice(), 2);
    // The settings reader relies on a throw for an index the engine no longer has.
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, rig.speech.setVoice(3));
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, rig.speech.setVoice(-1));
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, rig.speech.setAudioOutput(1));
    QCOMPARE(engine.currentVoice(), 2);
    QCOMPARE(engine.currentAudioOutput(), 0);
}

void TestSpeech::qtEngineWithoutSoundDevice()
{
    // Whatever this machine has (no engine, or flite with no sound device), the real engine
    // must fill the lists, speak or not, and stop without a crash or a hang.
    std::unique_ptr<SpeechEngine> engine = trainer::createSpeechEngine();
    QVERIFY(engine);
    Rig rig(*engine);
    QVERIFY(rig.dialog.hlas->count() >= 1);
    QCOMPARE(rig.dialog.vystup->count(), 1);
    if (engine->isAvailable()) {
        const QList<VoiceInfo> voices = engine->voices();
        QVERIFY(!voices.isEmpty());
        for (qsizetype i = 1; i < voices.size(); ++i) {
            const auto before = std::make_pair(voices[i - 1].locale.name(), voices[i - 1].name);
            const auto after = std::make_pair(voices[i].locale.name(), voices[i].name);
            QVERIFY(before < after);
        }
        QCOMPARE(engine->voices(), voices);
    }
    rig.spokenMode();
    rig.dialog.rychl->setValue(3);
    rig.speech.speakText(u"hello"_s);
    rig.speech.speakText(u"world"_s);
    QTest::qWait(300);
    rig.speech.speakText(u"again"_s);
    QTest::qWait(300);
    rig.speech.stopSpeaking();
    QTest::qWait(100);
    QVERIFY(rig.boxes.shown.empty());
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
