/*
 * Starts the editor: a refused Form_Initialize ends the program with code 0, otherwise the window
 * is shown and the event loop runs.
 */
#include "editor.h"
#include "hlavni.h"
#include "qttranslations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vidadid"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVIL_VERSION));
    // The program ends through its own questions, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    wordlist::installCzechQtTranslations();

    editor::Editor vidadid;
    if (!vidadid.Form_Initialize())
        return 0;
    vidadid.reportSuiteKeyProblem();
    // Must precede hlavni(), whose start-up opens the dictionary the arguments name.
    vidadid.setArguments(QApplication::arguments());
    editor::hlavni& window = vidadid.hlavni();
    window.show();
    return QApplication::exec();
}
