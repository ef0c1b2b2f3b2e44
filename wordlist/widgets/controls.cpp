#include "controls.h"

#include "numbers.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace wordlist
{

int twipsToPixels(int twips)
{
    return int(roundHalfEvenToInt(double(twips) / twipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = makeNamed<QLabel>(parent, name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QComboBox* listComboBox(QWidget* parent, const QString& name)
{
    auto* combo = makeNamed<QComboBox>(parent, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setDuplicatesEnabled(true);
    return combo;
}

void fillComboBox(QComboBox& box, const QStringList& items, const QString& text)
{
    const QSignalBlocker blocker(&box);
    box.clear();
    // At the index of the items added so far: the given order even if the box sorts.
    for (int i = 0; i < items.size(); ++i)
        box.insertItem(i, items.at(i));
    box.setCurrentIndex(-1);
    box.setEditText(text);
}

int keyDownCode(int qtKey)
{
    return qtKey == Qt::Key_Backtab ? int(Qt::Key_Tab) : qtKey;
}

} // namespace wordlist
