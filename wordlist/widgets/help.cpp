#include "help.h"

#include "controls.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace wordlist
{

namespace
{

// A browser that says in Czech which page it could not find, instead of going blank.
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
            const QString path = name.toLocalFile();
            if (!QFileInfo(path).isFile())
                return QVariant(u"<p>Stránka nápovědy nebyla nalezena: "_s + path.toHtmlEscaped() +
                                u"</p>"_s);
        }
        return QTextBrowser::loadResource(type, name);
    }
};

} // namespace

help::help(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"help"_s);
    setWindowTitle(u"Nápověda - Quorvil"_s);

    Web = new HelpBrowser(this);
    Web->setObjectName(u"Web"_s);
    Command1 = new QPushButton(u"Zpět (v prohlížeči)"_s, this);
    Command1->setObjectName(u"Command1"_s);
    zavrit = new QPushButton(u"Zavřít"_s, this);
    zavrit->setObjectName(u"Zavřít"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(zavrit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Web);
    layout->addLayout(buttons);
    resize(760, 560);

    connect(Command1, &QPushButton::clicked, this, &help::Command1_Click);
    connect(zavrit, &QPushButton::clicked, this, &help::zavrit_Click);
}

void help::openHelpPage(const QString& programFolder)
{
    navigate(programFolder + u"/nápověda/quorvil.htm"_s);
    showModeless(*this);
}

void help::navigate(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (Web->source() == url) {
        // The browser skips a navigation to the page it shows; load it afresh instead.
        Web->reload();
        return;
    }
    Web->setSource(url);
}

void help::Command1_Click()
{
    // With no earlier page this does nothing, which is what Back should do then.
    Web->backward();
}

void help::zavrit_Click()
{
    hide();
}

} // namespace wordlist
