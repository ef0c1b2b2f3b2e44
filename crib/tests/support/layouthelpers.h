// Building small documents for the layout tests: a square test paper and rows of blocks.
#pragma once

#include "printdocument.h"
#include "support/printfakes.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>

namespace cribtest
{

// 6000 twips square with margins of 500: a body of 5000 x 5000, 25 lines of a 10 pt font.
inline crib::PaperGeometry testPaper()
{
    return {6000, 6000, QMarginsF(500, 500, 500, 500)};
}

inline std::unique_ptr<crib::PrintDocument> fakeDocument()
{
    auto doc = std::make_unique<crib::PrintDocument>(std::make_shared<FakeTextMeasurer>());
    doc->setPaper(testPaper());
    return doc;
}

struct Cell {
    QString text;
    double indent = 0;
    double width = 0;
};

// One line of blocks; the last one ends the line.
inline void addRow(crib::PrintDocument& doc, std::initializer_list<Cell> cells)
{
    size_t i = 0;
    for (const Cell& cell : cells) {
        crib::FormatBlockArgs args;
        args.Text = cell.text;
        args.IndentLeft = cell.indent;
        args.Width = cell.width;
        args.bVAlignNextItem = ++i < cells.size();
        doc.AddFormatBlock(args);
    }
}

// The texts of a page's blocks in placing order; a repeated heading block starts with "*".
inline QStringList pageTexts(crib::PrintDocument& doc, int page)
{
    QStringList texts;
    for (const crib::PlacedBlock& placed : doc.layout().pages.at(static_cast<size_t>(page)).blocks)
        texts.append((placed.repeated ? QStringLiteral("*") : QString()) + placed.block->Text());
    return texts;
}

} // namespace cribtest
