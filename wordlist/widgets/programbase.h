// What every program of the suite stands on: its boxes, file boxes and process launcher
// (real ones, or the fakes a test passes), the Qt parent of the real boxes, the program
// folder and suite key resolved once at start, and ending the program at once.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace wordlist
{

class FileBoxRunner;
class MessageBoxes;
class ProcessLauncher;
class QtFileBoxRunner;
class QtMessageBoxes;

class ProgramBase
{
public:
    // The real Qt boxes, file boxes and launcher; boxes are titled programTitle.
    explicit ProgramBase(QString programTitle);
    // Seams a test answers.
    ProgramBase(QString programTitle, MessageBoxes& boxes, FileBoxRunner& fileBoxes,
                ProcessLauncher& launcher);
    virtual ~ProgramBase();
    ProgramBase(const ProgramBase&) = delete;
    ProgramBase& operator=(const ProgramBase&) = delete;

    const QString& programTitle() const { return m_programTitle; }
    MessageBoxes& boxes() { return *m_boxes; }
    FileBoxRunner& fileBoxes() { return *m_fileBoxes; }
    ProcessLauncher& launcher() { return *m_launcher; }
    // The window the real boxes open over (the program's main window).
    void setBoxParent(QWidget* parent);

    // The program's folder (QUORVIL_DIR, when set at start, overrides it) and the key of
    // every dictionary; neither changes while the program runs.
    const QString& programFolder() const { return m_programFolder; }
    QString programPath(const QString& relative) const;
    const QString& suiteKey() const { return m_suiteKey; }
    // Shows, once, why the key file could not be used; programs call it at start.
    void reportSuiteKeyProblem();

    // Ends the program at once: sets the ending flag, then calls the end function. A second
    // call does nothing. Close handlers that would ask or undo something check ending().
    void endProgram();
    bool ending() const { return m_ending; }
    // By default leaves the event loop with QCoreApplication::exit(0).
    void setEndProgramFunction(std::function<void()> function)
    {
        m_endProgramFunction = std::move(function);
    }

private:
    void resolveAtStart();

    QString m_programTitle;
    // The real boxes, when the program made its own.
    std::unique_ptr<QtMessageBoxes> m_ownBoxes;
    std::unique_ptr<QtFileBoxRunner> m_ownFileBoxes;
    std::unique_ptr<ProcessLauncher> m_ownLauncher;
    MessageBoxes* m_boxes;
    FileBoxRunner* m_fileBoxes;
    ProcessLauncher* m_launcher;
    QString m_programFolder;
    QString m_suiteKey;
    QString m_suiteKeyProblem;
    std::function<void()> m_endProgramFunction;
    bool m_ending = false;
};

} // namespace wordlist
