#include "form1.h"
#include "importer.h"
#include "messageboxes.h"
#include "suitekey.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    // The command line is ignored: the trainer starts the importer with none.
    QApplication app(argc, argv);
    QApplication::setApplicationName(importer::programTitle);
    // The program ends through "Zavřít" or the close box, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt's own file boxes speak Czech, as the rest of the program does.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Czech, QLocale::CzechRepublic), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    importer::Importer owner;
    importer::Form1& window = owner.form1();
    window.show();
    wordlist::reportSuiteKeyProblem(owner.boxes());
    return QApplication::exec();
}
