#include "form1.h"
#include "importer.h"
#include "qttranslations.h"

#include <QApplication>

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
    owner.reportSuiteKeyProblem();
    return QApplication::exec();
}
