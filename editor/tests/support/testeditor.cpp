/*
 * Wires an editor to fake boxes, launcher and clock so that a test can drive it through its own
 * commands and read the grid back as text. The window comes into being on the first window() call,
 * after the constructor has set the arguments.
 */
#include "support/testeditor.h"

#include "grid.h"
#include "gridrows.h"
#include "hlavni.h"
#include "testdictionary.h"
#include "textbox.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

TestEditor::TestEditor(const QStringList& arguments)
{
    owner = std::make_unique<editor::Editor>(boxes, fileBoxes, launcher);
    owner->setEndProgramFunction([this] { ++endCalls; });
    owner->setClock(clock);
    owner->setArguments(QStringList{u"Vidadid"_s} + arguments);
}

TestEditor::~TestEditor()
{
    // m_folder is declared after owner and so would be destroyed first; the reset ends the editor
    // while its folder still exists.
    owner.reset();
}

QString TestEditor::writeDictionary(const QString& relativePath, const QString& plainText) const
{
    const QString file = path(relativePath);
    QDir().mkpath(QFileInfo(file).path());
    wordlist::test::writeDictionary(file, plainText, owner->suiteKey());
    return file;
}

editor::hlavni& TestEditor::window()
{
    return owner->hlavni();
}

editor::hlavni& TestEditor::shownWindow()
{
    editor::hlavni& w = window();
    if (!w.isVisible()) {
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("the editor's window did not become active");
    }
    return w;
}

void TestEditor::open(const QString& file)
{
    // Queued first, because the open command asks the fake Open box during the click.
    fileBoxes.queueChoice(file);
    window().menuotevrit_Click();
}

QStringList TestEditor::rows()
{
    QStringList out;
    for (const wordlist::WordEntry& row : editor::rowsOf(*window().tabul->model()))
        out << QStringList{row.foreign, row.czech, row.note, row.lesson}.join(u'|');
    return out;
}

void TestEditor::setRows(const QStringList& rows)
{
    QList<QStringList> cells;
    for (const QString& row : rows)
        cells << row.split(u'|');
    window().tabul->setDataRows(cells);
}

void TestEditor::typeIntoCell(int row, int col, const QString& text)
{
    // The text stays uncommitted, with the inline editor still open.
    editor::hlavni& w = window();
    w.gotoCell(row, col);
    w.beginCellEdit();
    w.Textedit->setText(text);
}
