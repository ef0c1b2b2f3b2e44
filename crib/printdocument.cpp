/*
 * Holds the blocks, headers and footers of a document and lays them out lazily. Each change to
 * them or to the paper drops the cached layout, and the next call to layout() or Pages() builds it
 * again. Header and footer lengths are converted from the current ScaleMode to twips as they come
 * in.
 */
#include "printdocument.h"

#include <stdexcept>

namespace crib
{

namespace
{

int pageKindIndex(int pageType)
{
    if (pageType != Standard_hf && pageType != FirstPage_hf)
        throw std::invalid_argument("PageType");
    return pageType;
}

} // namespace

PrintDocument::PrintDocument(std::shared_ptr<const TextMeasurer> measurer)
    : m_measurer(std::move(measurer))
{
}

// The paper and the measurer survive a reset, so the document can be laid out again straight away.
void PrintDocument::Reset()
{
    m_items.m_blocks.clear();
    m_header = {};
    m_footer = {};
    m_scaleMode = ScaleTwips;
    invalidateLayout();
}

// Rejects negative sizes and unknown alignments by throwing before anything is stored, so a
// refused header or footer leaves the earlier one in place.
HeadFootContent PrintDocument::inTwips(const HeadFootContent& content) const
{
    if (content.FontSize < 0 || content.Align < eLeft || content.Align > eRight ||
        content.IndentLeft < 0 || content.IndentRight < 0 || content.Width < 0)
        throw std::invalid_argument("HeadFootContent");
    HeadFootContent twips = content;
    const double unit = unitTwips();
    twips.IndentLeft *= unit;
    twips.IndentRight *= unit;
    twips.Width *= unit;
    return twips;
}

void PrintDocument::SetHeaderContent(const HeadFootContent& content)
{
    m_header.content[pageKindIndex(content.PageType)] = inTwips(content);
    invalidateLayout();
}

void PrintDocument::SetHeader(int pageType, bool on)
{
    m_header.shown[pageKindIndex(pageType)] = on;
    invalidateLayout();
}

void PrintDocument::SetFooterContent(const HeadFootContent& content)
{
    m_footer.content[pageKindIndex(content.PageType)] = inTwips(content);
    invalidateLayout();
}

void PrintDocument::SetFooter(int pageType, bool on)
{
    m_footer.shown[pageKindIndex(pageType)] = on;
    invalidateLayout();
}

int PrintDocument::Pages()
{
    return static_cast<int>(layout().pages.size());
}

double PrintDocument::unitTwips() const
{
    switch (m_scaleMode) {
    case ScalePoints:
        return 20;
    case ScalePixels:
        return 15;
    case ScaleInches:
        return 1440;
    case ScaleMillimetres:
        // An inch is 1440 twips or 25.4 mm, so 10 mm become about 567 twips.
        return 1440 / 25.4;
    case ScaleCentimetres:
        return 14400 / 25.4;
    default:
        return 1;
    }
}

void PrintDocument::setScaleMode(int mode)
{
    switch (mode) {
    case ScaleTwips:
    case ScalePoints:
    case ScalePixels:
    case ScaleInches:
    case ScaleMillimetres:
    case ScaleCentimetres:
        // No layout is dropped here: headers and footers already set are kept in twips, and the
        // new unit applies to lengths passed from now on.
        m_scaleMode = mode;
        return;
    default:
        throw std::invalid_argument("ScaleMode");
    }
}

double PrintDocument::AvailableWidth() const
{
    // Twips back to the caller's unit: 5000 twips are 250 in points.
    return m_paper.availableWidth() / unitTwips();
}

void PrintDocument::AddFormatBlock(const FormatBlockArgs& args)
{
    m_items.m_blocks.emplace_back(*this, args);
    invalidateLayout();
}

void PrintDocument::setPaper(const PaperGeometry& paper)
{
    // Setting an equal paper keeps the cached layout, so callers can set it before each use at no
    // cost.
    if (paper == m_paper)
        return;
    m_paper = paper;
    invalidateLayout();
}

// The returned reference holds only until the next change, because invalidateLayout() destroys the
// cached object.
const DocumentLayout& PrintDocument::layout()
{
    if (!m_layout)
        m_layout = layOutDocument(m_items.m_blocks, m_header, m_footer, m_paper, *m_measurer);
    return *m_layout;
}

} // namespace crib
