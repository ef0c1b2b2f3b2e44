#include "cestnik.h"
#include "filedialog.h"
#include "messageboxes.h"
#include "processlauncher.h"
#include "qttranslations.h"
#include "speechengine.h"
#include "suitekey.h"
#include "trainer.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Quorvil"_s);
    QApplication::setApplicationVersion(QStringLiteral(QUORVIL_VERSION));
    // The program ends when its main menu closes, not when its last window does.
    QApplication::setQuitOnLastWindowClosed(false);

    wordlist::installCzechQtTranslations();

    wordlist::QtMessageBoxes boxes(u"Quorvil"_s);
    wordlist::reportSuiteKeyProblem(boxes);

    wordlist::QtFileBoxRunner fileBoxes;
    trainer::QtProcessLauncher launcher;
    trainer::Trainer quorvil(boxes, fileBoxes, launcher, trainer::createSpeechEngine());
    trainer::cestnik& menu = quorvil.cestnik();
    boxes.setParent(&menu);
    fileBoxes.setParent(&menu);
    menu.show();
    return app.exec();
}
