/*
 * Serves the converted list row by row out of one windows-1250 buffer and the CR positions that
 * setLines stores with it. Both lines() and data() cut and decode through line(), so the buffer
 * and the positions must belong to the same conversion.
 */
#include "convertedlines.h"

#include "codepage.h"
#include "textlines.h"

#include <algorithm>
#include <climits>

namespace importer
{

void ConvertedLines::setLines(QByteArray plainText, std::vector<qsizetype> lineEnds)
{
    beginResetModel();
    m_plainText = std::move(plainText);
    m_lineEnds = std::move(lineEnds);
    endResetModel();
}

QStringList ConvertedLines::lines() const
{
    QStringList lines;
    lines.reserve(qsizetype(m_lineEnds.size()));
    for (qsizetype row = 0; row < qsizetype(m_lineEnds.size()); ++row)
        lines.append(line(row));
    return lines;
}

int ConvertedLines::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(std::min(m_lineEnds.size(), size_t(INT_MAX)));
}

QVariant ConvertedLines::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return line(index.row());
}

QString ConvertedLines::line(qsizetype row) const
{
    // A line starts just after the CR LF of the one before. With CRs at 8 and 16, row 1 starts at
    // 8 + 2 = 10 and is 16 - 10 = 6 bytes long.
    const qsizetype start = row == 0 ? 0 : m_lineEnds[size_t(row - 1)] + wordlist::crlf.size();
    return wordlist::decodeWindows1250(
        QByteArrayView(m_plainText).sliced(start, m_lineEnds[size_t(row)] - start));
}

} // namespace importer
