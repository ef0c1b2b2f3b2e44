/*
 * Ties one document to one QPrinter and drives both through the print dialog and the preview
 * window. Choosing a printer also hands its paper to the document, so page counts match the
 * device. Printing goes either straight to the printer or through the dialog, and the preview's
 * print button takes the same dialog path. Errors raised inside the preview's callbacks are held
 * back and thrown after its window has closed.
 */
#include "printer.h"

#include "error.h"
#include "pagepainter.h"

#include <QPainter>
#include <QPrinterInfo>
#include <algorithm>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace crib
{

Printer::Printer(PrintDialogRunner& printDialog, PreviewWindow& previewWindow,
                 std::shared_ptr<const TextMeasurer> measurer)
    : m_printDialog(printDialog), m_previewWindow(previewWindow),
      m_printer(QPrinter::HighResolution), m_document(std::move(measurer))
{
    // The document places everything itself, margins included.
    m_printer.setFullPage(true);
    // The margins have to be set before the paper is read from the printer below.
    m_printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    m_printer.setDocName(u"Quorvil"_s);
    m_document.setPaper(paperOf(m_printer));
}

// A negative number keeps the current printer and leaves the document's paper alone. An index past
// the installed printers keeps the current printer too, but its paper is read again.
void Printer::selectPrinter(int number)
{
    if (number < 0)
        return;
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (number < names.size())
        m_printer.setPrinterName(names[number]);
    m_document.setPaper(paperOf(m_printer));
}

bool Printer::PrintDoc(const PrintDocArgs& args)
{
    selectPrinter(args.PrinterNumber);
    // A range needs both ends in order: 2 to 4 is preset, while 3 to 0 falls back to all pages and
    // clears any range left from an earlier print.
    if (args.StartPage > 0 && args.EndPage >= args.StartPage) {
        m_printer.setPrintRange(QPrinter::PageRange);
        m_printer.setFromTo(args.StartPage, args.EndPage);
    } else {
        m_printer.setPrintRange(QPrinter::AllPages);
        m_printer.setFromTo(0, 0);
    }
    m_printer.setCopyCount(std::max(1, args.Copies));
    m_printer.setCollateCopies(args.Collate);
    if (args.ShowPrintOptions)
        return printThroughDialog();
    printDocument(m_document, m_printer);
    return true;
}

bool Printer::printThroughDialog()
{
    if (!m_printDialog.run(m_printer, {m_printOptions, m_document.Pages()}))
        return false;
    printDocument(m_document, m_printer);
    return true;
}

void Printer::Preview(const PreviewArgs& args)
{
    selectPrinter(args.PreviewPrinterNumber);
    // Needed even after selectPrinter, which returns early for a negative number without reading
    // the paper.
    m_document.setPaper(paperOf(m_printer));
    std::optional<wordlist::Error> failure;
    PreviewRequest request;
    request.printer = &m_printer;
    request.pageCount = m_document.Pages();
    // With three pages, a StartPage of 9 opens page 3 and 0 opens page 1.
    request.startPage = std::clamp(args.StartPage, 1, request.pageCount);
    request.maximized = args.bMaximizePreview;
    request.showPrintButton = args.ShowPrintButton;
    request.paint = [this, &failure](QPrinter* printer) {
        std::vector<int> pages(static_cast<size_t>(m_document.Pages()));
        // Page indexes count from zero: three pages give 0, 1, 2.
        std::iota(pages.begin(), pages.end(), 0);
        QPainter painter(printer);
        // Nothing may leave a slot of the preview's widget.
        try {
            paintDocument(painter, *printer, m_document, pages);
        } catch (const wordlist::Error& error) {
            failure = error;
        }
    };
    request.print = [this, &failure] {
        // The dialog starts from the whole document, once.
        m_printer.setPrintRange(QPrinter::AllPages);
        m_printer.setCopyCount(1);
        try {
            return printThroughDialog();
        } catch (const wordlist::Error& error) {
            failure = error;
            // True closes the preview, so that the stored error can be thrown below once run() has
            // returned.
            return true;
        }
    };
    m_previewWindow.run(request);
    if (failure)
        throw *failure;
}

} // namespace crib
