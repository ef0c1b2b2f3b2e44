// The print document of the crib-sheet printer: formatted blocks with headers and footers
// per page kind, laid out on the printer's paper. The printer object (Printer) holds one and
// paints it for the preview and the printout; the same layout gives Pages.
#pragma once

#include "formatblock.h"
#include "pagelayout.h"
#include "textmeasurer.h"

#include <deque>
#include <memory>
#include <optional>

namespace crib
{

// ScaleMode values: the unit of every length the document and its blocks take and give.
inline constexpr int ScaleTwips = 1;
inline constexpr int ScalePoints = 2;
inline constexpr int ScalePixels = 3;
inline constexpr int ScaleInches = 5;
inline constexpr int ScaleMillimetres = 6;
inline constexpr int ScaleCentimetres = 7;

// The document's blocks in flow order.
class DocumentItemList
{
public:
    // The block added last, nullptr when there is none.
    FormatBlock* RecentFormat() { return m_blocks.empty() ? nullptr : &m_blocks.back(); }
    int count() const { return static_cast<int>(m_blocks.size()); }
    FormatBlock& at(int index) { return m_blocks.at(static_cast<size_t>(index)); }

private:
    friend class PrintDocument;
    std::deque<FormatBlock> m_blocks; // a deque keeps every handed-out block where it is
};

class PrintDocument
{
public:
    explicit PrintDocument(std::shared_ptr<const TextMeasurer> measurer);
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    // Discards every block, header and footer and restores the defaults (ScaleMode twips).
    void Reset();

    // By the content's PageType (Standard_hf or FirstPage_hf).
    void SetHeaderContent(const HeadFootContent& content);
    void SetHeader(int pageType, bool on);
    void SetFooterContent(const HeadFootContent& content);
    void SetFooter(int pageType, bool on);

    // Lays the document out when something changed since the last time.
    int Pages();

    int ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int mode);
    // The paper's width less the left and right margins.
    double AvailableWidth() const;

    void AddFormatBlock(const FormatBlockArgs& args);
    DocumentItemList& DocumentItems() { return m_items; }

    // The paper it is laid out on; the printer sets its own before every layout.
    const PaperGeometry& paper() const { return m_paper; }
    void setPaper(const PaperGeometry& paper);
    const DocumentLayout& layout();
    const TextMeasurer& measurer() const { return *m_measurer; }

    // Twips in one unit of the ScaleMode.
    double unitTwips() const;
    void invalidateLayout() { m_layout.reset(); }

private:
    HeadFootContent inTwips(const HeadFootContent& content) const;

    std::shared_ptr<const TextMeasurer> m_measurer;
    DocumentItemList m_items;
    HeadFoot m_header;
    HeadFoot m_footer;
    int m_scaleMode = ScaleTwips;
    PaperGeometry m_paper;
    std::optional<DocumentLayout> m_layout;
};

} // namespace crib
