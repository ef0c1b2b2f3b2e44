#include "printfakes.h"

#include <QPrinter>

namespace cribtest
{

bool FakePrintDialog::run(QPrinter& printer, const crib::PrintDialogRequest& request)
{
    requests.push_back(request);
    if (m_answers.empty())
        return false;
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    if (!answer.confirm)
        return false;
    if (!answer.pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer.pdfFile);
    }
    // Without a first page, the range preset by the caller stays.
    if (answer.fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(answer.fromPage, answer.toPage);
    }
    if (answer.copies > 0)
        printer.setCopyCount(answer.copies);
    return true;
}

void FakePreviewWindow::run(const crib::PreviewRequest& request)
{
    // The stored copy keeps the callbacks, but these may refer to the caller's locals, so call
    // them only while run() is active.
    requests.push_back(request);
    if (pressPrint && request.showPrintButton && request.print)
        printAnswers.push_back(request.print());
}

} // namespace cribtest
