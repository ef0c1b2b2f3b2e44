#include "form1.h"
#include "importer.h"
#include "messageboxes.h"
#include "qttranslations.h"
#include "suitekey.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    // The command line is ignored: the trainer starts the importer with none.
    QApplication app(argc, argv);
    QApplication::setApplicationName(importer::programTitle);
    // The program ends through "Zavřít" or the close box, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    wordlist::installCzechQtTranslations();

    importer::Importer owner;
    importer::Form1& window = owner.form1();
    window.show();
    wordlist::reportSuiteKeyProblem(owner.boxes());
    return QApplication::exec();
}
