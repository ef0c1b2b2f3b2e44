#include "form1.h"
#include "importer.h"
#include "messageboxes.h"
#include "suitekey.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The command line is ignored: the trainer starts the importer with none.
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    importer::Importer owner;
    importer::Form1& window = owner.form1();
    window.show();
    wordlist::reportSuiteKeyProblem(owner.boxes());
    return QApplication::exec();
}
