// The importer: turns a CSV word list or an old-format plain word list into an enciphered
// dictionary file. The conversion rules live in conversion.h with no widget in them; the
// window Form1 asks for the files and calls them, and its hidden list shows the converted
// lines through ConvertedLines; Importer, on the program base, owns the window.
#pragma once

#include "programbase.h"

#include <memory>

namespace importer
{

class Form1;

inline const QString programTitle = QStringLiteral("Importer");

class Importer : public wordlist::ProgramBase
{
public:
    // With the real Qt boxes.
    Importer();
    // With boxes a test answers.
    Importer(wordlist::MessageBoxes& boxes, wordlist::FileBoxRunner& fileBoxes,
             wordlist::ProcessLauncher& launcher);
    ~Importer() override;

    Form1& form1();

private:
    std::unique_ptr<Form1> m_form1;
};

} // namespace importer
