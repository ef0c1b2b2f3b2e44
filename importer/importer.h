// The importer: turns a CSV word list or an old-format plain word list into an enciphered
// dictionary file. The conversion rules live in conversion.h with no widget in them; the
// window Form1 asks for the files and calls them; Importer owns the window, the boxes
// and the function that ends the program.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace wordlist
{
class FileBoxRunner;
class MessageBoxes;
} // namespace wordlist

namespace importer
{

class Form1;

inline const QString programTitle = QStringLiteral("Importer");

class Importer
{
public:
    // With the real Qt boxes.
    Importer();
    // With boxes a test answers.
    Importer(wordlist::MessageBoxes& boxes, wordlist::FileBoxRunner& fileBoxes);
    ~Importer();
    Importer(const Importer&) = delete;
    Importer& operator=(const Importer&) = delete;

    Form1& form1();
    wordlist::MessageBoxes& boxes() { return *m_boxes; }
    wordlist::FileBoxRunner& fileBoxes() { return *m_fileBoxes; }

    // Ends the program at once: no other window's close handler runs. The default leaves
    // the event loop with QCoreApplication::exit(0); tests put their own function here.
    void endProgram();
    void setEndFunction(std::function<void()> end) { m_end = std::move(end); }
    bool isEnding() const { return m_ending; }

private:
    std::unique_ptr<wordlist::MessageBoxes> m_ownBoxes;
    std::unique_ptr<wordlist::FileBoxRunner> m_ownFileBoxes;
    wordlist::MessageBoxes* m_boxes;
    wordlist::FileBoxRunner* m_fileBoxes;
    std::unique_ptr<Form1> m_form1;
    std::function<void()> m_end;
    bool m_ending = false;
};

} // namespace importer
