/*
 * Checks the windows-1250 conversion in both directions, first over all 256 byte values and then
 * with special characters at every place of short texts. Encoding reports success, the bytes and
 * the position of the first character it cannot hold, and the tests look at all three.
 */
#include "codepage.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace wordlist;

class TestCodePage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void codePage();
    void everyPositionInABlock_data();
    void everyPositionInABlock();
};

void TestCodePage::codePage()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString decoded = decodeWindows1250(all);
    QCOMPARE(decoded.size(), 256);
    QCOMPARE(decoded.mid(0xE8, 1), u"č"_s);
    QCOMPARE(decoded.mid(0x8A, 1), u"Š"_s);
    // Bytes 0x81 and 0x98 have no character in windows-1250. They decode to the control characters
    // of the same number, which lets all 256 bytes survive the way there and back.
    QCOMPARE(decoded.at(0x81).unicode(), char16_t(0x0081));
    QCOMPARE(decoded.at(0x98).unicode(), char16_t(0x0098));
    QByteArray back;
    QVERIFY(encodeWindows1250(decoded, &back));
    QCOMPARE(back, all);

    // Some plain letters are written as escapes too (\x62\x65 for "be", \x64 for "d"), because a
    // hex escape would swallow hex digits that follow it.
    QCOMPARE(encodeWindows1250OrThrow(u"Příliš žluťoučký kůň úpěl ďábelské ódy"_s),
             QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 \xfap\xecl "
                        "\xef\xe1\x62\x65lsk\xe9 \xf3\x64y"));
    // -2 is neither a position nor the -1 of success, so an untouched value would show. The euro
    // sign at index 2 can be encoded; the arrow at index 3 is the first that cannot.
    qsizetype bad = -2;
    QByteArray out;
    QVERIFY(!encodeWindows1250(u"ab€→"_s, &out, &bad));
    QCOMPARE(bad, 3);
}

// Texts are encoded eight characters at a time, the last block overlapping the one before it:
// one special character at every position of texts of every length up to three blocks.
void TestCodePage::everyPositionInABlock_data()
{
    QTest::addColumn<QString>("special");
    QTest::addColumn<int>("byte"); // -1: the code page cannot hold it
    QTest::newRow("č") << u"č"_s << 0xE8;
    QTest::newRow("€, the first upper byte") << u"€"_s << 0x80;
    QTest::newRow("ˇ, above Latin-1") << u"ˇ"_s << 0xA1;
    QTest::newRow("DEL, the last ASCII") << u"\x7f"_s << 0x7F;
    QTest::newRow("雪") << u"雪"_s << -1;
    QTest::newRow("Ā, next to the table's letters") << u"Ā"_s << -1;
}

void TestCodePage::everyPositionInABlock()
{
    QFETCH(QString, special);
    QFETCH(int, byte);
    for (int length = 1; length <= 24; ++length) {
        for (int at = 0; at < length; ++at) {
            // A second, encodable non-ASCII character in the same or the next block.
            QString text(length, u'a');
            QByteArray expected(length, 'a');
            // With length 8 and at 6, the second character lands at 11 mod 8 = 3. For lengths 1
            // and 5 both places coincide and it is left out.
            const int other = (at + 5) % length;
            if (other != at) {
                text[other] = u'ž';
                expected[other] = '\x9e';
            }
            text[at] = special[0];
            // For -1 this puts in a byte that is not compared: the failing case looks at the bytes
            // before it only.
            expected[at] = char(byte);
            const QByteArray context = QByteArray::number(length) + "/" + QByteArray::number(at);
            // Old content must be replaced, not appended to.
            QByteArray out = "junk";
            qsizetype bad = -2;
            const bool whole = encodeWindows1250(text, &out, &bad);
            if (byte >= 0) {
                QVERIFY2(whole, context);
                QCOMPARE(out, expected);
                QCOMPARE(bad, -1);
            } else {
                QVERIFY2(!whole, context);
                QCOMPARE(bad, at);
                QCOMPARE(out, expected.first(at));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
