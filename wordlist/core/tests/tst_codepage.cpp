#include "codepage.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace wordlist;

class TestCodePage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void codePage();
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
    QCOMPARE(decoded.at(0x81).unicode(), char16_t(0x0081));
    QCOMPARE(decoded.at(0x98).unicode(), char16_t(0x0098));
    QByteArray back;
    QVERIFY(encodeWindows1250(decoded, &back));
    QCOMPARE(back, all);

    QCOMPARE(encodeWindows1250OrThrow(u"Příliš žluťoučký kůň úpěl ďábelské ódy"_s),
             QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 \xfap\xecl "
                        "\xef\xe1\x62\x65lsk\xe9 \xf3\x64y"));
    qsizetype bad = -2;
    QByteArray out;
    QVERIFY(!encodeWindows1250(u"ab€→"_s, &out, &bad));
    QCOMPARE(bad, 3);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
