// The importer's only window: the input format, a hint pointing at the help page, and
// the conversion command.
#pragma once

#include "filedialog.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;

namespace importer
{

class ConvertedLines;
class Importer;

// A QDialog so that "Převést..." works as the default button.
class Form1 : public QDialog
{
    Q_OBJECT
public:
    explicit Form1(Importer& owner);

    QLabel* Image1;
    QLabel* Label2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame1;
    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* Command2;
    QListView* List1; // hidden: the lines of the CSV conversion under way
    wordlist::FileDialog otevritdialog;

    // The source of the conversion under way; empty when none runs.
    QString sourcePath;

    void Command1_Click();
    void Command2_Click();
    void save();
    bool fileexist(const QString& soubor) const;

    bool isConverting() const { return m_converting; }
    QStringList list1Lines() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape does not close the window: only "Zavřít" and the close box end the program.
    void reject() override {}

private:
    bool chooseTarget();
    void fail(const QString& reason = {});

    Importer& m_owner;
    ConvertedLines* m_list1Model;
    bool m_converting = false;
};

} // namespace importer
