/*
 * Drives the main menu and checks what each picture does: captions on hover, the practice settings
 * for learning and testing, the start of sibling programs, settings, help and closing. Each test,
 * and each data row, builds its own TestTrainer, so nothing carries over between them. Mouse tests
 * send events to the shown window, while the others call Im_Click directly with the picture's
 * number. Results are read from the dialogs and from the fakes, which record file box requests,
 * program starts and messages; a file box answer has to be queued before the command that opens
 * the box.
 */
#include "support/testtrainer.h"

#include "cestnik.h"
#include "help.h"
#include "nastav.h"
#include "setup.h"
#include "tlac.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

using namespace Qt::StringLiterals;
using trainer::cestnik;

namespace
{

// Through the window, so the event reaches whichever part lies in front at that point.
void moveOver(QWidget* widget)
{
    // windowHandle gives null until the top-level widget has a native window, so the menu must be
    // shown before this or clickAt is used.
    QTest::mouseMove(widget->window()->windowHandle(),
                     widget->mapTo(widget->window(), widget->rect().center()));
}

void clickAt(QWidget* widget, QPoint local)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), local));
}

QList<int> visibleCaptions(const cestnik& menu)
{
    QList<int> result;
    // isHidden asks about the caption's own state, so the result also holds while the menu is off
    // screen, as in startUpState. isVisible would be false for every caption there.
    for (int i = 0; i < cestnik::captionCount; ++i)
        if (!menu.tlac[i]->isHidden())
            result << i;
    return result;
}

// Indexed by picture number, so tags[3] belongs to picture 3. hoverCaptions reads an entry for
// every index below captionCount, so a new caption needs a new text here.
const QStringList tags = {
    u"Rozšiřte si slovní zásobu"_s,
    u"Vyzkoušejte sami sebe"_s,
    u"Listujte slovníkem"_s,
    u"Vytiskněte tahák"_s,
    u"Nastavte program podle vašich představ"_s,
    u"Převeďte své slovníky do nového formátu .qvd"_s,
};

} // namespace

class TestCestnik : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startUpState();
    void hoverCaptions_data();
    void hoverCaptions();
    void captionClickRunsPictureCommand();
    void pictureClicks_data();
    void pictureClicks();
    void learnAndTestPrepareDialog_data();
    void learnAndTestPrepareDialog();
    void testAfterLearningRestoresTestingLook();
    void failedOpenShowsNoDialog_data();
    void failedOpenShowsNoDialog();
    void startsOtherPrograms_data();
    void startsOtherPrograms();
    void programThatCannotStart_data();
    void programThatCannotStart();
    void settingsAndHelpPictures();
    void closingEndsAtOnce();
};

void TestCestnik::startUpState()
{
    TestTrainer t;
    cestnik& menu = t.owner->cestnik();
    QCOMPARE(menu.windowTitle(), u"Quorvil"_s);
    QCOMPARE(menu.ver->text(), u"2.0.7"_s);
    QCOMPARE(menu.forma, QString());

    QCOMPARE(menu.otevritdialog.DialogTitle(), u"Výběr slovníku"_s);
    QCOMPARE(menu.otevritdialog.FileName(), u"*.qvd; *.zks"_s);
    QCOMPARE(menu.otevritdialog.Filter(), u"Vidadidy Quorvilu a Soubory zkoušení (*.qvd; *.zks)"_s);
    QVERIFY(menu.otevritdialog.CancelError());
    QCOMPARE(menu.otevritdialog.InitDir(), t.folder() + u"/slovníky"_s);

    // The menu is never shown in this test, so these checks describe the state after construction.
    // Captions start hidden and without text; hoverCaptions shows that the text is there once the
    // pointer has come over the picture.
    QCOMPARE(visibleCaptions(menu), QList<int>());
    for (int i = 0; i < cestnik::captionCount; ++i) {
        const trainer::tlac& caption = *menu.tlac[i];
        QCOMPARE(caption.Caption(), QString());
        QVERIFY(caption.Enabled());
        QVERIFY(caption.blanavis());
        QVERIFY(caption.Font().bold());
        QCOMPARE(caption.Font().pointSizeF(), 8.25);
        // Only the first caption has a fixed colour of its own; the others take a system colour.
        QCOMPARE(caption.BackColor(),
                 i == 0 ? trainer::rgbColor(128, 255, 128) : trainer::systemColor(0));
        QCOMPARE(caption.size(), QSize(166, 37));
    }
    QCOMPARE(menu.Im[6]->toolTip(), u"Nápověda"_s);
    QCOMPARE(menu.Im[6]->cursor().shape(), Qt::WhatsThisCursor);
    // Start-up creates the practice settings dialog hidden, for its icon.
    QVERIFY(!t.owner->nastav().isVisible());
    // Equal cache keys mean that both windows use the same icon data, not merely two icons that
    // look alike.
    QCOMPARE(menu.windowIcon().cacheKey(), t.owner->nastav().windowIcon().cacheKey());
}

void TestCestnik::hoverCaptions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("shown");
    for (int i = 0; i < cestnik::captionCount; ++i)
        QTest::addRow("picture %d", i) << i << QList<int>{i};
    // Picture 6 has no caption, so hovering over it shows none; it has a tooltip instead, as
    // startUpState checks.
    QTest::newRow("help picture") << 6 << QList<int>{};
}

void TestCestnik::hoverCaptions()
{
    QFETCH(int, index);
    QFETCH(QList<int>, shown);
    TestTrainer t;
    cestnik& menu = t.owner->cestnik();
    menu.show();

    moveOver(menu.Im[index]);
    QCOMPARE(visibleCaptions(menu), shown);
    for (int i : shown)
        QCOMPARE(menu.tlac[i]->Caption(), tags[i]);

    // Another picture leaves this caption alone; only the background hides captions.
    const int other = index == 0 ? 1 : 0;
    moveOver(menu.Im[other]);
    QVERIFY(visibleCaptions(menu).contains(other));
    // For picture 3, shown holds one entry and other is 0, so two captions are now visible. For
    // the help picture shown is empty and only caption 0 appears, which gives one.
    QCOMPARE(visibleCaptions(menu).size(), shown.size() + (shown.contains(other) ? 0 : 1));
    moveOver(menu.Image1);
    QCOMPARE(visibleCaptions(menu), QList<int>());
}

void TestCestnik::captionClickRunsPictureCommand()
{
    TestTrainer t;
    // The program file has to exist in the trainer's folder, or the menu reports it as not found
    // and the launcher records no start.
    t.writeFile(u"Didiv"_s);
    cestnik& menu = t.owner->cestnik();
    menu.show();
    // The caption is hidden until the pointer comes over its picture, so this move is needed
    // before there is anything to click.
    moveOver(menu.Im[3]);
    trainer::tlac* caption = menu.tlac[3];
    QVERIFY(caption->isVisible());

    // The click lands on the label inside the caption. It has to pass through both layers and run
    // the command of picture 3, just as a click on the picture itself would.
    clickAt(caption, caption->l1->geometry().center());
    QCOMPARE(t.launcher.starts.size(), size_t(1));
    QCOMPARE(t.launcher.starts[0].program, t.folder() + u"/Didiv"_s);
}

void TestCestnik::pictureClicks_data()
{
    QTest::addColumn<bool>("onCaption");
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("picture, click") << false << false;
    // A double click is one click of the picture: the program is started once.
    QTest::newRow("picture, double click") << false << true;
    QTest::newRow("caption, double click") << true << true;
}

void TestCestnik::pictureClicks()
{
    QFETCH(bool, onCaption);
    QFETCH(bool, doubleClick);
    TestTrainer t;
    t.writeFile(u"Vidadid"_s);
    cestnik& menu = t.owner->cestnik();
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Qt drops a move to where the pointer already is, so come from the background.
    moveOver(menu.Image1);
    moveOver(menu.Im[2]);
    QVERIFY(menu.tlac[2]->isVisible());
    // The target may be the caption or the picture beneath it. Its centre is mapped into menu
    // coordinates because the event goes to the window, which then finds the widget in front.
    QWidget* target = onCaption ? static_cast<QWidget*>(menu.tlac[2]) : menu.Im[2];
    const QPoint at = target->mapTo(&menu, target->rect().center());

    // A double click also delivers an ordinary press and release, so a handler reacting to both
    // the click and the double click would give two starts instead of the one expected below.
    if (doubleClick)
        QTest::mouseDClick(menu.windowHandle(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, at);

    QCOMPARE(t.launcher.starts.size(), size_t(1));
    QCOMPARE(t.launcher.starts[0].program, t.folder() + u"/Vidadid"_s);
}

void TestCestnik::learnAndTestPrepareDialog_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("lastMode");
    QTest::addColumn<QString>("modeText");
    QTest::addColumn<bool>("modeEnabled");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("startCaption");
    QTest::addColumn<bool>("learningPicture");

    // The remembered dictation mode must not show through: learning puts its own text in the mode
    // box and locks it.
    QTest::newRow("learn") << 0 << u"diktát"_s << u"Učení"_s << false << u"Nastavení učení"_s
                           << u"Učit se"_s << true;
    // With no remembered mode the box becomes empty rather than keeping the text the dialog was
    // built with.
    QTest::newRow("test, nothing remembered")
        << 1 << QString() << QString() << true << u"Nastavení zkoušení"_s << u"Zkoušet"_s << false;
    // The learning text is no valid testing mode, so it is replaced by the written answers mode,
    // while the menu's own remembered value stays as it was.
    QTest::newRow("test after learning") << 1 << u"Učení"_s << u"vypisovat odpovědi"_s << true
                                         << u"Nastavení zkoušení"_s << u"Zkoušet"_s << false;
    QTest::newRow("test after dictation") << 1 << u"diktát"_s << u"diktát"_s << true
                                          << u"Nastavení zkoušení"_s << u"Zkoušet"_s << false;
    // A remembered text that is not in the list is passed on unchanged; it is the start button
    // that refuses it, not this command.
    QTest::newRow("test, typed mode kept") << 1 << u"něco jiného"_s << u"něco jiného"_s << true
                                           << u"Nastavení zkoušení"_s << u"Zkoušet"_s << false;
}

void TestCestnik::learnAndTestPrepareDialog()
{
    QFETCH(int, command);
    QFETCH(QString, lastMode);
    QFETCH(QString, modeText);
    QFETCH(bool, modeEnabled);
    QFETCH(QString, title);
    QFETCH(QString, startCaption);
    QFETCH(bool, learningPicture);

    TestTrainer t;
    // The lessons are out of order and one is repeated on purpose. The list must keep file order
    // and duplicates, giving three entries with the first one, Unit 2, selected.
    const QString path =
        t.writeDictionary(u"slovníky/moje slovníky/angličtina.qvd"_s,
                          TestTrainer::lessonsText({u"Unit 2"_s, u"Unit 1"_s, u"Unit 2"_s}));
    cestnik& menu = t.owner->cestnik();
    // Set before the command, which reads it to choose the mode text.
    menu.forma = lastMode;
    t.fileBoxes.queueChoice(path);

    menu.Im_Click(command);

    QCOMPARE(t.fileBoxes.requests.size(), size_t(1));
    QCOMPARE(t.fileBoxes.requests[0].title, u"Výběr slovníku"_s);
    QCOMPARE(menu.otevritdialog.FileName(), path);
    trainer::nastav& dialog = t.owner->nastav();
    QVERIFY(dialog.isVisible());
    // The heading shows the bare file name, while the file box keeps the full path, folders with
    // blanks included.
    QCOMPARE(dialog.zeved->text(), u"angličtina.qvd"_s);
    QCOMPARE(dialog.vyber->count(), 3);
    QCOMPARE(dialog.vyber->itemText(0), u"Unit 2"_s);
    QCOMPARE(dialog.vyber->itemText(1), u"Unit 1"_s);
    QCOMPARE(dialog.vyber->currentText(), u"Unit 2"_s);
    QCOMPARE(dialog.forma->currentText(), modeText);
    QCOMPARE(dialog.forma->isEnabled(), modeEnabled);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.zkouset->text(), startCaption);
    QCOMPARE(!dialog.uc->isHidden(), learningPicture);
    // The mode list itself is never changed by a typed or set text.
    QCOMPARE(dialog.forma->count(), 4);
    // Preparing the dialog does not change the remembered mode. It is taken over only when the
    // start button accepts the settings, as the start checks of the settings dialog show.
    QCOMPARE(menu.forma, lastMode);
    QVERIFY(t.boxes.shown.empty());
}

void TestCestnik::testAfterLearningRestoresTestingLook()
{
    TestTrainer t;
    const QString path =
        t.writeDictionary(u"slovníky/a.qvd"_s, TestTrainer::lessonsText({u"L1"_s}));
    cestnik& menu = t.owner->cestnik();
    t.fileBoxes.queueChoice(path);
    // Both commands share one dialog. Learning locks the mode box and changes the title and button
    // text, so the testing command has to set every one of these back rather than count on a fresh
    // dialog.
    menu.Im_Click(0);
    t.fileBoxes.queueChoice(path);
    menu.Im_Click(1);

    trainer::nastav& dialog = t.owner->nastav();
    QVERIFY(dialog.forma->isEnabled());
    QVERIFY(dialog.uc->isHidden());
    QCOMPARE(dialog.windowTitle(), u"Nastavení zkoušení"_s);
    QCOMPARE(dialog.zkouset->text(), u"Zkoušet"_s);
}

void TestCestnik::failedOpenShowsNoDialog_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("file"); // empty: the box is cancelled
    QTest::addColumn<QByteArray>("rawContent");
    QTest::addColumn<QString>("plainText");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("preparedTitle");

    const QString noDictionary =
        u"Chyba, soubor, který chcete otevřít neobsahuje žádný slovník !"_s;
    // The expected title tells how far a command got. The testing title is the one the dialog is
    // built with, so in a learning row it means the command stopped before preparing the dialog.
    QTest::newRow("learn, cancelled")
        << 0 << QString() << QByteArray() << QString() << QStringList() << u"Nastavení zkoušení"_s;
    QTest::newRow("test, cancelled")
        << 1 << QString() << QByteArray() << QString() << QStringList() << u"Nastavení zkoušení"_s;
    // This array is empty but not null, so the test writes a file of zero bytes. A null array, as
    // in the last row, writes no file.
    QTest::newRow("learn, empty file") << 0 << u"prazdny.qvd"_s << QByteArray("") << QString()
                                       << QStringList() << u"Nastavení zkoušení"_s;
    // Returning early is no failure: the hidden dialog is still set up for the command.
    QTest::newRow("learn, no dictionary")
        << 0 << u"seznam.qvd"_s << QByteArray() << u"- lekce = A\r\nx=y]#[\r\n"_s
        << QStringList{noDictionary} << u"Nastavení učení"_s;
    // With neither plain text nor raw content the chosen path leads to no file. No message is
    // shown, yet the dialog is still prepared for learning.
    QTest::newRow("learn, file gone")
        << 0 << u"neni.qvd"_s << QByteArray() << QString() << QStringList() << u"Nastavení učení"_s;
}

void TestCestnik::failedOpenShowsNoDialog()
{
    QFETCH(int, command);
    QFETCH(QString, file);
    QFETCH(QByteArray, rawContent);
    QFETCH(QString, plainText);
    QFETCH(QStringList, messages);
    QFETCH(QString, preparedTitle);

    TestTrainer t;
    cestnik& menu = t.owner->cestnik();
    trainer::nastav& dialog = t.owner->nastav();
    // A lesson left from before, so that a command which clears or refills the list without
    // opening a dictionary is noticed.
    dialog.vyber->addItem(u"Stará lekce"_s);
    if (file.isEmpty()) {
        t.fileBoxes.queueCancel();
    } else {
        QString path = t.folder() + u"/"_s + file;
        if (!plainText.isEmpty())
            path = t.writeDictionary(file, plainText);
        else if (!rawContent.isNull())
            path = t.writeFile(file, rawContent);
        t.fileBoxes.queueChoice(path);
    }

    menu.Im_Click(command);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(t.boxes.texts(), messages);
    QCOMPARE(dialog.windowTitle(), preparedTitle);
    // The old list survives every kind of failed opening, including the rows in which the title
    // has already changed.
    QCOMPARE(dialog.vyber->count(), 1);
    QCOMPARE(dialog.vyber->itemText(0), u"Stará lekce"_s);
    if (file.isEmpty()) {
        // After a cancelled box the file name is still the start-up pattern, so later commands go
        // on as if nothing had been chosen.
        QCOMPARE(menu.otevritdialog.FileName(), u"*.qvd; *.zks"_s);
        QCOMPARE(dialog.forma->currentText(), u"vypisovat odpovědi"_s);
        QVERIFY(dialog.forma->isEnabled());
    }
    QCOMPARE(t.endCalls, 0);
}

void TestCestnik::startsOtherPrograms_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("dictionary"); // empty: nothing chosen yet
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("passesDictionary");

    // With nothing chosen the file name is still the pattern *.qvd; *.zks, and that text is what
    // the editor receives as its argument.
    QTest::newRow("editor, nothing chosen") << 2 << QString() << u"Vidadid"_s << true;
    // The blanks and the semicolon must not split the path: the expected list holds exactly one
    // argument.
    QTest::newRow("editor, path with blanks")
        << 2 << u"slovníky/moje slovníky/a b; c.qvd"_s << u"Vidadid"_s << true;
    QTest::newRow("crib sheet, nothing chosen") << 3 << QString() << u"Didiv"_s << true;
    QTest::newRow("crib sheet, saved test") << 3 << u"slovníky/test 1.zks"_s << u"Didiv"_s << true;
    // A dictionary is set here too, to show that the importer gets no argument even when there is
    // one to pass.
    QTest::newRow("importer") << 5 << u"slovníky/a.qvd"_s << u"Importer"_s << false;
}

void TestCestnik::startsOtherPrograms()
{
    QFETCH(int, command);
    QFETCH(QString, dictionary);
    QFETCH(QString, program);
    QFETCH(bool, passesDictionary);

    TestTrainer t;
    const QString programPath = t.writeFile(program);
    cestnik& menu = t.owner->cestnik();
    // Only the name is set and no such file is written, so these commands must pass the path on
    // without needing the dictionary to exist.
    if (!dictionary.isEmpty())
        menu.otevritdialog.setFileName(t.folder() + u"/"_s + dictionary);
    const QString fileName = menu.otevritdialog.FileName();

    menu.Im_Click(command);

    QCOMPARE(t.launcher.starts.size(), size_t(1));
    QCOMPARE(t.launcher.starts[0].program, programPath);
    QCOMPARE(t.launcher.starts[0].arguments,
             passesDictionary ? QStringList{fileName} : QStringList{});
    QVERIFY(t.boxes.shown.empty());
    QCOMPARE(t.endCalls, 0);
}

void TestCestnik::programThatCannotStart_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("present"); // "", "file" or "folder"
    QTest::addColumn<QString>("message");

    QTest::newRow("editor missing")
        << 2 << u"Vidadid"_s << QString() << u"Program Vidadid nebyl nalezen: %1"_s;
    // A folder of the right name is not enough; it is reported with the same message as a missing
    // program.
    QTest::newRow("crib sheet is a folder")
        << 3 << u"Didiv"_s << u"folder"_s << u"Program Didiv nebyl nalezen: %1"_s;
    QTest::newRow("importer missing")
        << 5 << u"Importer"_s << QString() << u"Program Importer nebyl nalezen: %1"_s;
    // The only row that reaches the launcher, so its message speaks of a failed start and not of a
    // program that was not found.
    QTest::newRow("editor refuses to start")
        << 2 << u"Vidadid"_s << u"file"_s << u"Program Vidadid se nepodařilo spustit: %1"_s;
}

void TestCestnik::programThatCannotStart()
{
    QFETCH(int, command);
    QFETCH(QString, program);
    QFETCH(QString, present);
    QFETCH(QString, message);

    TestTrainer t;
    if (present == u"file")
        t.writeFile(program);
    else if (present == u"folder")
        QDir(t.folder()).mkdir(program);
    // Set for every row, but it matters only where the program file exists; in the other rows the
    // menu gives up before asking the launcher.
    t.launcher.result = false;
    cestnik& menu = t.owner->cestnik();
    menu.show();

    menu.Im_Click(command);

    // One attempt is recorded even though it failed, and none when the file was missing or was a
    // folder.
    QCOMPARE(t.launcher.starts.size(), size_t(present == u"file" ? 1 : 0));
    QCOMPARE(t.boxes.shown.size(), size_t(1));
    // The message names the full path, put in place of %1.
    QCOMPARE(t.boxes.shown[0].text, message.arg(t.folder() + u"/"_s + program));
    QCOMPARE(t.boxes.shown[0].icon, wordlist::BoxIcon::Critical);
    QCOMPARE(t.boxes.shown[0].title, u"Quorvil"_s);
    QCOMPARE(t.endCalls, 0);
    QVERIFY(menu.isVisible());
}

void TestCestnik::settingsAndHelpPictures()
{
    TestTrainer t;
    cestnik& menu = t.owner->cestnik();
    menu.show();

    menu.Im_Click(4);
    QVERIFY(t.owner->setup().isVisible());
    QVERIFY(!t.owner->setup().isModal());

    // Written before the command so that the help window finds a local page to load; its source is
    // then compared with this path.
    const QString page = t.writeFile(u"nápověda/quorvil.htm"_s, "<p>Nápověda</p>");
    menu.Im_Click(6);
    QVERIFY(t.owner->help().isVisible());
    QCOMPARE(t.owner->help().Web->source(), QUrl::fromLocalFile(page));
    QVERIFY(t.boxes.shown.empty());
    QVERIFY(t.launcher.starts.empty());
}

void TestCestnik::closingEndsAtOnce()
{
    TestTrainer t;
    cestnik& menu = t.owner->cestnik();
    menu.show();
    // Both dialogs are opened so that the checks after closing can tell whether the menu closed
    // them as well.
    t.owner->nastav().show();
    t.owner->setup().show();
    // Closing the settings dialog would read the settings back.
    int reloads = 0;
    // Replaces the trainer's own callback with a counter, so a read of the settings shows up as a
    // number.
    t.owner->setup().reloadSettings = [&] { ++reloads; };

    QVERIFY(menu.close());
    QCOMPARE(t.endCalls, 1);
    QVERIFY(t.owner->ending());
    // No other window was closed on the way out.
    QVERIFY(t.owner->nastav().isVisible());
    QVERIFY(t.owner->setup().isVisible());
    QCOMPARE(reloads, 0);

    // The trainer is already ending, so closing the menu a second time must not call the end
    // function again; the count stays at 1.
    menu.show();
    menu.close();
    QCOMPARE(t.endCalls, 1);
}

QTEST_MAIN(TestCestnik)
#include "tst_cestnik.moc"
