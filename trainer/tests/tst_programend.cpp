#include "support/testtrainer.h"

#include "cestnik.h"
#include "support/fakespeechengine.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

// Its own program: leaving the event loop for good leaves no loop for any later test.
class TestProgramEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void closingTheMenuLeavesTheEventLoop();
};

void TestProgramEnd::closingTheMenuLeavesTheEventLoop()
{
    TestTrainer t;
    // The default end function, not the test's counter.
    trainer::Trainer owner(t.boxes, t.fileBoxes, t.launcher,
                           std::make_unique<trainer::NullSpeechEngine>());
    trainer::cestnik& menu = owner.cestnik();
    menu.show();

    QEventLoop loop;
    QTimer::singleShot(0, &menu, [&] { menu.close(); });
    QTimer::singleShot(5000, &loop, [&] { loop.exit(99); });
    QCOMPARE(loop.exec(), 0);
    QVERIFY(owner.ending());
}

QTEST_MAIN(TestProgramEnd)
#include "tst_programend.moc"
