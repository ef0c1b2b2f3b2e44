// The editor's grid as rows: row 0 holds the captions, data row r one word entry (column 0
// foreign, 1 Czech, 2 note, 3 lesson).
#pragma once

#include "dictionarytext.h"

#include <QStringList>
#include <vector>

namespace wordlist
{
class GridModel;
}

namespace editor
{

// The header texts of columns 0 to 3.
QStringList columnCaptions();

// Four columns with their captions in the header row, and no fixed column.
void setUpColumns(wordlist::GridModel& grid);

// Replaces every data row at once by the entries, each cell aligned left; the header row
// stays as it is.
void fillGrid(wordlist::GridModel& grid, const std::vector<wordlist::WordEntry>& rows);

// The data rows in grid order, cells as they stand.
std::vector<wordlist::WordEntry> rowsOf(const wordlist::GridModel& grid);

} // namespace editor
