/*
 * Turns text into lines no wider than a given width and measures it with Qt fonts. wrapText cuts
 * the text at its line ends and hands each piece to wrapParagraph, which packs words greedily and
 * falls back on fittingPrefix for a word too wide for a line. They ask the TextMeasurer they are
 * given for widths, so width and measurer must use one unit. QtTextMeasurer answers from font
 * metrics it caches per style.
 */
#include "textmeasurer.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace crib
{

namespace
{

// 1440 dots per inch in dots per metre.
constexpr int twipsPerMetre = 56693;

// The longest start of `word` that fits, at least one character (a surrogate pair whole).
qsizetype fittingPrefix(const TextMeasurer& measurer, const TextStyle& font, QStringView word,
                        double width)
{
    qsizetype fit = 0;
    for (qsizetype n = 1; n <= word.size(); ++n) {
        // A cut here would part a surrogate pair, so this length is passed over.
        if (n < word.size() && word[n].isLowSurrogate())
            continue;
        if (measurer.width(font, word.first(n)) > width)
            break;
        fit = n;
    }
    // Even a character wider than the line is taken, because wrapParagraph's loop ends only if
    // each call shortens the word.
    if (fit == 0)
        fit = word.size() > 1 && word[1].isLowSurrogate() ? 2 : 1;
    return std::min(fit, word.size());
}

void wrapParagraph(const TextMeasurer& measurer, const TextStyle& font, QStringView paragraph,
                   double width, QStringList& lines)
{
    // Text that fits keeps its blanks exactly; an empty paragraph becomes one empty line.
    if (measurer.width(font, paragraph) <= width) {
        lines.append(paragraph.toString());
        return;
    }
    QString line;
    // Kept apart from line.isEmpty(), since a leading blank starts a line with an empty word.
    bool lineStarted = false;
    // Runs of blanks give empty words, which put the blanks back when joined.
    const QList<QStringView> words = paragraph.split(u' ');
    for (QStringView word : words) {
        if (lineStarted) {
            const QString candidate = line + u' ' + word.toString();
            if (measurer.width(font, candidate) <= width) {
                line = candidate;
                continue;
            }
            lines.append(line);
            line.clear();
            lineStarted = false;
            // The blank at the break is dropped; the next word starts the line.
            if (word.isEmpty())
                continue;
        }
        bool broken = false;
        // At 20 a character and width 50, "abcde" gives "ab" and "cd"; "e" stays open for the next
        // word.
        while (!word.isEmpty() && measurer.width(font, word) > width) {
            const qsizetype n = fittingPrefix(measurer, font, word, width);
            lines.append(word.first(n).toString());
            word = word.sliced(n);
            broken = true;
        }
        // Nothing is left to start a line with, and going on would add an empty one.
        if (broken && word.isEmpty())
            continue;
        line = word.toString();
        lineStarted = true;
    }
    if (lineStarted)
        lines.append(line);
}

} // namespace

size_t qHash(const TextStyle& font, size_t seed)
{
    // Covers the same fields as operator==, so equal styles share a hash and find one cache entry.
    return qHashMulti(seed, font.name, font.size, font.bold, font.italic, font.underline);
}

QFont toQFont(const TextStyle& style, double points)
{
    QString family = style.name;
    if (family.isEmpty() && qGuiApp)
        family = QGuiApplication::font().family();
    if (family.isEmpty())
        family = u"Sans Serif"_s;
    QFont font(family);
    // Qt refuses a point size of zero or less, so such sizes become 1.
    font.setPointSizeF(points > 0 ? points : 1);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

QtTextMeasurer::QtTextMeasurer() : m_device(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    m_device.setDotsPerMeterX(twipsPerMetre);
    m_device.setDotsPerMeterY(twipsPerMetre);
}

// The reference holds only until another style is inserted, so callers use it at once.
const QFontMetricsF& QtTextMeasurer::metrics(const TextStyle& font) const
{
    auto it = m_metrics.find(font);
    if (it == m_metrics.end())
        it = m_metrics.insert(font, QFontMetricsF(toQFont(font, font.size), &m_device));
    return *it;
}

double QtTextMeasurer::width(const TextStyle& font, QStringView text) const
{
    return metrics(font).horizontalAdvance(text.toString());
}

double QtTextMeasurer::lineHeight(const TextStyle& font) const
{
    return metrics(font).lineSpacing();
}

QStringList wrapText(const TextMeasurer& measurer, const TextStyle& font, const QString& text,
                     double width)
{
    QStringList lines;
    // CR LF stands first in the pattern, so the pair counts as one break, not two.
    static const QRegularExpression lineEnd(u"\r\n|\r|\n"_s);
    const QStringList paragraphs = text.split(lineEnd);
    for (const QString& paragraph : paragraphs)
        wrapParagraph(measurer, font, paragraph, width, lines);
    return lines;
}

} // namespace crib
