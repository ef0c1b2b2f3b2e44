/*
 * Creates the window on the first call of form1(), makes it the parent of the program's boxes, and
 * returns the same window afterwards.
 */
#include "importer.h"

#include "form1.h"

namespace importer
{

Importer::Importer() : ProgramBase(importer::programTitle) {}

Importer::Importer(wordlist::MessageBoxes& boxes, wordlist::FileBoxRunner& fileBoxes,
                   wordlist::ProcessLauncher& launcher)
    : ProgramBase(importer::programTitle, boxes, fileBoxes, launcher)
{
}

// Defined here, where Form1 is a complete type, as the unique_ptr needs to delete it.
Importer::~Importer() = default;

Form1& Importer::form1()
{
    if (!m_form1) {
        m_form1 = std::make_unique<Form1>(*this);
        setBoxParent(m_form1.get());
    }
    return *m_form1;
}

} // namespace importer
