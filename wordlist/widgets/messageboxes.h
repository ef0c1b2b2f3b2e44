// Message and input boxes behind one interface, so tests answer them. Texts are always
// plain text; the Czech buttons are "OK", "Ano", "Ne", "Storno".
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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

// The first button of a set (OK / Ano), which a box answers by default.
BoxAnswer firstAnswer(BoxButtons buttons);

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

} // namespace wordlist
