// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/DataSetChooser.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Rows added by one fetch: a few screens of the list, so that scrolling
// fetches seldom and a fetch stays short.
constexpr std::size_t kRowsPerFetch = 200;

// Hands the arrow and page keys of the filter line to the list, so that the
// choice moves while the typing stays in the line.
class ListKeys final : public QObject
{
public:
    explicit ListKeys(QListView &target)
        : QObject(&target)
        , list(target)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = dynamic_cast<QKeyEvent &>(*event).key();
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
                || key == Qt::Key_PageDown) {
                QCoreApplication::sendEvent(&list, event);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListView &list;
};

// Whether `word` is worth looking for in a row's days (YYYY-MM-DD): a year,
// or digits and dashes with a dash. Writing a day costs a conversion to
// local time, which a filter over a million sets cannot pay for each digit.
bool MayBeInDays(const QString &word)
{
    if (!std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit() || c == u'-'; }))
        return false;
    if (word.contains(u'-'))
        return true;
    return word.size() == 4 && (word.startsWith(u"19") || word.startsWith(u"20"));
}

} // namespace

DataSetListModel::DataSetListModel(const std::vector<DataSet> &all, QObject *parent)
    : QAbstractListModel(parent)
    , sets(all)
{}

void DataSetListModel::setFilter(const QString &text)
{
    beginResetModel();
    words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    matches.clear();
    scanned = 0;
    numbered.reset();
    // A cuber who types a session's number wants that session, before the
    // others whose rows hold the digits.
    bool isNumber = false;
    const qulonglong number = words.size() == 1 ? words.front().toULongLong(&isNumber) : 0;
    if (isNumber && number >= 1 && number <= sets.size()) {
        numbered = static_cast<std::size_t>(number - 1);
        matches.push_back(*numbered);
    }
    endResetModel();
}

QString DataSetListModel::rowText(std::size_t set, bool withDays) const
{
    // Numbered as the command line numbers them for --session.
    return QString::number(set + 1) + QStringLiteral(". ") + DescribeDataSet(sets[set], withDays);
}

bool DataSetListModel::passes(std::size_t set) const
{
    if (set == numbered)
        return false; // already first
    if (words.isEmpty())
        return true;
    // Every word must be found in what the row shows, or in the timer's id
    // of the event ("444" as well as "4x4x4"). The days cost most to write,
    // so a row is written with them only for a word that could be a date's.
    const QString &id = sets[set].event;
    const QString shown = rowText(set, false);
    bool needDays = false;
    for (const QString &word : words) {
        if (shown.contains(word, Qt::CaseInsensitive) || id.contains(word, Qt::CaseInsensitive))
            continue;
        if (!sets[set].firstSolve || !MayBeInDays(word))
            return false;
        needDays = true;
    }
    if (!needDays)
        return true;
    const QString withDays = rowText(set, true);
    return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
        return withDays.contains(word, Qt::CaseInsensitive)
            || id.contains(word, Qt::CaseInsensitive);
    });
}

int DataSetListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(matches.size());
}

QVariant DataSetListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t set = setAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // the whole row, where the view elides it
        return rowText(set, true);
    case Qt::ForegroundRole:
        // A set with no time to chart is offered, but not as one that holds some.
        if (sets[set].times.empty())
            return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    default:
        return {};
    }
}

bool DataSetListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && scanned < sets.size();
}

void DataSetListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    // Looks on until it finds rows or the end: a fetch that added none would
    // leave the view waiting for a scroll that cannot come.
    std::vector<std::size_t> found;
    while (scanned < sets.size() && found.size() < kRowsPerFetch) {
        if (passes(scanned))
            found.push_back(scanned);
        ++scanned;
    }
    if (found.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(found.size()) - 1);
    matches.insert(matches.end(), found.begin(), found.end());
    endInsertRows();
}

std::optional<std::size_t> ChooseDataSetFromList(QWidget *parent, const ImportResult &result)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dataSetChooser"));
    dialog.setWindowTitle(
        QCoreApplication::translate("TimesDistributionDialog", "Choose a set of solves"));
    auto *layout = new QVBoxLayout(&dialog);
    const int count = static_cast<int>(result.sets.size());
    auto *label = new QLabel(
        QCoreApplication::translate("TimesDistributionDialog",
                                    "The file holds %Ln sets of solves. Type to find one by its "
                                    "name, event or number.",
                                    nullptr, count),
        &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *filter = new QLineEdit(&dialog);
    filter->setPlaceholderText(QCoreApplication::translate("TimesDistributionDialog", "Filter"));
    filter->setAccessibleName(
        QCoreApplication::translate("TimesDistributionDialog", "Filter the sets"));
    filter->setClearButtonEnabled(true);
    layout->addWidget(filter);
    auto *list = new QListView(&dialog);
    // Every row is one line: the view need not measure rows it never shows.
    list->setUniformItemSizes(true);
    // A long row is elided in its middle, where names differ least, and shown
    // whole in its tool tip: no row hides behind a horizontal scroll bar.
    list->setTextElideMode(Qt::ElideMiddle);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAccessibleName(
        QCoreApplication::translate("TimesDistributionDialog", "Sets of solves"));
    auto *model = new DataSetListModel(result.sets, list);
    list->setModel(model);
    label->setBuddy(filter);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListView::activated, &dialog, &QDialog::accept);

    // The first row stays chosen as the filter changes, so Enter takes it.
    const auto chooseFirst = [model, list, buttons] {
        if (model->rowCount() == 0 && model->canFetchMore({}))
            model->fetchMore({});
        if (model->rowCount() > 0)
            list->setCurrentIndex(model->index(0));
        buttons->button(QDialogButtonBox::Ok)->setEnabled(model->rowCount() > 0);
    };
    QObject::connect(filter, &QLineEdit::textChanged, &dialog,
                     [model, chooseFirst](const QString &text) {
                         model->setFilter(text);
                         chooseFirst();
                     });
    chooseFirst();
    filter->installEventFilter(new ListKeys(*list));
    filter->setFocus();
    // As wide as the first rows need, within the screen; longer rows are
    // elided, never scrolled.
    int rowWidth = 0;
    for (int row = 0; row < std::min(model->rowCount(), 100); ++row)
        rowWidth = std::max(rowWidth,
                            list->fontMetrics().horizontalAdvance(
                                model->data(model->index(row), Qt::DisplayRole).toString()));
    rowWidth += list->verticalScrollBar()->sizeHint().width() + 4 * list->frameWidth()
        + 2 * layout->contentsMargins().left() + list->fontMetrics().averageCharWidth() * 2;
    const QScreen *screen = dialog.screen();
    const int available =
        screen != nullptr ? screen->availableGeometry().width() * 9 / 10 : rowWidth;
    dialog.resize(dialog.sizeHint().expandedTo(QSize(std::min(rowWidth, available), 420)));

    if (dialog.exec() != QDialog::Accepted || !list->currentIndex().isValid())
        return std::nullopt;
    return model->setAt(list->currentIndex().row());
}
