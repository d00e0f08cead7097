// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/SessionDetailsDialog.h"

#include "chart/FigureFormat.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString NameOf(ShownFigure figure)
{
    const std::string_view name = FigureName(figure);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString Label(const SessionDetails &details, DetailRow row, TimeFormat format)
{
    const auto average = [](DetailRow first, DetailRow current) {
        return NameOf(SessionDetails::kAverages.at(
            static_cast<std::size_t>(static_cast<int>(current) - static_cast<int>(first))));
    };
    switch (row) {
    case DetailRow::Solves:
        //: The session's details: how many attempts it holds, DNFs included.
        return QCoreApplication::translate("TimesDistributionDialog", "Solves");
    case DetailRow::Dnf:
        return QStringLiteral("DNF");
    case DetailRow::Mean:
        //: The session's details: the plain mean of the valid singles.
        return QCoreApplication::translate("TimesDistributionDialog", "Mean");
    case DetailRow::Sigma:
        return QStringLiteral("σ");
    case DetailRow::Best:
        return QCoreApplication::translate("TimesDistributionDialog", "Best");
    case DetailRow::Worst:
        return QCoreApplication::translate("TimesDistributionDialog", "Worst");
    case DetailRow::BestMo3:
    case DetailRow::BestAo5:
    case DetailRow::BestAo12:
    case DetailRow::BestAo50:
    case DetailRow::BestAo100:
        return QCoreApplication::translate("TimesDistributionDialog", "Best %1")
            .arg(average(DetailRow::BestMo3, row));
    case DetailRow::CurrentMo3:
    case DetailRow::CurrentAo5:
    case DetailRow::CurrentAo12:
    case DetailRow::CurrentAo50:
    case DetailRow::CurrentAo100:
        //: The session's details: the latest average; %1 is its name such as ao5.
        return QCoreApplication::translate("TimesDistributionDialog", "Current %1")
            .arg(average(DetailRow::CurrentMo3, row));
    case DetailRow::Target:
        return QCoreApplication::translate("TimesDistributionDialog", "≤ %1")
            .arg(FormatReadoutTime(details.target.value_or(0.0f), format));
    }
    return {};
}

QString Value(const SessionDetails &details, DetailRow row, TimeFormat format)
{
    if (row == DetailRow::Target)
        return FormatShare(details.targetShare);
    if (row == DetailRow::Solves || row == DetailRow::Dnf)
        return FormatCount(row == DetailRow::Solves ? details.solves : details.dnf);
    // Times, "DNF" and "-" read alike in every language.
    return QString::fromStdString(DetailValue(details, row, format));
}

// Rows of the table: a set's name across both columns, or a label and its value.
void AddRow(QTableWidget &table, const QString &label, const QString &value)
{
    const int row = table.rowCount();
    table.insertRow(row);
    auto *labelItem = new QTableWidgetItem(label);
    table.setItem(row, 0, labelItem);
    if (value.isNull()) {
        QFont bold = table.font();
        bold.setBold(true);
        labelItem->setFont(bold);
        table.setSpan(row, 0, 1, 2);
        return;
    }
    auto *valueItem = new QTableWidgetItem(value);
    // Figures line up on their last digit, as in a timer's list.
    valueItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table.setItem(row, 1, valueItem);
}

} // namespace

std::vector<std::pair<QString, QString>> DetailsRows(const SessionDetails &details,
                                                     TimeFormat format)
{
    std::vector<std::pair<QString, QString>> rows;
    for (const DetailRow row : DetailRows(details))
        rows.emplace_back(Label(details, row, format), Value(details, row, format));
    return rows;
}

QString DetailsLines(const SessionDetails &details, TimeFormat format)
{
    QString lines;
    for (const auto &[label, value] : DetailsRows(details, format))
        lines += label + QStringLiteral(": ") + value + u'\n';
    return lines;
}

QString TranslatedDetails(const std::vector<NamedDetails> &sets, TimeFormat format)
{
    QStringList blocks;
    for (const NamedDetails &set : sets)
        blocks << set.name + u'\n' + DetailsLines(set.details, format);
    return blocks.join(u'\n');
}

SessionDetailsDialog::SessionDetailsDialog(const std::vector<NamedDetails> &sets, TimeFormat format,
                                           QWidget *parent)
    : QDialog(parent)
    , shownText(TranslatedDetails(sets, format))
{
    setWindowTitle(QCoreApplication::translate("TimesDistributionDialog", "Session Details"));
    auto *layout = new QVBoxLayout(this);
    view = new QTableWidget(0, 2, this);
    view->setObjectName(QStringLiteral("detailsTable"));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->setShowGrid(false);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setWordWrap(false);
    for (std::size_t k = 0; k < sets.size(); ++k) {
        if (k > 0)
            AddRow(*view, QString(), QString()); // an empty line between sets
        AddRow(*view, sets[k].name, QString());
        for (const auto &[label, value] : DetailsRows(sets[k].details, format))
            AddRow(*view, label, value);
    }
    if (sets.empty())
        AddRow(*view,
               QCoreApplication::translate("TimesDistributionDialog", "No times pasted yet."),
               QString());
    view->resizeColumnsToContents();
    view->resizeRowsToContents();
    // The table is as large as what it holds, so nothing scrolls; only a
    // screen too small for it brings the scroll bars back.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    layout->addWidget(view);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    //: Copies the session's details as text.
    copy = buttons->addButton(QCoreApplication::translate("TimesDistributionDialog", "Copy"),
                              QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyButton"));
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(shownText); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
