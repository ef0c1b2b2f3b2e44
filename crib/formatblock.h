// One formatted block of a print document: a text in one font inside an optional border
// and shading, placed at a left indent with a width. Blocks follow one another in the
// document's flow; a block whose VAlignNextItem is on is followed on the same line by the
// next one, so a row of blocks makes a table row.
//
// Lengths (IndentLeft, IndentRight, Width, BorderMargin) are in the document's ScaleMode;
// the block keeps them in twips. Every change lays the document out again when it is next
// asked for its pages.
#pragma once

#include "textmeasurer.h"

#include <QColor>
#include <QString>

namespace crib
{

class PrintDocument;

// Alignments of a block's text and of a header or footer.
inline constexpr int eLeft = 0;
inline constexpr int eCentre = 1;
inline constexpr int eRight = 2;

// A text with its font and place, as AddFormatBlock, SetHeaderContent and SetFooterContent
// take it. Lengths are in the document's ScaleMode.
struct TextContent {
    QString Text;
    QString FontName;
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    QColor FontColor{0, 0, 0};
    int Align = eLeft;
    double IndentLeft = 0;
    double IndentRight = 0;
    double Width = 0; // 0: the rest of the line
    TextStyle font() const { return {FontName, FontSize, FontBold, FontItalic, FontUnderline}; }
};

// What AddFormatBlock takes.
struct FormatBlockArgs : TextContent {
    bool bVAlignNextItem = false;
    QString sKey;
};

class FormatBlock
{
public:
    FormatBlock(PrintDocument& document, const FormatBlockArgs& args);

    QString Text() const { return m_text; }
    void setText(const QString& text);
    const TextStyle& font() const { return m_font; }
    QString FontName() const { return m_font.name; }
    double FontSize() const { return m_font.size; }
    bool FontBold() const { return m_font.bold; }
    bool FontItalic() const { return m_font.italic; }
    bool FontUnderline() const { return m_font.underline; }
    QColor FontColor() const { return m_fontColor; }
    QString Key() const { return m_key; }

    // eLeft, eCentre or eRight.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);

    // From the left margin.
    double IndentLeft() const;
    void setIndentLeft(double indent);
    void setIndentRight(double indent);
    // Set: the width asked for, 0 for the rest of the line. Read: the width the block takes,
    // which never reaches past the right margin.
    double Width() const;
    void setWidth(double width);

    // On: the next block follows on the same line; off: this block ends its line.
    bool VAlignNextItem() const { return m_vAlignNextItem; }
    void setVAlignNextItem(bool on);

    // The blocks from the first marked PageHeaderRepeatStart to the first marked
    // PageHeaderRepeatEnd are a heading repeated at the top of every later page, as long as
    // that page starts no later than the line of the block marked PageHeaderStop.
    bool PageHeaderRepeatStart() const { return m_repeatStart; }
    void setPageHeaderRepeatStart(bool on);
    bool PageHeaderRepeatEnd() const { return m_repeatEnd; }
    void setPageHeaderRepeatEnd(bool on);
    bool PageHeaderStop() const { return m_headerStop; }
    void setPageHeaderStop(bool on);

    // The columns a block covers; its Width already spans them. 1: its own column.
    int ColumnSpan() const { return m_columnSpan; }
    void setColumnSpan(int span);
    // Above 1: the block is the top of a vertical merge and reaches down over the following
    // lines that leave its width free, at most BlockSpan - 1 of them.
    int BlockSpan() const { return m_blockSpan; }
    void setBlockSpan(int span);

    // The border's thickness in pixels of a 96 dpi screen (15 twips each); 0 draws none.
    qint16 BorderLine() const { return m_borderLine; }
    void setBorderLine(qint16 width);
    // The room between the border and the text, on every side.
    double BorderMargin() const;
    void setBorderMargin(double margin);
    bool ShowBorder() const { return m_showBorder; }
    void setShowBorder(bool on);
    QColor BorderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    // The block's background.
    QColor BorderShading() const { return m_borderShading; }
    void setBorderShading(const QColor& color);

    // In twips, for the layout.
    double indentLeftTwips() const { return m_indentLeft; }
    double takenWidthTwips(double availableWidth) const;
    double borderMarginTwips() const { return m_borderMargin; }
    // The text broken into lines of `width`, kept while the text and the width stay: a
    // document is laid out again for a footer or another paper, and measuring is its cost.
    const QStringList& lines(const TextMeasurer& measurer, double width) const;

private:
    void changed();
    double toTwips(double value) const;
    double fromTwips(double twips) const;

    PrintDocument* m_document;
    QString m_text;
    TextStyle m_font;
    QColor m_fontColor;
    QString m_key;
    int m_alignment = eLeft;
    double m_indentLeft = 0;
    double m_indentRight = 0;
    double m_width = 0;
    bool m_vAlignNextItem = false;
    bool m_repeatStart = false;
    bool m_repeatEnd = false;
    bool m_headerStop = false;
    int m_columnSpan = 1;
    int m_blockSpan = 1;
    qint16 m_borderLine = 1;
    double m_borderMargin = 0;
    bool m_showBorder = false;
    QColor m_borderColor{0, 0, 0};
    QColor m_borderShading{255, 255, 255};
    mutable double m_linesWidth = -1;
    mutable QStringList m_lines;
};

} // namespace crib
