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
#include <QScreen>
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

QTableWidgetItem *Cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

std::vector<std::pair<QString, QString>> LabelledDetails(const SessionDetails &details,
                                                         TimeFormat format)
{
    std::vector<std::pair<QString, QString>> rows;
    for (const DetailRow row : DetailRows(details))
        rows.emplace_back(Label(details, row, format), Value(details, row, format));
    if (details.target) {
        const QString target = FormatReadoutTime(*details.target, format);
        //: Session Details: the most attempts in a row at or under the target
        //: (%1, a time); a DNF ends a run.
        rows.emplace_back(
            QCoreApplication::translate("TimesDistributionDialog", "Longest streak ≤ %1")
                .arg(target),
            FormatCount(static_cast<std::size_t>(details.targetStreaks.longest)));
        //: Session Details: the attempts in a row at or under the target up to
        //: the last one.
        rows.emplace_back(QCoreApplication::translate("TimesDistributionDialog", "Current streak"),
                          FormatCount(static_cast<std::size_t>(details.targetStreaks.current)));
    }
    return rows;
}

QString DetailsLines(const SessionDetails &details, TimeFormat format)
{
    QString lines;
    for (const auto &[label, value] : LabelledDetails(details, format))
        //: A line of Session Details: a figure's name and its value.
        lines += QCoreApplication::translate("TimesDistributionDialog", "%1: %2").arg(label, value)
            + u'\n';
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
    // A label column, then one column of values for each set, headed by its
    // name: the sets share their rows, so they read side by side.
    const int columns = 1 + static_cast<int>(sets.size());
    view = new QTableWidget(0, columns, this);
    view->setObjectName(QStringLiteral("detailsTable"));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setHighlightSections(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->setHorizontalHeaderItem(0, Cell(QString(), Qt::AlignLeft));
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const int column = static_cast<int>(k) + 1;
        view->setHorizontalHeaderItem(column, Cell(sets[k].name, Qt::AlignRight));
        const std::vector<std::pair<QString, QString>> rows =
            LabelledDetails(sets[k].details, format);
        if (view->rowCount() < static_cast<int>(rows.size()))
            view->setRowCount(static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r);
            if (!view->item(row, 0))
                view->setItem(row, 0, Cell(rows[r].first, Qt::AlignLeft));
            // Figures line up on their last digit, as in a timer's list.
            view->setItem(row, column, Cell(rows[r].second, Qt::AlignRight));
        }
    }
    if (sets.empty()) {
        view->horizontalHeader()->hide();
        view->setRowCount(1);
        view->setItem(
            0, 0,
            Cell(QCoreApplication::translate("TimesDistributionDialog", "No times pasted yet."),
                 Qt::AlignLeft));
    }
    view->resizeColumnsToContents();
    view->resizeRowsToContents();
    // Right-aligned values would otherwise run into the column before them.
    const int gap = view->fontMetrics().horizontalAdvance(QStringLiteral("MM"));
    for (int column = 1; column < columns; ++column)
        view->setColumnWidth(column, view->columnWidth(column) + gap);
    // As large as what it holds, so that nothing scrolls (Qt's own size hint
    // stops at a few dozen lines); only a screen too small for it brings the
    // scroll bars back.
    const int frame = 2 * view->frameWidth();
    const QSize content(view->horizontalHeader()->length() + frame,
                        view->verticalHeader()->length()
                            + (view->horizontalHeader()->isHidden()
                                   ? 0
                                   : view->horizontalHeader()->sizeHint().height())
                            + frame);
    QSize room = content;
    if (const QScreen *shown = screen())
        room = shown->availableGeometry().size() * 9 / 10;
    view->setMinimumSize(content.boundedTo(room));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
