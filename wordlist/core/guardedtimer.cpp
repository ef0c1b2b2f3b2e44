/*
 * Passes the ticks of an inner QTimer on as Timer(), one handler at a time. Both setters store
 * their value and call apply(), which starts or stops the QTimer as isRunning() says.
 */
#include "guardedtimer.h"

#include "error.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace wordlist
{

GuardedTimer::GuardedTimer(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    // A countdown of 100 ticks must last its set time, not 5 % more.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &GuardedTimer::tick);
}

GuardedTimer::~GuardedTimer() = default;

void GuardedTimer::setInterval(int milliseconds)
{
    if (milliseconds < 0)
        throw ProgrammingError(u"GuardedTimer: negative interval %1"_s.arg(milliseconds));
    m_interval = milliseconds;
    apply();
}

void GuardedTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    apply();
}

void GuardedTimer::apply()
{
    // start() on a running QTimer begins the countdown afresh, so setting even the same interval
    // restarts it.
    if (isRunning())
        m_timer->start(m_interval);
    else
        m_timer->stop();
}

bool GuardedTimer::tick()
{
    // A handler that runs its own event loop, such as a dialog, lets further timeouts in; they are
    // dropped, not queued.
    if (m_handling || !isRunning())
        return false;
    m_handling = true;
    // A handler may close the window that owns this timer.
    const QPointer<GuardedTimer> alive(this);
    // Clears the flag even when a handler throws, but leaves it alone once the timer is destroyed.
    const auto release = qScopeGuard([&] {
        if (alive)
            m_handling = false;
    });
    Q_EMIT Timer();
    return true;
}

} // namespace wordlist
