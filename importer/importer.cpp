#include "importer.h"

#include "filedialog.h"
#include "form1.h"
#include "messageboxes.h"

#include <QCoreApplication>

namespace importer
{

Importer::Importer()
    : m_ownBoxes(std::make_unique<wordlist::QtMessageBoxes>(programTitle)),
      m_ownFileBoxes(std::make_unique<wordlist::QtFileBoxRunner>()), m_boxes(m_ownBoxes.get()),
      m_fileBoxes(m_ownFileBoxes.get())
{
}

Importer::Importer(wordlist::MessageBoxes& boxes, wordlist::FileBoxRunner& fileBoxes)
    : m_boxes(&boxes), m_fileBoxes(&fileBoxes)
{
}

Importer::~Importer() = default;

Form1& Importer::form1()
{
    if (!m_form1) {
        m_form1 = std::make_unique<Form1>(*this);
        if (auto* boxes = dynamic_cast<wordlist::QtMessageBoxes*>(m_ownBoxes.get()))
            boxes->setParent(m_form1.get());
        if (auto* runner = dynamic_cast<wordlist::QtFileBoxRunner*>(m_ownFileBoxes.get()))
            runner->setParent(m_form1.get());
    }
    return *m_form1;
}

void Importer::endProgram()
{
    m_ending = true;
    if (m_end)
        m_end();
    else
        QCoreApplication::exit(0);
}

} // namespace importer
