// The program settings dialog: its controls are the trainer's live settings; every other
// window reads them here.
#pragma once

#include <QDialog>
#include <QLocale>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace wordlist
{
class Error;
class MessageBoxes;
} // namespace wordlist

namespace trainer
{

class Speech;

// Tell the learner why the settings file could not be written or read back.
void reportSettingsNotSaved(wordlist::MessageBoxes& boxes, const wordlist::Error& error);
void reportSettingsNotRead(wordlist::MessageBoxes& boxes, const wordlist::Error& error);

class setup : public QDialog
{
    Q_OBJECT
public:
    setup(Speech& speech, wordlist::MessageBoxes& boxes, QWidget* parent = nullptr);

    // Hooks the owner connects: write the settings file (throws wordlist::Error on failure)
    // and read it back into the controls. Unset hooks do nothing.
    std::function<void()> saveSettings;
    std::function<void()> reloadSettings;

    // The locale whose decimal separator rewritten times use; the system's by default.
    void setNumberLocale(const QLocale& locale) { m_numberLocale = locale; }
    const QLocale& numberLocale() const { return m_numberLocale; }

    std::int16_t hlaspamindex = 0;
    std::int16_t vystuppamindex = 0;

    QGroupBox* Frame1;
    QCheckBox* Check1;
    QCheckBox* Check3;
    QGroupBox* Frame2;
    QLabel* Text6;
    QLineEdit* casZnamNeznam;
    QLabel* Text7;
    QLineEdit* casDiktat;
    QCheckBox* Check2;
    QCheckBox* chzobraz;
    QLineEdit* cas;
    QCheckBox* chcast;
    QCheckBox* chpozn;
    QGroupBox* Frame3;
    QRadioButton* chposl;
    QRadioButton* Chvysl;
    QCheckBox* Chpredo;
    QCheckBox* Chpoo;
    QGroupBox* Frame4;
    QLabel* Text1;
    QComboBox* hlas;
    QLabel* Text2;
    QComboBox* vystup;
    QLabel* Text3;
    QScrollBar* volu;
    QLabel* Text4;
    QScrollBar* rychl;
    QLabel* Text5;
    QLineEdit* test;
    QPushButton* testovat;
    QPushButton* Command1;
    QLabel* Image1;

public Q_SLOTS:
    void Command1_Click();
    void Form_Unload();
    void hlas_Click();
    void vystup_Click();
    void rychl_Change();
    void volu_Change();
    void testovat_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    Speech& m_speech;
    wordlist::MessageBoxes& m_boxes;
    QLocale m_numberLocale;
    bool m_centred = false;
};

} // namespace trainer
