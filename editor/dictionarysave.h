// The editor's saving and checking rules, with no widget in them: which rows can be saved,
// and the whole plain text of a save, built in memory.
#pragma once

#include "dictionarytext.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace editor
{

// A row of the grid that cannot be saved.
struct RowProblem {
    int row = 0;     // its grid row, 1 being the first data row; 0 when every row can be saved
    QString message; // Czech, naming the row
    explicit operator bool() const { return row > 0; }
};

// The first data row, in the given order, that is incomplete (some but not all of its
// foreign, Czech and lesson cells are empty) or that would read back differently from
// what it holds. Blanks around a text are no problem: reading trims them.
RowProblem checkRows(const std::vector<wordlist::WordEntry>& rows);

struct SaveText {
    QByteArray plainBytes; // windows-1250 with CR LF, ready to encipher; empty when refused
    RowProblem refused;
};

// The plain text of a save, rows in the given order (the grid sorted by lesson): a blank
// line, then for every run of rows with one lesson a blank line, its header and a blank
// line, and a word line per complete row. Empty rows write nothing. Refused at the first
// row that checkRows reports.
SaveText buildSaveText(const std::vector<wordlist::WordEntry>& rows);

} // namespace editor
