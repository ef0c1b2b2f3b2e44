/*
 * Builds a masked version of the expected answer, cut at the first plus sign if there is one. A
 * random kind sets how many characters stay readable at each end, and one loop masks the rest.
 */
#include "fillinhint.h"

#include "randomsource.h"
#include "textlines.h"

namespace trainer
{

namespace
{

int drawKind(wordlist::RandomSource& random)
{
    // Five equal steps: 0.5 gives 2.5 and so kind 2. The bounds keep the result within 0 to 4,
    // even for a draw of exactly 1.
    const double scaled = random.next() * 5;
    if (!(scaled > 0))
        return 0;
    return scaled >= 4 ? 4 : static_cast<int>(scaled);
}

} // namespace

FillInHint fillInHint(const QString& expectedAnswer, wordlist::RandomSource& random,
                      const wordlist::Clock& clock)
{
    const qsizetype plus = expectedAnswer.indexOf(QLatin1Char('+'));
    QString word =
        plus >= 0 ? wordlist::trimBlanks(QStringView(expectedAnswer).left(plus)) : expectedAnswer;

    FillInHint hint;
    qsizetype shownFirst = 0; // characters revealed at the start
    qsizetype shownLast = 0;  // and at the end
    if (word.size() > 2) {
        random.reseed(clock);
        hint.kind = drawKind(random);
        switch (hint.kind) {
        case 0:
            shownFirst = 1;
            break;
        case 1:
            shownFirst = 2;
            break;
        case 2:
            shownLast = 1;
            break;
        case 3:
            shownLast = 2;
            break;
        default:
            // The first letter moves to the hint before the loop masks the remainder: "kočka"
            // leaves "očka" and ends as "k...a".
            hint.text = word.left(1);
            word.remove(0, 1);
            shownLast = 1;
            break;
        }
    }

    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (i < shownFirst || i >= word.size() - shownLast)
            hint.text += c;
        else
            hint.text += c == u' ' ? u'_' : u'.';
    }
    hint.selectionLength = hint.text.size();
    return hint;
}

} // namespace trainer
