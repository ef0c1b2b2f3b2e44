// The windows' timers: an interval in milliseconds and an Enabled switch. The timer ticks
// while it is enabled and its interval is not 0; a new timer is enabled with interval 0, so
// giving it an interval starts it, and a design "off, 2000 ms" is Enabled false, Interval 2000.
//
// A tick is never delivered while the handler of the previous one is still running. Qt
// delivers timer events inside nested event loops, so without the guard a handler waiting
// in a modal box would be entered again by its own timer; such ticks are dropped.
#pragma once

#include <QObject>

class QTimer;

namespace wordlist
{

class GuardedTimer : public QObject
{
    Q_OBJECT

public:
    explicit GuardedTimer(QObject* parent = nullptr);
    ~GuardedTimer() override;

    int Interval() const { return m_interval; }
    // 0 stops the timer; a negative interval is a fault of the caller (ProgrammingError).
    // Changing the interval of a running timer starts its count again.
    void setInterval(int milliseconds);
    bool Enabled() const { return m_enabled; }
    // Enabling a running timer changes nothing; disabling and enabling again starts anew.
    void setEnabled(bool enabled);

    bool isRunning() const { return m_enabled && m_interval > 0; }
    // True while a handler of Timer runs.
    bool isHandlingTick() const { return m_handling; }

    // The path of every tick: emits Timer unless the timer is stopped or a tick is still
    // being handled. Returns whether Timer was emitted. Tests call it in place of the clock.
    bool tick();

Q_SIGNALS:
    void Timer();

private:
    void apply();

    QTimer* m_timer;
    int m_interval = 0;
    bool m_enabled = true;
    bool m_handling = false;
};

} // namespace wordlist
