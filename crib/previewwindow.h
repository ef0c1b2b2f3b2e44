// The print preview behind one interface: a modal window showing the document's pages,
// with an optional print button. Tests use a fake that records what it was asked.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace crib
{

struct PreviewRequest {
    QPrinter* printer = nullptr; // the preview lays its pages out on this printer's paper
    int pageCount = 1;
    int startPage = 1;
    bool maximized = false;
    bool showPrintButton = true;
    // Paints every page on the preview's printer (an active painter's device is not set
    // up yet: the function opens its own painter).
    std::function<void(QPrinter*)> paint;
    // The print button: true when the preview should close (the print dialog was
    // confirmed), false when the dialog was cancelled.
    std::function<bool()> print;
};

class PreviewWindow
{
public:
    virtual ~PreviewWindow() = default;
    // Returns when the window closes.
    virtual void run(const PreviewRequest& request) = 0;
};

// A dialog around QPrintPreviewWidget with Czech buttons: print, previous and next page,
// zoom, whole page and close.
class QtPreviewWindow : public PreviewWindow
{
public:
    explicit QtPreviewWindow(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    void run(const PreviewRequest& request) override;

private:
    QWidget* m_parent;
};

} // namespace crib
