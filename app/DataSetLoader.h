// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "app/TimesDistributionDialog.h"
#include "import/Import.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

class LoadNotice;
class QMimeData;
class QWidget;

// The questions a load may ask the user, behind one seam so that tests open
// no modal dialog or menu.
class LoadPrompts
{
public:
    virtual ~LoadPrompts() = default;
    // Which of a file's several sets to load; empty loads nothing.
    virtual std::optional<std::size_t> chooseDataSet(QWidget *parent, const QPoint &globalPos,
                                                     const ImportResult &result) = 0;
    // The file to open; empty when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption,
                                 const QString &folder) = 0;
    // Says why nothing was loaded.
    virtual void refuse(QWidget *parent, const QString &title, const QString &text) = 0;
};

// The real menu, file dialog and message box.
class DialogLoadPrompts final : public LoadPrompts
{
public:
    std::optional<std::size_t> chooseDataSet(QWidget *parent, const QPoint &globalPos,
                                             const ImportResult &result) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder) override;
    void refuse(QWidget *parent, const QString &title, const QString &text) override;
};

// A menu of the sets in `result` at `globalPos`, one entry each as
// DescribeDataSet words it; empty when the menu is closed without a choice.
std::optional<std::size_t> ChooseDataSetFromMenu(QWidget *parent, const QPoint &globalPos,
                                                 const ImportResult &result);

// The notice after a load: the set's name when it has one, the solves read,
// the DNF left out and the entries skipped; or that no time was found.
QString DescribeLoad(const DataSet &set);

// What a clipboard or a drop holds for loading: a local file, or a text.
struct LoadSource
{
    QString path; // a local file, when not empty
    QString text;
};
// Text wins, as a paste always took it, unless it is only the names of the
// files it comes with (as file managers copy and drag them). Empty when it
// holds neither.
std::optional<LoadSource> LoadSourceOf(const QMimeData &data);

// Every way into the window's data sets but the command line: the paste
// buttons, drops onto the window, Ctrl+O and Ctrl+Shift+O. All of them read
// through the importer, ask for one set when a file holds several, refuse a
// file that cannot be read without changing either set, and say what they
// read in a notice at the control or the drop point.
class DataSetLoader final : public QObject
{
    Q_OBJECT

public:
    using Role = TimesDistributionDialog::DataSetRole;

    // Lives as long as `owner`, whose drops it watches. A drop on `second`
    // loads the background set, anywhere else the foreground; the dialog's
    // text fields keep taking dropped text.
    DataSetLoader(TimesDistributionDialog &owner, QWidget &chart, QWidget &main, QWidget &second);
    Q_DISABLE_COPY_MOVE(DataSetLoader)
    ~DataSetLoader() override;

    void paste(Role role);
    void open(Role role);
    // The drop or clipboard content `data` into `role`, with the menu and the
    // notice at `globalPos`.
    void load(const QMimeData &data, Role role, const QPoint &globalPos);
    void load(const LoadSource &source, Role role, const QPoint &globalPos);

    void setPrompts(std::unique_ptr<LoadPrompts> prompts);
    LoadNotice *notice() const { return loadNotice; }
    // The widget that shows where a drag would drop; hidden otherwise.
    QWidget *dropHighlight() const { return highlight; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &button(Role role) const;
    QPoint belowButton(Role role) const;
    Role roleAt(const QPoint &dialogPos) const;
    void highlightTarget(Role role);
    // A drag event at a position `offset` from the dialog's top left.
    bool handleDrag(QEvent *event, const QPoint &offset);

    TimesDistributionDialog &dialog;
    QWidget &chartArea;
    QWidget &mainButton;
    QWidget &secondButton;
    std::unique_ptr<LoadPrompts> prompts;
    LoadNotice *loadNotice;
    QWidget *highlight;
    QString lastFolder;
};
