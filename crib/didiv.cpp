/*
 * Wires the program's window to its dialogs and start-up arguments. The constructors either create
 * the Qt print dialog and preview or borrow the caller's, and the rest of the program reaches both
 * through plain pointers. The window itself waits for the first nahled() call, which also parents
 * the owned dialogs to it.
 */
#include "didiv.h"

#include "commandline.h"
#include "nahled.h"
#include "previewwindow.h"
#include "printdialogrunner.h"

namespace crib
{

Didiv::Didiv(const QStringList& arguments)
    : ProgramBase(crib::programTitle), m_commandTail(wordlist::commandTail(arguments)),
      m_ownPrintDialog(std::make_unique<QtPrintDialogRunner>()),
      m_ownPreviewWindow(std::make_unique<QtPreviewWindow>()),
      m_printDialog(m_ownPrintDialog.get()), m_previewWindow(m_ownPreviewWindow.get())
{
}

// The caller keeps ownership of the seams, which must outlive this object; the owning pointers
// stay null, so nahled() skips the parenting.
Didiv::Didiv(const QStringList& arguments, wordlist::MessageBoxes& boxes,
             wordlist::FileBoxRunner& fileBoxes, wordlist::ProcessLauncher& launcher,
             PrintDialogRunner& printDialog, PreviewWindow& previewWindow)
    : ProgramBase(crib::programTitle, boxes, fileBoxes, launcher),
      m_commandTail(wordlist::commandTail(arguments)), m_printDialog(&printDialog),
      m_previewWindow(&previewWindow)
{
}

// Defined here because the header only forward-declares the types that the unique_ptr members
// delete.
Didiv::~Didiv() = default;

crib::nahled& Didiv::nahled()
{
    if (!m_nahled) {
        m_nahled = std::make_unique<crib::nahled>(*this);
        setBoxParent(m_nahled.get());
        if (m_ownPrintDialog)
            m_ownPrintDialog->setParent(m_nahled.get());
        if (m_ownPreviewWindow)
            m_ownPreviewWindow->setParent(m_nahled.get());
        // Runs after the window is stored and the boxes have their parent, so start-up code that
        // calls nahled() gets this window instead of creating a second one.
        m_nahled->Form_Load(m_commandTail);
    }
    return *m_nahled;
}

} // namespace crib
