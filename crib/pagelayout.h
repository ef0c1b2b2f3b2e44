// The page layout of a print document, one rule for the page count, the preview and the
// printout: blocks into lines, lines into rows (lines bound by vertical merges), rows onto
// pages below the header and above the footer, with the heading repeated at the top of
// every later page. A row never splits; a row taller than a page gets a page of its own,
// cut at the bottom of the page's body.
//
// Page kinds: page 1 shows its first-page header when that is switched on, else the
// standard header when that is on; every later page shows the standard one when it is on.
// Footers follow the same rule. Everything is in twips from the paper's top-left corner.
#pragma once

#include "formatblock.h"
#include "textmeasurer.h"

#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace crib
{

// Page kinds of headers and footers.
inline constexpr int Standard_hf = 0;
inline constexpr int FirstPage_hf = 1;

// What SetHeaderContent and SetFooterContent take. "#PageNumber#" and "#PageTotal#" in the
// text become the page's number and the page count; a Width of 0 is the whole width between
// the indents. The document keeps the lengths in twips.
struct HeadFootContent : TextContent {
    int PageType = Standard_hf;
};

// The header or the footer of every page kind.
struct HeadFoot {
    HeadFootContent content[2];
    bool shown[2] = {false, false};
    // What page `page` (from 1) shows, nullptr for nothing.
    const HeadFootContent* forPage(int page) const;
};

// A sheet of A4 with margins of 10 mm.
struct PaperGeometry {
    double width = 11906;
    double height = 16838;
    QMarginsF margins{567, 567, 567, 567};
    double availableWidth() const { return width - margins.left() - margins.right(); }
    bool operator==(const PaperGeometry&) const = default;
};

struct PlacedBlock {
    const FormatBlock* block = nullptr;
    QRectF rect;
    QStringList lines;
    double lineHeight = 0;
    bool repeated = false; // a copy of the heading at the top of a later page
};

struct PlacedText {
    QRectF rect;
    QStringList lines;
    double lineHeight = 0;
    TextStyle font;
    QColor color;
    int alignment = eLeft;
};

struct LaidOutPage {
    QRectF body; // between the header and the footer
    std::vector<PlacedBlock> blocks;
    std::optional<PlacedText> header;
    std::optional<PlacedText> footer;
};

struct DocumentLayout {
    PaperGeometry paper;
    std::vector<LaidOutPage> pages; // never empty: a document is at least one page
};

// Room between a header or footer and the body.
inline constexpr double headFootGap = 170;

DocumentLayout layOutDocument(const std::deque<FormatBlock>& blocks, const HeadFoot& header,
                              const HeadFoot& footer, const PaperGeometry& paper,
                              const TextMeasurer& measurer);

} // namespace crib
