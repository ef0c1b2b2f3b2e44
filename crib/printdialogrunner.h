// The print dialog behind one interface, so tests confirm or cancel it without a window.
#pragma once

class QPrinter;
class QWidget;

namespace crib
{

// PrintOptions bits: what the print dialog offers besides the page range.
inline constexpr int ShowPrinter_po = 1;
inline constexpr int ShowCopies_po = 2;

struct PrintDialogRequest {
    int options = ShowPrinter_po | ShowCopies_po;
    int pageCount = 1;
};

class PrintDialogRunner
{
public:
    virtual ~PrintDialogRunner() = default;
    // Shows the dialog on the printer's settings; true when the user confirms, with the
    // printer, range and copies chosen there set on the printer.
    virtual bool run(QPrinter& printer, const PrintDialogRequest& request) = 0;
};

// Qt's print dialog. It always offers the printer choice, the number of copies and the page
// range, whatever the options ask for: it cannot hide them.
class QtPrintDialogRunner : public PrintDialogRunner
{
public:
    explicit QtPrintDialogRunner(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    bool run(QPrinter& printer, const PrintDialogRequest& request) override;

private:
    QWidget* m_parent;
};

} // namespace crib
