/*
 * Turns a box request into a modal Qt dialog with Czech captions and turns the outcome back into
 * an answer or a text. The table in buttonsOf fixes which buttons a set has and their order. The
 * box itself, its default button, firstAnswer and the answer for a closed box are read from that
 * table, so a change there reaches them together. Each call builds its dialog on the stack over
 * the current parent and blocks in exec until the user is done.
 */
#include "messageboxes.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace wordlist
{

namespace
{

QMessageBox::Icon qtIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Exclamation:
        return QMessageBox::Warning;
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    BoxAnswer answer;
    QString caption;
};

// In the order they stand in the box; the first one is the default.
std::vector<ButtonChoice> buttonsOf(BoxButtons buttons)
{
    // The enum pair ties Qt's button to the suite's answer. The caption is set by hand, so it does
    // not depend on a Qt translation being loaded.
    const ButtonChoice ok{QMessageBox::Ok, BoxAnswer::Ok, u"OK"_s};
    const ButtonChoice cancel{QMessageBox::Cancel, BoxAnswer::Cancel, u"Storno"_s};
    const ButtonChoice yes{QMessageBox::Yes, BoxAnswer::Yes, u"Ano"_s};
    const ButtonChoice no{QMessageBox::No, BoxAnswer::No, u"Ne"_s};
    switch (buttons) {
    case BoxButtons::OkCancel:
        return {ok, cancel};
    case BoxButtons::YesNo:
        return {yes, no};
    case BoxButtons::YesNoCancel:
        return {yes, no, cancel};
    case BoxButtons::Ok:
        break;
    }
    // Ok and a value outside the enum both end here, so the list is never empty; front() and
    // back() in the callers rely on that.
    return {ok};
}

// What closing the box without a button means: Storno when there is one, else the last
// button (Ne of Ano/Ne, or the only OK).
BoxAnswer escapeAnswer(BoxButtons buttons)
{
    const auto choices = buttonsOf(buttons);
    for (const auto& choice : choices) {
        if (choice.answer == BoxAnswer::Cancel)
            return choice.answer;
    }
    return choices.back().answer;
}

} // namespace

BoxAnswer firstAnswer(BoxButtons buttons)
{
    return buttonsOf(buttons).front().answer;
}

BoxAnswer QtMessageBoxes::show(const BoxRequest& request)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(request.title.isEmpty() ? m_programTitle : request.title);
    // Texts carry words, lesson and file names: never let them turn into markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    box.setIcon(qtIcon(request.icon));

    const auto choices = buttonsOf(request.buttons);
    QMessageBox::StandardButtons standard;
    for (const auto& choice : choices)
        standard |= choice.button;
    // The buttons must exist before the loop below can fetch them by box.button() and give them
    // their captions.
    box.setStandardButtons(standard);
    QPushButton* escape = nullptr;
    const BoxAnswer escapeWith = escapeAnswer(request.buttons);
    for (const auto& choice : choices) {
        auto* button = qobject_cast<QPushButton*>(box.button(choice.button));
        button->setText(choice.caption);
        if (choice.answer == escapeWith)
            escape = button;
    }
    box.setDefaultButton(choices.front().button);
    box.setEscapeButton(escape);

    box.exec();
    // A box that ended without one of these buttons matches no choice below and falls through to
    // escapeWith.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& choice : choices) {
        if (choice.button == clicked)
            return choice.answer;
    }
    return escapeWith;
}

std::optional<QString> QtMessageBoxes::input(const QString& prompt, const QString& title,
                                             const QString& initial)
{
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(title.isEmpty() ? m_programTitle : title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    // QInputDialog has no setter for the text format of its label, so the label is looked up as a
    // child, after setLabelText has made it.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(u"OK"_s);
    dialog.setCancelButtonText(u"Storno"_s);
    // OK on an empty field returns an empty string, which callers can tell from the nullopt of a
    // cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace wordlist
