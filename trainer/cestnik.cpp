#include "cestnik.h"

#include "controls.h"
#include "error.h"
#include "funkce.h"
#include "help.h"
#include "messageboxes.h"
#include "nastav.h"
#include "picture.h"
#include "picturebutton.h"
#include "processlauncher.h"
#include "setup.h"
#include "speech.h"
#include "tlac.h"
#include "trainer.h"
#include "version.h"
#include "vysl.h"
#include "zkouseni.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace trainer
{

namespace
{

constexpr int menuPictureSize = 88;
constexpr int helpPictureSize = 48;

// Two columns of three, each picture with its caption to the right of it.
QPoint menuPicturePosition(int index)
{
    const int column = index % 2;
    const int row = index / 2;
    // Below the title that the background carries.
    return QPoint(column == 0 ? 48 : 340, 106 + row * 96);
}

} // namespace

PropertyBag storedCaptionProperties(int index)
{
    PropertyBag bag;
    bag.WriteProperty(u"Caption"_s, QString());
    bag.WriteProperty(u"Enabled"_s, true);
    bag.WriteProperty(u"BlanaVis"_s, true);
    bag.WriteProperty(u"Font"_s, captionFont(8.25));
    bag.WriteProperty(u"Picture"_s, QPixmap(u":/art/strip%1.png"_s.arg(index)));
    bag.WriteProperty(u"Picture2"_s, QPixmap(u":/art/pic%1.png"_s.arg(index)));
    bag.WriteProperty(u"BackColor"_s,
                      QVariant::fromValue(index == 0 ? rgbColor(128, 255, 128) : systemColor(0)));
    return bag;
}

QString cestnik::presetPattern()
{
    return u"*.qvd; *.zks"_s;
}

cestnik::cestnik(Trainer& owner, QWidget* parent)
    : QWidget(parent, Qt::Window), otevritdialog(owner.fileBoxes()), m_owner(owner)
{
    setObjectName(u"cestnik"_s);
    setWindowTitle(u"Quorvil"_s);
    setFixedSize(640, 440);

    Image1 = wordlist::makeNamed<Picture>(this, u"Image1"_s);
    Image1->setGeometry(rect());
    Image1->setPixmap(QPixmap(u":/art/background.png"_s));
    connect(Image1, &Picture::MouseMove, this, &cestnik::Image1_MouseMove);

    static const char16_t* const tags[captionCount] = {
        u"Rozšiřte si slovní zásobu",
        u"Vyzkoušejte sami sebe",
        u"Listujte slovníkem",
        u"Vytiskněte tahák",
        u"Nastavte program podle vašich představ",
        u"Převeďte své slovníky do nového formátu .qvd",
    };
    for (int i = 0; i < pictureCount; ++i) {
        auto* picture = wordlist::makeNamed<Picture>(this, u"Im"_s);
        picture->setProperty("Index", i);
        picture->setPixmap(QPixmap(u":/art/menu%1.png"_s.arg(i)));
        if (i < captionCount) {
            picture->Tag = QString::fromUtf16(tags[i]);
            picture->setGeometry(
                QRect(menuPicturePosition(i), QSize(menuPictureSize, menuPictureSize)));
        } else {
            picture->setGeometry(width() - helpPictureSize - 16, height() - helpPictureSize - 12,
                                 helpPictureSize, helpPictureSize);
            picture->setToolTip(u"Nápověda"_s);
            picture->setCursor(Qt::WhatsThisCursor);
        }
        connect(picture, &Picture::Click, this, [this, i] { Im_Click(i); });
        connect(picture, &Picture::MouseMove, this, [this, i] { Im_MouseMove(i); });
        Im[i] = picture;
    }

    for (int i = 0; i < captionCount; ++i) {
        auto* caption = new trainer::tlac(this);
        caption->setObjectName(u"tlac"_s);
        caption->setProperty("Index", i);
        caption->UserControl_ReadProperties(storedCaptionProperties(i));
        const QPoint at = menuPicturePosition(i);
        caption->move(at.x() + menuPictureSize + 8,
                      at.y() + (menuPictureSize - caption->height()) / 2);
        caption->hide();
        connect(caption, &tlac::Click, this, [this, i] { tlac_Click(i); });
        tlac[i] = caption;
    }

    ver = wordlist::plainLabel(this, u"ver"_s);
    ver->setGeometry(12, height() - 26, 200, 18);
    QPalette grey = ver->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    ver->setPalette(grey);

    otevritdialog.setDialogTitle(u"Výběr slovníku"_s);
    otevritdialog.setFileName(presetPattern());
    otevritdialog.setFilter(u"Vidadidy Quorvilu a Soubory zkoušení (*.qvd; *.zks)"_s);
    otevritdialog.setCancelError(true);
}

cestnik::~cestnik() = default;

void cestnik::Form_Load()
{
    ver->setText(wordlist::versionText(QStringLiteral(QUORVIL_VERSION)));
    // The folder need not exist; the box then opens elsewhere.
    otevritdialog.setInitDir(m_owner.programPath(u"slovníky"_s));
    const QIcon icon = m_owner.nastav().windowIcon();
    if (!icon.isNull())
        setWindowIcon(icon);
    m_owner.vysl().setWindowIcon(windowIcon());
    m_owner.zkouseni().setWindowIcon(windowIcon());
    m_owner.speech().initSpeech(m_owner.setup());
    nactinastaveni();
}

void cestnik::Im_MouseMove(int Index)
{
    if (Index < 0 || Index >= captionCount)
        return;
    tlac[Index]->setCaption(Im[Index]->Tag);
    tlac[Index]->setVisible(true);
}

void cestnik::Image1_MouseMove()
{
    for (auto* caption : tlac)
        caption->setVisible(false);
}

void cestnik::tlac_Click(int Index)
{
    Im_Click(Index);
}

void cestnik::Im_Click(int Index)
{
    switch (Index) {
    case 0:
    case 1:
        // A cancelled Open box or any failure ends the command without a word.
        try {
            const bool learning = Index == 0;
            trainer::nastav& dialog = m_owner.nastav();
            wordlist::loadLessonList(otevritdialog, *dialog.vyber, dialog, false, m_owner.boxes(),
                                     m_owner.suiteKey());
            prepareLessonDialog(learning);
        } catch (const wordlist::Error&) {
        }
        break;
    case 2:
        startProgram(u"Vidadid"_s, {otevritdialog.FileName()});
        break;
    case 3:
        startProgram(u"Didiv"_s, {otevritdialog.FileName()});
        break;
    case 4: {
        nactinastaveni();
        trainer::setup& dialog = m_owner.setup();
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
        break;
    }
    case 5:
        startProgram(u"Importer"_s, {});
        break;
    case 6:
        m_owner.help().openHelpPage(m_owner.programFolder());
        break;
    default:
        break;
    }
}

void cestnik::prepareLessonDialog(bool learning)
{
    trainer::nastav& dialog = m_owner.nastav();
    const QSignalBlocker block(dialog.forma);
    if (learning) {
        dialog.uc->setVisible(true);
        dialog.forma->setEditText(u"Učení"_s);
        dialog.forma->setEnabled(false);
        dialog.setWindowTitle(u"Nastavení učení"_s);
        dialog.zkouset->setText(u"Učit se"_s);
    } else {
        dialog.forma->setEditText(forma == u"Učení"_s ? u"vypisovat odpovědi"_s : forma);
        dialog.forma->setEnabled(true);
        dialog.uc->setVisible(false);
        dialog.setWindowTitle(u"Nastavení zkoušení"_s);
        dialog.zkouset->setText(u"Zkoušet"_s);
    }
}

void cestnik::startProgram(const QString& name, const QStringList& arguments)
{
    const QString path = m_owner.programPath(name);
    if (!QFileInfo(path).isFile()) {
        m_owner.boxes().show(u"Program %1 nebyl nalezen: %2"_s.arg(name, path),
                             wordlist::BoxIcon::Critical);
        return;
    }
    if (!m_owner.launcher().startDetached(path, arguments))
        m_owner.boxes().show(u"Program %1 se nepodařilo spustit: %2"_s.arg(name, path),
                             wordlist::BoxIcon::Critical);
}

void cestnik::uloznastaveni() {}

void cestnik::nactinastaveni() {}

void cestnik::Form_Unload()
{
    uloznastaveni();
    m_owner.endProgram();
}

void cestnik::closeEvent(QCloseEvent* event)
{
    if (!m_owner.ending())
        Form_Unload();
    event->accept();
}

} // namespace trainer
