// The crib-sheet printer Didiv: its window `nahled` shows one lesson of a dictionary as a
// table and prints it as a crib sheet. Here also: the print layer (the print document, its
// page layout and painting, the printer object, the print dialog and preview seams), the
// grid-to-table conversion, the crib sheet's document, the lesson reader and the settings
// file. The owner `Didiv`, on the program base, holds the seams and creates the window once.
#pragma once

#include "programbase.h"

#include <QStringList>
#include <memory>

namespace crib
{

class nahled;
class PreviewWindow;
class PrintDialogRunner;
class QtPreviewWindow;
class QtPrintDialogRunner;

inline const QString programTitle = QStringLiteral("Didiv");

class Didiv : public wordlist::ProgramBase
{
public:
    // With the real Qt boxes, print dialog and preview. arguments as
    // QCoreApplication::arguments() gives them.
    explicit Didiv(const QStringList& arguments);
    // With seams a test answers.
    Didiv(const QStringList& arguments, wordlist::MessageBoxes& boxes,
          wordlist::FileBoxRunner& fileBoxes, wordlist::ProcessLauncher& launcher,
          PrintDialogRunner& printDialog, PreviewWindow& previewWindow);
    ~Didiv() override;

    // The window, created on first use, runs its start-up with the command tail.
    crib::nahled& nahled();

    PrintDialogRunner& printDialog() { return *m_printDialog; }
    PreviewWindow& previewWindow() { return *m_previewWindow; }

private:
    QString m_commandTail;
    // Null when a test gives the seams.
    std::unique_ptr<QtPrintDialogRunner> m_ownPrintDialog;
    std::unique_ptr<QtPreviewWindow> m_ownPreviewWindow;
    PrintDialogRunner* m_printDialog;
    PreviewWindow* m_previewWindow;
    std::unique_ptr<crib::nahled> m_nahled;
};

} // namespace crib
