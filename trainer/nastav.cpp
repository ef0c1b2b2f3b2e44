#include "nastav.h"

#include "trainer.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace trainer
{

namespace
{

QLabel* textLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}

// Typed texts must stay exactly as typed: the lesson and mode checks compare them with the
// list, so the box neither adds them to the list nor completes them.
QComboBox* textCombo(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setDuplicatesEnabled(true);
    combo->setGeometry(geometry);
    return combo;
}

QLabel* pictureLabel(QWidget* parent, const QString& name, const QString& resource,
                     const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setScaledContents(true);
    const QPixmap pixmap(resource);
    if (!pixmap.isNull())
        label->setPixmap(pixmap);
    return label;
}

} // namespace

QStringList nastav::modes()
{
    return {u"diktát"_s, u"doplňovačka"_s, u"vypisovat odpovědi"_s, u"znám/neznám"_s};
}

nastav::nastav(Trainer& owner, QWidget* parent) : QWidget(parent, Qt::Window), m_owner(owner)
{
    setObjectName(u"nastav"_s);
    setWindowTitle(u"Nastavení zkoušení"_s);
    const QPixmap icon(u":/art/icon.png"_s);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    setFixedSize(420, 260);

    // The learning picture lies over the testing one and hides it while shown.
    zk = pictureLabel(this, u"zk"_s, u":/art/icon.png"_s, QRect(16, 16, 64, 64));
    uc = pictureLabel(this, u"uc"_s, u":/art/learn.png"_s, QRect(16, 16, 64, 64));

    zeved = textLabel(this, u"zeved"_s, QString(), QRect(96, 16, 308, 20));
    QFont bold = zeved->font();
    bold.setBold(true);
    zeved->setFont(bold);

    Label1 = textLabel(this, u"Label1"_s, u"Lekce"_s, QRect(96, 44, 308, 18));
    vyber = textCombo(this, u"vyber"_s, QRect(96, 62, 308, 26));

    Label2 = textLabel(this, u"Label2"_s, u"Forma zkoušení"_s, QRect(96, 96, 308, 18));
    forma = textCombo(this, u"forma"_s, QRect(96, 114, 308, 26));
    {
        const QSignalBlocker block(forma);
        forma->addItems(modes());
        forma->setCurrentIndex(-1);
        forma->setEditText(u"vypisovat odpovědi"_s);
    }

    Label4 = textLabel(this, u"Label4"_s, u" Směr zkoušení"_s, QRect(16, 152, 180, 18));
    zces = new QRadioButton(u"z češtiny"_s, this);
    zces->setObjectName(u"zces"_s);
    zces->setGeometry(24, 172, 170, 22);
    zces->setChecked(true);
    doces = new QRadioButton(u"do češtiny"_s, this);
    doces->setObjectName(u"doces"_s);
    doces->setGeometry(24, 194, 170, 22);

    Label3 = textLabel(this, u"Label3"_s, u"Počet opakování slovíčka"_s, QRect(224, 152, 180, 18));
    opak = new QLineEdit(u"1"_s, this);
    opak->setObjectName(u"opak"_s);
    opak->setGeometry(224, 172, 60, 24);

    zkouset = new QPushButton(u"Zkoušet"_s, this);
    zkouset->setObjectName(u"zkouset"_s);
    zkouset->setGeometry(96, 222, 150, 28);
    connect(zkouset, &QPushButton::clicked, this, &nastav::zkouset_Click);

    zavrit = new QPushButton(u"Zavřít"_s, this);
    zavrit->setObjectName(u"zavrit"_s);
    zavrit->setGeometry(254, 222, 150, 28);
    connect(zavrit, &QPushButton::clicked, this, &nastav::zavrit_Click);
}

void nastav::zkouset_Click()
{
    // The checks and the start of the practice come with the practice window.
}

void nastav::zavrit_Click()
{
    hide();
}

} // namespace trainer
