// The crib-sheet printer's only window: one lesson of a dictionary as a three-column table,
// the lesson, font and size boxes above it, and the commands to open a dictionary, preview
// and print the crib sheet, and close.
#pragma once

#include "filedialog.h"
#include "gridcommands.h"
#include "printer.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace wordlist
{
class Grid;
class GridModel;
} // namespace wordlist

namespace crib
{

class Didiv;
class LineShape;
struct FontSize;

inline const QString windowCaption = QStringLiteral("Tisk - Quorvil");

// The lesson table's columns: three, captioned, with their widths; one fixed row, no fixed
// column.
void setUpLessonGrid(wordlist::GridModel& grid);
// Every cell, the header row too: the font, the size, left and vertically centred. The current
// cell ends on the last cell.
void formatLessonCells(wordlist::GridModel& grid, const QString& font, double size);

// A QDialog so that "Otevřít..." works as the default button.
class nahled : public QDialog
{
    Q_OBJECT
public:
    explicit nahled(Didiv& owner);
    ~nahled() override;

    // The captions of the table's columns, in order.
    static QStringList columnCaptions();
    // The sizes the size box offers.
    static QStringList sizeList();

    QLabel* Image1;
    QLabel* zeved;
    QLabel* labCount;
    QLabel* Label1;
    QComboBox* vyber;
    QComboBox* pismo;
    QComboBox* velikost;
    QLabel* Label3;
    LineShape* Line1;
    LineShape* Line2;
    LineShape* Line3;
    wordlist::Grid* tabultisk;
    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* Command4;
    QPushButton* Command1;
    // The hidden button "Náhled" (object name "nahled"): its click is the refresh.
    QPushButton* nahledButton;
    QComboBox* vybertisk;
    QLabel* Label2;
    QCheckBox* chkFull;
    wordlist::FileDialog otevritdialog;

    Printer printer;
    // Per column: its last sort was ascending.
    wordlist::SortState sortAscending{3};

    // Start-up with the program's command tail.
    void Form_Load(const QString& commandTail);
    void Command3_Click();
    void nahled_Click();
    void vyber_Click();
    void pismo_Click();
    void velikost_Click();
    void tabultisk_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x,
                             double y);
    // Fills the grid with the lesson's words from the dialog's file. Throws wordlist::Error
    // (Czech) when the file cannot be read or a line of the lesson is bad; the grid then
    // keeps the rows read so far and one spare row.
    void loadLesson(const QString& lesson, wordlist::FileDialog& dlg, wordlist::GridModel& grid,
                    quint8 size, const QString& font);
    // Throws wordlist::Error (Czech) when the file cannot be written.
    void uloznastaveni();
    void nactinastaveni();
    void Command1_Click();
    void Form_Unload();
    // False when the document stayed empty (no font chosen); the message has been shown.
    bool buildPrintDocument();
    void Command2_Click();
    void Command4_Click();

    QString settingsPath() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape does not close the window: only "Zavřít" and the close box end the program.
    void reject() override {}

private:
    // The size box's size when it is usable; otherwise the box shows the last usable one
    // again and that one is given.
    FontSize fontSizeInForce();
    void report(const QString& message);

    Didiv& m_owner;
    QString m_usableSize = QStringLiteral("9");
};

} // namespace crib
