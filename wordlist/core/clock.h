// Today's date and time behind one interface, so tests set the clock.
#pragma once

#include <QDate>
#include <QDateTime>

namespace wordlist
{

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace wordlist
