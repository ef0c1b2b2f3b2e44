// Writes one sample dictionary from its source: writesample <source> <dictionary>. The
// build fails when a line of the source cannot be used or the dictionary cannot be written.

#include "sampledictionary.h"

#include "dictionarytext.h"
#include "error.h"
#include "files.h"
#include "suitekey.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: writesample <source> <dictionary>\n";
        return 2;
    }
    const QString& sourcePath = args.at(1);
    try {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(wordlist::readWholeFile(sourcePath));
        if (utf8.hasError()) {
            err << sourcePath << ": not UTF-8\n";
            return 1;
        }
        const sample::SampleSource source = sample::readSampleSource(text);
        if (source.problemLine > 0) {
            err << sourcePath << ':' << source.problemLine << ": " << source.problem << '\n';
            return 1;
        }
        wordlist::writeDictionaryFile(args.at(2), sample::sampleDictionaryText(source.lessons),
                                      wordlist::defaultSuiteKey());
    } catch (const wordlist::Error& e) {
        err << e.description() << '\n';
        return 1;
    }
    return 0;
}
