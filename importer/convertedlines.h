// The lines of a converted CSV list as a list model for the window's hidden List1. The
// model keeps the converted windows-1250 bytes whole and decodes a line when it is asked
// for, so a long list costs no string per line.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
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

    // The converted bytes, every line ended by CR LF, and where each line's CR stands.
    void setLines(QByteArray plainText, std::vector<qsizetype> lineEnds);
    QStringList lines() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QString line(qsizetype row) const;

    QByteArray m_plainText;
    std::vector<qsizetype> m_lineEnds;
};

} // namespace importer
