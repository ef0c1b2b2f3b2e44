/*
 * Checks the source reader against small texts, then the built sample against its source. The
 * table test pairs each text with either the refused line's number or the exact dictionary text
 * expected. The second test opens the built file through the lesson listing, the raw bytes and the
 * line reader, so all three must agree with the source.
 */
#include "sampledictionary.h"

#include "codepage.h"
#include "dictionarytext.h"
#include "suitekey.h"
#include "testdictionary.h"
#include "textlines.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace sample;

class TestSampleDictionary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sourceLines_data();
    void sourceLines();
    void builtSampleReadsBack();
};

void TestSampleDictionary::sourceLines_data()
{
    // Qt Test runs this before sourceLines because of the _data suffix. Column names and types
    // must match the QFETCH lines there.
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("problemLine");
    QTest::addColumn<QString>("dictionary"); // the plain text written, when no line is refused

    // Mixes "\n" and "\r\n" in the input, while the expected text has "\r\n" throughout. A word
    // without a note still ends in the note token.
    QTest::newRow("lessons, notes, alternatives, comments and blanks")
        << u"# comment\n\n[Zvířata]\n  dog =  pes \nmouse = myš | množné číslo: mice\n"
           u"[ Na cestách ]\r\ncar = auto+vůz\r\nsum = a=b\n"_s
        << 0
        << u"-lekce=Zvířata\r\ndog=pes]#[\r\nmouse=myš]#[množné číslo: mice\r\n\r\n"
           u"-lekce=Na cestách\r\ncar=auto+vůz]#[\r\nsum=a=b]#[\r\n\r\n"_s;
    QTest::newRow("only comments") << u"# a\n\n   \n"_s << 0 << QString();
    QTest::newRow("a word before any lesson") << u"\ndog = pes\n[A]\n"_s << 2 << QString();
    QTest::newRow("no equals sign") << u"[A]\ndog pes\n"_s << 2 << QString();
    QTest::newRow("empty Czech text") << u"[A]\ndog = | pes\n"_s << 2 << QString();
    QTest::newRow("empty foreign word") << u"[A]\n = pes\n"_s << 2 << QString();
    QTest::newRow("empty lesson name") << u"[A]\na = b\n[  ]\n"_s << 3 << QString();
    QTest::newRow("a character windows-1250 lacks") << u"[A]\ndog = pes 🐕\n"_s << 2 << QString();
    QTest::newRow("a lesson name windows-1250 lacks") << u"[€ ok]\n[→]\n"_s << 2 << QString();
    QTest::newRow("a star: the practice skips the line")
        << u"[A]\nstar = hvězda*\n"_s << 2 << QString();
    QTest::newRow("a star in the lesson name") << u"[*A]\n"_s << 1 << QString();
    // The written line would be "e-mail=lekce]#[", where a dash comes before "lekce".
    QTest::newRow("dash and lekce: read as a header")
        << u"[A]\ne-mail = lekce\n"_s << 2 << QString();
    QTest::newRow("the note token in the Czech text") << u"[A]\na = b]#[c\n"_s << 2 << QString();
}

void TestSampleDictionary::sourceLines()
{
    QFETCH(QString, source);
    QFETCH(int, problemLine);
    QFETCH(QString, dictionary);

    const SampleSource read = readSampleSource(source);
    QCOMPARE(read.problemLine, problemLine);
    QCOMPARE(read.problem.isEmpty(), problemLine == 0);
    // A refusal must also drop lessons already accepted, such as "[A]" in the rows above.
    if (problemLine > 0)
        QVERIFY(read.lessons.isEmpty());
    // Refused rows expect an empty text, since no lessons means nothing is written. An empty and a
    // null QString compare equal.
    QCOMPARE(wordlist::decodeWindows1250(sampleDictionaryText(read.lessons)), dictionary);
}

void TestSampleDictionary::builtSampleReadsBack()
{
    // SAMPLE_SOURCE and SAMPLE_DICTIONARY must be defined by the build as paths to the source and
    // to the file built from it.
    const SampleSource source = readSampleSource(
        QString::fromUtf8(wordlist::test::readBytes(QString::fromUtf8(SAMPLE_SOURCE))));
    QCOMPARE(source.problem, QString());
    const QString path = QString::fromUtf8(SAMPLE_DICTIONARY);
    const QString key = wordlist::defaultSuiteKey();

    // The file dialog's lesson list.
    const std::optional<wordlist::LessonListing> listing = wordlist::listDictionaryFile(path, key);
    // Must come before the listing is dereferenced; QVERIFY leaves the test on failure.
    QVERIFY(listing);
    QVERIFY(listing->isDictionary);
    QCOMPARE(listing->names, (QStringList{u"Zvířata"_s, u"Doma"_s, u"Jídlo"_s, u"Na cestách"_s}));

    // The build is up to date with its source.
    const QByteArray plain = wordlist::readDictionaryBytes(path, key);
    QCOMPARE(plain, sampleDictionaryText(source.lessons));

    // Every reader finds each lesson's words as the source has them, and nothing else.
    for (wordlist::CommentRule rule :
         {wordlist::CommentRule::Anywhere, wordlist::CommentRule::FirstChar}) {
        QStringList expected;
        for (const SampleLesson& lesson : source.lessons) {
            // Sets a floor of ten words a lesson, so an almost empty sample cannot pass just by
            // agreeing with itself.
            QVERIFY2(lesson.words.size() >= 10, qPrintable(lesson.name));
            for (const SampleWord& w : lesson.words)
                expected << lesson.name + u'|' + w.foreign + u'|' + w.czech + u'|' + w.note;
        }
        QStringList entries;
        // A fresh reader for each rule keeps the lesson reached in one pass out of the next.
        wordlist::ReaderState reader(rule);
        wordlist::RawLineSplitter lines(plain);
        for (wordlist::RawLine line; lines.next(line);) {
            const auto outcome = reader.feed(line.bytes, line.number);
            // Any other outcome fails at once, so a line the reader objects to cannot go
            // unnoticed.
            QVERIFY(outcome == wordlist::ReaderState::Outcome::Skipped ||
                    outcome == wordlist::ReaderState::Outcome::Header ||
                    outcome == wordlist::ReaderState::Outcome::Entry);
            if (outcome == wordlist::ReaderState::Outcome::Entry) {
                const wordlist::WordEntry& e = reader.entry();
                entries << e.lesson + u'|' + e.foreign + u'|' + e.czech + u'|' + e.note;
            }
        }
        // Compares order as well as content, so a lost, extra, moved or wrongly assigned word
        // fails.
        QCOMPARE(entries, expected);
    }
}

// Runs without a GUI application. The .moc include is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSampleDictionary)
#include "tst_sampledictionary.moc"
