#include "cestnik.h"
#include "qttranslations.h"
#include "speechengine.h"
#include "trainer.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(trainer::programTitle);
    QApplication::setApplicationVersion(QStringLiteral(QUORVIL_VERSION));
    // The program ends when its main menu closes, not when its last window does.
    QApplication::setQuitOnLastWindowClosed(false);

    wordlist::installCzechQtTranslations();

    trainer::Trainer quorvil(trainer::createSpeechEngine());
    quorvil.reportSuiteKeyProblem();
    trainer::cestnik& menu = quorvil.cestnik();
    quorvil.setBoxParent(&menu);
    menu.show();
    return app.exec();
}
