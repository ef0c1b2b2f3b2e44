// The practice settings dialog: dictionary, lesson, mode, direction and repetitions of the
// next practice. Its controls are the live values that the practice and the settings file
// read.
#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace trainer
{

class Trainer;

// The modes of testing as the mode box and the settings file name them; learning is no mode
// of the box, it takes the box's place while the learner learns.
inline const QString dictationMode = QStringLiteral("diktát");
inline const QString fillInMode = QStringLiteral("doplňovačka");
inline const QString writeAnswersMode = QStringLiteral("vypisovat odpovědi");
inline const QString knowMode = QStringLiteral("znám/neznám");
inline const QString learningMode = QStringLiteral("Učení");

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
