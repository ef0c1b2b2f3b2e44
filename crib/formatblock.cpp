/*
 * Holds one block of a print document: its text, font, placement, spans and borders. Lengths
 * arrive in the document's unit and are kept in twips. The setters store a value and then
 * invalidate the document's layout, while the wrapped lines are cached separately and recomputed
 * when the text or the width changes.
 */
#include "formatblock.h"

#include "printdocument.h"

#include <algorithm>
#include <stdexcept>

namespace crib
{

namespace
{

// The setters call this before storing anything, so a rejected value leaves both the block and the
// layout as they were.
void require(bool ok, const char* what)
{
    if (!ok)
        throw std::invalid_argument(what);
}

} // namespace

FormatBlock::FormatBlock(PrintDocument& document, const FormatBlockArgs& args)
    : m_document(&document), m_text(args.Text), m_font{args.FontName, args.FontSize, args.FontBold,
                                                       args.FontItalic, args.FontUnderline},
      m_fontColor(args.FontColor), m_key(args.sKey), m_vAlignNextItem(args.bVAlignNextItem)
{
    // The size goes straight into the font without a setter, so it is checked here; the setters
    // below check and convert the other values.
    require(args.FontSize >= 0, "FontSize");
    setAlignment(args.Align);
    setIndentLeft(args.IndentLeft);
    setIndentRight(args.IndentRight);
    setWidth(args.Width);
}

void FormatBlock::changed()
{
    m_document->invalidateLayout();
}

// Uses the unit in force at the time of the call: with a unit of 1440 twips, 0.5 is stored as 720.
double FormatBlock::toTwips(double value) const
{
    return value * m_document->unitTwips();
}

double FormatBlock::fromTwips(double twips) const
{
    return twips / m_document->unitTwips();
}

void FormatBlock::setText(const QString& text)
{
    m_text = text;
    // No real width is negative, so -1 forces the next lines() call to wrap the new text.
    m_linesWidth = -1;
    changed();
}

// The returned reference points into the cache, so a later call with another width replaces its
// contents.
const QStringList& FormatBlock::lines(const TextMeasurer& measurer, double width) const
{
    if (m_linesWidth != width) {
        m_lines = wrapText(measurer, m_font, m_text, width);
        m_linesWidth = width;
    }
    return m_lines;
}

void FormatBlock::setAlignment(int alignment)
{
    require(alignment >= eLeft && alignment <= eRight, "Alignment");
    m_alignment = alignment;
    changed();
}

double FormatBlock::IndentLeft() const
{
    return fromTwips(m_indentLeft);
}

void FormatBlock::setIndentLeft(double indent)
{
    require(indent >= 0, "IndentLeft");
    m_indentLeft = toTwips(indent);
    changed();
}

void FormatBlock::setIndentRight(double indent)
{
    require(indent >= 0, "IndentRight");
    m_indentRight = toTwips(indent);
    changed();
}

// A set width wins over the right indent but is cut to the room left. With 9000 available and a
// left indent of 1000, the room is 8000: a width of 8500 gives 8000, and width 0 with a right
// indent of 500 gives 7500.
double FormatBlock::takenWidthTwips(double availableWidth) const
{
    const double room = std::max(0.0, availableWidth - m_indentLeft);
    if (m_width > 0)
        return std::min(m_width, room);
    return std::max(0.0, room - m_indentRight);
}

// Gives the width the block really takes on the current paper, not the value last set; after
// setWidth(0) it reports the filled width.
double FormatBlock::Width() const
{
    return fromTwips(takenWidthTwips(m_document->paper().availableWidth()));
}

void FormatBlock::setWidth(double width)
{
    require(width >= 0, "Width");
    m_width = toTwips(width);
    changed();
}

void FormatBlock::setVAlignNextItem(bool on)
{
    m_vAlignNextItem = on;
    changed();
}

void FormatBlock::setPageHeaderRepeatStart(bool on)
{
    m_repeatStart = on;
    changed();
}

void FormatBlock::setPageHeaderRepeatEnd(bool on)
{
    m_repeatEnd = on;
    changed();
}

void FormatBlock::setPageHeaderStop(bool on)
{
    m_headerStop = on;
    changed();
}

void FormatBlock::setColumnSpan(int span)
{
    require(span >= 1, "ColumnSpan");
    m_columnSpan = span;
    changed();
}

void FormatBlock::setBlockSpan(int span)
{
    require(span >= 1, "BlockSpan");
    m_blockSpan = span;
    changed();
}

// Unlike the border margin, the line width is stored as given, with no unit conversion.
void FormatBlock::setBorderLine(qint16 width)
{
    require(width >= 0, "BorderLine");
    m_borderLine = width;
    changed();
}

double FormatBlock::BorderMargin() const
{
    return fromTwips(m_borderMargin);
}

void FormatBlock::setBorderMargin(double margin)
{
    require(margin >= 0, "BorderMargin");
    m_borderMargin = toTwips(margin);
    changed();
}

void FormatBlock::setShowBorder(bool on)
{
    m_showBorder = on;
    changed();
}

void FormatBlock::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    changed();
}

void FormatBlock::setBorderShading(const QColor& color)
{
    m_borderShading = color;
    changed();
}

} // namespace crib
