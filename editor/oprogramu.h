// The editor's about window: two pictures and the program's version.
#pragma once

#include <QWidget>

class QLabel;

namespace editor
{

class oprogramu : public QWidget
{
    Q_OBJECT

public:
    explicit oprogramu(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Image2;
    QLabel* verze;

    void Form_Load();
};

} // namespace editor
