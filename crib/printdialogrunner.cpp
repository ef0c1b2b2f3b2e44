#include "printdialogrunner.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace crib
{

bool QtPrintDialogRunner::run(QPrinter& printer, const PrintDialogRequest& request)
{
    QPrintDialog dialog(&printer, m_parent);
    dialog.setWindowTitle(u"Tisk"_s);
    // Printing to a PDF file is the only choice on a machine without printers.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, std::max(1, request.pageCount));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace crib
