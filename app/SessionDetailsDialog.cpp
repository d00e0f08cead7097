// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/SessionDetailsDialog.h"

#include "chart/FigureFormat.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString NameOf(ShownFigure figure)
{
    const std::string_view name = FigureName(figure);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString Label(const SessionDetails &details, DetailRow row)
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
            .arg(FormatReadoutTime(details.target.value_or(0.0f)));
    }
    return {};
}

QString Value(const SessionDetails &details, DetailRow row)
{
    if (row == DetailRow::Target)
        return FormatShare(details.targetShare);
    if (row == DetailRow::Solves || row == DetailRow::Dnf)
        return FormatCount(row == DetailRow::Solves ? details.solves : details.dnf);
    // Times, "DNF" and "-" read alike in every language.
    return QString::fromStdString(DetailValue(details, row));
}

} // namespace

QString DetailsLines(const SessionDetails &details)
{
    QString lines;
    for (const DetailRow row : DetailRows(details))
        //: A line of Session Details: a figure's name and its value.
        lines += QCoreApplication::translate("TimesDistributionDialog", "%1: %2")
                     .arg(Label(details, row), Value(details, row))
            + u'\n';
    return lines;
}

QString TranslatedDetails(const std::vector<NamedDetails> &sets)
{
    QStringList blocks;
    for (const NamedDetails &set : sets)
        blocks << set.name + u'\n' + DetailsLines(set.details);
    return blocks.join(u'\n');
}

SessionDetailsDialog::SessionDetailsDialog(const std::vector<NamedDetails> &sets, QWidget *parent)
    : QDialog(parent)
    , shownText(TranslatedDetails(sets))
{
    setWindowTitle(QCoreApplication::translate("TimesDistributionDialog", "Session Details"));
    auto *layout = new QVBoxLayout(this);
    auto *view = new QPlainTextEdit(this);
    view->setObjectName(QStringLiteral("detailsText"));
    view->setReadOnly(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setPlainText(shownText.isEmpty() ? QCoreApplication::translate("TimesDistributionDialog",
                                                                         "No times pasted yet.")
                                           : shownText);
    const QFontMetrics metrics(view->font());
    view->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * 40,
                         metrics.lineSpacing() * 20);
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
