// Fakes of the print layer's seams: a text measurer with round figures, the print dialog
// and the preview window, each recording what it was asked.
#pragma once

#include "previewwindow.h"
#include "printdialogrunner.h"
#include "textmeasurer.h"

#include <QString>
#include <deque>
#include <vector>

namespace cribtest
{

// Every character is as wide as half the font size in points, in twips times 20 (10 pt:
// 100 twips); a line is as high as the font size (10 pt: 200 twips).
class FakeTextMeasurer : public crib::TextMeasurer
{
public:
    double width(const crib::TextStyle& font, QStringView text) const override
    {
        return static_cast<double>(text.size()) * font.size * 10;
    }
    double lineHeight(const crib::TextStyle& font) const override { return font.size * 20; }
};

// Confirms or cancels as scripted; a confirmation may choose a PDF file, a page range and
// a copy count. With no script left it cancels.
class FakePrintDialog : public crib::PrintDialogRunner
{
public:
    struct Answer {
        bool confirm = true;
        QString pdfFile; // empty: the printer's file stays as it is
        int fromPage = 0;
        int toPage = 0;
        int copies = 0; // 0: as preset
    };
    bool run(QPrinter& printer, const crib::PrintDialogRequest& request) override;
    void queue(const Answer& answer) { m_answers.push_back(answer); }
    void queueCancel() { m_answers.push_back({false, {}, 0, 0, 0}); }
    std::vector<crib::PrintDialogRequest> requests;

private:
    std::deque<Answer> m_answers;
};

// Records every preview; with pressPrint set it presses the print button once.
class FakePreviewWindow : public crib::PreviewWindow
{
public:
    void run(const crib::PreviewRequest& request) override;
    bool pressPrint = false;
    std::vector<crib::PreviewRequest> requests;
    std::vector<bool> printAnswers; // what each press of the print button returned
};

} // namespace cribtest
