// The practice settings dialog: dictionary, lesson, mode, direction and repetitions of the
// next practice. Its controls are the live values that the practice and the settings file
// read.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace trainer
{

class Trainer;

class nastav : public QWidget
{
    Q_OBJECT
public:
    explicit nastav(Trainer& owner, QWidget* parent = nullptr);

    // The modes of testing, in the order of the mode box.
    static QStringList modes();

    QLabel* zeved;
    QLabel* Label1;
    QComboBox* vyber;
    QLabel* Label2;
    QComboBox* forma;
    QLabel* Label4;
    QRadioButton* zces;
    QRadioButton* doces;
    QLabel* Label3;
    QLineEdit* opak;
    QPushButton* zkouset;
    QPushButton* zavrit;
    QLabel* zk;
    QLabel* uc;

    void zkouset_Click();
    void zavrit_Click();

private:
    Trainer& m_owner;
};

} // namespace trainer
