// The lines of a converted CSV list as a list model for the window's hidden List1. The
// model keeps the converted text whole and cuts a line out when it is asked for, so a long
// list costs no string per line.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <vector>

namespace importer
{

class ConvertedLines : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // The converted text, every line ended by CR LF, and where each line's CR stands.
    void setLines(QString text, std::vector<qsizetype> lineEnds);
    QStringList lines() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringView line(qsizetype row) const;

    QString m_text;
    std::vector<qsizetype> m_lineEnds;
};

} // namespace importer
