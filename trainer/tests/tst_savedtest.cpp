/*
 * Covers saving the words that need more work after a practice test as a new dictionary: the bytes
 * written, the file name proposed, the exchange of Save boxes and overwrite questions, and
 * practising the result. The first two call plain functions with tables of input; the rest drive
 * the windows of a TestTrainer, whose file and message boxes answer from queues. The queues must
 * be filled before Save is clicked, because that click runs the whole exchange.
 */
#include "support/testtrainer.h"

#include "atomicwriter.h"
#include "cestnik.h"
#include "codepage.h"
#include "dictionarytext.h"
#include "grid.h"
#include "gridmodel.h"
#include "nastav.h"
#include "savedtest.h"
#include "setup.h"
#include "vysl.h"
#include "zkouseni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using trainer::PracticeRow;

// Lets a WriteFault be a column of the saving table, whose cells Qt Test handles as meta types. Qt
// wants this macro outside a namespace.
Q_DECLARE_METATYPE(wordlist::WriteFault)

namespace
{

// One row of each class, in the results' order: green, orange, red, grey.
const QList<PracticeRow> fourClasses = {
    {u"green"_s, u"zelená"_s, u"75 %"_s, u"3"_s, u"1"_s},
    {u"orange"_s, u"oranžová"_s, u"67 %"_s, u"2"_s, u"1"_s},
    {u"red"_s, u"červená"_s, u"33 %"_s, u"1"_s, u"2"_s},
    {u"grey"_s, u"šedá"_s, QString(), u"0"_s, u"0"_s},
};

// Builds the text expected in a saved test: an empty line, -lekce=Unit 1, another empty line, then
// one line for each word, with CRLF ends. With no words the lesson header stands alone.
QString savedFile(const QStringList& words, const QString& lesson = u"Unit 1"_s)
{
    QString text = u"\r\n-lekce="_s + lesson + u"\r\n\r\n"_s;
    for (const QString& word : words)
        text += word + u"\r\n"_s;
    return text;
}

// The results window after a test of the four classes of words, with the lesson and the
// dictionary the practice settings hold.
trainer::vysl& finishedTest(TestTrainer& t)
{
    // The saving test expects this lesson and dictionary in the proposed name, although the main
    // menu's own dictionary there is a.qvd.
    trainer::nastav& settings = t.owner->nastav();
    settings.vyber->setEditText(u"Unit 1"_s);
    settings.zeved->setText(u"english.qvd"_s);
    // The grid takes its cells in the order foreign, Czech, note, right, wrong. The notes here
    // happen to spell the share of right answers, 3 of 4 as 75 %, but they are saved as ordinary
    // notes.
    QList<QStringList> rows;
    for (const PracticeRow& row : fourClasses)
        rows.append({row.foreign, row.czech, row.note, row.rightCount, row.wrongCount});
    trainer::zkouseni& practice = t.owner->zkouseni();
    practice.nadpis->setText(u"english.qvd - lekce Unit 1"_s);
    practice.tabu->setDataRows(rows);
    trainer::vysl& window = t.owner->vysl();
    window.nacti(u"40 %"_s);
    return window;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for its
// namesake, which then runs once for each row.
class TestSavedTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void savedTestBytes_data();
    void savedTestBytes();
    void proposedName_data();
    void proposedName();
    void saving_data();
    void saving();
    void optionClearedAfterTheResults();
    void savedTestIsListedAndPractised();
};

// Runs after each test and data row, also when a failed check returned early. The fault is static,
// so one left over from saving() would break the writes of later tests.
void TestSavedTest::cleanup()
{
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::None);
}

void TestSavedTest::savedTestBytes_data()
{
    QTest::addColumn<QList<PracticeRow>>("rows");
    QTest::addColumn<bool>("problemPlus");
    QTest::addColumn<QString>("text");

    // Grey means not asked yet, 0 right and 0 wrong, and such a word is saved along with the red
    // one even without problem+.
    QTest::newRow("red and grey") << fourClasses << false
                                  << savedFile({u"red=červená]#[33 %"_s, u"grey=šedá]#["_s});
    QTest::newRow("orange too, with problem+")
        << fourClasses << true
        << savedFile({u"orange=oranžová]#[67 %"_s, u"red=červená]#[33 %"_s, u"grey=šedá]#["_s});
    QTest::newRow("no qualifying row")
        << QList<PracticeRow>{fourClasses.front()} << true << savedFile({});
    // Outer blanks, the semicolon and a note of two blanks pass through untrimmed. With 0 right of
    // 1 the word is red, so it qualifies without problem+.
    QTest::newRow("cells as they stand")
        << QList<PracticeRow>{{u" a+b "_s, u"c ; d"_s, u"  "_s, u"0"_s, u"1"_s}} << false
        << savedFile({u" a+b =c ; d]#[  "_s});
    // The counts decide the class, as the notes are empty: 149 of 200 is 74.5 % and 99 of 200 is
    // 49.5 %. A red word would be written here, so the empty list shows that 49.5 % is not red.
    QTest::newRow("74.5 % is orange, 49.5 % orange too")
        << QList<PracticeRow>{{u"a"_s, u"A"_s, QString(), u"149"_s, u"51"_s},
                              {u"b"_s, u"B"_s, QString(), u"99"_s, u"101"_s}}
        << false << savedFile({});
}

void TestSavedTest::savedTestBytes()
{
    QFETCH(QList<PracticeRow>, rows);
    QFETCH(bool, problemPlus);
    QFETCH(QString, text);
    QCOMPARE(trainer::savedTestBytes(u"Unit 1"_s, rows, problemPlus),
             wordlist::encodeWindows1250OrThrow(text));
}

void TestSavedTest::proposedName_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("name");

    QTest::newRow("no leading zeros") << QDate(2008, 5, 7) << u"Unit 1"_s << u"english.qvd"_s
                                      << u"7_5_2008 lekce Unit 1-english.qvd.zks"_s;
    // The .zks ending is added even when the dictionary's name already has it, so practising a
    // saved test gives .zks.zks.
    QTest::newRow("two-digit day and month")
        << QDate(2026, 12, 19) << u"Zvířata"_s << u"zvirata.zks"_s
        << u"19_12_2026 lekce Zvířata-zvirata.zks.zks"_s;
    // The slashes go, and so do the dots then left in front: ../../etc/passwd becomes etcpasswd
    // and adds no folder to the path.
    QTest::newRow("a lesson naming folders")
        << QDate(2008, 5, 7) << u"../../etc/passwd"_s << u"a.qvd"_s
        << u"7_5_2008 lekce etcpasswd-a.qvd.zks"_s;
    // Tab and line break vanish without leaving a blank. The dictionary's leading dots go although
    // they fall in the middle of the whole name; the dot before qvd stays.
    QTest::newRow("control characters and leading dots")
        << QDate(2008, 5, 7) << u"a\tb\nc"_s << u"..skrytý.qvd"_s
        << u"7_5_2008 lekce abc-skrytý.qvd.zks"_s;
    QTest::newRow("empty lesson") << QDate(2008, 5, 7) << QString() << u"a.qvd"_s
                                  << u"7_5_2008 lekce -a.qvd.zks"_s;
}

void TestSavedTest::proposedName()
{
    QFETCH(QDate, today);
    QFETCH(QString, lesson);
    QFETCH(QString, dictionary);
    QFETCH(QString, name);
    QCOMPARE(trainer::proposedSavedTestName(u"/opt/Quorvil"_s, today, lesson, dictionary),
             u"/opt/Quorvil/slovníky/"_s + name);
}

void TestSavedTest::saving_data()
{
    QTest::addColumn<QByteArray>("existing"); // at slovníky/moje.zks before the save
    // One choice is used up by each Save box. A No to the overwrite question opens the box again,
    // so such a row needs a second choice.
    QTest::addColumn<QStringList>("choices"); // what the Save boxes return, "cancel"
    QTest::addColumn<QStringList>("answers"); // to the overwrite questions
    QTest::addColumn<wordlist::WriteFault>("fault");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("savedAt"); // where the saved test is; empty: nowhere

    const QByteArray none;
    const QStringList nothing;
    const auto ok = wordlist::WriteFault::None;
    const QString mine = u"slovníky/moje.zks"_s;
    const QString overwrite = u"Chcete přepsat soubor moje.zks ?"_s;
    const QString notSaved =
        u"Uložení zkoušení se nezdařilo !\n\nSoubor „moje.zks“ nelze uložit."_s;

    QTest::newRow("proposed name")
        << none << QStringList{u"proposed"_s} << nothing << ok << nothing << u"proposed"_s;
    QTest::newRow("a name of one's own")
        << none << QStringList{mine} << nothing << ok << nothing << mine;
    // No ending is added to a typed name, which fits the empty defaultSuffix that saving() checks.
    QTest::newRow("a name without .zks is used as typed")
        << none << QStringList{u"slovníky/moje"_s} << nothing << ok << nothing
        << u"slovníky/moje"_s;
    QTest::newRow("cancel is silent")
        << none << QStringList{u"cancel"_s} << nothing << ok << nothing << QString();
    QTest::newRow("No, then cancel")
        << QByteArray("old") << QStringList{mine, u"cancel"_s} << QStringList{u"Ne"_s} << ok
        << QStringList{overwrite} << QString();
    QTest::newRow("No, then another name")
        << QByteArray("old") << QStringList{mine, u"slovníky/jiný.zks"_s} << QStringList{u"Ne"_s}
        << ok << QStringList{overwrite} << u"slovníky/jiný.zks"_s;
    // The 5000 old bytes outlast the new text, so leftovers behind its end would show when the
    // file is read back.
    QTest::newRow("Yes over a longer file")
        << QByteArray(5000, 'x') << QStringList{mine} << QStringList{u"Ano"_s} << ok
        << QStringList{overwrite} << mine;
    QTest::newRow("missing folder") << none << QStringList{u"chybí/moje.zks"_s} << nothing << ok
                                    << QStringList{notSaved} << QString();
    // The file a.qvd is the dictionary saving() writes, so a plain file stands where the path
    // needs a folder.
    QTest::newRow("folder that is a file") << none << QStringList{u"a.qvd/moje.zks"_s} << nothing
                                           << ok << QStringList{notSaved} << QString();
    // A path ending in a slash has no file name to quote, so the message stops after its first
    // line.
    QTest::newRow("no file name") << none << QStringList{u"slovníky/"_s} << nothing << ok
                                  << QStringList{u"Uložení zkoušení se nezdařilo !"_s} << QString();
    QTest::newRow("failing write keeps the old file")
        << QByteArray("old") << QStringList{mine} << QStringList{u"Ano"_s}
        << wordlist::WriteFault::BeforeCommit << QStringList{overwrite, notSaved} << QString();
    QTest::newRow("failing first write leaves nothing")
        << none << QStringList{mine} << nothing << wordlist::WriteFault::AtCommit
        << QStringList{notSaved} << QString();
}

void TestSavedTest::saving()
{
    QFETCH(QByteArray, existing);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, answers);
    QFETCH(wordlist::WriteFault, fault);
    QFETCH(QStringList, messages);
    QFETCH(QString, savedAt);

    TestTrainer t;
    // A fixed clock makes the date in the proposed name predictable.
    t.clock->set(QDateTime(QDate(2008, 5, 7), QTime(9, 30)));
    QVERIFY(QDir().mkpath(t.folder() + u"/slovníky"_s));
    const QString dictionary = t.writeDictionary(u"a.qvd"_s, TestTrainer::lessonsText({u"L"_s}));
    trainer::cestnik& menu = t.owner->cestnik();
    menu.otevritdialog.setFileName(dictionary);
    if (!existing.isEmpty())
        t.writeFile(u"slovníky/moje.zks"_s, existing);
    t.owner->setup().Check2->setChecked(false);
    trainer::vysl& window = finishedTest(t);
    QVERIFY(window.Command1->isEnabled());
    // Taken once the dictionary and the old file are written but before the click, so a later
    // difference comes from saving.
    QStringList expectedFiles = t.files();

    const QString proposedName = u"7_5_2008 lekce Unit 1-english.qvd.zks"_s;
    const QString proposed = t.folder() + u"/slovníky/"_s + proposedName;
    for (const QString& choice : choices) {
        if (choice == u"cancel")
            t.fileBoxes.queueCancel();
        else
            t.fileBoxes.queueChoice(choice == u"proposed" ? proposed : t.folder() + u'/' + choice);
    }
    for (const QString& answer : answers)
        t.boxes.queueAnswer(answer == u"Ano" ? wordlist::BoxAnswer::Yes : wordlist::BoxAnswer::No);
    // The fault is set this late so that it does not hit the files written above.
    wordlist::AtomicWriter::setFault(fault);
    window.Command1->click();
    wordlist::AtomicWriter::setFault(wordlist::WriteFault::None);

    QCOMPARE(t.boxes.texts(), messages);
    // The text tells the boxes apart: an overwrite question starts with Chcete and offers Yes and
    // No, the rest are errors with Ok.
    for (const wordlist::BoxRequest& box : t.boxes.shown) {
        const bool question = box.text.startsWith(u"Chcete"_s);
        QCOMPARE(box.icon, question ? wordlist::BoxIcon::Exclamation : wordlist::BoxIcon::Critical);
        QCOMPARE(box.buttons, question ? wordlist::BoxButtons::YesNo : wordlist::BoxButtons::Ok);
    }
    // Every box offered the proposed name again, under the saving title.
    QCOMPARE(t.fileBoxes.requests.size(), size_t(choices.size()));
    for (const wordlist::FileBoxRequest& request : t.fileBoxes.requests) {
        QCOMPARE(request.kind, wordlist::FileBoxRequest::Kind::Save);
        QCOMPARE(request.title, u"Quorvil - uložit zkoušení"_s);
        QCOMPARE(request.startName, proposedName);
        QCOMPARE(request.startFolder, t.folder() + u"/slovníky"_s);
        QCOMPARE(request.defaultSuffix, QString());
    }
    // The trainer's current dictionary and the Open box's title are as they were.
    QCOMPARE(menu.otevritdialog.FileName(), dictionary);
    QCOMPARE(menu.otevritdialog.DialogTitle(), u"Výběr slovníku"_s);
    QVERIFY(window.isVisible());

    if (!savedAt.isEmpty()) {
        const QString path = savedAt == u"proposed" ? proposed : t.folder() + u'/' + savedAt;
        // Reading back with the suite's key checks the text a later practice would load instead of
        // the raw bytes.
        QCOMPARE(wordlist::readDictionaryText(path, t.owner->suiteKey()),
                 savedFile({u"red=červená]#[33 %"_s, u"grey=šedá]#["_s}));
        // The new file joins the list by its relative path, and the list is sorted to match the
        // order of t.files(). Overwriting moje.zks adds no entry.
        const QString relative = QDir(t.folder()).relativeFilePath(path);
        if (!expectedFiles.contains(relative))
            expectedFiles << relative;
        expectedFiles.sort();
    } else if (!existing.isEmpty()) {
        QCOMPARE(wordlist::test::readBytes(t.folder() + u"/slovníky/moje.zks"_s), existing);
    }
    // No plain copy and no temporary file anywhere.
    QCOMPARE(t.files(), expectedFiles);
}

// The option is on while the results are filled and off at the click. The orange word is missing
// from the file, so problem+ is read at the moment of saving.
void TestSavedTest::optionClearedAfterTheResults()
{
    TestTrainer t;
    QVERIFY(QDir().mkpath(t.folder() + u"/slovníky"_s));
    t.owner->setup().Check2->setChecked(true);
    trainer::vysl& window = finishedTest(t);
    t.owner->setup().Check2->setChecked(false);
    const QString path = t.folder() + u"/slovníky/x.zks"_s;
    t.fileBoxes.queueChoice(path);
    window.Command1->click();
    QCOMPARE(wordlist::readDictionaryText(path, t.owner->suiteKey()),
             savedFile({u"red=červená]#[33 %"_s, u"grey=šedá]#["_s}));
}

void TestSavedTest::savedTestIsListedAndPractised()
{
    TestTrainer t;
    QVERIFY(QDir().mkpath(t.folder() + u"/slovníky"_s));
    const QString dictionary = t.writeDictionary(
        u"slovníky/english.qvd"_s, u"-lekce=Unit 1\r\nape=opice]#[zvíře\r\nbee=včela]#[\r\n"_s);
    t.startPractice(dictionary, u"Unit 1"_s, u"vypisovat odpovědi"_s);
    trainer::zkouseni& practice = t.owner->zkouseni();
    // The first word asked, ape, wrong once; every other answer right.
    for (int asked = 0; practice.isVisible() && asked < 10; ++asked) {
        // The first vyhodnot_Click() marks the answer, the second moves on. The limit of 10 in the
        // loop stops a practice that would not end by itself.
        practice.odp->setText(asked == 0 ? u"x"_s : practice.expectedAnswer);
        practice.vyhodnot_Click();
        practice.vyhodnot_Click();
    }
    trainer::vysl& window = t.owner->vysl();
    QVERIFY(window.isVisible());
    // With problem+ on, ape is saved whether its mistake leaves it red or orange. The word bee has
    // no wrong answer, so it is green and stays out.
    t.owner->setup().Check2->setChecked(true);
    const QString saved =
        trainer::proposedSavedTestName(t.folder(), t.clock->today(), u"Unit 1"_s, u"english.qvd"_s);
    t.fileBoxes.queueChoice(saved);
    window.Command1->click();
    QVERIFY(t.boxes.shown.empty());
    QCOMPARE(t.owner->cestnik().otevritdialog.FileName(), dictionary);

    // The saved test is a dictionary of one lesson: listed, practised, scored.
    window.zavri->click();
    t.startPractice(saved, u"Unit 1"_s, u"vypisovat odpovědi"_s);
    const trainer::nastav& settings = t.owner->nastav();
    QCOMPARE(settings.vyber->count(), 1);
    QCOMPARE(settings.vyber->itemText(0), u"Unit 1"_s);
    QVERIFY(practice.isVisible());
    QCOMPARE(practice.tabu->Rows(), 1);
    QCOMPARE(practice.tabu->TextMatrix(0, 0), u"ape"_s);
    QCOMPARE(practice.tabu->TextMatrix(0, 2), u"zvíře"_s);
    // Counting starts afresh in the saved test: one right answer gives 100 %, and the earlier
    // mistake does not count.
    practice.odp->setText(practice.expectedAnswer);
    practice.vyhodnot_Click();
    practice.vyhodnot_Click();
    QVERIFY(window.isVisible());
    QCOMPARE(window.tabul->model()->TextMatrix(1, 0), u"ape"_s);
    QCOMPARE(window.labProcenta->text(), u"100 %"_s);
    QVERIFY(t.boxes.shown.empty());
}

// Q_OBJECT in a .cpp file needs the moc file included below; without it the program does not link.
QTEST_MAIN(TestSavedTest)
#include "tst_savedtest.moc"
