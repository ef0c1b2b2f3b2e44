// The main menu and first window of the trainer: seven pictures for learning, testing, the
// editor, the crib sheet, the settings, the importer and help, with a hover caption beside
// each of the first six. It owns the dictionary dialog whose file name is the trainer's
// current dictionary, and the mode of the last practice.
#pragma once

#include "filedialog.h"
#include "picture.h"
#include "propertybag.h"

#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>

namespace trainer
{

class Trainer;
class tlac;

// What each hover caption keeps with the window's layout.
PropertyBag storedCaptionProperties(int index);

class cestnik : public QWidget
{
    Q_OBJECT
public:
    explicit cestnik(Trainer& owner, QWidget* parent = nullptr);
    ~cestnik() override;

    static constexpr int pictureCount = 7;
    static constexpr int captionCount = 6;
    // The pattern the dictionary dialog's file name holds before any dictionary is chosen.
    static QString presetPattern();

    Picture* Image1;
    // Each picture's tag is its caption text.
    std::array<Picture*, pictureCount> Im;
    std::array<trainer::tlac*, captionCount> tlac;
    QLabel* ver;
    wordlist::FileDialog otevritdialog;
    QString forma;

    void Form_Load();
    void Im_Click(int Index);
    void Im_MouseMove(int Index);
    void Image1_MouseMove();
    void tlac_Click(int Index);

    // The settings file quorvil.ini in the program folder. The write stores every setting
    // from the controls and hands the times to the practice window; it throws wordlist::Error
    // (the old file then stays whole). The read puts the stored values back into the controls;
    // a missing or unreadable file changes nothing; a whole number it cannot take throws
    // wordlist::Error, with the steps before it done.
    void uloznastaveni();
    void nactinastaveni();
    static QString settingsFileName();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();
    void prepareLessonDialog(bool learning);
    void startProgram(const QString& name, const QStringList& arguments);

    Trainer& m_owner;
};

} // namespace trainer
