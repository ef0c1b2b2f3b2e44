/*
 * Runs the main menu window, from which lessons, settings, help and the companion programs are
 * opened. The constructor only builds the controls; Form_Load then prepares speech and applies the
 * settings file to controls that belong to other windows. A click on a picture or on its caption
 * ends in Im_Click, which picks the command by index. The chosen dictionary lives in otevritdialog
 * and the practice mode in forma, and both are shared by the lesson commands and the settings
 * code. Closing the window goes through Form_Unload, which writes the settings before it ends the
 * trainer.
 */
#include "cestnik.h"

#include "atomicwriter.h"
#include "controls.h"
#include "error.h"
#include "files.h"
#include "funkce.h"
#include "guardedtimer.h"
#include "help.h"
#include "messageboxes.h"
#include "nastav.h"
#include "numbers.h"
#include "picture.h"
#include "picturebutton.h"
#include "practicetimes.h"
#include "processlauncher.h"
#include "settingsfile.h"
#include "setup.h"
#include "speech.h"
#include "tlac.h"
#include "trainer.h"
#include "version.h"
#include "vysl.h"
#include "zkouseni.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <optional>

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
    // The pictures fill the rows from left to right: index 3 gives column 1 and row 1, so its
    // corner is at (340, 202).
    const int column = index % 2;
    const int row = index / 2;
    // Below the title that the background carries.
    return QPoint(column == 0 ? 48 : 340, 106 + row * 96);
}

// Writes the same "1" and "0" that StoredSettings compares with when the file is read back, so the
// two sides have to change together.
QString stateText(const QAbstractButton* button)
{
    return button->isChecked() ? u"1"_s : u"0"_s;
}

// Clearing the selected option button of an exclusive group needs the exclusivity off for a
// moment; the file may clear both buttons of a group.
void setOption(QRadioButton* button, bool selected)
{
    if (selected) {
        button->setChecked(true);
    } else if (button->isChecked()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

// The values one read of the settings file found, and what applying them may fail on.
class StoredSettings
{
public:
    explicit StoredSettings(SettingsRead read) : m_read(std::move(read)) {}

    bool has(Setting s) const { return m_read.has(s); }
    const QString& text(Setting s) const { return m_read.values[s]; }

    // The value as a whole number from lowest to highest; throws wordlist::Error naming the
    // key, also when no line gave the key a value.
    int whole(Setting s, int lowest, int highest) const
    {
        // The enum value serves as an index into the key table, so the order of Setting and that
        // of settingsKeys() must agree, or the messages name the wrong key.
        const QString key = settingsKeys()[std::size_t(s)].key.toString();
        if (!has(s))
            throw wordlist::Error(
                u"V souboru %1 chybí nastavení „%2“."_s.arg(cestnik::settingsFileName(), key));
        const wordlist::WholeNumber number = wordlist::wholeNumber(text(s));
        // Both bounds are allowed values. A caller that passes count() - 1 of an empty list as the
        // highest gets an error for every number, because nothing lies between 0 and -1.
        if (!number.valid || number.value < lowest || number.value > highest)
            throw wordlist::Error(u"Nastavení „%1“ v souboru %2 má neplatnou hodnotu „%3“."_s.arg(
                key, cestnik::settingsFileName(), text(s)));
        return number.value;
    }

    // A check box takes 0 (clear) or 1 (ticked).
    void tick(QCheckBox* box, Setting s) const { box->setChecked(whole(s, 0, 1) == 1); }

    // A key no line named leaves its control as it is.
    void setText(QLineEdit* box, Setting s) const
    {
        if (has(s))
            box->setText(text(s));
    }
    void select(QRadioButton* button, Setting s) const
    {
        if (has(s))
            setOption(button, text(s) == u"1"_s);
    }
    void tickWhenOne(QCheckBox* box, Setting s) const
    {
        if (has(s))
            box->setChecked(text(s) == u"1"_s);
    }

private:
    SettingsRead m_read;
};

} // namespace

// Builds the property set that a caption control reads once when it is created. The caption text
// is left empty here, since Im_MouseMove fills it from the picture's Tag. Only the first caption
// gets the green background; the others take a system colour.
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

// The constructor puts this pattern in the Open box as its file name, so that the box has a preset
// before a dictionary is chosen or restored from the settings.
QString cestnik::presetPattern()
{
    return u"*.qvd; *.zks"_s;
}

// Takes nothing from the owner but its file boxes. Work that needs the other windows or the speech
// waits for Form_Load, which has to be called once those exist.
cestnik::cestnik(Trainer& owner, QWidget* parent)
    : QWidget(parent, Qt::Window), otevritdialog(owner.fileBoxes()), m_owner(owner)
{
    setObjectName(u"cestnik"_s);
    setWindowTitle(u"Quorvil"_s);
    setFixedSize(640, 440);

    // Created first so that the pictures and captions made later lie above it. It covers the whole
    // window, so a mouse move that reaches it means the pointer is over neither a picture nor a
    // visible caption.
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
        // Pictures that have a caption go into the grid and carry its text in Tag. One beyond them
        // is the help picture, placed in the lower right corner at (576, 380) in this 640 by 440
        // window, with a tooltip in place of a caption.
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
        // The index is captured by value, so each picture keeps reporting its own number after the
        // loop has moved on.
        connect(picture, &Picture::Click, this, [this, i] { Im_Click(i); });
        connect(picture, &Picture::MouseMove, this, [this, i] { Im_MouseMove(i); });
        Im[i] = picture;
    }

    for (int i = 0; i < captionCount; ++i) {
        // The type needs its namespace here because the member array tlac hides the class name
        // inside this class. Before "::", as in the connect below, only types and namespaces are
        // looked up, so the plain name works there.
        auto* caption = new trainer::tlac(this);
        caption->setObjectName(u"tlac"_s);
        caption->setProperty("Index", i);
        caption->UserControl_ReadProperties(storedCaptionProperties(i));
        const QPoint at = menuPicturePosition(i);
        // The caption stands 8 pixels to the right of its picture and is centred on its height.
        // For index 0 that is x = 48 + 88 + 8 = 144.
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
    // Cancelling the box then counts as an error, which Im_Click catches together with the
    // failures of loading.
    otevritdialog.setCancelError(true);
}

cestnik::~cestnik() = default;

// Runs once the owner's windows exist. Speech is initialised before the settings are read, because
// nactinastaveni fills the voice and output lists and sets the voice, rate and volume through it.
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
    try {
        nactinastaveni();
    } catch (const wordlist::Error&) {
        // What was applied stays; the next write stores a whole file again.
        const QString path = m_owner.programPath(settingsFileName());
        // With the rejected file gone, the next start finds nothing to read and keeps the controls
        // as they were built, instead of failing on the same value again.
        if (wordlist::fileexist(path, 0, m_owner.boxes()))
            QFile::remove(path);
    }
}

void cestnik::Im_MouseMove(int Index)
{
    // The help picture is connected to this handler too but has no entry in tlac, so its index
    // must be turned away before the array is used.
    if (Index < 0 || Index >= captionCount)
        return;
    tlac[Index]->setCaption(Im[Index]->Tag);
    tlac[Index]->setVisible(true);
}

void cestnik::Image1_MouseMove()
{
    // Hides all the captions, since the background does not know which picture the pointer has
    // left.
    for (auto* caption : tlac)
        caption->setVisible(false);
}

void cestnik::tlac_Click(int Index)
{
    Im_Click(Index);
}

// The cases follow the order of the menu pictures, the help picture being 6. A new picture or a
// changed order has to be matched here and in the tags of the constructor.
void cestnik::Im_Click(int Index)
{
    switch (Index) {
    case 0:
    case 1:
        // A cancelled Open box or any failure ends the command without a word.
        try {
            const bool learning = Index == 0;
            trainer::nastav& dialog = m_owner.nastav();
            // The lesson list is loaded before the dialog is set up. If loading throws,
            // prepareLessonDialog is skipped and the dialog keeps the mode, title and button text
            // it had.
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
        trainer::setup& dialog = m_owner.setup();
        try {
            // The controls are filled from the file again before the dialog is shown, so edits
            // that were not stored give way to the saved values. After a failure the dialog still
            // opens, with whatever was applied before the bad key.
            nactinastaveni();
        } catch (const wordlist::Error& error) {
            reportSettingsNotRead(m_owner.boxes(), error);
        }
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

// Switches the one shared dialog between learning and testing. Each branch sets the same five
// things, so nothing from the previous use remains; a property added to one branch needs its
// counterpart in the other.
void cestnik::prepareLessonDialog(bool learning)
{
    trainer::nastav& dialog = m_owner.nastav();
    // Stays in force until the function returns, so that changing the mode text here does not run
    // the handlers meant for a choice by the learner.
    const QSignalBlocker block(dialog.forma);
    if (learning) {
        dialog.uc->setVisible(true);
        dialog.forma->setEditText(learningMode);
        dialog.forma->setEnabled(false);
        dialog.setWindowTitle(u"Nastavení učení"_s);
        dialog.zkouset->setText(u"Učit se"_s);
    } else {
        // The learning mode is no form of testing. If it is the remembered forma, the dialog
        // starts with writeAnswersMode; any other remembered mode is offered again unchanged.
        dialog.forma->setEditText(forma == learningMode ? writeAnswersMode : forma);
        dialog.forma->setEnabled(true);
        dialog.uc->setVisible(false);
        dialog.setWindowTitle(u"Nastavení zkoušení"_s);
        dialog.zkouset->setText(u"Zkoušet"_s);
    }
}

void cestnik::startProgram(const QString& name, const QStringList& arguments)
{
    const QString path = m_owner.programPath(name);
    // A folder of that name is refused as well. Both failures are reported here and nothing is
    // returned, so Im_Click has no result to check.
    if (!QFileInfo(path).isFile()) {
        m_owner.boxes().show(u"Program %1 nebyl nalezen: %2"_s.arg(name, path),
                             wordlist::BoxIcon::Critical);
        return;
    }
    if (!m_owner.launcher().startDetached(path, arguments))
        m_owner.boxes().show(u"Program %1 se nepodařilo spustit: %2"_s.arg(name, path),
                             wordlist::BoxIcon::Critical);
}

QString cestnik::settingsFileName()
{
    return u"quorvil.ini"_s;
}

// Collects the controls into one set of values, passes the timer settings on to the practice
// window and writes the file last. A countdown that is not a number throws before the write, so
// the old file stays, though the auto-advance changes made by then remain in effect.
void cestnik::uloznastaveni()
{
    const trainer::setup& settings = m_owner.setup();
    const trainer::nastav& practiceSettings = m_owner.nastav();
    trainer::zkouseni& practice = m_owner.zkouseni();

    SettingsValues v;
    v[Setting::autoslovnik] = stateText(settings.Check1);
    v[Setting::slovnik] = otevritdialog.FileName();
    v[Setting::pamat] = stateText(settings.Check3);
    v[Setting::lekce] = practiceSettings.vyber->currentText();
    v[Setting::opak] = practiceSettings.opak->text();
    v[Setting::zces] = stateText(practiceSettings.zces);
    v[Setting::problemPlus] = stateText(settings.Check2);
    v[Setting::forma] = practiceSettings.forma->currentText();
    v[Setting::zobraz] = stateText(settings.chzobraz);
    // A running auto-advance stops at once when it is switched off; the learner then moves
    // on with the main button.
    if (practice.ukaz->isRunning() && !settings.chzobraz->isChecked()) {
        practice.ukaz->setEnabled(false);
        practice.vyhodnot->setEnabled(true);
    }
    v[Setting::zobrat] = settings.cas->text();
    practice.ukaz->setInterval(practiceTimerInterval(
        PracticeTimer::AutoAdvance, wordlist::leadingNumber(settings.cas->text())));
    v[Setting::vysl] = stateText(settings.Chvysl);
    // The remembered indexes are stored, not the current entries of the lists. They keep their
    // values when nactinastaveni could not apply the stored ones.
    v[Setting::hlas] = QString::number(settings.hlaspamindex);
    v[Setting::vystup] = QString::number(settings.vystuppamindex);
    v[Setting::rychl] = QString::number(settings.rychl->value());
    v[Setting::volu] = QString::number(settings.volu->value());
    v[Setting::vpred] = stateText(settings.Chpredo);
    v[Setting::vpo] = stateText(settings.Chpoo);
    v[Setting::cast] = stateText(settings.chcast);
    v[Setting::pozn] = stateText(settings.chpozn);
    v[Setting::casZnamNeznam] = settings.casZnamNeznam->text();
    v[Setting::casDiktat] = settings.casDiktat->text();
    // One timer serves both the dictation and the znám/neznám countdown, so the current forma
    // decides which field sets its interval. Only that field is checked for a number here; the
    // other is stored as typed.
    const bool dictation = forma == dictationMode;
    const QString countdown =
        dictation ? settings.casDiktat->text() : settings.casZnamNeznam->text();
    const wordlist::LocaleNumber seconds =
        wordlist::localeNumber(countdown, settings.numberLocale());
    if (!seconds.valid)
        throw wordlist::Error((dictation ? u"Čas pro diktát „%1“ není číslo."_s
                                         : u"Čas pro zkoušení znám/neznám „%1“ není číslo."_s)
                                  .arg(countdown));
    practice.timDiktat->setInterval(
        practiceTimerInterval(PracticeTimer::CountdownTick, seconds.value));
    v[Setting::posl] = stateText(settings.chposl);

    wordlist::AtomicWriter::write(m_owner.programPath(settingsFileName()), settingsFileText(v));
}

// Applies the file key by key, in the order below. A file that cannot be read changes nothing. A
// required key that is missing or invalid throws and leaves the earlier controls changed, so
// callers must expect a partly applied state.
void cestnik::nactinastaveni()
{
    const std::optional<QByteArray> bytes =
        wordlist::readFileIfReadable(m_owner.programPath(settingsFileName()));
    if (!bytes)
        return;

    const StoredSettings stored(parseSettingsFile(*bytes));
    // Set before anything can throw, and regardless of pamat below, because prepareLessonDialog
    // and uloznastaveni use the remembered mode too.
    if (stored.has(Setting::forma))
        forma = stored.text(Setting::forma);

    trainer::setup& settings = m_owner.setup();
    trainer::Speech& speech = m_owner.speech();

    stored.tick(settings.Check1, Setting::autoslovnik);
    const QString dictionary = stored.text(Setting::slovnik);
    // The tick above has already thrown if this key was missing. The stored path replaces the one
    // in the Open box only when the option is on and the file is found.
    if (stored.text(Setting::autoslovnik) != u"0"_s &&
        wordlist::fileexist(dictionary, 0, m_owner.boxes()))
        otevritdialog.setFileName(dictionary);

    stored.select(settings.Chvysl, Setting::vysl);
    stored.select(settings.chposl, Setting::posl);

    // Qt's bars would hold a value out of range silently.
    settings.rychl->setValue(
        stored.whole(Setting::rychl, settings.rychl->minimum(), settings.rychl->maximum()));
    settings.volu->setValue(
        stored.whole(Setting::volu, settings.volu->minimum(), settings.volu->maximum()));

    // Both lists are emptied before they are filled, so reading the settings again does not double
    // their entries. Signals are blocked because clearing changes the current index.
    for (QComboBox* list : {settings.vystup, settings.hlas}) {
        const QSignalBlocker blocker(list);
        list->clear();
    }
    // An index beyond what is installed now, or no output at all, leaves the lists, the voice
    // and the stored indexes as the filling left them.
    try {
        // Both lists must be full before the indexes are checked, since count() - 1 is the upper
        // limit. With three outputs, 0 to 2 pass and 3 throws, which skips the voice as well. A
        // bad voice index leaves the output already applied.
        speech.fillVoiceList();
        speech.fillAudioOutputList();
        const int output = stored.whole(Setting::vystup, 0, settings.vystup->count() - 1);
        speech.setAudioOutput(output);
        {
            const QSignalBlocker blocker(settings.vystup);
            settings.vystup->setCurrentIndex(output);
        }
        settings.vystuppamindex = static_cast<std::int16_t>(output);
        const int voice = stored.whole(Setting::hlas, 0, settings.hlas->count() - 1);
        speech.setVoice(voice);
        {
            const QSignalBlocker blocker(settings.hlas);
            settings.hlas->setCurrentIndex(voice);
        }
        settings.hlaspamindex = static_cast<std::int16_t>(voice);
    } catch (const wordlist::Error&) {
    }
    // Outside the try block, so the rate and volume reach the speech even when the stored output
    // or voice could not be used.
    speech.setRate(settings.rychl->value());
    speech.setVolume(settings.volu->value());

    stored.tick(settings.chzobraz, Setting::zobraz);
    stored.setText(settings.cas, Setting::zobrat);
    stored.tick(settings.Chpredo, Setting::vpred);
    stored.tick(settings.Chpoo, Setting::vpo);
    stored.setText(settings.casDiktat, Setting::casDiktat);
    stored.setText(settings.casZnamNeznam, Setting::casZnamNeznam);

    stored.tick(settings.Check3, Setting::pamat);
    // Only with this option on does the practice dialog get its last mode, repeat value, direction
    // and lesson back; otherwise its controls are left alone.
    if (stored.text(Setting::pamat) != u"0"_s) {
        trainer::nastav& practiceSettings = m_owner.nastav();
        {
            const QSignalBlocker blocker(practiceSettings.forma);
            practiceSettings.forma->setEditText(forma);
        }
        stored.setText(practiceSettings.opak, Setting::opak);
        // One of the two buttons is always checked instead of zces being cleared, so the pair
        // never ends up without a choice.
        if (stored.has(Setting::zces))
            (stored.text(Setting::zces) == u"1"_s ? practiceSettings.zces : practiceSettings.doces)
                ->setChecked(true);
        if (stored.has(Setting::lekce)) {
            const QSignalBlocker blocker(practiceSettings.vyber);
            practiceSettings.vyber->setEditText(stored.text(Setting::lekce));
        }
    }

    stored.tick(settings.Check2, Setting::problemPlus);
    // These two keys may be missing without an error, and any value but "1" clears the box,
    // whereas Check2 above insists on 0 or 1.
    stored.tickWhenOne(settings.chpozn, Setting::pozn);
    stored.tickWhenOne(settings.chcast, Setting::cast);
}

void cestnik::Form_Unload()
{
    // The trainer ends also when its settings cannot be kept; the learner is told why.
    try {
        uloznastaveni();
    } catch (const wordlist::Error& error) {
        reportSettingsNotSaved(m_owner.boxes(), error);
    }
    m_owner.endProgram();
}

void cestnik::closeEvent(QCloseEvent* event)
{
    // Ending the trainer can close this window as well. The test keeps such a close from storing
    // the settings and calling endProgram a second time.
    if (!m_owner.ending())
        Form_Unload();
    event->accept();
}

} // namespace trainer
