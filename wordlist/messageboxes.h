// Message and input boxes behind one interface, so tests answer them. Texts are always
// plain text; the Czech buttons are "OK", "Ano", "Ne", "Storno".
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace wordlist
{

enum class BoxIcon { None, Information, Exclamation, Critical, Question };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct BoxRequest {
    QString text;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    QString title; // empty: the program's title
};

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual BoxAnswer show(const BoxRequest& request) = 0;
    // An input box: the typed text, or nullopt when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& initial) = 0;

    BoxAnswer show(const QString& text, BoxIcon icon = BoxIcon::None,
                   BoxButtons buttons = BoxButtons::Ok, const QString& title = {})
    {
        return show(BoxRequest{text, icon, buttons, title});
    }
};

class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QString programTitle, QWidget* parent = nullptr)
        : m_programTitle(std::move(programTitle)), m_parent(parent)
    {
    }
    void setParent(QWidget* parent) { m_parent = parent; }
    BoxAnswer show(const BoxRequest& request) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    using MessageBoxes::show;

private:
    QString m_programTitle;
    QWidget* m_parent;
};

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

} // namespace wordlist
