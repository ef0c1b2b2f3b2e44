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
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies);
    dialog.setMinMax(1, std::max(1, request.pageCount));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace crib
