// The results window: every word of the test just ended with its right and wrong counts,
// its success percentage and its result class, green, orange, red and grey rows in that
// order; from here the learner tests the problem words again, starts a new test or goes back
// to the main menu.
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace wordlist
{
class Grid;
}

namespace trainer
{

class Trainer;

class vysl : public QDialog
{
    Q_OBJECT
public:
    explicit vysl(Trainer& owner, QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* nadpis;
    QLabel* Label1;
    QLabel* labProcenta;
    // Row 0 the headings; columns foreign, czech, note, right, wrong, percent, class.
    wordlist::Grid* tabul;
    QFrame* Line1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* zkus;
    QPushButton* zavri;

    qint64 resultRowCount = 0;

    void Form_Load();
    // Fills the window from the practice window's word table and shows it.
    void nacti(const QString& uspesnost);
    void Command1_Click();
    void Command2_Click();
    void zkus_Click();
    void zavri_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void Form_Unload();
    // Saves the problem words of the grid as a saved test, through the main menu's dictionary
    // dialog, whose file name and title come back as they were.
    void saveProblemWords();

    Trainer& m_owner;
    bool m_centred = false;
};

} // namespace trainer
