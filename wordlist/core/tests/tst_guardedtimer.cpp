/*
 * Drives GuardedTimer mostly by calling tick() directly, so that a timeout needs no waiting, and
 * reaches its inner QTimer where real timeouts matter. The table-driven test replays sequences of
 * switching and interval changes and checks that the timer runs only when it is enabled and its
 * interval is above 0. The other tests cover a rejected interval, a handler that spins its own
 * event loop, and a handler that destroys the timer.
 */
#include "error.h"
#include "guardedtimer.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using wordlist::GuardedTimer;

namespace
{

// The Qt timer inside, whose timeouts are what the guard filters.
QTimer* clockOf(GuardedTimer& timer)
{
    return timer.findChild<QTimer*>();
}

} // namespace

class TestGuardedTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnlyEnabledWithAnInterval_data();
    void runsOnlyEnabledWithAnInterval();
    void negativeIntervalIsACallerBug();
    void noTickWhileTheHandlerWaitsInANestedLoop();
    void handlerMayDeleteItsTimer();
};

void TestGuardedTimer::runsOnlyEnabledWithAnInterval_data()
{
    // Steps: "on", "off", or an interval in milliseconds.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("running");

    QTest::newRow("new timer") << QStringList{} << false;
    QTest::newRow("an interval starts it") << QStringList{u"50"_s} << true;
    QTest::newRow("interval 0 stops it") << QStringList{u"50"_s, u"0"_s} << false;
    QTest::newRow("designed off with an interval") << QStringList{u"off"_s, u"2000"_s} << false;
    QTest::newRow("then enabled") << QStringList{u"off"_s, u"2000"_s, u"on"_s} << true;
    QTest::newRow("enabled with interval 0") << QStringList{u"off"_s, u"on"_s} << false;
    QTest::newRow("disabled while running") << QStringList{u"40"_s, u"off"_s} << false;
    QTest::newRow("interval 0 while disabled, then enabled")
        << QStringList{u"40"_s, u"off"_s, u"0"_s, u"on"_s} << false;
}

void TestGuardedTimer::runsOnlyEnabledWithAnInterval()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, running);

    GuardedTimer timer;
    int ticks = 0;
    connect(&timer, &GuardedTimer::Timer, [&] { ++ticks; });
    // Remembers the last interval set, because Interval() must report it even while the timer is
    // off: after "off", "2000" it is 2000 with nothing running.
    int interval = 0;
    for (const QString& step : steps) {
        if (step == u"on")
            timer.setEnabled(true);
        else if (step == u"off")
            timer.setEnabled(false);
        else
            timer.setInterval(interval = step.toInt());
    }
    QCOMPARE(timer.Interval(), interval);
    QCOMPARE(timer.isRunning(), running);
    QCOMPARE(clockOf(timer)->isActive(), running);
    if (running)
        QCOMPARE(clockOf(timer)->interval(), interval);
    // A stopped timer delivers nothing, even through the tick path itself.
    QCOMPARE(timer.tick(), running);
    // No event loop runs in this test, so the inner timer cannot fire by itself and the single
    // count comes from the tick() call above.
    QCOMPARE(ticks, running ? 1 : 0);
}

void TestGuardedTimer::negativeIntervalIsACallerBug()
{
    GuardedTimer timer;
    // The throw must come before the value is stored: the interval is still the initial 0
    // afterwards.
    QVERIFY_THROWS_EXCEPTION(wordlist::ProgrammingError, timer.setInterval(-1));
    QCOMPARE(timer.Interval(), 0);
}

void TestGuardedTimer::noTickWhileTheHandlerWaitsInANestedLoop()
{
    GuardedTimer timer;
    timer.setInterval(1);
    int handled = 0;
    int clockTicks = 0;
    bool reentered = false;
    // Counts the raw timeouts, while handled counts the ones that got past the guard. Connected
    // before the lambda that quits the loop, it runs first, so the fifth timeout already reads as
    // 5 there.
    connect(clockOf(timer), &QTimer::timeout, [&] { ++clockTicks; });
    connect(&timer, &GuardedTimer::Timer, [&] {
        ++handled;
        if (handled > 1)
            return;
        // A modal box of the handler: the timer keeps firing into this loop.
        QEventLoop modal;
        // With modal as the context object, the connection ends when the loop object goes out of
        // scope.
        connect(clockOf(timer), &QTimer::timeout, &modal, [&] {
            if (clockTicks >= 5)
                modal.quit();
        });
        // Upper limit of 10 seconds: if the inner timer stops firing, the loop still ends and the
        // clockTicks check fails instead of the test hanging.
        QTimer::singleShot(10000, &modal, &QEventLoop::quit);
        modal.exec();
        reentered = timer.tick();
        // As the auto-advance tick does: stop, and start again for the next word.
        timer.setEnabled(false);
        timer.setEnabled(true);
    });

    // This outer call returns only after the nested loop has ended, so the checks below see the
    // state after the handler.
    QVERIFY(timer.tick());
    QVERIFY(clockTicks >= 5);
    QCOMPARE(handled, 1);
    QVERIFY(!reentered);
    QVERIFY(!timer.isHandlingTick());
    QVERIFY(timer.isRunning());
    // The guard must be released once the handler returns, or this second tick would be swallowed.
    QVERIFY(timer.tick());
    QCOMPARE(handled, 2);
}

void TestGuardedTimer::handlerMayDeleteItsTimer()
{
    auto* timer = new GuardedTimer;
    timer->setInterval(50);
    bool handled = false;
    // The object is gone when the signal returns, yet tick() must still report true, so it may not
    // depend on its members after that point. The handler is the only place that frees the timer.
    connect(timer, &GuardedTimer::Timer, [&] {
        handled = true;
        delete timer;
    });
    QVERIFY(timer->tick());
    QVERIFY(handled);
}

QTEST_GUILESS_MAIN(TestGuardedTimer)
#include "tst_guardedtimer.moc"
