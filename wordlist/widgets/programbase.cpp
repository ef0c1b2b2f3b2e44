/*
 * Sets up what a program shares: boxes, launcher, folder and key. Both constructors end in
 * resolveAtStart, and the rest of the code reaches the services through plain pointers, whether
 * they point to owned objects or to ones passed in.
 */
#include "programbase.h"

#include "filedialog.h"
#include "messageboxes.h"
#include "processlauncher.h"
#include "programfolder.h"
#include "suitekey.h"

#include <QCoreApplication>

namespace wordlist
{

// Members are initialised in the order the header declares them: the title is copied before it is
// moved into the boxes, and the owning pointers are filled before the plain ones take their
// addresses.
ProgramBase::ProgramBase(QString programTitle)
    : m_programTitle(programTitle),
      m_ownBoxes(std::make_unique<QtMessageBoxes>(std::move(programTitle))),
      m_ownFileBoxes(std::make_unique<QtFileBoxRunner>()),
      m_ownLauncher(std::make_unique<QtProcessLauncher>()), m_boxes(m_ownBoxes.get()),
      m_fileBoxes(m_ownFileBoxes.get()), m_launcher(m_ownLauncher.get())
{
    resolveAtStart();
}

ProgramBase::ProgramBase(QString programTitle, MessageBoxes& boxes, FileBoxRunner& fileBoxes,
                         ProcessLauncher& launcher)
    : m_programTitle(std::move(programTitle)), m_boxes(&boxes), m_fileBoxes(&fileBoxes),
      m_launcher(&launcher)
{
    resolveAtStart();
}

// Defined here because the unique_ptr members need the complete box types to delete them.
ProgramBase::~ProgramBase() = default;

void ProgramBase::resolveAtStart()
{
    m_programFolder = resolveProgramFolder();
    const SuiteKeyResult key = readSuiteKey(m_programFolder);
    m_suiteKey = key.key;
    m_suiteKeyProblem = key.problem;
    m_endProgramFunction = [] { QCoreApplication::exit(0); };
}

void ProgramBase::setBoxParent(QWidget* parent)
{
    // Boxes passed in by the caller leave these pointers null and keep whatever parent they have.
    if (m_ownBoxes)
        m_ownBoxes->setParent(parent);
    if (m_ownFileBoxes)
        m_ownFileBoxes->setParent(parent);
}

QString ProgramBase::programPath(const QString& relative) const
{
    return m_programFolder + u'/' + relative;
}

void ProgramBase::reportSuiteKeyProblem()
{
    if (m_suiteKeyProblem.isEmpty())
        return;
    // Emptied before the box opens, so a call made while it is showing finds nothing to report.
    const QString problem = std::exchange(m_suiteKeyProblem, QString());
    m_boxes->show(problem, BoxIcon::Exclamation);
}

void ProgramBase::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    if (m_endProgramFunction)
        m_endProgramFunction();
}

} // namespace wordlist
