// Checking a typed answer against the stored answer, whose alternatives are joined by "+",
// and the display form in which the practice shows such a text.
#pragma once

#include <QString>

namespace trainer
{

// Every "+" shown as "; ".
QString displayForm(const QString& text);

enum class AnswerVerdict { Wrong, PartlyRight, Right };

struct AnswerCheck {
    AnswerVerdict verdict = AnswerVerdict::Wrong;
    // What the answer box holds afterwards: the learner's own text when right, otherwise the
    // stored answer in display form.
    QString shownText;
    // The part the learner got, selected in the shown text; partly right answers only.
    qsizetype selectionStart = 0;
    qsizetype selectionLength = 0;

    bool countsRight() const { return verdict != AnswerVerdict::Wrong; }
};

// `answerBox` is the text as typed; leading and trailing spaces do not count. With
// `acceptPartial`, a wrong answer that stands somewhere in the stored answer is partly right.
AnswerCheck checkAnswer(const QString& answerBox, const QString& expectedAnswer,
                        bool acceptPartial);

} // namespace trainer
