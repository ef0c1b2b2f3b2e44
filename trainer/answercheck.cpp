/*
 * Compares the trimmed typed text exactly, case included, with the stored alternatives and then
 * with the whole list in display form; only when both fail can a substring search make the answer
 * partly right.
 */
#include "answercheck.h"

#include "textlines.h"

#include <QStringTokenizer>

namespace trainer
{

QString displayForm(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('+'), QStringLiteral("; "));
    return shown;
}

namespace
{

bool isRight(QStringView typed, const QString& expected)
{
    if (!expected.contains(QLatin1Char('+')))
        return typed == expected;
    for (const QStringView alternative : QStringTokenizer(expected, u'+')) {
        if (typed == wordlist::trimBlanksView(alternative))
            return true;
    }
    return typed == wordlist::trimBlanksView(displayForm(expected));
}

} // namespace

AnswerCheck checkAnswer(const QString& answerBox, const QString& expectedAnswer, bool acceptPartial)
{
    const QStringView typed = wordlist::trimBlanksView(answerBox);
    if (isRight(typed, expectedAnswer))
        return {AnswerVerdict::Right, answerBox, 0, 0};

    AnswerCheck check{AnswerVerdict::Wrong, displayForm(expectedAnswer), 0, 0};
    if (acceptPartial && !typed.isEmpty()) {
        const qsizetype at = expectedAnswer.indexOf(typed);
        if (at >= 0) {
            check.verdict = AnswerVerdict::PartlyRight;
            // The match position counts stored characters, while each "+" takes two in the shown
            // text, so both parts are measured in display form: "bc" typed for "a+bc" is found at
            // 2 and selected from 3, length 2.
            check.selectionStart = displayForm(expectedAnswer.left(at)).size();
            check.selectionLength = displayForm(typed.toString()).size();
        }
    }
    return check;
}

} // namespace trainer
