/*
 * Tests the number helpers, each with a table of rows and a slot that runs once per row. Two
 * readers of decimals stand side by side: leadingNumber() takes what it can from the front of a
 * text and gives 0 if there is nothing, while localeNumber() demands that the whole text fits the
 * locale and reports whether it did. wholeNumber() is as strict for int values, systemNumberText()
 * writes a double for a locale, and the rounding pair sends halves to the even neighbour.
 */
#include <QTest>

#include "numbers.h"

using namespace Qt::StringLiterals;

class TestNumbers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void leadingNumber_data();
    void leadingNumber();
    void systemNumberText_data();
    void systemNumberText();
    void roundHalfEven_data();
    void roundHalfEven();
    void wholeNumber_data();
    void wholeNumber();
    void localeNumber_data();
    void localeNumber();
};

void TestNumbers::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << u"4"_s << 4.0;
    QTest::newRow("fraction") << u"2.5"_s << 2.5;
    QTest::newRow("leading blanks, trailing unit") << u"   5 s"_s << 5.0;
    // Reading stops at the first character that does not fit, and the comma is one whatever the
    // system locale: "1,5" gives 1, not 1.5.
    QTest::newRow("decimal comma gives whole part") << u"1,5"_s << 1.0;
    QTest::newRow("letters") << u"abc"_s << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("negative") << u"-3.25"_s << -3.25;
    QTest::newRow("plus sign") << u"+7"_s << 7.0;
    QTest::newRow("point first") << u".5"_s << 0.5;
    QTest::newRow("point last") << u"5."_s << 5.0;
    QTest::newRow("sign alone") << u"-x"_s << 0.0;
    QTest::newRow("digits then letters") << u"12abc"_s << 12.0;
    QTest::newRow("leading zeros") << u"0007"_s << 7.0;
    QTest::newRow("fifteen digits") << u"123456789012345"_s << 123456789012345.0;
    // Above 2^53 neighbouring doubles are 2 apart, so this number is held as 12345678901234568;
    // the literal on the expected side is rounded in the same way.
    QTest::newRow("seventeen digits, nearest double") << u"12345678901234567"_s
                                                      << 12345678901234567.0;
    QTest::newRow("sixteen digits and a fraction") << u"1234567890123456.5"_s
                                                   << 1234567890123456.5;
    QTest::newRow("non-ASCII digits are no number") << u"٣"_s << 0.0;
    // 400 nines exceed the double range. The largest finite value is expected, so a caller's range
    // check still sees a huge number and not infinity.
    QTest::newRow("overflow stays out of range")
        << QString(400, u'9') << std::numeric_limits<double>::max();
    // The text means 1e-401, far below the smallest positive double, about 4.9e-324.
    QTest::newRow("underflow is zero") << (u"0."_s + QString(400, u'0') + u"1"_s) << 0.0;
}

void TestNumbers::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE lets doubles differ by about one part in 10^12, but against an expected 0 that
    // tolerance shrinks to nothing, so those rows need an exact zero.
    QCOMPARE(wordlist::leadingNumber(text), value);
}

void TestNumbers::systemNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("point");
    QTest::newRow("whole") << 3.0 << u"3"_s << u"3"_s;
    QTest::newRow("fraction") << 2.5 << u"2,5"_s << u"2.5"_s;
    QTest::newRow("no group separator") << 1234567.0 << u"1234567"_s << u"1234567"_s;
    QTest::newRow("negative") << -3.25 << u"-3,25"_s << u"-3.25"_s;
    // The sign of a negative zero is dropped, so "-0" is never shown.
    QTest::newRow("negative zero") << -0.0 << u"0"_s << u"0"_s;
    // The sum is really 0.30000000000000004; limiting the text to 15 significant digits removes
    // the tail.
    QTest::newRow("binary noise dropped") << 0.1 + 0.2 << u"0,3"_s << u"0.3"_s;
    QTest::newRow("small") << 0.000125 << u"0,000125"_s << u"0.000125"_s;
    QTest::newRow("fifteen significant digits")
        << 2.0 / 3.0 << u"0,666666666666667"_s << u"0.666666666666667"_s;
    // No exponent form: read back by the leading-number rule it must give the same number.
    QTest::newRow("huge") << 1e20 << u"100000000000000000000"_s << u"100000000000000000000"_s;
    // The first 15 digits, 123456789012345, are followed by 678 and so round up to ...346; three
    // zeros then keep the magnitude.
    QTest::newRow("huge rounded") << 123456789012345678.0 << u"123456789012346000"_s
                                  << u"123456789012346000"_s;
    QTest::newRow("tiny") << -5e-21 << u"-0,000000000000000000005"_s
                          << u"-0.000000000000000000005"_s;
    // Fifteen rounded digits and 294 zeros make the 309 digits of the largest double. The rounding
    // goes up, so the text lies slightly above that double, and leadingNumber() has to cap such a
    // value when it reads it back.
    const QString largest = u"179769313486232"_s + QString(294, u'0');
    QTest::newRow("largest") << std::numeric_limits<double>::max() << largest << largest;
}

void TestNumbers::systemNumberText()
{
    QFETCH(double, value);
    QFETCH(QString, comma);
    QFETCH(QString, point);
    // The same value is written under both locales, which may differ only in the decimal
    // separator.
    QCOMPARE(wordlist::systemNumberText(value, QLocale(u"cs_CZ"_s)), comma);
    QCOMPARE(wordlist::systemNumberText(value, QLocale(u"en_US"_s)), point);
}

void TestNumbers::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2, whereas rounding halves away
    // from zero would give 3 for the second.
    QTest::newRow("half to zero") << 0.5 << 0.0;
    QTest::newRow("half up to even") << 1.5 << 2.0;
    QTest::newRow("half down to even") << 2.5 << 2.0;
    QTest::newRow("negative half") << -2.5 << -2.0;
    QTest::newRow("fifteen and a half") << 15.5 << 16.0;
}

void TestNumbers::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(wordlist::roundHalfEven(value), rounded);
    // The expected value is already whole, so the cast loses nothing and both functions are held
    // to the same table.
    QCOMPARE(wordlist::roundHalfEvenToInt(value), std::int64_t(rounded));
}

void TestNumbers::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << u"0"_s << true << 0;
    QTest::newRow("one") << u"1"_s << true << 1;
    QTest::newRow("negative") << u"-10"_s << true << -10;
    QTest::newRow("leading zeros") << u"007"_s << true << 7;
    QTest::newRow("largest") << u"2147483647"_s << true << 2147483647;
    // The LL suffix makes the digits a 64-bit number before the minus is applied; the result then
    // fits int exactly.
    QTest::newRow("smallest") << u"-2147483648"_s << true << int(-2147483648LL);
    // One above the largest int must be refused, not wrapped round to -2147483648.
    QTest::newRow("beyond int") << u"2147483648"_s << false << 0;
    QTest::newRow("far beyond int") << QString(40, u'9') << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("sign alone") << u"-"_s << false << 0;
    // Stricter than leadingNumber(), which reads "+7" as 7 and "12abc" as 12: here a plus sign, a
    // blank or any trailing character makes the text invalid.
    QTest::newRow("plus sign") << u"+1"_s << false << 0;
    QTest::newRow("leading blank") << u" 1"_s << false << 0;
    QTest::newRow("trailing blank") << u"1 "_s << false << 0;
    QTest::newRow("fraction") << u"1.5"_s << false << 0;
    QTest::newRow("trailing letters") << u"12abc"_s << false << 0;
    QTest::newRow("a whole line") << u"xvpred5"_s << false << 0;
    QTest::newRow("non-ASCII digit") << u"٣"_s << false << 0;
}

void TestNumbers::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const wordlist::WholeNumber read = wordlist::wholeNumber(text);
    QCOMPARE(read.valid, valid);
    // A refused text must also leave the value at 0, which the invalid rows expect.
    QCOMPARE(read.value, value);
}

void TestNumbers::localeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << u"4"_s << u"cs_CZ"_s << true << 4.0;
    QTest::newRow("comma under a comma") << u"4,5"_s << u"cs_CZ"_s << true << 4.5;
    QTest::newRow("point under a point") << u"4.5"_s << u"en_US"_s << true << 4.5;
    QTest::newRow("point under a comma") << u"4.5"_s << u"cs_CZ"_s << false << 0.0;
    // The comma groups digits in this locale; accepting it would turn "4,5" into 45.
    QTest::newRow("comma under a point: no group separator")
        << u"4,5"_s << u"en_US"_s << false << 0.0;
    QTest::newRow("blanks around") << u"  2,5 "_s << u"cs_CZ"_s << true << 2.5;
    // Only blanks around the number are forgiven, not other white space.
    QTest::newRow("tab is no blank") << u"\t2"_s << u"cs_CZ"_s << false << 0.0;
    QTest::newRow("negative") << u"-1"_s << u"en_US"_s << true << -1.0;
    QTest::newRow("letters") << u"abc"_s << u"en_US"_s << false << 0.0;
    QTest::newRow("trailing unit") << u"4 s"_s << u"en_US"_s << false << 0.0;
    QTest::newRow("empty") << QString() << u"en_US"_s << false << 0.0;
    QTest::newRow("blanks only") << u"   "_s << u"en_US"_s << false << 0.0;
    QTest::newRow("infinity") << u"inf"_s << u"en_US"_s << false << 0.0;
    // 1e400 is outside the double range and is reported as invalid, whereas leadingNumber() caps
    // such a number at the largest double.
    QTest::newRow("overflow") << (u"1"_s + QString(400, u'0')) << u"en_US"_s << false << 0.0;
}

void TestNumbers::localeNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const wordlist::LocaleNumber read = wordlist::localeNumber(text, QLocale(locale));
    QCOMPARE(read.valid, valid);
    QCOMPARE(read.value, value);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
