// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "import/Import.h"

#include <QAbstractListModel>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

class QWidget;

// The sets of a file as rows, made only as a view scrolls to them: a backup
// of a million sessions costs nothing before it is shown. A filter keeps the
// sets whose row holds each of its words (in any case), or whose event id
// does; a number puts the set of that number first.
class DataSetListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    // Refers to `all`, which outlive the model.
    explicit DataSetListModel(const std::vector<DataSet> &all, QObject *parent = nullptr);

    void setFilter(const QString &text);
    // The set a row shows.
    std::size_t setAt(int row) const { return matches.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    bool passes(std::size_t set) const;
    QString rowText(std::size_t set, bool withDays) const;

    const std::vector<DataSet> &sets;
    QStringList words;
    std::optional<std::size_t> numbered; // the set a typed number names
    std::vector<std::size_t> matches;
    std::size_t scanned = 0; // the sets looked at for the filter so far
};

// A small dialog for choosing one of many sets: a filter line over the list.
// Empty when it is closed without a choice.
std::optional<std::size_t> ChooseDataSetFromList(QWidget *parent, const ImportResult &result);
