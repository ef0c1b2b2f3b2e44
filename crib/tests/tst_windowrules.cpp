/*
 * Checks rules that work on plain text without opening a window: picking one lesson's rows out of
 * a dictionary's bytes, reading a typed font size, and writing and parsing the settings file. Most
 * tests are tables, where a _data slot lists inputs with expected results and the slot of the same
 * name runs once per row. Lists and optional values are flattened to strings first, so that a
 * whole result fits one column.
 */
#include "codepage.h"
#include "didivsettings.h"
#include "fontsize.h"
#include "lessonrows.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace crib;

namespace
{

// Cells are joined by "|" and rows by "/", so "cat|kočka|" is a row whose third cell, the note, is
// empty. No rows at all give an empty string.
QString rowsText(const QList<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows)
        lines.append(row.join(u'|'));
    return lines.join(u'/');
}

} // namespace

class TestWindowRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lessonRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("problem");

        // The mark "]#[" divides the translation from its note; the older form, in the second
        // lesson, has the note in brackets at the end. Both have to come out as a third cell.
        const QString twoLessons = u"-lekce=Unit 2\r\nhouse=dům]#[budova\r\ncat=kočka\r\n"
                                   u"-lekce=Unit 1\r\ndog=pes (zvíře)\r\n"_s;
        QTest::newRow("the chosen lesson only")
            << twoLessons << u"Unit 2"_s << u"house|dům|budova/cat|kočka|"_s << QString();
        QTest::newRow("old note form")
            << twoLessons << u"Unit 1"_s << u"dog|pes|zvíře"_s << QString();
        QTest::newRow("a name compared exactly")
            << twoLessons << u"unit 1"_s << QString() << QString();
        // Sections with the same name are read as one lesson in file order, and the section
        // between them is left out.
        QTest::newRow("two sections of one name")
            << u"-lekce=A\r\na=1\r\n-lekce=B\r\nb=2\r\n-lekce=A\r\nc=3\r\n"_s << u"A"_s
            << u"a|1|/c|3|"_s << QString();
        // A star marks a comment only as the very first character. In " *a=b" a blank comes before
        // it, so the line is a word, and the blank is trimmed to give "*a".
        QTest::newRow("comments and blanks skipped, * inside kept")
            << u"-lekce=A\r\n*x=y\r\n   \r\n *a=b\r\nc=d*]#[e*\r\n"_s << u"A"_s
            << u"*a|b|/c|d*|e*"_s << QString();
        // Words ahead of the first header belong to no lesson, not even to one whose name is
        // empty: x=y is left out and a=b is read.
        QTest::newRow("words before the first header")
            << u"x=y\r\n-lekce=\r\na=b\r\n"_s << QString() << u"a|b|"_s << QString();
        QTest::newRow("a bad line stops the lesson")
            << u"-lekce=A\r\na=1\r\nbroken\r\nc=3\r\n"_s << u"A"_s << u"a|1|"_s
            << u"Lekci „A“ nelze načíst celou: řádek 3 slovníku „a.qvd“ je chybný "
               u"(řádek neobsahuje znak „=“)."_s;
        // Lines of other lessons are not checked, so a bad one there neither stops the reading nor
        // gives a message.
        QTest::newRow("a bad line of another lesson")
            << u"-lekce=B\r\nbroken\r\n-lekce=A\r\na=1\r\n"_s << u"A"_s << u"a|1|"_s << QString();
        // The name looks like a placeholder of QString::arg(). Filling in the message step by step
        // would replace it, so the text has to show the name unchanged.
        QTest::newRow("a lesson named with %1")
            << u"-lekce=%1%2\r\n(x=y\r\n"_s << u"%1%2"_s << QString()
            << u"Lekci „%1%2“ nelze načíst celou: řádek 2 slovníku „a.qvd“ je chybný "
               u"(závorka „(“ stojí před znakem „=“)."_s;
    }
    void lessonRows()
    {
        QFETCH(QString, text);
        QFETCH(QString, lesson);
        QFETCH(QString, rows);
        QFETCH(QString, problem);
        // The reader takes the bytes of a file, so the text is encoded in Windows-1250 first. Test
        // texts are limited to characters that this code page has.
        const LessonRows read =
            readLessonRows(wordlist::encodeWindows1250OrThrow(text), lesson, u"a.qvd"_s);
        QCOMPARE(rowsText(read.rows), rows);
        QCOMPARE(read.problem, problem);
    }

    void fontSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("whole");

        QTest::newRow("9") << u"9"_s << true << 9.0 << 9;
        QTest::newRow("smallest") << u"1"_s << true << 1.0 << 1;
        QTest::newRow("largest") << u"255"_s << true << 255.0 << 255;
        // The whole size is rounded half to even, so 10.5 gives 10 and 11.5 gives 12, while points
        // keeps the fraction.
        QTest::newRow("a fraction") << u"10.5"_s << true << 10.5 << 10;
        QTest::newRow("half to even, up") << u"11.5"_s << true << 11.5 << 12;
        QTest::newRow("leading blanks, trailing text") << u"  14 pt"_s << true << 14.0 << 14;
        // Reading stops at the first character that can't continue the number. A comma is no
        // decimal point here, so "12,5" is 12.
        QTest::newRow("a decimal comma reads its whole part") << u"12,5"_s << true << 12.0 << 12;
        QTest::newRow("text") << u"abc"_s << false << 0.0 << 0;
        QTest::newRow("empty") << QString() << false << 0.0 << 0;
        QTest::newRow("0") << u"0"_s << false << 0.0 << 0;
        // The range 1 to 255 applies to the rounded size: 0.5 rounds to 0 and 255.5 to 256, and
        // both are refused. A refused text leaves points and whole at 0.
        QTest::newRow("rounds to 0") << u"0.5"_s << false << 0.0 << 0;
        QTest::newRow("negative") << u"-3"_s << false << 0.0 << 0;
        QTest::newRow("256") << u"256"_s << false << 0.0 << 0;
        QTest::newRow("rounds to 256") << u"255.5"_s << false << 0.0 << 0;
        QTest::newRow("300") << u"300"_s << false << 0.0 << 0;
    }
    void fontSize()
    {
        QFETCH(QString, text);
        QFETCH(bool, usable);
        QFETCH(double, points);
        QFETCH(int, whole);
        const FontSize size = readFontSize(text);
        QCOMPARE(size.usable, usable);
        QCOMPARE(size.points, points);
        QCOMPARE(int(size.whole), whole);
    }

    void settingsText()
    {
        // All three lines are written in this order, and an empty value keeps its key. Values are
        // not escaped, so the "=" in the next case appears as it is.
        QCOMPARE(didivSettingsText({u"Times New Roman"_s, u"9"_s, QString()}),
                 QByteArray("pis=Times New Roman\r\nvelp=9\r\ntisk=\r\n"));
        QCOMPARE(didivSettingsText({u"Žluťák Sans"_s, u"12"_s, u"pisárna=2"_s}),
                 u"pis=Žluťák Sans\r\nvelp=12\r\ntisk=pisárna=2\r\n"_s.toUtf8());
    }

    void settingsRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("pis"); // "-" : no value for the box
        QTest::addColumn<QString>("velp");
        QTest::addColumn<QString>("tisk");

        QTest::newRow("the three lines")
            << QByteArray("pis=Arial\r\nvelp=12\r\ntisk=X\r\n") << u"Arial"_s << u"12"_s << u"X"_s;
        // A missing line gives no value at all, which differs from "tisk=", whose value is present
        // but empty.
        QTest::newRow("missing lines change nothing")
            << QByteArray("velp=14\r\n") << u"-"_s << u"14"_s << u"-"_s;
        // The value contains "pis", another key, yet the line must still count as tisk. The next
        // row tests the reverse, "tisk" inside a pis line.
        QTest::newRow("a printer named pisarna")
            << QByteArray("pis=Arial\r\nvelp=12\r\ntisk=pisarna\r\n") << u"Arial"_s << u"12"_s
            << u"pisarna"_s;
        QTest::newRow("a font holding tisk")
            << QByteArray("pis=Mytisk\r\ntisk=\r\n") << u"Mytisk"_s << u"-"_s << QString();
        // A key is recognised even inside other text, and without "=" the entire line becomes the
        // value.
        QTest::newRow("no = : the whole line")
            << QByteArray("xvelpx\r\n") << u"-"_s << u"xvelpx"_s << u"-"_s;
        QTest::newRow("case-sensitive")
            << QByteArray("Pis=Arial\r\n") << u"-"_s << u"-"_s << u"-"_s;
        QTest::newRow("the later line wins")
            << QByteArray("velp=8\r\nvelp=10\r\n") << u"-"_s << u"10"_s << u"-"_s;
        // Only CR LF ends a line. The whole text is therefore one pis line, whose value runs from
        // the first "=" to the end and takes in the line feeds and the second key.
        QTest::newRow("LF only ends no line")
            << QByteArray("pis=Arial\nvelp=12\n") << u"Arial\nvelp=12\n"_s << u"-"_s << u"-"_s;
        QTest::newRow("UTF-8") << u"pis=Žluťák\r\n"_s.toUtf8() << u"Žluťák"_s << u"-"_s << u"-"_s;
        // Bytes that are not valid UTF-8 are read as Windows-1250 instead, so accented names in
        // such files survive.
        QTest::newRow("not UTF-8: windows-1250")
            << wordlist::encodeWindows1250OrThrow(u"pis=Žluťák\r\n"_s) << u"Žluťák"_s << u"-"_s
            << u"-"_s;
        QTest::newRow("empty file") << QByteArray() << u"-"_s << u"-"_s << u"-"_s;
    }
    void settingsRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, pis);
        QFETCH(QString, velp);
        QFETCH(QString, tisk);
        const DidivSettingsRead read = parseDidivSettings(file);
        // Shows a missing value as "-", so that it can't be mistaken for an empty one in the
        // comparison.
        const auto shown = [](const std::optional<QString>& value) {
            return value ? *value : u"-"_s;
        };
        QCOMPARE(shown(read.pis), pis);
        QCOMPARE(shown(read.velp), velp);
        QCOMPARE(shown(read.tisk), tisk);
    }

    void settingsRoundTrip()
    {
        // The values are chosen to confuse the parser: keys inside values, a second "=" and blanks
        // around the size. Each has to come back unchanged, the blanks included.
        const DidivSettings settings{u"Tisk = písmo"_s, u" 10.5 "_s, u"velp pis"_s};
        const DidivSettingsRead read = parseDidivSettings(didivSettingsText(settings));
        QCOMPARE(read.pis.value_or(u"-"_s), settings.pis);
        QCOMPARE(read.velp.value_or(u"-"_s), settings.velp);
        QCOMPARE(read.tisk.value_or(u"-"_s), settings.tisk);
    }
};

// This macro creates an application object without a GUI, which is enough because nothing tested
// here uses fonts or windows.
QTEST_GUILESS_MAIN(TestWindowRules)
#include "tst_windowrules.moc"
