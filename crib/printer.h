// The crib-sheet printer's printer object: one print document, laid out on this object's
// printer (the system's default one, or PDF where there is none), previewed in a modal
// window and printed through the print dialog. The dialog and the preview window are seams.
#pragma once

#include "previewwindow.h"
#include "printdialogrunner.h"
#include "printdocument.h"
#include "textmeasurer.h"

#include <QPrinter>
#include <memory>

namespace crib
{

// The Language of Czech windows.
inline constexpr int llCzech = 5;

// What PrintDoc takes. StartPage and EndPage 0: no range preset. PrinterNumber -1: this
// object's current printer, else the installed printer with that index.
struct PrintDocArgs {
    int StartPage = 0;
    int EndPage = 0;
    int Copies = 1;
    bool Collate = true;
    int PrinterNumber = -1;
    bool ShowPrintOptions = true; // off: print at once, without the dialog
};

struct PreviewArgs {
    int StartPage = 1;
    bool bMaximizePreview = false;
    int PreviewPrinterNumber = -1;
    bool ShowPrintButton = true;
};

class Printer
{
public:
    Printer(PrintDialogRunner& printDialog, PreviewWindow& previewWindow,
            std::shared_ptr<const TextMeasurer> measurer = std::make_shared<QtTextMeasurer>());

    // The same document every time.
    PrintDocument& Document() { return m_document; }

    // Kept for the caller; the windows of this layer always speak Czech.
    int Language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }
    // ShowPrinter_po | ShowCopies_po by default.
    int PrintOptions() const { return m_printOptions; }
    void setPrintOptions(int options) { m_printOptions = options; }

    // Shows the print dialog (unless ShowPrintOptions is off) and prints what it confirms.
    // False when the dialog was cancelled; a failure throws wordlist::Error (Czech).
    bool PrintDoc(const PrintDocArgs& args);
    // The modal preview, open at StartPage. A print started from it that fails throws
    // wordlist::Error once the preview has closed.
    void Preview(const PreviewArgs& args);

    // The printer the document is laid out on and printed to.
    QPrinter& device() { return m_printer; }

private:
    void selectPrinter(int number);
    bool printThroughDialog();

    PrintDialogRunner& m_printDialog;
    PreviewWindow& m_previewWindow;
    QPrinter m_printer;
    PrintDocument m_document;
    int m_language = 0;
    int m_printOptions = ShowPrinter_po | ShowCopies_po;
};

} // namespace crib
