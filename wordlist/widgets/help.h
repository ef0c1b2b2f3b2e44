// The help window: the suite's help page in a browser with its own history.
#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace wordlist
{

class help : public QWidget
{
    Q_OBJECT
public:
    explicit help(QWidget* parent = nullptr);

    // Navigates to nápověda/quorvil.htm of the program folder and shows the window.
    void openHelpPage(const QString& programFolder);
    void navigate(const QString& path);

    QTextBrowser* Web;
    QPushButton* Command1;
    QPushButton* zavrit;

    void Command1_Click();
    void zavrit_Click();
};

} // namespace wordlist
