/*
 * Checks the rules of a practice as plain functions, without a window: how answers are shown and
 * judged, which word comes next, and how hints, scores and timer intervals come out. Each _data
 * method fills a table of inputs and expected values, and the test of the same name fetches one
 * row, calls the function and compares. practiceRun goes further and plays a whole practice,
 * feeding every result back into the rows before the next draw. Random numbers, the clock and the
 * locales are supplied by the tests, so the results do not depend on the machine.
 */
#include "answercheck.h"
#include "corefakes.h"
#include "fillinhint.h"
#include "numbers.h"
#include "practicerow.h"
#include "practicetimes.h"
#include "score.h"
#include "worddraw.h"
#include "wordresult.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using trainer::AnswerVerdict;

// Lets an AnswerVerdict be a column of a test table and be fetched back from it. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(trainer::AnswerVerdict)

namespace
{

// Text colours of the running score. The tables below expect green at 75 %, orange at 74.5 % and
// 66.7 %, and red at 49.5 % and less.
const QColor scoreGreen(0, 128, 0);
const QColor scoreOrange(255, 128, 0);
const QColor scoreRed(192, 64, 0);

// Colours of a word's row in the results, in the order of the result classes 1 to 4; grey is for a
// word that was never answered.
const QColor rowGreen(173, 233, 111);
const QColor rowOrange(255, 214, 105);
const QColor rowRed(255, 93, 93);
const QColor rowGrey(200, 200, 200);

// A fixed locale that writes 66,7 where QLocale::c() writes 66.7, so both separators are tested
// whatever the machine is set to.
QLocale decimalComma()
{
    return QLocale(QLocale::Czech, QLocale::Czechia);
}

} // namespace

class TestPracticeRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void displayForm_data();
    void displayForm();
    void checkAnswer_data();
    void checkAnswer();
    void countPlusOne_data();
    void countPlusOne();
    void practiceRun_data();
    void practiceRun();
    void fillInHint_data();
    void fillInHint();
    void scoreLabels_data();
    void scoreLabels();
    void finalScore_data();
    void finalScore();
    void wordResult_data();
    void wordResult();
    void practiceTimerInterval_data();
    void practiceTimerInterval();
};

// Each plus turns into a semicolon and a blank, even next to an empty alternative: a++b becomes
// "a; ; b". The shown text is thus one character longer for every plus, which the selections in
// checkAnswer have to allow for.
void TestPracticeRules::displayForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("alternatives") << u"dog+hound"_s << u"dog; hound"_s;
    QTest::newRow("empty alternative between") << u"a++b"_s << u"a; ; b"_s;
    QTest::newRow("plus alone") << u"+"_s << u"; "_s;
    QTest::newRow("no plus") << u"ice cream"_s << u"ice cream"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestPracticeRules::displayForm()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(trainer::displayForm(text), shown);
}

// A right answer leaves the typed text as it is, with its blanks; otherwise the expected answer is
// shown in its display form. Only a partly right answer selects anything, and start and length
// count characters of the shown text, not of the stored one.
void TestPracticeRules::checkAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<AnswerVerdict>("verdict");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");

    const auto right = AnswerVerdict::Right;
    const auto wrong = AnswerVerdict::Wrong;
    const auto partly = AnswerVerdict::PartlyRight;
    QTest::newRow("exact") << u"dog"_s << u"dog"_s << false << right << u"dog"_s << 0 << 0;
    QTest::newRow("spaces around do not count, the box keeps them")
        << u"  dog  "_s << u"dog"_s << false << right << u"  dog  "_s << 0 << 0;
    // Only blanks are trimmed. The tab stays, and "\tdog" is longer than "dog", so it cannot be a
    // part of it either.
    QTest::newRow("a tab is no space")
        << u"\tdog"_s << u"dog"_s << true << wrong << u"dog"_s << 0 << 0;
    QTest::newRow("spaces inside count")
        << u"ice  cream"_s << u"ice cream"_s << false << wrong << u"ice cream"_s << 0 << 0;
    QTest::newRow("case counts") << u"Dog"_s << u"dog"_s << false << wrong << u"dog"_s << 0 << 0;
    QTest::newRow("case counts in a part too")
        << u"Dog"_s << u"dog"_s << true << wrong << u"dog"_s << 0 << 0;
    QTest::newRow("alternative, trimmed answer")
        << u" hound "_s << u"dog+hound"_s << false << right << u" hound "_s << 0 << 0;
    QTest::newRow("alternatives are trimmed")
        << u"hound"_s << u"dog + hound"_s << false << right << u"hound"_s << 0 << 0;
    QTest::newRow("display form is right")
        << u"dog; hound"_s << u"dog+hound"_s << false << right << u"dog; hound"_s << 0 << 0;
    // Each alternative is right, and so is the whole display form, but "dog+hound" with its plus
    // is neither of these.
    QTest::newRow("stored form is wrong")
        << u"dog+hound"_s << u"dog+hound"_s << false << wrong << u"dog; hound"_s << 0 << 0;
    // With parts allowed, the typed text is looked for in the stored answer and found whole. Its 9
    // characters are shown as 10, because the plus becomes two, so the selection is 10 long.
    QTest::newRow("stored form is partly right")
        << u"dog+hound"_s << u"dog+hound"_s << true << partly << u"dog; hound"_s << 0 << 10;
    QTest::newRow("wrong shows the display form")
        << u"cat"_s << u"dog+hound"_s << true << wrong << u"dog; hound"_s << 0 << 0;
    QTest::newRow("part of house")
        << u"ous"_s << u"house"_s << true << partly << u"house"_s << 1 << 3;
    QTest::newRow("a part is wrong without the option")
        << u"ous"_s << u"house"_s << false << wrong << u"house"_s << 0 << 0;
    // "ho" is found at 2 in "a+house". The plus before it is shown as two characters, so the
    // selection starts at 3 in "a; house".
    QTest::newRow("part after an alternative starts after its separator")
        << u"ho"_s << u"a+house"_s << true << partly << u"a; house"_s << 3 << 2;
    // "g+h" is found at 2 with length 3; it is shown as "g; h", so 4 characters are selected.
    QTest::newRow("a part across a plus is as long as it is shown")
        << u"g+h"_s << u"dog+hound"_s << true << partly << u"dog; hound"_s << 2 << 4;
    QTest::newRow("the first occurrence is selected")
        << u"o"_s << u"dog+hound"_s << true << partly << u"dog; hound"_s << 1 << 1;
    // An empty text is found in any string, so an answer trimmed to nothing needs a case of its
    // own, or it would be partly right for every word.
    QTest::newRow("spaces only are an empty answer, no part")
        << u"   "_s << u"dog"_s << true << wrong << u"dog"_s << 0 << 0;
    // The plus at the end leaves an empty second alternative, and the trimmed answer equals it.
    QTest::newRow("spaces only match an empty alternative")
        << u"   "_s << u"dog+"_s << false << right << u"   "_s << 0 << 0;
    QTest::newRow("empty matches a leading plus")
        << QString() << u"+dog"_s << false << right << QString() << 0 << 0;
    QTest::newRow("empty matches an empty answer")
        << QString() << QString() << true << right << QString() << 0 << 0;
}

void TestPracticeRules::checkAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, partial);
    QFETCH(AnswerVerdict, verdict);
    QFETCH(QString, shown);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);

    const trainer::AnswerCheck check = trainer::checkAnswer(typed, expected, partial);
    QCOMPARE(check.verdict, verdict);
    // A partly right answer counts as right; only Wrong does not.
    QCOMPARE(check.countsRight(), verdict != AnswerVerdict::Wrong);
    QCOMPARE(check.shownText, shown);
    QCOMPARE(check.selectionStart, selectionStart);
    QCOMPARE(check.selectionLength, selectionLength);
}

// Counts are kept as text, so nothing in the type limits them; the rows check that reading them
// does not stop at 16 or 32 bits.
void TestPracticeRules::countPlusOne_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("next");
    QTest::newRow("start") << u"0"_s << u"1"_s;
    QTest::newRow("past 16 bits") << u"32767"_s << u"32768"_s;
    QTest::newRow("past 32 bits") << u"2147483647"_s << u"2147483648"_s;
    QTest::newRow("empty reads as 0") << QString() << u"1"_s;
    // The largest signed 64-bit number. One more would overflow, so the count stays where it is.
    QTest::newRow("no room left stays at the largest")
        << u"9223372036854775807"_s << u"9223372036854775807"_s;
}

void TestPracticeRules::countPlusOne()
{
    QFETCH(QString, count);
    QFETCH(QString, next);
    QCOMPARE(trainer::countPlusOne(count), next);
}

// Each row plays a whole practice in which every word drawn is answered right: the rows
// drawn, in order, until the draw says the practice is over.
void TestPracticeRules::practiceRun_data()
{
    QTest::addColumn<QStringList>("foreign");
    QTest::addColumn<QStringList>("rightCounts"); // empty: all "0"
    QTest::addColumn<QString>("repetitions");     // as typed in the repetition box
    QTest::addColumn<QString>("previousWord");
    QTest::addColumn<QList<double>>("randoms");
    QTest::addColumn<QList<int>>("drawn");
    // Rows times repetitions, with halves rounded to the even number. Finished words are included
    // in it.
    QTest::addColumn<qint64>("barMaximum");

    const QStringList dogCat{u"dog"_s, u"cat"_s};
    const QStringList three{u"dog"_s, u"cat"_s, u"cow"_s};
    QTest::newRow("one word repeats until done")
        << QStringList{u"dog"_s} << QStringList() << u"3"_s << QString() << QList<double>{0.0}
        << QList<int>{0, 0, 0} << qint64(3);
    // 0.99 picks the second of two words. After that the word just asked waits while another one
    // is open, so the two take turns whatever the number says.
    QTest::newRow("two words alternate")
        << dogCat << QStringList() << u"2"_s << QString() << QList<double>{0.99}
        << QList<int>{1, 0, 1, 0} << qint64(4);
    // The number is multiplied by how many words can be drawn and cut to an index: 0.6 * 4 = 2.4
    // gives c. Then a, b and d remain and 0.4 * 3 = 1.2 gives b; of a and d, 0.9 * 2 = 1.8 gives
    // d; a is left.
    QTest::newRow("each number picks among the open words")
        << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s} << QStringList() << u"1"_s << QString()
        << QList<double>{0.6, 0.4, 0.9, 0.0} << QList<int>{2, 1, 3, 0} << qint64(4);
    // A word is open while its right count is below 1.5, so 1 keeps it open and 2 finishes it: six
    // right answers for three words. The bar maximum is 3 * 1.5 = 4.5, rounded to the even 4, so
    // the answers can exceed it.
    QTest::newRow("1.5 repetitions: two right each, bar maximum 4")
        << three << QStringList() << u"1.5"_s << QString() << QList<double>{0.0}
        << QList<int>{0, 1, 0, 1, 2, 2} << qint64(4);
    // One right answer already passes 0.5. The bar maximum is 3 * 0.5 = 1.5, rounded to the even
    // 2.
    QTest::newRow("0.5 repetitions: each word once, bar maximum 2")
        << three << QStringList() << u"0.5"_s << QString() << QList<double>{0.0}
        << QList<int>{0, 1, 2} << qint64(2);
    QTest::newRow("3x reads as 3")
        << dogCat << QStringList() << u"3x"_s << QString() << QList<double>{0.5}
        << QList<int>{1, 0, 1, 0, 1, 0} << qint64(6);
    // Only cat is open, so it is drawn twice in a row although it was the word just asked. The bar
    // maximum still counts all three words: 3 * 2 = 6.
    QTest::newRow("finished words are never drawn")
        << three << QStringList{u"2"_s, u"0"_s, u"2"_s} << u"2"_s << QString()
        << QList<double>{0.0, 0.99} << QList<int>{1, 1} << qint64(6);
    QTest::newRow("words past the count are finished too")
        << dogCat << QStringList{u"3"_s, u"0"_s} << u"1.5"_s << QString() << QList<double>{0.0}
        << QList<int>{1, 1} << qint64(3);
    // countPlusOne reads an empty count as 0, but the draw does not: a row without a count is
    // never asked. The bar maximum counts it all the same.
    QTest::newRow("an empty count is not open")
        << dogCat << QStringList{QString(), u"0"_s} << u"1"_s << QString() << QList<double>{0.0}
        << QList<int>{1} << qint64(2);
    // 0.0 would pick dog, but dog was the last word asked, so cat comes first.
    QTest::newRow("the last word of the previous practice waits")
        << dogCat << QStringList() << u"1"_s << u"dog"_s << QList<double>{0.0} << QList<int>{1, 0}
        << qint64(2);
    // The waiting rule gives way when no other word is open; otherwise this practice could never
    // start.
    QTest::newRow("a one-word lesson again: its word comes at once")
        << QStringList{u"dog"_s} << QStringList() << u"1"_s << u"dog"_s << QList<double>{0.0}
        << QList<int>{0} << qint64(1);
    // Words are compared by their text, not by their row. Both open rows hold dog, so the waiting
    // rule gives way and 0.99 * 2 = 1.98 picks row 1; row 0 is left for the second draw.
    QTest::newRow("open words all like the previous one may repeat")
        << QStringList{u"dog"_s, u"dog"_s, u"cat"_s} << QStringList{u"0"_s, u"0"_s, u"1"_s}
        << u"1"_s << u"dog"_s << QList<double>{0.99} << QList<int>{1, 0} << qint64(3);
    QTest::newRow("a word in two rows waits while another is open")
        << QStringList{u"dog"_s, u"cat"_s, u"dog"_s} << QStringList() << u"1"_s << QString()
        << QList<double>{0.0} << QList<int>{0, 1, 2} << qint64(3);
    // 1.0 * 2 = 2 lies past the last index, so the index is held at 1.
    QTest::newRow("a number of 1 or more still picks an open word")
        << dogCat << QStringList() << u"1"_s << QString() << QList<double>{1.0} << QList<int>{1, 0}
        << qint64(2);
    QTest::newRow("empty lesson is over at once")
        << QStringList() << QStringList() << u"1"_s << QString() << QList<double>{0.0}
        << QList<int>{} << qint64(0);
}

void TestPracticeRules::practiceRun()
{
    QFETCH(QStringList, foreign);
    QFETCH(QStringList, rightCounts);
    QFETCH(QString, repetitions);
    QFETCH(QString, previousWord);
    QFETCH(QList<double>, randoms);
    QFETCH(QList<int>, drawn);
    QFETCH(qint64, barMaximum);

    QList<trainer::PracticeRow> rows;
    for (qsizetype i = 0; i < foreign.size(); ++i) {
        trainer::PracticeRow row{foreign.at(i), u"cz "_s + foreign.at(i), QString()};
        if (!rightCounts.isEmpty())
            row.rightCount = rightCounts.at(i);
        rows.append(row);
    }
    // The typed text is read up to where its number ends, so "3x" counts as 3.
    const double count = wordlist::leadingNumber(repetitions);
    QCOMPARE(trainer::barMaximum(rows.size(), count), barMaximum);

    wordlist::ScriptedRandomSource random;
    for (const double value : randoms)
        random.queue(value);
    QString previous = previousWord;
    QList<int> seen;
    // One step more than the expected draws: that step has to find the practice over. If it draws
    // a word instead, the word ends up in seen and the comparison below fails, and the loop still
    // ends.
    for (int step = 0; step <= drawn.size(); ++step) {
        const trainer::NextWord next = trainer::drawNextWord(rows, count, previous, random);
        if (next.practiceOver)
            break;
        QVERIFY(next.row >= 0 && next.row < rows.size());
        trainer::PracticeRow& row = rows[next.row];
        // Checked before the count goes up, since the answer that follows may be the one that
        // finishes the word.
        QVERIFY2(trainer::isOpen(row, count), "a finished word was drawn");
        seen.append(int(next.row));
        // The new count and the new previous word are what the next draw works from; without them
        // the first word would stay open for ever.
        row.rightCount = trainer::countPlusOne(row.rightCount);
        previous = row.foreign;
    }
    QCOMPARE(seen, drawn);
    // One number is taken for each word drawn, and none by the call that finds the practice over.
    QCOMPARE(random.draws, drawn.size());
    QCOMPARE(trainer::openWordCount(rows, count), 0);
    // Asking again after the end gives the same reply.
    QVERIFY(trainer::drawNextWord(rows, count, previous, random).practiceOver);
}

// The number times 5, cut to a whole number, is the kind: 0 reveals the first character, 1 the
// first two, 2 the last, 3 the last two, 4 the first and the last. For example 0.7 * 5 = 3.5 is
// kind 3. The selection covers the whole hint.
void TestPracticeRules::fillInHint_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<double>("random");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("selection");
    QTest::addColumn<bool>("drawsKind"); // reseeds from the clock and takes one number

    QTest::newRow("house 0") << u"house"_s << 0.0 << 0 << u"h...."_s << 5 << true;
    QTest::newRow("house 1") << u"house"_s << 0.2 << 1 << u"ho..."_s << 5 << true;
    QTest::newRow("house 2") << u"house"_s << 0.4 << 2 << u"....e"_s << 5 << true;
    QTest::newRow("house 3") << u"house"_s << 0.6 << 3 << u"...se"_s << 5 << true;
    QTest::newRow("house 4") << u"house"_s << 0.8 << 4 << u"h...e"_s << 5 << true;
    // A hidden blank is shown as an underscore and not as a dot, so the learner can see where a
    // word ends.
    QTest::newRow("ice cream 0: hidden blank")
        << u"ice cream"_s << 0.0 << 0 << u"i.._....."_s << 9 << true;
    QTest::newRow("ice cream 3") << u"ice cream"_s << 0.7 << 3 << u"..._...am"_s << 9 << true;
    QTest::newRow("ice cream 4") << u"ice cream"_s << 0.99 << 4 << u"i.._....m"_s << 9 << true;
    // Kind 1 reveals the first two characters of "a b", and the second is the blank, which is
    // shown as it is.
    QTest::newRow("a revealed blank stays a blank")
        << u"a b+c"_s << 0.3 << 1 << u"a ."_s << 3 << true;
    QTest::newRow("only the first alternative, trimmed")
        << u" dog +hound"_s << 0.5 << 2 << u"..g"_s << 3 << true;
    // An answer of two characters or fewer would be given away by most kinds, so it gets dots
    // only. The kind stays 0 although 0.8 would give 4, and the random source is left alone.
    QTest::newRow("to: nothing revealed, no number")
        << u"to"_s << 0.8 << 0 << u".."_s << 2 << false;
    QTest::newRow("one character") << u"a+bc"_s << 0.8 << 0 << u"."_s << 1 << false;
    QTest::newRow("empty first alternative") << u"+house"_s << 0.8 << 0 << QString() << 0 << false;
}

void TestPracticeRules::fillInHint()
{
    QFETCH(QString, expected);
    QFETCH(double, random);
    QFETCH(int, kind);
    QFETCH(QString, hint);
    QFETCH(int, selection);
    QFETCH(bool, drawsKind);

    wordlist::ScriptedRandomSource source{random};
    const wordlist::FakeClock clock;
    const trainer::FillInHint result = trainer::fillInHint(expected, source, clock);
    QCOMPARE(result.kind, kind);
    QCOMPARE(result.text, hint);
    QCOMPARE(result.selectionLength, selection);
    // Reseeding and drawing go together: either both happen once or neither does.
    QCOMPARE(source.reseeds, drawsKind ? 1 : 0);
    QCOMPARE(source.draws, drawsKind ? 1 : 0);
}

// What remains is the bar maximum less the right answers, and the success is right answers out of
// all answers. With 2 right, 1 wrong and a maximum of 6, 4 remain and 2 / 3 gives 66.7 %.
void TestPracticeRules::scoreLabels_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("wrong");
    QTest::addColumn<qint64>("barMaximum");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("doneText");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("success"); // empty: left as it was
    QTest::addColumn<QColor>("colour");

    const QLocale comma = decimalComma();
    const QLocale point = QLocale::c();
    // Without a right answer no success is given, not even 0 %, although three wrong answers were
    // counted.
    QTest::newRow("nothing right yet") << qint64(0) << qint64(3) << qint64(6) << comma << u"0"_s
                                       << u"6"_s << QString() << QColor();
    QTest::newRow("2 and 1 under a decimal comma")
        << qint64(2) << qint64(1) << qint64(6) << comma << u"2"_s << u"4"_s << u"66,7 %"_s
        << scoreOrange;
    QTest::newRow("2 and 1 under a decimal point")
        << qint64(2) << qint64(1) << qint64(6) << point << u"2"_s << u"4"_s << u"66.7 %"_s
        << scoreOrange;
    QTest::newRow("3 and 1") << qint64(3) << qint64(1) << qint64(3) << comma << u"3"_s << u"0"_s
                             << u"75 %"_s << scoreGreen;
    QTest::newRow("1 and 2") << qint64(1) << qint64(2) << qint64(3) << comma << u"1"_s << u"2"_s
                             << u"33,3 %"_s << scoreRed;
    QTest::newRow("74.5 is orange under a comma")
        << qint64(149) << qint64(51) << qint64(200) << comma << u"149"_s << u"51"_s << u"74,5 %"_s
        << scoreOrange;
    QTest::newRow("74.5 is orange under a point")
        << qint64(149) << qint64(51) << qint64(200) << point << u"149"_s << u"51"_s << u"74.5 %"_s
        << scoreOrange;
    // 99 of 200 is 49.5 and below 50, so it is red. The colour does not come from a whole
    // percentage, which would be 50 and orange, as it is for a single word in wordResult.
    QTest::newRow("49.5 is red") << qint64(99) << qint64(101) << qint64(200) << point << u"99"_s
                                 << u"101"_s << u"49.5 %"_s << scoreRed;
    // 1 / 16 is exactly 6.25, and the half goes to the even digit, 6.2. In the next row 18.75 goes
    // to 18.8 by the same rule.
    QTest::newRow("6.25 rounds down to even") << qint64(1) << qint64(15) << qint64(16) << comma
                                              << u"1"_s << u"15"_s << u"6,2 %"_s << scoreRed;
    QTest::newRow("18.75 rounds up to even") << qint64(3) << qint64(13) << qint64(16) << comma
                                             << u"3"_s << u"13"_s << u"18,8 %"_s << scoreRed;
    // With 1.5 repetitions more right answers are needed than the bar holds; 4 - 6 would leave -2,
    // so the text is held at 0.
    QTest::newRow("past the bar maximum nothing is left, not less")
        << qint64(6) << qint64(0) << qint64(4) << comma << u"6"_s << u"0"_s << u"100 %"_s
        << scoreGreen;
    QTest::newRow("counts past 16 bits") << qint64(40000) << qint64(0) << qint64(60000) << comma
                                         << u"40000"_s << u"20000"_s << u"100 %"_s << scoreGreen;
}

void TestPracticeRules::scoreLabels()
{
    QFETCH(qint64, done);
    QFETCH(qint64, wrong);
    QFETCH(qint64, barMaximum);
    QFETCH(QLocale, locale);
    QFETCH(QString, doneText);
    QFETCH(QString, remaining);
    QFETCH(QString, success);
    QFETCH(QColor, colour);

    const trainer::ScoreLabels labels = trainer::scoreLabels(done, wrong, barMaximum, locale);
    QCOMPARE(labels.done, doneText);
    QCOMPARE(labels.remaining, remaining);
    // When the success is not shown, its text is empty and its colour is the invalid default
    // QColor.
    QCOMPARE(labels.successShown, !success.isEmpty());
    QCOMPARE(labels.success, success);
    QCOMPARE(labels.successColour, colour);
}

// A completed practice is scored by right answers out of all answers, one that was ended early by
// right answers out of the bar maximum.
void TestPracticeRules::finalScore_data()
{
    QTest::addColumn<qint64>("right");
    QTest::addColumn<qint64>("wrong");
    QTest::addColumn<qint64>("barMaximum");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("score");

    const QLocale comma = decimalComma();
    QTest::newRow("completed: 3 right, 1 wrong")
        << qint64(3) << qint64(1) << qint64(3) << true << comma << u"75 %"_s;
    QTest::newRow("completed under a decimal point")
        << qint64(2) << qint64(1) << qint64(2) << true << QLocale::c() << u"66.7 %"_s;
    // 2 / 6 gives 33.3. The 3 wrong answers have no effect; counted as in a completed practice,
    // they would give 2 / 5, or 40.
    QTest::newRow("ended early: right of the maximum, wrong ignored")
        << qint64(2) << qint64(3) << qint64(6) << false << comma << u"33,3 %"_s;
    QTest::newRow("ended before anything was right")
        << qint64(0) << qint64(5) << qint64(6) << false << comma << u"0 %"_s;
    // 6 / (6 + 2) gives 75; the maximum of 4 plays no part once the practice is completed.
    QTest::newRow("completed with 1.5 repetitions, past the maximum")
        << qint64(6) << qint64(2) << qint64(4) << true << comma << u"75 %"_s;
    // 5 / 4 would be 125 %, so the score is held at 100.
    QTest::newRow("ended early past the maximum: at most 100")
        << qint64(5) << qint64(1) << qint64(4) << false << comma << u"100 %"_s;
    // With a maximum of 0 there is nothing to divide by, and the score is 100.
    QTest::newRow("ended early with no maximum")
        << qint64(1) << qint64(0) << qint64(0) << false << comma << u"100 %"_s;
}

void TestPracticeRules::finalScore()
{
    QFETCH(qint64, right);
    QFETCH(qint64, wrong);
    QFETCH(qint64, barMaximum);
    QFETCH(bool, completed);
    QFETCH(QLocale, locale);
    QFETCH(QString, score);
    QCOMPARE(trainer::finalScore(right, wrong, barMaximum, completed, locale), score);
}

// The success is first rounded to a whole percentage, halves to even, and the class follows from
// that: 1 from 75, 2 from 50, 3 below. Classes 3 and 4 are always problem words, class 2 only with
// problem+, class 1 never.
void TestPracticeRules::wordResult_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<bool>("problemPlus");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("resultClass");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("problem");

    QTest::newRow("1 and 2: red") << u"1"_s << u"2"_s << false << u"33"_s << u"3"_s << rowRed
                                  << true;
    QTest::newRow("2 and 1: orange")
        << u"2"_s << u"1"_s << false << u"67"_s << u"2"_s << rowOrange << false;
    QTest::newRow("2 and 1 with problem+")
        << u"2"_s << u"1"_s << true << u"67"_s << u"2"_s << rowOrange << true;
    QTest::newRow("1 and 1 is no problem")
        << u"1"_s << u"1"_s << false << u"50"_s << u"2"_s << rowOrange << false;
    QTest::newRow("3 and 1: green even with problem+")
        << u"3"_s << u"1"_s << true << u"75"_s << u"1"_s << rowGreen << false;
    QTest::newRow("74.5 goes to 74")
        << u"149"_s << u"51"_s << false << u"74"_s << u"2"_s << rowOrange << false;
    QTest::newRow("74.5 with problem+")
        << u"149"_s << u"51"_s << true << u"74"_s << u"2"_s << rowOrange << true;
    // 49.5 is rounded to the even 50 before the class is chosen, so the word is orange and no
    // problem; chosen from 49.5 it would be red.
    QTest::newRow("49.5 goes to 50, orange")
        << u"99"_s << u"101"_s << false << u"50"_s << u"2"_s << rowOrange << false;
    QTest::newRow("12.5 goes to 12")
        << u"1"_s << u"7"_s << false << u"12"_s << u"3"_s << rowRed << true;
    QTest::newRow("87.5 goes to 88")
        << u"7"_s << u"1"_s << false << u"88"_s << u"1"_s << rowGreen << false;
    QTest::newRow("never right") << u"0"_s << u"3"_s << false << u"0"_s << u"3"_s << rowRed << true;
    // With no answers there is nothing to divide by: the percentage stays empty and the word gets
    // a class of its own.
    QTest::newRow("never answered: grey, always a problem")
        << u"0"_s << u"0"_s << false << QString() << u"4"_s << rowGrey << true;
    QTest::newRow("wide counts") << u"40000"_s << u"0"_s << false << u"100"_s << u"1"_s << rowGreen
                                 << false;
}

void TestPracticeRules::wordResult()
{
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    QFETCH(bool, problemPlus);
    QFETCH(QString, percent);
    QFETCH(QString, resultClass);
    QFETCH(QColor, colour);
    QFETCH(bool, problem);

    const trainer::WordResult result = trainer::wordResult(right, wrong, problemPlus);
    QCOMPARE(result.successPercent, percent);
    QCOMPARE(result.resultClass, resultClass);
    QCOMPARE(result.colour, colour);
    QCOMPARE(result.problem, problem);
}

// The seconds are held between 1 and 99. Auto-advance waits all of them at once, 2.5 s being 2500
// ms; a countdown tick is a hundredth of them, so 4 s gives 40 ms.
void TestPracticeRules::practiceTimerInterval_data()
{
    QTest::addColumn<bool>("countdown");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("milliseconds");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("auto-advance 2.5 s") << false << 2.5 << 2500;
    QTest::newRow("auto-advance 99 s") << false << 99.0 << 99000;
    QTest::newRow("auto-advance 0 s is held at 1") << false << 0.0 << 1000;
    QTest::newRow("auto-advance below 0") << false << -5.0 << 1000;
    QTest::newRow("auto-advance of days is held at 99") << false << 1e9 << 99000;
    // A NaN compares false with both limits, so a plain range check would let it through; it has
    // to end up at the lower one.
    QTest::newRow("auto-advance of no number") << false << nan << 1000;
    QTest::newRow("countdown 4 s") << true << 4.0 << 40;
    QTest::newRow("countdown 4.5 s") << true << 4.5 << 45;
    // 1.25 s gives 12.5 ms, and the half goes to the even 12.
    QTest::newRow("countdown halves go to even") << true << 1.25 << 12;
    QTest::newRow("countdown 0 s is held at 1") << true << 0.0 << 10;
    QTest::newRow("countdown 100 s is held at 99") << true << 100.0 << 990;
}

void TestPracticeRules::practiceTimerInterval()
{
    QFETCH(bool, countdown);
    QFETCH(double, seconds);
    QFETCH(int, milliseconds);
    const auto timer =
        countdown ? trainer::PracticeTimer::CountdownTick : trainer::PracticeTimer::AutoAdvance;
    QCOMPARE(trainer::practiceTimerInterval(timer, seconds), milliseconds);
}

// None of these functions needs an application object, so none is created.
QTEST_APPLESS_MAIN(TestPracticeRules)
#include "tst_practicerules.moc"
