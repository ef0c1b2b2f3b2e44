/*
 * Builds the settings dialog and connects its controls to the speech engine and to two callbacks,
 * saveSettings and reloadSettings. Voice, audio output, rate and volume go to the engine as soon
 * as they change, so the voice test speaks with choices not yet saved. "Použít" checks the three
 * times, calls saveSettings and hides the dialog; the frame's close box calls reloadSettings
 * instead and hides it too. The time boxes are laid inside the captions of other controls by a
 * small event filter.
 */
#include "setup.h"

#include "controls.h"
#include "numbers.h"
#include "speech.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "error.h"
#include "messageboxes.h"

using namespace Qt::StringLiterals;

namespace trainer
{

namespace
{

// Keeps a time box over the run of blanks in its caption, so the caption reads on after the
// box with its "s", whatever the font.
class GapPlacer : public QObject
{
public:
    // The host becomes the parent of both the placer and the box, so Qt deletes them with it and
    // the caller keeps no pointer to the placer.
    GapPlacer(QWidget* host, QLineEdit* box) : QObject(host), m_host(host), m_box(box)
    {
        box->setParent(host);
        host->installEventFilter(this);
        // A line edit can be taller than a line of caption text; without this minimum the layout
        // could cut the box off.
        host->setMinimumHeight(box->sizeHint().height());
        place();
    }

    // These events can move the caption's text or change its width, so the box is placed anew
    // after each of them. The event still goes on to the host, because the base filter does not
    // consume it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_host) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::FontChange:
            case QEvent::StyleChange:
            case QEvent::Polish:
                place();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A host that is neither label nor check box gives an empty text. place() then finds no gap
    // and returns before textLeft() would cast that host to a QLabel.
    QString hostText() const
    {
        if (auto* label = qobject_cast<QLabel*>(m_host))
            return label->text();
        if (auto* check = qobject_cast<QCheckBox*>(m_host))
            return check->text();
        return {};
    }

    // Where the caption's text begins inside the host. In a check box it follows the indicator,
    // whose size the style decides, so the style is asked.
    int textLeft() const
    {
        if (auto* check = qobject_cast<QCheckBox*>(m_host)) {
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            return check->style()
                ->subElementRect(QStyle::SE_CheckBoxContents, &option, check)
                .left();
        }
        const auto* label = static_cast<QLabel*>(m_host);
        // QLabel's indent is -1 until someone sets it; max() keeps that from shifting the box to
        // the left.
        return label->contentsRect().left() + std::max(0, label->indent()) + label->margin();
    }

    // Measures the caption in the host's own font and lays the box over the first run of three or
    // more blanks. With a run of 10 blanks, the box starts after the first one and is 8 blanks
    // wide. A caption without such a run leaves the box where it is, so editing a caption must
    // keep its gap.
    void place()
    {
        const QString text = hostText();
        const qsizetype start = text.indexOf(u"   "_s);
        if (start < 0)
            return;
        qsizetype end = start;
        while (end < text.size() && text[end] == u' ')
            ++end;
        // One blank stays free on either side of the box.
        const QFontMetrics metrics(m_host->font());
        const int x = textLeft() + metrics.horizontalAdvance(text.left(start + 1));
        const int width = metrics.horizontalAdvance(text.mid(start + 1, end - start - 2));
        const int height = m_box->sizeHint().height();
        m_box->setGeometry(x, (m_host->height() - height) / 2, width, height);
        m_box->raise();
    }

    QWidget* m_host;
    QLineEdit* m_box;
};

// The box has no parent yet; it gets one when a GapPlacer puts it into its caption.
QLineEdit* timeBox(const char* name, const QString& text)
{
    auto* box = new QLineEdit(text);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QScrollBar* bar(const char* name, int minimum, int maximum, int value)
{
    auto* scroll = new QScrollBar(Qt::Horizontal);
    scroll->setObjectName(QLatin1String(name));
    scroll->setRange(minimum, maximum);
    scroll->setSingleStep(1);
    // A page step of 1 makes a click beside the slider move the value by one, just as an arrow key
    // does.
    scroll->setPageStep(1);
    scroll->setValue(value);
    // Reachable with Tab, so the arrow keys can set volume and rate.
    scroll->setFocusPolicy(Qt::TabFocus);
    return scroll;
}

// Returns the widget with its own type, so creating, naming and storing it fit in one expression.
template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

void reportSettingsNotSaved(wordlist::MessageBoxes& boxes, const wordlist::Error& error)
{
    boxes.show(u"Chyba při ukládání nastavení\n\n"_s + error.description(),
               wordlist::BoxIcon::Critical);
}

void reportSettingsNotRead(wordlist::MessageBoxes& boxes, const wordlist::Error& error)
{
    boxes.show(u"Chyba při načítání nastavení\n\n"_s + error.description(),
               wordlist::BoxIcon::Critical);
}

// Controls are created without a parent and get one when their layout adds them: the group box for
// its content, the dialog for the group boxes. The start values set here are what the dialog shows
// until other code fills the controls.
setup::setup(Speech& speech, wordlist::MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_speech(speech), m_boxes(boxes)
{
    setObjectName(u"setup"_s);
    setWindowTitle(u"Quorvil - nastavení programu"_s);
    setStyleSheet(u"QGroupBox { font-weight: bold; }"_s);

    Frame1 = named(new QGroupBox(u"Obecné"_s), "Frame1");
    Check1 = named(new QCheckBox(u"Automaticky nabízet naposledy používaný slovník"_s), "Check1");
    Check1->setChecked(true);
    Check3 = named(new QCheckBox(u"Pamatovat si poslední nastavení zkoušení/učení"_s), "Check3");
    Check3->setChecked(true);
    auto* frame1Layout = new QVBoxLayout(Frame1);
    frame1Layout->addWidget(Check1);
    frame1Layout->addWidget(Check3);

    // "&&" is one ampersand on screen.
    Frame2 = named(new QGroupBox(u"Zkoušení && Učení  "_s), "Frame2");
    Text6 = named(new QLabel(u"Při zkoušení znám/neznám počkat před zobrazením odpovědi"_s +
                             QString(10, u' ') + u"s"_s),
                  "Text6");
    casZnamNeznam = timeBox("casZnamNeznam", u"4"_s);
    Text7 = named(new QLabel(u"Při diktátu nechat zobrazenou odpověď po dobu"_s +
                             QString(11, u' ') + u"s "_s),
                  "Text7");
    casDiktat = timeBox("casDiktat", u"4"_s);
    Check2 = named(new QCheckBox(u"Za problémová slovíčka považovat i ta s úspěšností 50-74% "
                                 u"(oranžová barva ve výsledcích zkoušení)"_s),
                   "Check2");
    Check2->setChecked(true);
    chzobraz = named(
        new QCheckBox(u"Automaticky předkládat další slovíčko po"_s + QString(11, u' ') + u"s"_s),
        "chzobraz");
    cas = timeBox("cas", u"3"_s);
    chcast = named(new QCheckBox(u"Uznávat částečnou odpověď (část slova)"_s), "chcast");
    chpozn =
        named(new QCheckBox(u"Zobrazovat poznámky ke slovíčkům před zodpovězením"_s), "chpozn");
    auto* frame2Layout = new QVBoxLayout(Frame2);
    frame2Layout->addWidget(Text6);
    frame2Layout->addWidget(Text7);
    frame2Layout->addWidget(Check2);
    frame2Layout->addWidget(chzobraz);
    frame2Layout->addWidget(chcast);
    frame2Layout->addWidget(chpozn);
    new GapPlacer(Text6, casZnamNeznam);
    new GapPlacer(Text7, casDiktat);
    new GapPlacer(chzobraz, cas);

    Frame3 = named(new QGroupBox(u"Výslovnost"_s), "Frame3");
    chposl = named(new QRadioButton(u"Posílat slovíčka do schránky Windows pro jiný program"_s),
                   "chposl");
    chposl->setChecked(true);
    Chvysl = named(new QRadioButton(u"Vyslovovat anglické výrazy počítačem :"_s), "Chvysl");
    Chpredo = named(new QCheckBox(u"Vyslovovat otázku, pokud je v cizím jazyce"_s), "Chpredo");
    Chpredo->setChecked(true);
    Chpoo = named(new QCheckBox(u"Vyslovovat odpověď, pokud je v cizím jazyce"_s), "Chpoo");
    Chpoo->setChecked(true);
    // Both radio buttons become children of Frame3 through this layout. Qt makes radio buttons
    // with the same parent exclusive, so choosing one clears the other without a button group.
    auto* frame3Layout = new QVBoxLayout(Frame3);
    frame3Layout->addWidget(chposl);
    frame3Layout->addWidget(Chvysl);
    auto* indented = new QVBoxLayout;
    indented->setContentsMargins(24, 0, 0, 0);
    indented->addWidget(Chpredo);
    indented->addWidget(Chpoo);
    frame3Layout->addLayout(indented);

    Frame4 = named(new QGroupBox(u"Nastavení hlasu"_s), "Frame4");
    Text1 = named(new QLabel(u"Hlas:"_s), "Text1");
    hlas = named(new QComboBox, "hlas");
    Text2 = named(new QLabel(u"Audio výstup:"_s), "Text2");
    vystup = named(new QComboBox, "vystup");
    Text3 = named(new QLabel(u"Hlasitost:"_s), "Text3");
    volu = bar("volu", 0, 100, 100);
    Text4 = named(new QLabel(u"Rychlost:"_s), "Text4");
    rychl = bar("rychl", -10, 10, 0);
    Text5 = named(new QLabel(u"Zkouška hlasu:"_s), "Text5");
    test = named(new QLineEdit(u"Quorvil"_s), "test");
    testovat = named(new QPushButton(u"ok"_s), "testovat");
    // Enter anywhere means "Použít", not the voice test.
    testovat->setAutoDefault(false);
    auto* frame4Layout = new QGridLayout(Frame4);
    frame4Layout->addWidget(Text1, 0, 0);
    frame4Layout->addWidget(hlas, 0, 1, 1, 2);
    frame4Layout->addWidget(Text2, 1, 0);
    frame4Layout->addWidget(vystup, 1, 1, 1, 2);
    frame4Layout->addWidget(Text3, 2, 0);
    frame4Layout->addWidget(volu, 2, 1, 1, 2);
    frame4Layout->addWidget(Text4, 3, 0);
    frame4Layout->addWidget(rychl, 3, 1, 1, 2);
    frame4Layout->addWidget(Text5, 4, 0);
    frame4Layout->addWidget(test, 4, 1);
    frame4Layout->addWidget(testovat, 4, 2);
    frame4Layout->setColumnStretch(1, 1);

    Image1 = named(new QLabel, "Image1");
    // The settings emblem of the main menu; left out when the pictures are not built in.
    const QPixmap emblem(u":/art/menu4.png"_s);
    if (!emblem.isNull())
        Image1->setPixmap(emblem.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Command1 = named(new QPushButton(u"Použít"_s), "Command1");
    Command1->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(Frame3);
    layout->addWidget(Frame4);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Image1);
    bottom->addStretch(1);
    bottom->addWidget(Command1);
    layout->addLayout(bottom);
    // The dialog follows its layout's size hint: the user cannot resize it, and it adapts when the
    // content changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The time boxes live inside their captions; Tab still goes top to bottom.
    QWidget::setTabOrder(Check3, casZnamNeznam);
    // Each call places its second widget right after its first, so the chain has to be built from
    // top to bottom.
    QWidget::setTabOrder(casZnamNeznam, casDiktat);
    QWidget::setTabOrder(casDiktat, Check2);
    QWidget::setTabOrder(Check2, chzobraz);
    QWidget::setTabOrder(chzobraz, cas);
    QWidget::setTabOrder(cas, chcast);

    // Connected after the start values: the engine keeps its own until someone sets them.
    connect(Command1, &QPushButton::clicked, this, &setup::Command1_Click);
    connect(testovat, &QPushButton::clicked, this, &setup::testovat_Click);
    // activated fires when the user picks an entry, not when code sets the index, so filling or
    // restoring the two lists does not reach the engine through these slots.
    connect(hlas, &QComboBox::activated, this, &setup::hlas_Click);
    connect(vystup, &QComboBox::activated, this, &setup::vystup_Click);
    // valueChanged also fires when code moves a bar, so loading a stored rate or volume into the
    // bars applies it to the engine as well.
    connect(rychl, &QScrollBar::valueChanged, this, &setup::rychl_Change);
    connect(volu, &QScrollBar::valueChanged, this, &setup::volu_Change);
}

// Runs in three steps: tidy the times, check them, save. A failed check or save returns before
// hide(), so the dialog stays open with the learner's entries.
void setup::Command1_Click()
{
    // Each box is rewritten as the number read from it, so the checks below judge what the learner
    // then sees. The text is written in m_numberLocale.
    for (QLineEdit* box : {cas, casDiktat, casZnamNeznam})
        box->setText(
            wordlist::systemNumberText(wordlist::leadingNumber(box->text()), m_numberLocale));

    const struct {
        QLineEdit* box;
        QString message;
    } checks[] = {
        {cas, u"Nastavte čas (1-99) pro automatické zobrazení dalšího slovíčka!"_s},
        {casZnamNeznam, u"Nastavte čas (1-99) pro zkoušení znám/neznám!"_s},
        {casDiktat, u"Nastavte čas (1-99) pro diktát!"_s},
    };
    // Both limits are allowed: 1 and 99 pass, 0.5 and 99.5 do not. The first box that fails shows
    // its message and ends the click, so the learner gets one message at a time.
    for (const auto& check : checks) {
        const double seconds = wordlist::leadingNumber(check.box->text());
        if (seconds < 1 || seconds > 99) {
            m_boxes.show(check.message, wordlist::BoxIcon::Exclamation);
            return;
        }
    }

    try {
        // Without a callback there is nothing to save and the dialog just hides.
        if (saveSettings)
            saveSettings();
    } catch (const wordlist::Error& error) {
        reportSettingsNotSaved(m_boxes, error);
        return;
    }
    hide();
}

// Unlike Command1_Click, this hides the dialog even after a wordlist::Error, so unreadable
// settings do not keep it on screen.
void setup::Form_Unload()
{
    try {
        if (reloadSettings)
            reloadSettings();
    } catch (const wordlist::Error& error) {
        // The values read so far stay; the learner learns why the rest did not come back.
        reportSettingsNotRead(m_boxes, error);
    }
    hide();
}

// Applies the chosen voice at once. hlaspamindex holds the last index the engine took and changes
// only after setVoice() has returned. If voice 2 is set and choosing 3 throws, it is still 2 and
// the list goes back to 2.
void setup::hlas_Click()
{
    const int index = hlas->currentIndex();
    if (index < 0 || m_speech.voiceDescriptions().isEmpty())
        return; // only the "no voice" entry: nothing to apply
    try {
        // The list's row number is passed on unchanged, so the entries must stand in the order in
        // which the engine numbers its voices.
        m_speech.setVoice(index);
        hlaspamindex = static_cast<std::int16_t>(index);
    } catch (const wordlist::Error& error) {
        m_boxes.show(u"Při nastavení hlasu došlo k chybě: "_s + error.description());
        // Signals of the list stay blocked until the end of this handler, so nothing connected to
        // it takes the restored entry for a new choice.
        const QSignalBlocker blocker(hlas);
        // The list may have been refilled with fewer entries since; a remembered index outside it
        // leaves the refused entry selected.
        if (hlaspamindex >= 0 && hlaspamindex < hlas->count())
            hlas->setCurrentIndex(hlaspamindex);
    }
}

// Works as hlas_Click does, with vystuppamindex as the last output the engine took and the same
// way back after an error.
void setup::vystup_Click()
{
    const int index = vystup->currentIndex();
    if (index < 0 || m_speech.audioOutputDescriptions().isEmpty())
        return; // only the "no output" entry: nothing to apply
    try {
        m_speech.setAudioOutput(index);
        vystuppamindex = static_cast<std::int16_t>(index);
    } catch (const wordlist::Error& error) {
        m_boxes.show(u"Při nastavení audio výstupu došlo k chybě: "_s + error.description());
        const QSignalBlocker blocker(vystup);
        // A negative index would clear the selection in setCurrentIndex(), so only an index that
        // is in the list is restored.
        if (vystuppamindex >= 0 && vystuppamindex < vystup->count())
            vystup->setCurrentIndex(vystuppamindex);
    }
}

// Sliders track by default, so this runs for every value passed during a drag and not just on
// release.
void setup::rychl_Change()
{
    m_speech.setRate(rychl->value());
}

void setup::volu_Change()
{
    m_speech.setVolume(volu->value());
}

// Speaks the text as it stands, with the voice, output, rate and volume the engine has at this
// moment.
void setup::testovat_Click()
{
    m_speech.speakText(test->text());
}

// Centres the dialog on its first showing only. It is hidden and shown again between uses, and
// later showings keep the place the user moved it to.
void setup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    wordlist::centreOnScreen(*this);
}

// QDialog's own closeEvent closes through reject(), which does nothing here, so this handler hides
// the dialog itself and accepts the event.
void setup::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void setup::reject()
{
    // Escape does not close the dialog: only "Použít" or the frame's close box do.
}

} // namespace trainer
