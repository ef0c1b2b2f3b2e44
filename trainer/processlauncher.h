// Starting the suite's other programs: detached, never through a shell, every argument
// passed as it is.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace trainer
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

// Records every start; answers with `result`.
class FakeProcessLauncher : public ProcessLauncher
{
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        starts.push_back({program, arguments});
        return result;
    }
    std::vector<Start> starts;
    bool result = true;
};

} // namespace trainer
