#include "convertedlines.h"

#include "textlines.h"

#include <algorithm>
#include <climits>

namespace importer
{

void ConvertedLines::setLines(QString text, std::vector<qsizetype> lineEnds)
{
    beginResetModel();
    m_text = std::move(text);
    m_lineEnds = std::move(lineEnds);
    endResetModel();
}

QStringList ConvertedLines::lines() const
{
    QStringList lines;
    lines.reserve(qsizetype(m_lineEnds.size()));
    for (qsizetype row = 0; row < qsizetype(m_lineEnds.size()); ++row)
        lines.append(line(row).toString());
    return lines;
}

int ConvertedLines::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(std::min(m_lineEnds.size(), size_t(INT_MAX)));
}

QVariant ConvertedLines::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return line(index.row()).toString();
}

QStringView ConvertedLines::line(qsizetype row) const
{
    const qsizetype start = row == 0 ? 0 : m_lineEnds[size_t(row - 1)] + wordlist::crlf.size();
    return QStringView(m_text).sliced(start, m_lineEnds[size_t(row)] - start);
}

} // namespace importer
