// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "app/DataSetRole.h"
#include "import/Import.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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

// The real menu (or, for more sets than a menu shows well, a filterable
// list), file dialog and message box.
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
// Up to this many sets a menu is offered, beyond it the filterable list: a
// menu makes every entry at once and outgrows the screen.
inline constexpr std::size_t kMenuSets = 30;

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

// Every way into the window's data sets: the paste buttons, drops onto the
// window, Ctrl+O and Ctrl+Shift+O, and the files named on the command line.
// All of them read through the importer, ask for one set when a file holds
// several, refuse a file that cannot be read without changing either set,
// emit what they read, and say so in a notice at the control or the drop
// point. What is not a regular file (a pipe, a device, standard input), a
// large file and every file named on the command line are read on a thread
// of their own, so that the window keeps answering (and a signal still ends
// the program) while nobody writes to it. Each set has a read of its own:
// only a newer load of the same set gives it up, and says so.
class DataSetLoader final : public QObject
{
    Q_OBJECT

public:
    using Role = DataSetRole;

    // Lives as long as `owner`, whose drops it watches. A drop on `second`
    // loads the background set, anywhere else the foreground; the window's
    // text fields keep taking dropped text.
    DataSetLoader(QWidget &owner, QWidget &chart, QWidget &main, QWidget &second);
    Q_DISABLE_COPY_MOVE(DataSetLoader)
    ~DataSetLoader() override;

    void paste(Role role);
    void open(Role role);
    // The drop or clipboard content `data` into `role`, with the menu and the
    // notice at `globalPos`.
    void load(const QMimeData &data, Role role, const QPoint &globalPos);
    void load(const LoadSource &source, Role role, const QPoint &globalPos);
    // What runs once a load has handed its set on, and only then.
    using AfterLoad = std::function<void()>;
    // A file named on the command line, `choice` picking one of its sets as
    // --session does (empty: ask when there are several), read on a thread
    // of its own whatever its size, so that the window shows at once.
    void loadFile(const QString &path, Role role, const QString &choice = {},
                  AfterLoad afterLoad = {});
    // One file for each set at once; the notice then tells both in one.
    struct FileLoad
    {
        QString path;
        Role role = Role::Main;
        QString choice;
    };
    void loadFiles(const std::vector<FileLoad> &files);
    // What the command line has read already, handled as a load of `path`.
    void offer(const ImportResult &result, const QString &path, Role role,
               const QString &choice = {});
    // The notice of a load of `set` that was done already.
    void tell(const DataSet &set);
    // The same for both sets at once, each under its name.
    void tellBoth(const DataSet &main, const DataSet &second);
    // Runs `work` once the event loop runs, after the window has shown.
    void whenRunning(std::function<void()> work);
    // Whether a read is still waiting for its file.
    bool reading() const { return pending[0] != nullptr || pending[1] != nullptr; }
    bool reading(Role role) const { return pending[slot(role)] != nullptr; }

    // A line that heads every notice until a load's outcome has shown it (a
    // settings file that cannot be kept, at the start).
    void setNote(const QString &text) { note = text; }
    // The note alone, while no load has told it yet.
    void showNote();

    // Every file this loader has read or is reading in this run, which a
    // chart must never be saved over.
    QStringList filesRead() const;

    void setPrompts(std::unique_ptr<LoadPrompts> prompts);
    LoadNotice *notice() const { return loadNotice; }
    // The widget that shows where a drag would drop; hidden otherwise.
    QWidget *dropHighlight() const { return highlight; }

signals:
    // A set was read for `role`.
    void loaded(DataSetRole role, const DataSet &set);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &button(Role role) const;
    QPoint belowButton(Role role) const;
    Role roleAt(const QPoint &dialogPos) const;
    void highlightTarget(Role role);
    // A drag event at a position `offset` from the dialog's top left.
    bool handleDrag(QEvent *event, const QPoint &offset);
    static std::size_t slot(Role role) { return role == Role::Main ? 0 : 1; }
    void readInBackground(const QString &path, Role role, const QPoint &globalPos,
                          const QString &choice, AfterLoad afterLoad);
    void finish(const ImportResult &result, bool fromFile, const QString &path, Role role,
                const QPoint &globalPos, const QString &choice, const AfterLoad &afterLoad = {});
    // Gives up `role`'s read still under way; the line that says so, or
    // nothing when there was none.
    QString giveUp(Role role);
    // `text`, with the note above it and what the other set still waits for
    // below it. A final notice (the outcome of a load) uses the note up.
    void showNotice(const QString &text, Role role, bool final);

    struct PendingRead;
    QWidget &dialog;
    QWidget &chartArea;
    QWidget &mainButton;
    QWidget &secondButton;
    std::unique_ptr<LoadPrompts> prompts;
    LoadNotice *loadNotice;
    QWidget *highlight;
    QString lastFolder;
    std::array<std::shared_ptr<PendingRead>, 2> pending; // by slot()
    QString note;
    QStringList readPaths;
    std::array<QString, 2> gaveUp; // what each set's read under way replaced
    // Both sets' notices while the command line's two files are read.
    std::optional<std::array<QString, 2>> batch;
    std::vector<std::function<void()>> queued;
    QTimer queueTimer;
};
