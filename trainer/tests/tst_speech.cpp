/*
 * Checks the speech module at two levels. Data tables drive its plain functions for choosing an
 * engine, ordering voices and describing a voice, while the Rig fixture joins a Speech object to a
 * settings dialog over an engine supplied by the test. Text given to speakText goes to the
 * clipboard until spokenMode is called, and to the engine after that. A text handed to the engine
 * holds back later ones until the engine reports Ready after Speaking, the start timeout passes,
 * or a stop or error clears the queue. The fake engine lets a test decide when speech ends; the
 * two slots at the end use the real one, and their order matters.
 */
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextToSpeech>

#include "error.h"
#include "fakes.h"
#include "messageboxes.h"
#include "setup.h"
#include "speech.h"
#include "support/fakespeechengine.h"

using namespace Qt::StringLiterals;
using trainer::EngineCandidate;
using trainer::FakeSpeechEngine;
using trainer::Speech;
using trainer::SpeechEngine;
using trainer::VoiceInfo;

// The data tables use these types as column values, which QTest keeps and fetches through Qt's
// meta-type system.
Q_DECLARE_METATYPE(trainer::EngineCandidate)
Q_DECLARE_METATYPE(trainer::VoiceInfo)

namespace
{

// Builds an engine description from locale names but keeps just the language of each, so en_GB and
// en_US give two entries that are both English. Repeats stay in the list, which leaves the
// counting of distinct languages to chooseEngine.
EngineCandidate candidate(const QString& name, bool ready, const QStringList& voiceLocales)
{
    EngineCandidate out{name, ready, {}};
    for (const QString& locale : voiceLocales)
        out.voiceLanguages.append(QLocale(locale).language());
    return out;
}

// The positions matter to the tests: alan is 0, kal is 1 and karl is 2, so 2 is the last valid
// index and 3 the first that must be refused.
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
        // Runs once the dialog exists, because this call fills the dialog's voice and output lists
        // and applies their selected entries to the engine. The tests check those lists right
        // after building a Rig.
        speech.initSpeech(dialog);
    }
    // Switches speakText from the clipboard to the engine. A fresh Rig starts in clipboard mode,
    // so a test that expects entries in engine.said has to call this first.
    void spokenMode() { dialog.Chvysl->setChecked(true); }

    // Keep this member order: the dialog receives references to the two members above it, so they
    // must be built before it and destroyed after it. The engine lives outside the Rig, and each
    // test declares it first so that it outlives both.
    wordlist::FakeMessageBoxes boxes;
    Speech speech;
    trainer::setup dialog;
};

} // namespace

// QTest runs these slots in declaration order, and calls a slot ending in _data first to supply
// the rows for the slot of the same name.
class TestSpeech : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chooseEngine_data();
    void chooseEngine();
    void voiceListOrder_data();
    void voiceListOrder();
    void voiceDescription_data();
    void voiceDescription();
    void listsEngineVoicesAndOutputs();
    void noEngineAtAll();
    void noAudioOutput();
    void rewritesText_data();
    void rewritesText();
    void emptyTextTouchesNothing();
    void queuesBehindCurrentText();
    void unstartedTextDoesNotHoldBackNext_data();
    void unstartedTextDoesNotHoldBackNext();
    void startTimerReleasesQueue();
    void startTimeoutSparesStartedText();
    void stopSpeakingPurgesQueue();
    void staleReadyAfterStopDoesNotSkip();
    void engineErrorAfterSayDropsQueue();
    void rateAndVolume();
    void settersRejectMissingItems();
    void qtEngineWithoutSoundDevice();
    // Stays at the end because it destroys real engines; put new slots above it.
    void qtEngineVoiceOrder();
};

// The rows fix the rules of the choice: a candidate must be ready and have a voice, flite gives
// way to another usable engine, two languages beat one, and the name settles a tie. An empty
// string means that no engine qualifies.
void TestSpeech::chooseEngine_data()
{
    QTest::addColumn<QList<EngineCandidate>>("candidates");
    QTest::addColumn<QString>("chosen");
    const EngineCandidate flite = candidate(u"flite"_s, true, {u"en_US"_s, u"en_US"_s});
    const EngineCandidate speechd =
        candidate(u"speechd"_s, true, {u"en_GB"_s, u"de_DE"_s, u"cs_CZ"_s, u"fr_FR"_s});
    const EngineCandidate noDaemon = candidate(u"speechd"_s, false, {});

    QTest::newRow("nothing installed") << QList<EngineCandidate>{} << QString();
    QTest::newRow("flite alone") << QList<EngineCandidate>{flite} << u"flite"_s;
    QTest::newRow("speechd with many languages")
        << QList<EngineCandidate>{flite, speechd} << u"speechd"_s;
    QTest::newRow("speechd listed first") << QList<EngineCandidate>{speechd, flite} << u"speechd"_s;
    QTest::newRow("speechd without its daemon")
        << QList<EngineCandidate>{noDaemon, flite} << u"flite"_s;
    // Two languages would win if voices alone counted, but a candidate that is not ready is out
    // whatever it lists.
    QTest::newRow("voices of an engine that never got ready")
        << QList<EngineCandidate>{candidate(u"speechd"_s, false, {u"en_GB"_s, u"de_DE"_s}), flite}
        << u"flite"_s;
    QTest::newRow("speechd ready without voices")
        << QList<EngineCandidate>{candidate(u"speechd"_s, true, {}), flite} << u"flite"_s;
    QTest::newRow("English-only speechd still before flite")
        << QList<EngineCandidate>{flite, candidate(u"speechd"_s, true, {u"en_GB"_s})}
        << u"speechd"_s;
    // Distinct languages count, not voices or locales: alpha has two voices but one language, zeta
    // has English and German. Counting locales would make a 2 to 2 tie, and alpha would win it by
    // name.
    QTest::newRow("two English locales are one language")
        << QList<EngineCandidate>{candidate(u"alpha"_s, true, {u"en_GB"_s, u"en_US"_s}),
                                  candidate(u"zeta"_s, true, {u"en_US"_s, u"de_DE"_s})}
        << u"zeta"_s;
    // The C locale stands for no language, so alpha counts one language here and loses to zeta's
    // two. If C were counted, the tie would go to alpha by name.
    QTest::newRow("a voice without a language adds none")
        << QList<EngineCandidate>{candidate(u"alpha"_s, true, {u"C"_s, u"en_US"_s}),
                                  candidate(u"zeta"_s, true, {u"en_US"_s, u"de_DE"_s})}
        << u"zeta"_s;
    // Both have two languages, so the alphabetically lower name wins although zeta comes first in
    // the list. This keeps the choice independent of the order in which engines are found.
    QTest::newRow("many languages by name, not order")
        << QList<EngineCandidate>{candidate(u"zeta"_s, true, {u"en_US"_s, u"de_DE"_s}),
                                  candidate(u"alpha"_s, true, {u"fr_FR"_s, u"es_ES"_s})}
        << u"alpha"_s;
    // The flite rule outranks the language count: two languages in flite still lose to one in
    // zeta.
    QTest::newRow("flite last even with many languages")
        << QList<EngineCandidate>{candidate(u"flite"_s, true, {u"en_US"_s, u"de_DE"_s}),
                                  candidate(u"zeta"_s, true, {u"en_US"_s})}
        << u"zeta"_s;
    QTest::newRow("nothing works")
        << QList<EngineCandidate>{noDaemon, candidate(u"flite"_s, false, {})} << QString();
    QTest::newRow("flite without voices")
        << QList<EngineCandidate>{candidate(u"flite"_s, true, {})} << QString();
}

void TestSpeech::chooseEngine()
{
    QFETCH(QList<EngineCandidate>, candidates);
    QFETCH(QString, chosen);
    QCOMPARE(trainer::chooseEngine(candidates), chosen);
}

// The expected order is the engine's default voice first, then the rest by locale name, and by
// voice name within one locale.
void TestSpeech::voiceListOrder_data()
{
    QTest::addColumn<QList<VoiceInfo>>("voices");
    QTest::addColumn<VoiceInfo>("engineDefault");
    QTest::addColumn<QStringList>("listed");
    const VoiceInfo alan{u"alan"_s, QLocale(u"en_GB"_s)};
    const VoiceInfo kal{u"kal"_s, QLocale(u"en_US"_s)};
    const VoiceInfo karl{u"karl"_s, QLocale(u"de_DE"_s)};
    const VoiceInfo anna{u"anna"_s, QLocale(u"en_US"_s)};
    const VoiceInfo annaDe{u"anna"_s, QLocale(u"de_DE"_s)};
    const VoiceInfo afrikaans{u"zulu"_s, QLocale(u"af_ZA"_s)};

    QTest::newRow("no voices") << QList<VoiceInfo>{} << kal << QStringList{};
    // kal is the default and leads although en_US sorts after the others; the remaining two follow
    // by locale, de_DE before en_GB, which reverses their input order.
    QTest::newRow("default sorts last, listed first")
        << QList<VoiceInfo>{alan, karl, kal} << kal
        << QStringList{u"kal en_US"_s, u"karl de_DE"_s, u"alan en_GB"_s};
    QTest::newRow("default sorts first")
        << QList<VoiceInfo>{alan, karl, afrikaans} << afrikaans
        << QStringList{u"zulu af_ZA"_s, u"karl de_DE"_s, u"alan en_GB"_s};
    QTest::newRow("not the locale that sorts first")
        << QList<VoiceInfo>{afrikaans, alan, kal} << alan
        << QStringList{u"alan en_GB"_s, u"zulu af_ZA"_s, u"kal en_US"_s};
    // With no match for the default nothing is moved to the front, and the plain sort remains:
    // de_DE, en_GB, en_US.
    QTest::newRow("default not listed")
        << QList<VoiceInfo>{kal, alan, karl} << anna
        << QStringList{u"karl de_DE"_s, u"alan en_GB"_s, u"kal en_US"_s};
    // The default is matched by name and locale together. Matching by name alone could put the
    // German anna in front, since it comes first in the input.
    QTest::newRow("one name in two locales")
        << QList<VoiceInfo>{annaDe, kal, anna} << anna
        << QStringList{u"anna en_US"_s, u"anna de_DE"_s, u"kal en_US"_s};
    QTest::newRow("same locale by name")
        << QList<VoiceInfo>{kal, anna, karl} << karl
        << QStringList{u"karl de_DE"_s, u"anna en_US"_s, u"kal en_US"_s};
}

void TestSpeech::voiceListOrder()
{
    QFETCH(QList<VoiceInfo>, voices);
    QFETCH(VoiceInfo, engineDefault);
    QFETCH(QStringList, listed);
    QStringList shown;
    // The function returns positions in the input list rather than voices, so they are turned into
    // readable text here; a failed comparison then shows names and locales instead of bare
    // numbers.
    for (qsizetype index : trainer::voiceListOrder(voices, engineDefault))
        shown << voices.at(index).name + u' ' + voices.at(index).locale.name();
    QCOMPARE(shown, listed);
}

// The language is written in its own tongue, as in Deutsch or čeština, followed by the locale
// name.
void TestSpeech::voiceDescription_data()
{
    QTest::addColumn<VoiceInfo>("voice");
    QTest::addColumn<QString>("description");
    QTest::newRow("British") << VoiceInfo{u"alan"_s, QLocale(u"en_GB"_s)}
                             << u"alan (British English, en_GB)"_s;
    QTest::newRow("German") << VoiceInfo{u"karl"_s, QLocale(u"de_DE"_s)}
                            << u"karl (Deutsch, de_DE)"_s;
    QTest::newRow("Czech") << VoiceInfo{u"Jan"_s, QLocale(u"cs_CZ"_s)} << u"Jan (čeština, cs_CZ)"_s;
    // The C locale has no language to show, so the brackets are dropped and the bare name remains.
    QTest::newRow("no locale") << VoiceInfo{u"robot"_s, QLocale::c()} << u"robot"_s;
}

void TestSpeech::voiceDescription()
{
    QFETCH(VoiceInfo, voice);
    QFETCH(QString, description);
    QCOMPARE(voice.description(), description);
}

void TestSpeech::listsEngineVoicesAndOutputs()
{
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s, u"Sluchátka"_s});
    // Moves the engine away from voice 0 before the Rig is built. Otherwise the later check for
    // voice 0 could pass without the list's selection ever reaching the engine.
    engine.setVoice(2);
    Rig rig(engine);

    QStringList shown;
    for (int i = 0; i < rig.dialog.hlas->count(); ++i)
        shown << rig.dialog.hlas->itemText(i);
    // In the engine's order; a learner must see which language each voice speaks.
    QCOMPARE(shown, (QStringList{u"alan (British English, en_GB)"_s,
                                 u"kal (American English, en_US)"_s, u"karl (Deutsch, de_DE)"_s}));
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

// Without an engine the dialog must stay usable: both lists hold one disabled placeholder entry,
// no message box appears, and speaking or stopping does nothing harmful.
void TestSpeech::noEngineAtAll()
{
    trainer::NullSpeechEngine engine;
    Rig rig(engine);

    QCOMPARE(rig.dialog.hlas->count(), 1);
    QCOMPARE(rig.dialog.hlas->itemText(0), u"Žádný hlas není k dispozici"_s);
    QVERIFY(!rig.dialog.hlas->isEnabled());
    QCOMPARE(rig.dialog.vystup->count(), 1);
    QCOMPARE(rig.dialog.vystup->itemText(0), u"Žádný audio výstup není k dispozici"_s);
    QVERIFY(!rig.dialog.vystup->isEnabled());
    QVERIFY(rig.boxes.shown.empty());

    // The clipboard needs no engine.
    rig.speech.speakText(u"dog+hound"_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"dog, hound"_s);

    // Two texts in a row would show a queue waiting on an engine that cannot report an end; after
    // the stop it must be empty.
    rig.spokenMode();
    rig.speech.speakText(u"cat"_s);
    rig.speech.speakText(u"mouse"_s);
    rig.speech.stopSpeaking();
    QCOMPARE(rig.speech.queuedCount(), 0);
    QCOMPARE(rig.dialog.hlaspamindex, 0);
    QCOMPARE(rig.dialog.vystuppamindex, 0);
    // Entry 0 of the list is the placeholder here, not a voice, so applying index 0 directly is an
    // error even though the dialog has it selected.
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, rig.speech.setVoice(0));
}

// Voices and outputs are handled apart: an engine with no output gets the placeholder in the
// output list while its three voices stay listed.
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

// Two rewrites are at work. A plus sign becomes a comma and a space for both destinations, while
// contractions written with the acute accent are changed for the voice alone, so the clipboard
// keeps the learner's spelling.
void TestSpeech::rewritesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("alternatives") << u"dog+hound"_s << u"dog, hound"_s << u"dog, hound"_s;
    QTest::newRow("it's") << u"it´s"_s << u"its"_s << u"it´s"_s;
    QTest::newRow("don't") << u"don´t"_s << u"dont"_s << u"don´t"_s;
    QTest::newRow("I'm") << u"I´m"_s << u"Iam"_s << u"I´m"_s;
    // Both rewrites apply to one text, and to each match in it: it´s+he´s is copied as "it´s,
    // he´s" and spoken as "its, hes".
    QTest::newRow("every occurrence") << u"it´s+he´s"_s << u"its, hes"_s << u"it´s, he´s"_s;
    QTest::newRow("case-sensitive") << u"IT´S"_s << u"IT´S"_s << u"IT´S"_s;
    // This is the ASCII apostrophe, a different character from the acute accent in the rows above,
    // and it passes through unchanged.
    QTest::newRow("plain apostrophe kept") << u"it's"_s << u"it's"_s << u"it's"_s;
}

void TestSpeech::rewritesText()
{
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QFETCH(QString, clipboard);

    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);

    // The clipboard is shared by the whole process and keeps what an earlier row left, so a known
    // text is set first. It is set again before the spoken half, where it must survive.
    QGuiApplication::clipboard()->setText(u"before"_s);
    rig.speech.speakText(text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QVERIFY(engine.said.isEmpty());

    rig.spokenMode();
    QGuiApplication::clipboard()->setText(u"before"_s);
    rig.speech.speakText(text);
    QCOMPARE(engine.said, QStringList{spoken});
    QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
}

void TestSpeech::emptyTextTouchesNothing()
{
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);
    // Set beforehand so that an empty text that cleared the clipboard would be noticed.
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
    // The first text goes to the engine within the call. queuedCount covers the waiting texts
    // alone, hence 2 and not 3.
    QCOMPARE(engine.said, QStringList{u"one"_s});
    QCOMPARE(rig.speech.queuedCount(), 2);

    engine.finishSpeaking();
    QCOMPARE(engine.said, (QStringList{u"one"_s, u"two"_s}));
    // This ends "two" and releases "three"; the next call ends "three" with nothing left to
    // release.
    engine.finishSpeaking();
    engine.finishSpeaking();
    QCOMPARE(engine.said, (QStringList{u"one"_s, u"two"_s, u"three"_s}));
    QCOMPARE(rig.speech.queuedCount(), 0);

    // Idle again: the next text is spoken at once.
    rig.speech.speakText(u"four"_s);
    QCOMPARE(engine.said.last(), u"four"_s);
}

// The engine accepts these texts but has nothing to pronounce, so it stays Ready and reports no
// end. The last row gets there through the rewrite, which turns a lone plus sign into a comma and
// a space.
void TestSpeech::unstartedTextDoesNotHoldBackNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("blank") << u" "_s << u" "_s;
    QTest::newRow("punctuation") << u"..."_s << u"..."_s;
    QTest::newRow("alternatives of nothing") << u"+"_s << u", "_s;
}

void TestSpeech::unstartedTextDoesNotHoldBackNext()
{
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);
    rig.spokenMode();

    rig.speech.speakText(text);
    rig.speech.speakText(u"dog"_s);
    // Still Ready with "dog" waiting: no change of state is coming to release it, so the start
    // timeout is the way out.
    QCOMPARE(engine.state(), SpeechEngine::State::Ready);
    // Calls the timer's handler directly, which lets the test go on without waiting for the real
    // interval.
    rig.speech.startTimedOut();
    QCOMPARE(engine.said, (QStringList{spoken, u"dog"_s}));
    QCOMPARE(rig.speech.queuedCount(), 0);

    // The queue works as before behind the text that did start.
    rig.speech.speakText(u"cat"_s);
    QCOMPARE(rig.speech.queuedCount(), 1);
    engine.finishSpeaking();
    QCOMPARE(engine.said, (QStringList{spoken, u"dog"_s, u"cat"_s}));

    // An unstarted text with nothing behind it: the next one goes to the engine at once.
    engine.finishSpeaking();
    rig.speech.speakText(text);
    rig.speech.startTimedOut();
    rig.speech.speakText(u"mouse"_s);
    QCOMPARE(engine.said.last(), u"mouse"_s);
    QCOMPARE(engine.state(), SpeechEngine::State::Speaking);
}

// Same situation as in the test above, but the timer itself has to fire. The comparison is retried
// while the event loop runs, for up to five times the timeout, so a slow machine does not fail it.
void TestSpeech::startTimerReleasesQueue()
{
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);
    rig.spokenMode();
    rig.speech.speakText(u" "_s);
    rig.speech.speakText(u"dog"_s);
    QTRY_COMPARE_WITH_TIMEOUT(engine.said, (QStringList{u" "_s, u"dog"_s}),
                              Speech::startTimeoutMs * 5);
}

void TestSpeech::startTimeoutSparesStartedText()
{
    FakeSpeechEngine engine(threeVoices(), {u"Reproduktory"_s});
    Rig rig(engine);
    rig.spokenMode();
    rig.speech.speakText(u"one"_s);
    rig.speech.speakText(u"two"_s);
    // "one" is already being spoken, so the timeout must do nothing. Releasing "two" here would
    // send it to the engine in the middle of "one".
    rig.speech.startTimedOut();
    QCOMPARE(engine.said, QStringList{u"one"_s});
    QCOMPARE(rig.speech.queuedCount(), 1);
    engine.finishSpeaking();
    QCOMPARE(engine.said, (QStringList{u"one"_s, u"two"_s}));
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
    // Ends "three". Had the stop left "two" in the queue, it would be released now and show up in
    // engine.said.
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
        // Neither override reports a state, unlike a prompt engine, so the test alone decides
        // through report() when Speaking and Ready arrive.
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
    // Goes to the engine at once although the stop has not been confirmed yet; "three" then has to
    // wait behind it.
    rig.speech.speakText(u"two"_s);
    rig.speech.speakText(u"three"_s);
    // No Speaking has come since "two" was said, so this Ready cannot be its end and "three" must
    // stay queued.
    engine.report(SpeechEngine::State::Ready); // the echo of the stop
    QCOMPARE(engine.said, (QStringList{u"one"_s, u"two"_s}));
    // Marks the real start of "two", which makes the following Ready its end and releases "three".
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
    // The error arrives after say has returned, so "two" is queued first; the retry runs the event
    // loop until the error is reported.
    QTRY_COMPARE(engine.state(), SpeechEngine::State::Error);
    QCOMPARE(rig.speech.queuedCount(), 0);

    // Nothing waits for an end that never comes: a later text is tried again at once.
    rig.speech.speakText(u"three"_s);
    // "two" is missing because the error dropped it. "three" was not queued behind the failed
    // "one", as a speaking engine would have caused.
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

    // Moving the dialog's controls is enough: their change handlers pass the values on to the
    // engine.
    rig.dialog.rychl->setValue(-7);
    rig.dialog.volu->setValue(35);
    QCOMPARE(engine.rate(), -7);
    QCOMPARE(engine.volume(), 35);

    // Values outside the range are brought to its nearest end instead of being refused: the rate
    // 25 becomes 10 and the volume -5 becomes 0.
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
    // Three voices allow the indexes 0 to 2 and one output allows just 0, so 3, -1 and output 1
    // lie right outside the valid ranges.
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, rig.speech.setVoice(-1));
    QVERIFY_THROWS_EXCEPTION(wordlist::Error, rig.speech.setAudioOutput(1));
    // A refused index leaves the earlier choice in force, here voice 2.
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
    // At least one entry is there on any machine, because the placeholder takes the place of
    // missing voices.
    QVERIFY(rig.dialog.hlas->count() >= 1);
    QCOMPARE(rig.dialog.vystup->count(), 1);
    rig.spokenMode();
    rig.dialog.rychl->setValue(3);
    rig.speech.speakText(u"hello"_s);
    rig.speech.speakText(u"world"_s);
    // Runs the event loop, so that state changes from the engine and the start timer can be
    // handled between the calls.
    QTest::qWait(300);
    rig.speech.speakText(u"again"_s);
    QTest::qWait(300);
    rig.speech.stopSpeaking();
    QTest::qWait(100);
    QVERIFY(rig.boxes.shown.empty());
}

void TestSpeech::qtEngineVoiceOrder()
{
    // Last: flite's engines share their voices, and one destroyed pulls them from under
    // another that speaks.
    QList<VoiceInfo> voices;
    QString name;
    {
        const std::unique_ptr<SpeechEngine> engine = trainer::createSpeechEngine();
        if (!engine->isAvailable())
            QSKIP("No speech engine works on this machine.");
        voices = engine->voices();
        name = engine->engineName();
        // The wrapper hands out its voices with the engine's default at the front, so a fresh
        // engine stands at index 0.
        QCOMPARE(engine->currentVoice(), 0);
    }
    QVERIFY(!voices.isEmpty());
    QVERIFY(QTextToSpeech::availableEngines().contains(name));
    {
        // Entry 0, which the list selects, is the voice the engine starts with.
        const QTextToSpeech reference(name);
        QCOMPARE(voices[0].name, reference.voice().name());
        QCOMPARE(voices[0].locale, reference.locale());
    }
    // Starts at 2 because entry 0 is the default voice and stands outside the sort, so the first
    // pair to compare is 1 and 2. The strict comparison also rules out two entries with the same
    // locale and name.
    for (qsizetype i = 2; i < voices.size(); ++i) {
        const auto before = std::make_pair(voices[i - 1].locale.name(), voices[i - 1].name);
        const auto after = std::make_pair(voices[i].locale.name(), voices[i].name);
        QVERIFY(before < after);
    }
    // The same list every time the engine starts.
    const std::unique_ptr<SpeechEngine> again = trainer::createSpeechEngine();
    QCOMPARE(again->engineName(), name);
    QCOMPARE(again->voices(), voices);
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
