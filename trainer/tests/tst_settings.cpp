/*
 * Checks that the trainer's settings survive being stored in quorvil.ini and read back, and what
 * happens when the file, a value or the write is bad. A typical test changes controls, stores
 * them, restarts the TestTrainer and compares controls, main menu and speech engine with
 * NAME=VALUE probes. The first cestnik() call after a restart creates the main menu and with it
 * reads the file, so a file under test must be in place before that call. Storing also sets the
 * practice window's timers, which some tests check as well.
 */
#include "support/testtrainer.h"

#include "atomicwriter.h"
#include "cestnik.h"
#include "codepage.h"
#include "error.h"
#include "guardedtimer.h"
#include "nastav.h"
#include "setup.h"
#include "zkouseni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;
using trainer::FakeSpeechEngine;

Q_DECLARE_METATYPE(wordlist::WriteFault)

namespace
{

// Three voices and two outputs give the index limits the tests lean on: voice 2 and output 1 are
// the last valid ones, while hlas=7 and vystup=5 lie beyond. Ownership moves to the TestTrainer,
// so a restart needs a new engine.
std::unique_ptr<FakeSpeechEngine> voicedEngine()
{
    return std::make_unique<FakeSpeechEngine>(
        QList<trainer::VoiceInfo>{{u"alan"_s, QLocale(u"en_GB"_s)},
                                  {u"kal"_s, QLocale(u"en_US"_s)},
                                  {u"karl"_s, QLocale(u"de_DE"_s)}},
        QStringList{u"Reproduktory"_s, u"Sluchátka"_s});
}

QString settingsPath(const TestTrainer& t)
{
    return t.folder() + u"/quorvil.ini"_s;
}

QByteArray settingsBytes(const TestTrainer& t)
{
    return wordlist::test::readBytes(settingsPath(t));
}

QString stateText(const QAbstractButton* button)
{
    return button->isChecked() ? u"1"_s : u"0"_s;
}

// A setting as its control shows it: "setup.NAME" and "nastav.NAME" (a check box or option
// button as "0"/"1", a bar's value, a list's index, a box's text), the main menu's "forma" and
// "slovnik", the two stored indexes, and what the speech engine was set to.
QString probe(TestTrainer& t, const QString& what)
{
    trainer::setup& settings = t.owner->setup();
    if (what == u"forma")
        return t.owner->cestnik().forma;
    if (what == u"slovnik")
        return t.owner->cestnik().otevritdialog.FileName();
    if (what == u"hlaspamindex")
        return QString::number(settings.hlaspamindex);
    if (what == u"vystuppamindex")
        return QString::number(settings.vystuppamindex);
    if (what == u"engine.voice")
        return QString::number(t.speechEngine->currentVoice());
    if (what == u"engine.output")
        return QString::number(t.speechEngine->currentAudioOutput());
    if (what == u"engine.rate")
        return QString::number(t.speechEngine->rate());
    if (what == u"engine.volume")
        return QString::number(t.speechEngine->volume());
    // The part before the first dot picks the window, and a prefix other than setup means nastav.
    // The rest must equal the control's object name.
    const QString window = what.section(u'.', 0, 0);
    QWidget* parent = window == u"setup" ? static_cast<QWidget*>(&settings)
                                         : static_cast<QWidget*>(&t.owner->nastav());
    QWidget* control = parent->findChild<QWidget*>(what.section(u'.', 1));
    // A misspelt name yields a text that no probe expects, so the comparison fails with the name
    // in it instead of using a null pointer.
    if (!control)
        return u"(no control %1)"_s.arg(what);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return stateText(button);
    if (auto* bar = qobject_cast<QScrollBar*>(control))
        return QString::number(bar->value());
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    // Lists in setup are compared by index, as voice and output are stored as numbers; those in
    // nastav by text, as lesson and mode can be typed freely.
    if (auto* list = qobject_cast<QComboBox*>(control))
        return window == u"setup" ? QString::number(list->currentIndex()) : list->currentText();
    return u"(unknown control %1)"_s.arg(what);
}

// Compares each probe with the same text rebuilt from the live value, so a failure shows the name
// too. The name ends at the first equals sign: slovnik=%F/a=b.qvd asks for slovnik and leaves
// a=b.qvd in the value. QCOMPARE returns from this helper alone; the calling test is marked failed
// but runs on.
void checkProbes(TestTrainer& t, const QStringList& probes)
{
    for (QString expected : probes) {
        expected.replace(u"%F"_s, t.folder());
        const QString what = expected.section(u'=', 0, 0);
        QCOMPARE(what + u'=' + probe(t, what), expected);
    }
}

// Every control of the 22 lines set away from its start value.
void setEverySetting(TestTrainer& t, const QString& dictionary)
{
    trainer::setup& s = t.owner->setup();
    trainer::nastav& n = t.owner->nastav();
    t.owner->cestnik().otevritdialog.setFileName(dictionary);
    s.Check1->setChecked(true);
    s.Check3->setChecked(true);
    n.vyber->setEditText(u"pamatky"_s);
    n.opak->setText(u"2 pamat"_s);
    // Ticking doces clears its partner zces, and Chvysl below does the same to chposl, so both
    // partners are expected as 0.
    n.doces->setChecked(true);
    s.Check2->setChecked(false);
    n.forma->setEditText(u"znám/neznám"_s);
    s.chzobraz->setChecked(true);
    s.cas->setText(u"7"_s);
    s.Chvysl->setChecked(true);
    s.hlas->setCurrentIndex(2);
    s.hlas_Click();
    s.vystup->setCurrentIndex(1);
    s.vystup_Click();
    s.rychl->setValue(-7);
    s.volu->setValue(35);
    s.Chpredo->setChecked(false);
    s.Chpoo->setChecked(false);
    s.chcast->setChecked(true);
    s.chpozn->setChecked(true);
    s.casZnamNeznam->setText(u"6"_s);
    s.casDiktat->setText(u"8"_s);
}

// One stored line can show in several places: hlas=2 is checked in the list, in hlaspamindex and
// in the engine, and forma in both the main menu and the practice settings.
const QStringList everySettingAsSet = {
    u"setup.Check1=1"_s,      u"slovnik=%F/slovníky/forma lekce/español.qvd"_s,
    u"setup.Check3=1"_s,      u"nastav.vyber=pamatky"_s,
    u"nastav.opak=2 pamat"_s, u"nastav.zces=0"_s,
    u"nastav.doces=1"_s,      u"setup.Check2=0"_s,
    u"forma=znám/neznám"_s,   u"nastav.forma=znám/neznám"_s,
    u"setup.chzobraz=1"_s,    u"setup.cas=7"_s,
    u"setup.Chvysl=1"_s,      u"setup.hlas=2"_s,
    u"hlaspamindex=2"_s,      u"engine.voice=2"_s,
    u"setup.vystup=1"_s,      u"vystuppamindex=1"_s,
    u"engine.output=1"_s,     u"setup.rychl=-7"_s,
    u"engine.rate=-7"_s,      u"setup.volu=35"_s,
    u"engine.volume=35"_s,    u"setup.Chpredo=0"_s,
    u"setup.Chpoo=0"_s,       u"setup.chcast=1"_s,
    u"setup.chpozn=1"_s,      u"setup.casZnamNeznam=6"_s,
    u"setup.casDiktat=8"_s,   u"setup.chposl=0"_s,
};

// A test's practice: one word asked, answered wrong, so the next waits for the auto-advance.
void answeredTest(TestTrainer& t)
{
    // Two words are needed so that one is still to come after the first answer. The caller must
    // tick chzobraz beforehand if the timer is to bring it up.
    const QString path =
        t.writeDictionary(u"a.qvd"_s, u"-lekce=L\r\ndog=pes]#[\r\ncat=kočka]#[\r\n"_s);
    t.startPractice(path, u"L"_s, u"vypisovat odpovědi"_s);
    trainer::zkouseni& practice = t.owner->zkouseni();
    practice.odp->setText(u"x"_s);
    practice.vyhodnot_Click();
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void firstWriteWithNoFile();
    void everySettingSurvivesARestart();
    void valuesHoldingKeyNamesRoundTrip_data();
    void valuesHoldingKeyNamesRoundTrip();
    void uncheckedOptionsComeBackClear();
    void startUpRead_data();
    void startUpRead();
    void practiceWindowUpdates_data();
    void practiceWindowUpdates();
    void autoAdvanceOnApply_data();
    void autoAdvanceOnApply();
    void timeThatIsNoNumberFailsTheWrite();
    void failedWriteAtPracticeStartAndEnd();
    void applyWithFailingWrite_data();
    void applyWithFailingWrite();
    void closingSetupThrowsAwayEdits();
    void settingsPictureWithBadFile();
};

// A check that fails between setting and clearing a fault returns at once, and the static fault
// would then hit the next test's writes.
void TestSettings::cleanup()
{
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::None);
}

// Pins down the format: 22 lines in this order, in UTF-8, with CRLF after the last line too. The
// same start values are the base of the files that startUpRead() builds.
void TestSettings::firstWriteWithNoFile()
{
    TestTrainer t;
    trainer::cestnik& menu = t.owner->cestnik();
    QVERIFY(t.files().isEmpty());
    menu.nactinastaveni();
    QCOMPARE(menu.otevritdialog.FileName(), u"*.qvd; *.zks"_s);

    menu.uloznastaveni();
    QCOMPARE(t.files(), QStringList{u"quorvil.ini"_s});
    const QString text = QString::fromUtf8(settingsBytes(t));
    QVERIFY(text.endsWith(u"\r\n"_s));
    // Without cutting the last CRLF, split() would add an empty item at the end.
    const QStringList lines = text.chopped(2).split(u"\r\n"_s);
    QCOMPARE(lines, (QStringList{u"autoslovník=1"_s, u"slovnik=*.qvd; *.zks"_s,
                                 u"pamat=1"_s,       u"lekce="_s,
                                 u"opak=1"_s,        u"zces=1"_s,
                                 u"problem+=1"_s,    u"forma=vypisovat odpovědi"_s,
                                 u"zobraz=0"_s,      u"zobrat=3"_s,
                                 u"vysl=0"_s,        u"hlas=0"_s,
                                 u"vystup=0"_s,      u"rychl=0"_s,
                                 u"volu=100"_s,      u"vpred=1"_s,
                                 u"vpo=1"_s,         u"cast=0"_s,
                                 u"pozn=0"_s,        u"casZnamNeznam=4"_s,
                                 u"casDiktat=4"_s,   u"posl=1"_s}));
}

void TestSettings::everySettingSurvivesARestart()
{
    TestTrainer t(voicedEngine());
    // The folder name contains the keys forma and lekce, and ñ is not in Windows-1250, so this
    // path also tries key matching and encoding.
    const QString dictionary = t.writeDictionary(u"slovníky/forma lekce/español.qvd"_s,
                                                 TestTrainer::lessonsText({u"L"_s}));
    t.owner->cestnik().show();
    setEverySetting(t, dictionary);
    // Closing the main menu stores the settings and ends the trainer.
    QVERIFY(t.owner->cestnik().close());
    QCOMPARE(t.endCalls, 1);

    // The new engine begins with its own start values, so voice 2, output 1, rate -7 and volume 35
    // must come from the file.
    t.restart(voicedEngine());
    t.owner->cestnik();
    checkProbes(t, everySettingAsSet);
    // Start-up removes a settings file it fails to read, so the file still being there shows that
    // the read went through.
    QVERIFY(QFile::exists(settingsPath(t)));
    QVERIFY(t.boxes.shown.empty());
}

// Keys are recognised loosely on reading, as opakx=7 in startUpRead_data() shows, so these values
// contain other keys on purpose. The line lekce=pamatky must not be taken for pamat, and
// forma=volu=5 must leave the volume at 100.
void TestSettings::valuesHoldingKeyNamesRoundTrip_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value"); // %F: the program folder
    QTest::newRow("lesson pamatky") << u"nastav.vyber"_s << u"pamatky"_s;
    QTest::newRow("lesson holding every whole-number key")
        << u"nastav.vyber"_s << u"autoslovník rychl volu zobraz vpred vpo pamat problem+"_s;
    QTest::newRow("repetitions 2 pamat") << u"nastav.opak"_s << u"2 pamat"_s;
    QTest::newRow("typed mode holding a key") << u"nastav.forma"_s << u"volu=5"_s;
    QTest::newRow("auto-advance time holding a key") << u"setup.cas"_s << u"3 vpo"_s;
    QTest::newRow("path holding forma and lekce")
        << u"slovnik"_s << u"%F/forma/lekce a pamat=0/a.qvd"_s;
    QTest::newRow("path outside windows-1250") << u"slovnik"_s << u"%F/español/ελληνικά.qvd"_s;
}

void TestSettings::valuesHoldingKeyNamesRoundTrip()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    TestTrainer t;
    value.replace(u"%F"_s, t.folder());
    trainer::cestnik& menu = t.owner->cestnik();
    if (control == u"slovnik") {
        // The dictionary must exist, because start-up replaces a path that is gone with *.qvd;
        // *.zks. The part behind the folder and its slash is the relative name to write.
        t.writeDictionary(value.mid(t.folder().size() + 1), TestTrainer::lessonsText({u"L"_s}));
        menu.otevritdialog.setFileName(value);
    } else if (control == u"setup.cas") {
        t.owner->setup().cas->setText(value);
    } else if (control == u"nastav.opak") {
        t.owner->nastav().opak->setText(value);
    } else {
        // What remains are vyber and forma, both editable lists in nastav.
        t.owner->nastav().findChild<QComboBox*>(control.section(u'.', 1))->setEditText(value);
    }
    menu.uloznastaveni();

    t.restart();
    t.owner->cestnik();
    QVERIFY2(QFile::exists(settingsPath(t)), "start-up kept the file");
    QCOMPARE(probe(t, control), value);
    // Nothing else took the value.
    checkProbes(t, {u"setup.Check1=1"_s, u"setup.Check3=1"_s, u"setup.Check2=1"_s,
                    u"setup.rychl=0"_s, u"setup.volu=100"_s, u"setup.chzobraz=0"_s,
                    u"setup.Chpredo=1"_s, u"setup.Chpoo=1"_s});
    QVERIFY(t.boxes.shown.empty());
}

void TestSettings::uncheckedOptionsComeBackClear()
{
    TestTrainer t;
    const QString dictionary = t.writeDictionary(u"a.qvd"_s, TestTrainer::lessonsText({u"L"_s}));
    trainer::cestnik& menu = t.owner->cestnik();
    menu.otevritdialog.setFileName(dictionary);
    trainer::setup& s = t.owner->setup();
    // Check1 is stored as autoslovník, Check3 as pamat and Check2 as problem+. The dictionary does
    // exist, so its not coming back is due to the cleared option.
    s.Check1->setChecked(false);
    s.Check3->setChecked(false);
    s.Check2->setChecked(false);
    t.owner->nastav().opak->setText(u"3"_s);
    t.owner->nastav().vyber->setEditText(u"L"_s);
    menu.uloznastaveni();

    t.restart();
    t.owner->cestnik();
    QVERIFY(QFile::exists(settingsPath(t)));
    // Neither the last dictionary nor the last practice settings come back.
    checkProbes(t, {u"setup.Check1=0"_s, u"setup.Check3=0"_s, u"setup.Check2=0"_s,
                    u"slovnik=*.qvd; *.zks"_s, u"nastav.opak=1"_s, u"nastav.vyber="_s});
}

// Reading goes key by key in an order of its own, not that of the lines. A failing step keeps what
// was set before it, skips what follows and costs the file, so the probes on both sides of the bad
// key show where reading stopped.
void TestSettings::startUpRead_data()
{
    QTest::addColumn<QStringList>("lines"); // appended to a whole file; "-key" drops its line
    QTest::addColumn<QByteArray>("raw");    // the file itself when no line is given
    QTest::addColumn<bool>("windows1250");
    QTest::addColumn<bool>("kept"); // start-up left the file in place
    QTest::addColumn<QStringList>("probes");

    const QStringList nothing;
    const QStringList untouched = {u"setup.Check1=1"_s, u"setup.volu=100"_s, u"setup.Check2=1"_s};
    QTest::newRow("empty file") << nothing << QByteArray() << false << false << untouched;
    QTest::newRow("random bytes") << nothing << wordlist::test::noise(3000) << false << false
                                  << untouched;
    // The whole file is in Windows-1250, so the key autoslovník has to be decoded correctly as
    // well as the lesson name.
    QTest::newRow("windows-1250 file")
        << QStringList{u"lekce=Zvířata"_s} << QByteArray() << true << true
        << QStringList{u"nastav.vyber=Zvířata"_s, u"nastav.forma=vypisovat odpovědi"_s};
    // The line xvpred5 is taken for vpred but gives no usable value. The zobrat step comes
    // earlier, so cas becomes 7; problem+ comes later, so Check2 stays 1 although its line stands
    // higher in the file.
    QTest::newRow("xvpred5 fails at its step")
        << QStringList{u"zobrat=7"_s, u"problem+=0"_s, u"xvpred5"_s} << QByteArray() << false
        << false << QStringList{u"setup.cas=7"_s, u"setup.Check2=1"_s};
    QTest::newRow("Pamat=0 sets nothing") << QStringList{u"Pamat=0"_s} << QByteArray() << false
                                          << true << QStringList{u"setup.Check3=1"_s};
    // An extra letter after the key is tolerated, and the value is taken from behind the equals
    // sign.
    QTest::newRow("opakx=7") << QStringList{u"opakx=7"_s} << QByteArray() << false << true
                             << QStringList{u"nastav.opak=7"_s};
    QTest::newRow("ZnamNeznam=9") << QStringList{u"ZnamNeznam=9"_s} << QByteArray() << false << true
                                  << QStringList{u"setup.casZnamNeznam=9"_s};
    // The value begins after the first equals sign and may hold another. The dictionary a=b.qvd is
    // written by startUpRead() so that the path is accepted.
    QTest::newRow("slovnik=/a=b.qvd") << QStringList{u"slovnik=%F/a=b.qvd"_s} << QByteArray()
                                      << false << true << QStringList{u"slovnik=%F/a=b.qvd"_s};
    QTest::newRow("opak= 2") << QStringList{u"opak= 2"_s} << QByteArray() << false << true
                             << QStringList{u"nastav.opak= 2"_s};
    // The last line with a key wins. Other rows rely on this when they append a line to override
    // the base file.
    QTest::newRow("a key twice") << QStringList{u"opak=2"_s, u"opak=3"_s} << QByteArray() << false
                                 << true << QStringList{u"nastav.opak=3"_s};
    QTest::newRow("a line with no key") << QStringList{u"hello world"_s} << QByteArray() << false
                                        << true << QStringList{u"nastav.opak=1"_s};
    // A rate of 99 is out of range. The autoslovník step comes before it and keeps its 0; volu
    // comes after it and does not get 40.
    QTest::newRow("rate of 99") << QStringList{u"autoslovník=0"_s, u"rychl=99"_s, u"volu=40"_s}
                                << QByteArray() << false << false
                                << QStringList{u"setup.Check1=0"_s, u"setup.rychl=0"_s,
                                               u"setup.volu=100"_s};
    // A value of 101 is refused, not cut to 100; the 100 expected here is the start value.
    QTest::newRow("volume of 101")
        << QStringList{u"rychl=3"_s, u"volu=101"_s} << QByteArray() << false << false
        << QStringList{u"setup.rychl=3"_s, u"setup.volu=100"_s};
    QTest::newRow("volume with a blank") << QStringList{u"volu= 50"_s} << QByteArray() << false
                                         << false << QStringList{u"setup.volu=100"_s};
    QTest::newRow("a check box cannot take 2")
        << QStringList{u"autoslovník=2"_s} << QByteArray() << false << false
        << QStringList{u"setup.Check1=1"_s};
    // With the pamat line dropped, vpo has already been set to 0 when reading fails, while
    // problem+ and opak come later and keep their start values.
    QTest::newRow("a whole-number key missing")
        << QStringList{u"-pamat"_s, u"vpo=0"_s, u"problem+=0"_s, u"opak=5"_s} << QByteArray()
        << false << false
        << QStringList{u"setup.Chpoo=0"_s, u"nastav.opak=1"_s, u"setup.Check2=1"_s};
    QTest::newRow("voice and output restored")
        << QStringList{u"vystup=1"_s, u"hlas=2"_s} << QByteArray() << false << true
        << QStringList{u"setup.vystup=1"_s, u"vystuppamindex=1"_s, u"engine.output=1"_s,
                       u"setup.hlas=2"_s,   u"hlaspamindex=2"_s,   u"engine.voice=2"_s};
    // Unlike a bad rate, an index beyond the list does not cost the file: the first voice is used,
    // and rate and pozn are still read.
    QTest::newRow("voice index beyond the list")
        << QStringList{u"hlas=7"_s, u"rychl=4"_s, u"pozn=1"_s} << QByteArray() << false << true
        << QStringList{u"setup.hlas=0"_s, u"hlaspamindex=0"_s, u"engine.voice=0"_s,
                       u"engine.rate=4"_s, u"setup.chpozn=1"_s};
    // The bad output index also costs the voice: hlas=2 would be valid, yet voice 0 is expected,
    // while the volume still becomes 30.
    QTest::newRow("output index beyond the list leaves the first voice")
        << QStringList{u"vystup=5"_s, u"hlas=2"_s, u"volu=30"_s} << QByteArray() << false << true
        << QStringList{u"setup.vystup=0"_s, u"vystuppamindex=0"_s, u"hlaspamindex=0"_s,
                       u"engine.voice=0"_s, u"engine.volume=30"_s};
    QTest::newRow("voice that is no number")
        << QStringList{u"hlas=x"_s, u"zobrat=8"_s} << QByteArray() << false << true
        << QStringList{u"hlaspamindex=0"_s, u"setup.cas=8"_s};
    QTest::newRow("slovnik path that is gone")
        << QStringList{u"slovnik=%F/gone.qvd"_s} << QByteArray() << false << true
        << QStringList{u"slovnik=*.qvd; *.zks"_s};
    // The main menu takes over Učení in this row and the next. With pamat off the practice
    // settings show the start mode instead; with the base file's pamat=1 they show Učení too.
    QTest::newRow("after learning, pamat clear")
        << QStringList{u"forma=Učení"_s, u"pamat=0"_s} << QByteArray() << false << true
        << QStringList{u"forma=Učení"_s, u"nastav.forma=vypisovat odpovědi"_s};
    QTest::newRow("after learning, pamat ticked")
        << QStringList{u"forma=Učení"_s} << QByteArray() << false << true
        << QStringList{u"forma=Učení"_s, u"nastav.forma=Učení"_s};
    // The base file already has vysl=0, so posl=0 leaves neither button chosen, and reading does
    // not pick one.
    QTest::newRow("both option buttons clear")
        << QStringList{u"posl=0"_s} << QByteArray() << false << true
        << QStringList{u"setup.Chvysl=0"_s, u"setup.chposl=0"_s};
}

void TestSettings::startUpRead()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, raw);
    QFETCH(bool, windows1250);
    QFETCH(bool, kept);
    QFETCH(QStringList, probes);

    TestTrainer t(voicedEngine());
    t.writeDictionary(u"a=b.qvd"_s, TestTrainer::lessonsText({u"L"_s}));
    QByteArray file = raw;
    if (!lines.isEmpty()) {
        // The trainer's own first write serves as the base, so a row names just the lines that
        // differ.
        t.owner->cestnik().uloznastaveni();
        QStringList text = QString::fromUtf8(settingsBytes(t)).chopped(2).split(u"\r\n"_s);
        for (QString line : lines) {
            line.replace(u"%F"_s, t.folder());
            if (line.startsWith(u'-'))
                text.removeIf([&](const QString& l) { return l.startsWith(line.mid(1) + u'='); });
            else
                text.append(line);
        }
        const QString whole = text.join(u"\r\n"_s) + u"\r\n"_s;
        file = windows1250 ? wordlist::encodeWindows1250OrThrow(whole) : whole.toUtf8();
    }

    // The file is placed after the restart and before cestnik(), so it is what the start-up read
    // finds.
    t.restart(voicedEngine());
    t.writeFile(u"quorvil.ini"_s, file);
    t.owner->cestnik();
    QCOMPARE(QFile::exists(settingsPath(t)), kept);
    QVERIFY(t.boxes.shown.empty());
    checkProbes(t, probes);
}

// The ukaz interval is in milliseconds, 2.5 s giving 2500. For timDiktat a hundredth of the time
// is expected: 4 s is 4000 ms and gives 40.
void TestSettings::practiceWindowUpdates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("countdown"); // into casZnamNeznam, or casDiktat for dictation
    QTest::addColumn<int>("ukaz");
    QTest::addColumn<int>("timDiktat");

    QTest::newRow("2.5 s, 4 s") << u"en_US"_s << u"znám/neznám"_s << u"2.5"_s << u"4"_s << 2500
                                << 40;
    QTest::newRow("3 s") << u"en_US"_s << QString() << u"3"_s << u"4"_s << 3000 << 40;
    QTest::newRow("99 s") << u"en_US"_s << QString() << u"99"_s << u"99"_s << 99000 << 990;
    // Times below one second are raised to it, so 0 gives 1000, and 0.5 gives 10 and not 5.
    QTest::newRow("held to 1 s") << u"en_US"_s << QString() << u"0"_s << u"0.5"_s << 1000 << 10;
    // The two boxes read numbers differently: cas stops at the comma even in a Czech locale and
    // gives 2, while the countdown follows the locale, so 4,5 is 4.5 s and gives 45.
    QTest::newRow("comma: cas 2,5 reads as 2")
        << u"cs_CZ"_s << QString() << u"2,5"_s << u"4,5"_s << 2000 << 45;
    QTest::newRow("dictation, blanks around")
        << u"cs_CZ"_s << u"diktát"_s << u"5"_s << u" 2,5 "_s << 5000 << 25;
}

void TestSettings::practiceWindowUpdates()
{
    QFETCH(QString, locale);
    QFETCH(QString, forma);
    QFETCH(QString, cas);
    QFETCH(QString, countdown);
    QFETCH(int, ukaz);
    QFETCH(int, timDiktat);

    TestTrainer t;
    trainer::cestnik& menu = t.owner->cestnik();
    trainer::setup& s = t.owner->setup();
    s.setNumberLocale(QLocale(locale));
    // The mode in the main menu, not the one shown in nastav, decides which countdown box is read.
    menu.forma = forma;
    s.cas->setText(cas);
    // The box that is not read holds no number: it does not matter.
    const bool dictation = forma == u"diktát"_s;
    (dictation ? s.casDiktat : s.casZnamNeznam)->setText(countdown);
    (dictation ? s.casZnamNeznam : s.casDiktat)->setText(u"abc"_s);
    // Storing the settings also passes both times on to the practice window's timers.
    menu.uloznastaveni();

    const trainer::zkouseni& practice = t.owner->zkouseni();
    QCOMPARE(practice.ukaz->Interval(), ukaz);
    QCOMPARE(practice.timDiktat->Interval(), timDiktat);
    // Neither timer was started by it.
    QVERIFY(!practice.ukaz->Enabled());
    QVERIFY(!practice.timDiktat->Enabled());
}

void TestSettings::autoAdvanceOnApply_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("auto-advance switched off") << false;
    QTest::newRow("auto-advance left on") << true;
}

// Applying setup while an answered word waits for the timer must not leave the practice stuck.
// With auto-advance off the timer stops and the vyhodnot button is enabled again; left on, the
// timer keeps running and the button stays disabled. The new time, 5 s, arrives either way.
void TestSettings::autoAdvanceOnApply()
{
    QFETCH(bool, ticked);
    TestTrainer t;
    trainer::setup& s = t.owner->setup();
    // Must be ticked before the answer, as the timer is started when the answer is marked.
    s.chzobraz->setChecked(true);
    answeredTest(t);
    trainer::zkouseni& practice = t.owner->zkouseni();
    QVERIFY(practice.ukaz->isRunning());
    QVERIFY(!practice.vyhodnot->isEnabled());

    s.show();
    s.chzobraz->setChecked(ticked);
    s.cas->setText(u"5"_s);
    s.Command1->click();
    QVERIFY(t.boxes.shown.empty());
    QVERIFY(!s.isVisible());
    QCOMPARE(practice.ukaz->isRunning(), ticked);
    QCOMPARE(practice.vyhodnot->isEnabled(), !ticked);
    QCOMPARE(practice.ukaz->Interval(), 5000);
}

void TestSettings::timeThatIsNoNumberFailsTheWrite()
{
    TestTrainer t;
    trainer::cestnik& menu = t.owner->cestnik();
    menu.uloznastaveni();
    const QByteArray before = settingsBytes(t);

    trainer::setup& s = t.owner->setup();
    // A good cas next to a bad casZnamNeznam puts the failure between the two: the first timer
    // already has its 5000 when the second time is refused.
    s.cas->setText(u"5"_s);
    s.casZnamNeznam->setText(u"abc"_s);
    s.Check2->setChecked(false);
    try {
        menu.uloznastaveni();
        QFAIL("the write must fail");
    } catch (const wordlist::Error& error) {
        QCOMPARE(error.description(), u"Čas pro zkoušení znám/neznám „abc“ není číslo."_s);
    }
    // The updates made before the failure stay; the old file is whole.
    QCOMPARE(t.owner->zkouseni().ukaz->Interval(), 5000);
    QCOMPARE(settingsBytes(t), before);
    QCOMPARE(t.files(), QStringList{u"quorvil.ini"_s});
}

void TestSettings::failedWriteAtPracticeStartAndEnd()
{
    TestTrainer t;
    trainer::cestnik& menu = t.owner->cestnik();
    menu.show();
    menu.uloznastaveni();
    const QByteArray before = settingsBytes(t);
    // The bad time stays in its box for the whole test, so the write fails at the start of
    // practice and again when the main menu closes.
    t.owner->setup().casZnamNeznam->setText(u"abc"_s);
    const QString message =
        u"Chyba při ukládání nastavení\n\nČas pro zkoušení znám/neznám „abc“ není číslo."_s;

    const QString path = t.writeDictionary(u"a.qvd"_s, TestTrainer::lessonsText({u"L"_s}));
    // Starting a practice stores the settings first. A failure there keeps the practice window
    // shut and leaves the user in the practice settings.
    t.startPractice(path, u"L"_s, u"vypisovat odpovědi"_s);
    QCOMPARE(t.boxes.texts(), QStringList{message});
    QCOMPARE(t.boxes.shown.front().icon, wordlist::BoxIcon::Critical);
    QVERIFY(!t.owner->zkouseni().isVisible());
    QVERIFY(menu.isVisible());
    QVERIFY(t.owner->nastav().isVisible());

    // Closing the main menu tells it once, and the trainer still ends.
    t.boxes.clear();
    QVERIFY(menu.close());
    QCOMPARE(t.boxes.texts(), QStringList{message});
    QCOMPARE(t.endCalls, 1);
    QCOMPARE(settingsBytes(t), before);
}

// The writer can fail at two points, and the same outcome is expected from both: one message, the
// old file unchanged and no extra file.
void TestSettings::applyWithFailingWrite_data()
{
    QTest::addColumn<wordlist::WriteFault>("fault");
    QTest::newRow("before commit") << wordlist::WriteFault::BeforeCommit;
    QTest::newRow("at commit") << wordlist::WriteFault::AtCommit;
}

void TestSettings::applyWithFailingWrite()
{
    QFETCH(wordlist::WriteFault, fault);
    TestTrainer t;
    trainer::setup& s = t.owner->setup();
    t.owner->cestnik();
    s.show();
    // A first apply without a fault creates the good file that the later comparisons need.
    s.Command1->click();
    QVERIFY(!s.isVisible());
    const QByteArray before = settingsBytes(t);
    QVERIFY(!before.isEmpty());

    s.show();
    s.Check2->setChecked(false);
    wordlist::AtomicWriter::setFault(fault);
    s.Command1->click();
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::None);
    QCOMPARE(t.boxes.texts(),
             QStringList{u"Chyba při ukládání nastavení\n\nSoubor „quorvil.ini“ nelze uložit."_s});
    QCOMPARE(t.boxes.shown.front().icon, wordlist::BoxIcon::Critical);
    // A successful apply hides the window; after a failed one it stays open with the edits in it.
    QVERIFY(s.isVisible());
    QCOMPARE(settingsBytes(t), before);
    QCOMPARE(t.files(), QStringList{u"quorvil.ini"_s});

    // Closing the main menu with the fault: told once, the old file whole, the trainer ends.
    t.boxes.clear();
    wordlist::AtomicWriter::setFault(fault);
    QVERIFY(t.owner->cestnik().close());
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::None);
    QCOMPARE(t.boxes.shown.size(), size_t(1));
    QCOMPARE(t.endCalls, 1);
    QCOMPARE(settingsBytes(t), before);
}

void TestSettings::closingSetupThrowsAwayEdits()
{
    TestTrainer t(voicedEngine());
    trainer::setup& s = t.owner->setup();
    t.owner->cestnik();
    s.show();
    // Once applied, 3 is the rate that closing has to bring back, not the start value 0.
    s.rychl->setValue(3);
    s.Command1->click();

    s.show();
    s.Check2->setChecked(false);
    s.chcast->setChecked(true);
    s.cas->setText(u"9"_s);
    s.rychl->setValue(-5);
    s.hlas->setCurrentIndex(1);
    s.hlas_Click();
    // The engine follows the bar before anything is applied, so closing must reset the engine as
    // well as the controls.
    QCOMPARE(t.speechEngine->rate(), -5);
    QVERIFY(s.close());
    QVERIFY(!s.isVisible());
    checkProbes(t,
                {u"setup.Check2=1"_s, u"setup.chcast=0"_s, u"setup.cas=3"_s, u"setup.rychl=3"_s,
                 u"engine.rate=3"_s, u"setup.hlas=0"_s, u"hlaspamindex=0"_s, u"engine.voice=0"_s});
    QVERIFY(t.boxes.shown.empty());
}

void TestSettings::settingsPictureWithBadFile()
{
    TestTrainer t;
    trainer::cestnik& menu = t.owner->cestnik();
    menu.show();
    menu.uloznastaveni();
    // Appended lines win over the earlier ones. The rate is read first and becomes 2, then volu
    // fails on abc.
    t.writeFile(u"quorvil.ini"_s, settingsBytes(t) + "rychl=2\r\nvolu=abc\r\n");

    // The picture reads the file again and opens setup. Unlike at start-up, a bad value is
    // reported in a box and the file is kept.
    menu.Im_Click(4);
    QCOMPARE(t.boxes.texts(),
             QStringList{u"Chyba při načítání nastavení\n\nNastavení „volu“ v souboru "
                         u"quorvil.ini má neplatnou hodnotu „abc“."_s});
    QCOMPARE(t.boxes.shown.front().icon, wordlist::BoxIcon::Critical);
    QVERIFY(t.owner->setup().isVisible());
    QCOMPARE(t.owner->setup().rychl->value(), 2);
    QCOMPARE(t.endCalls, 0);
    QVERIFY(QFile::exists(settingsPath(t)));
}

// QTEST_MAIN creates the application object that the windows need before the tests run.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
