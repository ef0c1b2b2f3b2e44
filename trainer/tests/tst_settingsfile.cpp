/*
 * Pins down the text form of the settings in both directions. settingsFileText turns a
 * SettingsValues into bytes, and parseSettingsFile turns bytes back into values with a found flag
 * per key. startValues supplies a full set, which the write test compares byte for byte and the
 * round trip partly overwrites before writing and reading it. The keyRule table feeds the reader
 * one tiny file per row and looks at a single key.
 */
#include "settingsfile.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace trainer;

class TestSettingsFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesTheStartValuesInOrder();
    void keyRule_data();
    void keyRule();
    void roundTripKeepsEveryValue();
    void windows1250File();
};

namespace
{

SettingsValues startValues()
{
    SettingsValues v;
    // Position is the only link between a text and its setting: entry i goes to index i, so a new
    // setting needs its text at the matching place here. The loop reads settingsCount entries, and
    // a shorter list would be indexed past its end.
    const QStringList texts{u"1"_s,   u"*.qvd; *.zks"_s,
                            u"1"_s,   QString(),
                            u"1"_s,   u"1"_s,
                            u"1"_s,   u"vypisovat odpovědi"_s,
                            u"0"_s,   u"3"_s,
                            u"0"_s,   u"0"_s,
                            u"0"_s,   u"0"_s,
                            u"100"_s, u"1"_s,
                            u"1"_s,   u"0"_s,
                            u"0"_s,   u"4"_s,
                            u"4"_s,   u"1"_s};
    for (int i = 0; i < settingsCount; ++i)
        v.texts[i] = texts[i];
    return v;
}

} // namespace

void TestSettingsFile::writesTheStartValuesInOrder()
{
    // Lines end in CR LF and the text is UTF-8. The literal is broken after \x9b because a hex
    // escape swallows all hex digits that follow, and the "d" of "di" is one.
    const QByteArray expected = "autoslovn\xc3\xadk=1\r\nslovnik=*.qvd; *.zks\r\npamat=1\r\n"
                                "lekce=\r\nopak=1\r\nzces=1\r\nproblem+=1\r\n"
                                "forma=vypisovat odpov\xc4\x9b"
                                "di\r\nzobraz=0\r\nzobrat=3\r\n"
                                "vysl=0\r\nhlas=0\r\nvystup=0\r\nrychl=0\r\nvolu=100\r\n"
                                "vpred=1\r\nvpo=1\r\ncast=0\r\npozn=0\r\ncasZnamNeznam=4\r\n"
                                "casDiktat=4\r\nposl=1\r\n";
    QCOMPARE(settingsFileText(startValues()), expected);
}

void TestSettingsFile::keyRule_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("found");
    const int vpred = int(Setting::vpred), pamat = int(Setting::pamat), opak = int(Setting::opak);
    // Without "=" the line serves as both the searched part and the value, so vpred receives its
    // own name and the characters around it.
    QTest::newRow("no = : the whole line")
        << QByteArray("xvpred5\r\n") << vpred << u"xvpred5"_s << true;
    QTest::newRow("case-sensitive") << QByteArray("Pamat=0\r\n") << pamat << QString() << false;
    QTest::newRow("anywhere before =") << QByteArray("opakx=7\r\n") << opak << u"7"_s << true;
    QTest::newRow("match text of casZnamNeznam")
        << QByteArray("ZnamNeznam=9\r\n") << int(Setting::casZnamNeznam) << u"9"_s << true;
    // Only the first "=" splits the line: "slovnik=/a=b.qvd" gives "/a=b.qvd".
    QTest::newRow("every later = kept")
        << QByteArray("slovnik=/a=b.qvd\r\n") << int(Setting::slovnik) << u"/a=b.qvd"_s << true;
    QTest::newRow("nothing trimmed") << QByteArray("opak= 2\r\n") << opak << u" 2"_s << true;
    QTest::newRow("the later line wins")
        << QByteArray("opak=2\r\nopak=3\r\n") << opak << u"3"_s << true;
    QTest::newRow("an empty value is found")
        << QByteArray("lekce=\r\n") << int(Setting::lekce) << QString() << true;
    // A value holding another key's name gives that key nothing.
    QTest::newRow("lesson named pamatky")
        << QByteArray("lekce=pamatky\r\n") << pamat << QString() << false;
    QTest::newRow("path holding forma")
        << QByteArray("slovnik=/forma/x.qvd\r\n") << int(Setting::forma) << QString() << false;
    QTest::newRow("forma after learning") << QByteArray("forma=U\xc4\x8d"
                                                        "en\xc3\xad\r\n")
                                          << int(Setting::forma) << u"Učení"_s << true;
    QTest::newRow("last line without line end")
        << QByteArray("volu=50") << int(Setting::volu) << u"50"_s << true;
    QTest::newRow("empty file") << QByteArray() << vpred << QString() << false;
}

void TestSettingsFile::keyRule()
{
    QFETCH(QByteArray, file);
    QFETCH(int, key);
    QFETCH(QString, value);
    QFETCH(bool, found);
    const SettingsRead read = parseSettingsFile(file);
    QCOMPARE(read.values.texts[key], value);
    // The flag separates cases the text cannot: "lekce=" and an absent key both compare equal to
    // an empty string, but only the first is found.
    QCOMPARE(read.found[key], found);
}

void TestSettingsFile::roundTripKeepsEveryValue()
{
    SettingsValues v = startValues();
    // These values would expose a careless reader: a second "=", names of other keys, outer spaces
    // and a decimal comma must all come back unchanged.
    v[Setting::slovnik] = u"/home/žák/slovníky/a=b; c.qvd"_s;
    v[Setting::lekce] = u"pamatky a forma"_s;
    v[Setting::opak] = u" 2,5 "_s;
    v[Setting::rychl] = u"-10"_s;
    const SettingsRead read = parseSettingsFile(settingsFileText(v));
    QCOMPARE(read.values.texts, v.texts);
    // Missing initializers of a std::array become false, so a new setting fails here until another
    // true is added.
    QCOMPARE(read.found, (std::array<bool, settingsCount>{
                             true, true, true, true, true, true, true, true, true, true, true,
                             true, true, true, true, true, true, true, true, true, true, true}));
}

void TestSettingsFile::windows1250File()
{
    // "lekce=Zvířata" in windows-1250: not valid UTF-8.
    const SettingsRead read = parseSettingsFile("lekce=Zv\xed\xf8"
                                                "ata\r\n");
    // Byte ED must become "í" and F8 "ř", which shows that the reader falls back to windows-1250
    // for these bytes.
    QCOMPARE(read.values[Setting::lekce], u"Zvířata"_s);
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
