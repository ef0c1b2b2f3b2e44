// Starting the suite's other programs: detached, never through a shell, every argument
// passed as it is.
#pragma once

#include <QString>
#include <QStringList>

namespace wordlist
{

class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // True when the program was started; the caller does not wait for it.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

class QtProcessLauncher : public ProcessLauncher
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

} // namespace wordlist
