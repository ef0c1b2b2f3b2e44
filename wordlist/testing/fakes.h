// Fakes of the library's seams for tests of every folder: message and input boxes, file
// boxes and the process launcher. Each records what it was asked and answers from a script.
#pragma once

#include "filedialog.h"
#include "messageboxes.h"
#include "processlauncher.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace wordlist
{

// Records every box; answers from a script, else the first button (OK / Ano).
class FakeMessageBoxes : public MessageBoxes
{
public:
    explicit FakeMessageBoxes(QString programTitle = QStringLiteral("Quorvil"))
        : m_programTitle(std::move(programTitle))
    {
    }
    BoxAnswer show(const BoxRequest& request) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    using MessageBoxes::show;

    void queueAnswer(BoxAnswer answer) { m_answers.push_back(answer); }
    // An input box with no scripted answer returns its initial text, as OK would.
    void queueInput(std::optional<QString> text) { m_inputs.push_back(std::move(text)); }

    struct InputRequest {
        QString prompt;
        QString title; // with the program's title filled in
        QString initial;
    };

    // Requests as shown, with the title filled in.
    std::vector<BoxRequest> shown;
    std::vector<InputRequest> inputsShown;
    QStringList texts() const;
    void clear()
    {
        shown.clear();
        inputsShown.clear();
    }

private:
    QString m_programTitle;
    std::deque<BoxAnswer> m_answers;
    std::deque<std::optional<QString>> m_inputs;
};

// Answers boxes from a script; a box with no scripted answer is cancelled.
class FakeFileBoxRunner : public FileBoxRunner
{
public:
    std::optional<QString> run(const FileBoxRequest& request) override;
    void queueChoice(const QString& path) { m_answers.emplace_back(path); }
    void queueCancel() { m_answers.emplace_back(std::nullopt); }
    std::vector<FileBoxRequest> requests;

private:
    std::deque<std::optional<QString>> m_answers;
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

} // namespace wordlist
