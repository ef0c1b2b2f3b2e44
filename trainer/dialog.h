// The know/don't-know question after a countdown: the right answer, and whether the learner
// knew it. "Ano" (or the A key) puts the answer into the practice window's answer box, so
// the evaluation counts it right; "Ne", the N key and the close box leave the box empty.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace trainer
{

class Trainer;

class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(Trainer& owner, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* labFlash;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void Flash(const QString& spravnaodpoved);
    void OKButton_Click();
    void CancelButton_Click();
    // Sees every key before the buttons; true when it acted on it.
    bool Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);
    void Form_Load();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Trainer& m_owner;
};

} // namespace trainer
