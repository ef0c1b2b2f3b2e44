/*
 * Shows a print preview as a modal dialog that lives on the stack for the length of one call. The
 * widget asks for pages through its paintRequested signal, which is forwarded to the request's
 * paint callback, and the page label is re-read from the widget after each event that may move or
 * regenerate pages. The signals are connected first, then the pages are generated, then the start
 * page is chosen, and only then does the dialog block until it is closed.
 */
#include "previewwindow.h"

#include <QDialog>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace crib
{

namespace
{

// The button is created without a parent: adding it to a row that already sits in the dialog's
// layout gives it the dialog as parent, and so as owner. Auto-default is off so that Enter in the
// dialog does not press one of these buttons.
QPushButton* addButton(QHBoxLayout* row, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace

void QtPreviewWindow::run(const PreviewRequest& request)
{
    QDialog dialog(m_parent);
    dialog.setWindowTitle(u"Náhled tisku"_s);
    dialog.resize(900, 760);
    auto* column = new QVBoxLayout(&dialog);
    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    auto* preview = new QPrintPreviewWidget(request.printer, &dialog);
    preview->setObjectName(u"preview"_s);
    column->addWidget(preview, 1);

    if (request.showPrintButton) {
        QPushButton* print = addButton(buttons, u"print"_s, u"Tisk..."_s);
        // Capturing by reference works because exec() below blocks, so the request and the dialog
        // outlive every click. When print() returns false the preview stays open.
        QObject::connect(print, &QPushButton::clicked, &dialog, [&] {
            if (request.print && request.print())
                dialog.accept();
        });
    }
    QPushButton* previous = addButton(buttons, u"previousPage"_s, u"Předchozí strana"_s);
    QPushButton* next = addButton(buttons, u"nextPage"_s, u"Další strana"_s);
    auto* pageLabel = new QLabel;
    pageLabel->setObjectName(u"pageLabel"_s);
    pageLabel->setTextFormat(Qt::PlainText);
    buttons->addWidget(pageLabel);
    QPushButton* zoomIn = addButton(buttons, u"zoomIn"_s, u"Zvětšit"_s);
    QPushButton* zoomOut = addButton(buttons, u"zoomOut"_s, u"Zmenšit"_s);
    QPushButton* wholePage = addButton(buttons, u"wholePage"_s, u"Celá strana"_s);
    buttons->addStretch(1);
    QPushButton* close = addButton(buttons, u"close"_s, u"Zavřít"_s);

    // Captures the two pointers by value, since each connection keeps its own copy of this lambda.
    const auto showPage = [preview, pageLabel] {
        pageLabel->setText(
            u"Strana %1 z %2"_s.arg(preview->currentPage()).arg(preview->pageCount()));
    };
    QObject::connect(preview, &QPrintPreviewWidget::paintRequested, &dialog,
                     [&](QPrinter* printer) {
                         if (request.paint)
                             request.paint(printer);
                     });
    QObject::connect(preview, &QPrintPreviewWidget::previewChanged, &dialog, showPage);
    // Scrolling changes the page as well, and the widget tells nobody.
    if (auto* view = preview->findChild<QGraphicsView*>())
        QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, &dialog, showPage);
    QObject::connect(previous, &QPushButton::clicked, preview, [preview, showPage] {
        // The label is read back from the widget instead of being counted here, so it shows the
        // page the widget really went to.
        preview->setCurrentPage(preview->currentPage() - 1);
        showPage();
    });
    QObject::connect(next, &QPushButton::clicked, preview, [preview, showPage] {
        preview->setCurrentPage(preview->currentPage() + 1);
        showPage();
    });
    QObject::connect(zoomIn, &QPushButton::clicked, preview, [preview] { preview->zoomIn(); });
    QObject::connect(zoomOut, &QPushButton::clicked, preview, [preview] { preview->zoomOut(); });
    QObject::connect(wholePage, &QPushButton::clicked, preview, &QPrintPreviewWidget::fitInView);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);

    // Emits paintRequested at once, so the connections must already exist. Without generated pages
    // there would be nothing for setCurrentPage to go to and no count for the label.
    preview->updatePreview();
    preview->setCurrentPage(request.startPage);
    showPage();
    if (request.maximized)
        dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

} // namespace crib
