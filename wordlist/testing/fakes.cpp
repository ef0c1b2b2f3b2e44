/*
 * Answers message, input and file boxes from queues, so tests run without a user. Each call first
 * records its request, then takes the front answer if there is one. An empty queue falls back to a
 * fixed reply that differs by kind of box.
 */
#include "fakes.h"

namespace wordlist
{

BoxAnswer FakeMessageBoxes::show(const BoxRequest& request)
{
    BoxRequest recorded = request;
    if (recorded.title.isEmpty())
        recorded.title = m_programTitle;
    shown.push_back(recorded);
    if (m_answers.empty())
        return firstAnswer(request.buttons);
    const BoxAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::optional<QString> FakeMessageBoxes::input(const QString& prompt, const QString& title,
                                               const QString& initial)
{
    inputsShown.push_back({prompt, title.isEmpty() ? m_programTitle : title, initial});
    if (m_inputs.empty())
        return initial;
    // Two cases to keep apart: an empty queue returned the initial text above, while a queued
    // nullopt means the box was cancelled.
    const bool typed = m_inputs.front().has_value();
    const QString text = m_inputs.front().value_or(QString());
    m_inputs.pop_front();
    if (!typed)
        return std::nullopt;
    return text;
}

QStringList FakeMessageBoxes::texts() const
{
    QStringList result;
    for (const auto& request : shown)
        result << request.text;
    return result;
}

std::optional<QString> FakeFileBoxRunner::run(const FileBoxRequest& request)
{
    requests.push_back(request);
    // Unlike an input box, a file box with no scripted answer counts as cancelled.
    if (m_answers.empty())
        return std::nullopt;
    const bool chosen = m_answers.front().has_value();
    const QString path = m_answers.front().value_or(QString());
    m_answers.pop_front();
    if (!chosen)
        return std::nullopt;
    return path;
}

} // namespace wordlist
