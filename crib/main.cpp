#include "controls.h"
#include "didiv.h"
#include "nahled.h"
#include "qttranslations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(crib::programTitle);
    // The program ends through "Zavřít" or the close box, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    wordlist::installCzechQtTranslations();

    // The trainer passes the dictionary's path as the whole command tail.
    crib::Didiv didiv(QApplication::arguments());
    didiv.reportSuiteKeyProblem();
    wordlist::showModeless(didiv.nahled());
    return QApplication::exec();
}
