// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/DataSetLoader.h"

#include "app/DataSetChooser.h"
#include "app/LoadNotice.h"
#include "import/EventNames.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include <mutex>
#include <thread>
#include <utility>

namespace {

// A frame over the control a drop would load into, drawn above it without
// taking its clicks.
class DropHighlight final : public QWidget
{
public:
    explicit DropHighlight(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = palette().color(QPalette::Highlight);
        // One fifth opaque, so what lies under the frame can still be seen during the drag.
        fill.setAlphaF(0.2f);
        painter.setBrush(fill);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        // A pen 3 wide reaches 1.5 to each side of its path. Drawn along the widget's edge, the
        // outer half of the line would be cut off; moved in by 1.5, it fits.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    }
};

// The name of a source as messages show it. Reading and comparing paths use the path as it was
// given, not this text.
QString FileName(const QString &path)
{
    return path == QLatin1String("-")
        ? QCoreApplication::translate("TimesDistributionDialog", "standard input")
        : QDir::toNativeSeparators(path);
}

// Regular files beyond this are read on a thread too: parsing a backup of
// a million sessions takes seconds, a timer's usual file milliseconds.
constexpr qint64 kReadOnThreadBytes = qint64(8) << 20;

// AtOnce is read by load() itself, the other two on a thread; ReadingText says "Waiting" for
// MayWait and "Reading" for the rest. The limit itself still counts as small: a regular file of
// 8,388,608 bytes is AtOnce, one byte more is Large.
enum class ReadKind { AtOnce, Large, MayWait };

// Opening or reading a pipe, a device or standard input can wait for ever
// (a pipe nobody writes to blocks in open()); a small regular file, a folder
// or a missing name answers at once.
ReadKind KindOfRead(const QString &path)
{
    // Asked first, since QFileInfo would look for a file of that name in the current folder.
    if (path == QLatin1String("-"))
        return ReadKind::MayWait;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return ReadKind::AtOnce;
    // What exists here and is neither a folder nor a regular file is a pipe, a device or the like,
    // whose size says nothing about how long a read takes.
    if (!info.isFile())
        return ReadKind::MayWait;
    // Beyond the importer's limit a file is refused unread.
    return info.size() > kReadOnThreadBytes && info.size() <= kMaxImportBytes ? ReadKind::Large
                                                                              : ReadKind::AtOnce;
}

} // namespace

// Shows one action per set and returns the index of the chosen one, or nothing when the menu is
// closed without a choice.
std::optional<std::size_t> ChooseDataSetFromMenu(QWidget *parent, const QPoint &globalPos,
                                                 const ImportResult &result)
{
    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("dataSetMenu"));
    menu.setAccessibleName(
        QCoreApplication::translate("TimesDistributionDialog", "Choose a set of solves"));
    for (std::size_t i = 0; i < result.sets.size(); ++i) {
        // A set's name is the timer's text, not a mnemonic.
        QString text = DescribeDataSet(result.sets[i]);
        // Qt takes a single "&" in an action's text as the mark of a shortcut letter: "R&D" has to
        // be passed as "R&&D" to be shown as "R&D".
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The index travels with the action, because two sets may have the same text and the text
        // could not tell them apart.
        menu.addAction(text)->setData(QVariant::fromValue(static_cast<qulonglong>(i)));
    }
    // With the first action active, Enter takes it without an arrow key first.
    if (!menu.actions().isEmpty())
        menu.setActiveAction(menu.actions().constFirst());
    // exec() runs an event loop of its own, so the result of a background read can arrive while
    // the menu is open.
    const QAction *chosen = menu.exec(globalPos);
    if (chosen == nullptr)
        return std::nullopt;
    return static_cast<std::size_t>(chosen->data().toULongLong());
}

// Up to kMenuSets sets fit a menu at `globalPos`; more go to the dialog with the filter line,
// which needs no position.
std::optional<std::size_t> DialogLoadPrompts::chooseDataSet(QWidget *parent,
                                                            const QPoint &globalPos,
                                                            const ImportResult &result)
{
    if (result.sets.size() > kMenuSets)
        return ChooseDataSetFromList(parent, result);
    return ChooseDataSetFromMenu(parent, globalPos, result);
}

// Returns an empty string when the dialog is cancelled, which open() takes as the end of the
// matter.
QString DialogLoadPrompts::openFileName(QWidget *parent, const QString &caption,
                                        const QString &folder)
{
    // The content decides the format, so every file can be chosen.
    return QFileDialog::getOpenFileName(
        parent, caption, folder,
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Timer files (*.txt *.csv *.tsv *.json);;All files (*)"));
}

void DialogLoadPrompts::refuse(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

// Builds the notice for a set that was read. Apart from the solves line, a line appears only when
// it has something to tell: 98 times and 2 DNFs in a set without a title give two lines, "Solves
// read: 98" and "DNF left out: 2".
QString DescribeLoad(const DataSet &set)
{
    // One fact a line; English needs no plural forms this way, and other
    // languages still get theirs through %n.
    QStringList lines;
    if (const QString title = DataSetTitle(set); !title.isEmpty())
        lines << title;
    if (set.times.empty()) {
        lines << QCoreApplication::translate("TimesDistributionDialog",
                                             "No solve times found: the set is now empty.");
    } else {
        const int solves = static_cast<int>(set.times.size());
        lines << QCoreApplication::translate("TimesDistributionDialog", "Solves read: %n", nullptr,
                                             solves);
    }
    if (set.dnfCount > 0)
        lines << QCoreApplication::translate("TimesDistributionDialog", "DNF left out: %n", nullptr,
                                             set.dnfCount);
    if (set.skippedCount > 0)
        lines << QCoreApplication::translate("TimesDistributionDialog", "Entries skipped: %n",
                                             nullptr, set.skippedCount);
    // "Of them" points back to the skipped entries, so this line has to follow theirs.
    if (set.nonPositiveCount > 0)
        lines << QCoreApplication::translate("TimesDistributionDialog",
                                             "Of them, times of 0 or less: %n", nullptr,
                                             set.nonPositiveCount);
    if (set.phasesLeftOut > 0)
        //: Phases of solves (Cross, F2L...) whose recorded times cannot be true.
        lines << QCoreApplication::translate("TimesDistributionDialog", "Phases left out: %n",
                                             nullptr, set.phasesLeftOut);
    if (set.millisecondsGuessed)
        lines << QCoreApplication::translate("TimesDistributionDialog",
                                             "Times read as milliseconds");
    return lines.join(QLatin1Char('\n'));
}

// Decides what a paste or a drop holds. The result has either a path or a text, never both; a path
// wins unless the text beside it says more than the names of the files. Empty when there is
// neither.
std::optional<LoadSource> LoadSourceOf(const QMimeData &data)
{
    QStringList files;
    if (data.hasUrls()) {
        // Only local files count; a web link among the URLs adds nothing to the list.
        for (const QUrl &url : data.urls()) {
            if (url.isLocalFile())
                files << url.toLocalFile();
        }
    }
    // QMimeData offers its URLs as text when it has no text of its own; a
    // link is no list of times, and nothing here fetches it.
    bool hasOwnText = false;
    // Compared by its start, because the format may carry a character set behind it, as in
    // "text/plain;charset=utf-8".
    for (const QString &format : data.formats())
        hasOwnText = hasOwnText || format.startsWith(QLatin1String("text/plain"));
    const QString text = hasOwnText ? data.text() : QString();
    // File managers often send the paths as text along with the files. This stays true while each
    // line names one of the files, and then the text is ignored.
    bool textNamesTheFiles = !files.isEmpty();
    if (!text.isEmpty() && !files.isEmpty()) {
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &rawLine : lines) {
            const QString line = rawLine.trimmed();
            if (line.isEmpty())
                continue;
            const QUrl asUrl(line);
            // A line may be a file URL or a plain path. Paths from toLocalFile() use "/", so on
            // Windows a line such as "C:\times\a.csv" matches only after its separators are
            // turned.
            const QString asPath = asUrl.isLocalFile() ? asUrl.toLocalFile() : line;
            if (!files.contains(asPath) && !files.contains(QDir::fromNativeSeparators(asPath))) {
                textNamesTheFiles = false;
                break;
            }
        }
    }
    // Only one set is loaded at a time: the first file named.
    if (!files.isEmpty() && (text.isEmpty() || textNamesTheFiles))
        return LoadSource{files.constFirst(), QString()};
    // Reached with text alone, or with text that holds at least one line which names none of the
    // files: then the text itself is the data.
    if (!text.isEmpty())
        return LoadSource{QString(), text};
    return std::nullopt;
}

// A read on its own thread. The loader gives it up when it starts another
// load or ends; the thread, which may still wait for its file, then drops
// its result instead of handing it to a loader that is gone.
struct DataSetLoader::PendingRead
{
    QString path;
    // Guards `abandoned`. The thread holds it from its look at the flag until the result is
    // posted, so the loader cannot be destroyed between the two.
    std::mutex mutex;
    bool abandoned = false;

    void abandon()
    {
        // May wait for a thread that is just posting its result, but not for one that is still
        // reading. Once this returns, the thread no longer touches the loader.
        const std::lock_guard lock(mutex);
        abandoned = true;
    }
};

// The loader, its notice and the highlight are children of `owner`. The text fields must exist by
// now: only those found here get the event filter, and a field added later would handle dropped
// files by itself.
DataSetLoader::DataSetLoader(QWidget &owner, QWidget &chart, QWidget &main, QWidget &second)
    : QObject(&owner)
    , dialog(owner)
    , chartArea(chart)
    , mainButton(main)
    , secondButton(second)
    , prompts(std::make_unique<DialogLoadPrompts>())
    , loadNotice(new LoadNotice(&owner))
    , highlight(new DropHighlight(&owner))
{
    queueTimer.setSingleShot(true);
    connect(&queueTimer, &QTimer::timeout, this, [this] {
        // The list is emptied before its work runs. Work that calls whenRunning() again fills the
        // new list and starts the timer anew, instead of changing the list being walked through.
        for (const std::function<void()> &work : std::exchange(queued, {}))
            work();
    });
    // No object names: the window's named children are its form alone.
    dialog.setAcceptDrops(true);
    dialog.installEventFilter(this);
    for (QLineEdit *field : dialog.findChildren<QLineEdit *>())
        field->installEventFilter(this);

    auto *openMain = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &dialog);
    connect(openMain, &QShortcut::activated, this, [this] { open(Role::Main); });
    auto *openSecond = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &dialog);
    connect(openSecond, &QShortcut::activated, this, [this] { open(Role::Second); });
}

DataSetLoader::~DataSetLoader()
{
    // The threads are not joined, as one may wait for ever on its pipe. Each is told to drop its
    // result, which also keeps it from using this object afterwards.
    for (const std::shared_ptr<PendingRead> &read : pending) {
        if (read)
            read->abandon();
    }
}

// Replaces the dialogs used for questions and refusals and takes ownership of the new ones. It
// must not be null: open() and finish() call it without a check.
void DataSetLoader::setPrompts(std::unique_ptr<LoadPrompts> newPrompts)
{
    prompts = std::move(newPrompts);
}

QWidget &DataSetLoader::button(Role role) const
{
    return role == Role::Main ? mainButton : secondButton;
}

// The lower left corner of the set's button in screen coordinates, where a menu for choosing a set
// opens.
QPoint DataSetLoader::belowButton(Role role) const
{
    const QWidget &target = button(role);
    return target.mapToGlobal(QPoint(0, target.height()));
}

void DataSetLoader::paste(Role role)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const std::optional<LoadSource> source = data ? LoadSourceOf(*data) : std::nullopt;
    // An empty clipboard is no data set: both stay as they are.
    if (!source) {
        chartArea.repaint();
        loadNotice->showIn(chartArea,
                           QCoreApplication::translate("TimesDistributionDialog",
                                                       "The clipboard holds no text or file."));
        return;
    }
    load(*source, role, belowButton(role));
}

void DataSetLoader::open(Role role)
{
    const QString caption = role == Role::Main
        ? QCoreApplication::translate("TimesDistributionDialog", "Open data")
        : QCoreApplication::translate("TimesDistributionDialog", "Open 2nd data");
    const QString path = prompts->openFileName(&dialog, caption, lastFolder);
    if (path.isEmpty())
        return;
    // Kept as soon as a file is chosen, even if it then cannot be read, and shared by both sets:
    // the next dialog starts in this folder.
    lastFolder = QFileInfo(path).absolutePath();
    load(LoadSource{path, QString()}, role, belowButton(role));
}

void DataSetLoader::load(const QMimeData &data, Role role, const QPoint &globalPos)
{
    if (const std::optional<LoadSource> source = LoadSourceOf(data))
        load(*source, role, globalPos);
}

// The entry for pasted, dropped and opened data. What can be read at once goes straight to
// finish(); the rest goes through readInBackground(), which calls finish() later.
void DataSetLoader::load(const LoadSource &source, Role role, const QPoint &globalPos)
{
    // A new load ends the joint notice of loadFiles(); from here on each read is told by itself.
    batch.reset();
    const bool fromFile = !source.path.isEmpty();
    if (fromFile && KindOfRead(source.path) != ReadKind::AtOnce) {
        readInBackground(source.path, role, globalPos, QString(), {});
        return;
    }
    // A read under way for this set goes on unless this load replaces it:
    // a text that cannot be read, or a choice cancelled, leaves it be.
    const ImportResult result = fromFile ? ImportFile(source.path) : ImportText(source.text);
    finish(result, fromFile, source.path, role, globalPos, QString());
}

// Goes through a thread even for a small file, so it returns before the set is loaded. `afterLoad`
// runs only when a set was handed on, not after a refusal, a cancelled choice or a read given up.
void DataSetLoader::loadFile(const QString &path, Role role, const QString &choice,
                             AfterLoad afterLoad)
{
    batch.reset();
    readInBackground(path, role, belowButton(role), choice, std::move(afterLoad));
}

void DataSetLoader::loadFiles(const std::vector<FileLoad> &files)
{
    batch.reset();
    for (const FileLoad &file : files)
        readInBackground(file.path, file.role, belowButton(file.role), file.choice, {});
    // The joint notice replaces those the two reads have just shown. It cannot come too late for
    // their results, which are posted to this thread and wait for its event loop.
    if (files.size() == 2) {
        batch.emplace();
        // The empty text fills neither part, so both show what is being read.
        showNotice({}, Role::Main, false);
    }
}

// For data already read elsewhere: the same questions, refusals and notice as for a file read
// here, without reading it again.
void DataSetLoader::offer(const ImportResult &result, const QString &path, Role role,
                          const QString &choice)
{
    finish(result, true, path, role, belowButton(role), choice);
}

// Runs `work` from the event loop, after the caller has returned to it. Several pieces of work run
// in the order they were given.
void DataSetLoader::whenRunning(std::function<void()> work)
{
    queued.push_back(std::move(work));
    queueTimer.start(0);
}

void DataSetLoader::tell(const DataSet &set)
{
    loadNotice->showIn(chartArea, DescribeLoad(set));
}

void DataSetLoader::tellBoth(const DataSet &main, const DataSet &second)
{
    loadNotice->showIn(chartArea,
                       QCoreApplication::translate("TimesDistributionDialog", "Foreground")
                           + QLatin1Char('\n') + DescribeLoad(main) + QStringLiteral("\n\n")
                           + QCoreApplication::translate("TimesDistributionDialog", "Background")
                           + QLatin1Char('\n') + DescribeLoad(second));
}

// The files read so far and those still being read. A path can come twice when a file already read
// is being read again.
QStringList DataSetLoader::filesRead() const
{
    QStringList files = readPaths;
    for (const std::shared_ptr<PendingRead> &read : pending) {
        if (read)
            files << read->path;
    }
    return files;
}

void DataSetLoader::showNote()
{
    // A notice on screen is not replaced. The note is not lost by that: showNotice() puts it at
    // the head of its own text until a final notice has shown it.
    if (!note.isEmpty() && !loadNotice->isVisible())
        loadNotice->showIn(chartArea, note);
}

// Ends the read under way for a set, if there is one, and returns the line that tells of it; empty
// when nothing was under way.
QString DataSetLoader::giveUp(Role role)
{
    // Emptying the slot matters as much as the flag: a result already posted is past the flag, and
    // is dropped because the slot no longer holds its read.
    const std::shared_ptr<PendingRead> read = std::exchange(pending[slot(role)], nullptr);
    if (!read)
        return {};
    read->abandon();
    return role == Role::Main
        ? QCoreApplication::translate("TimesDistributionDialog",
                                      "The unfinished read of %1 for the foreground was given "
                                      "up for this one.")
              .arg(FileName(read->path))
        : QCoreApplication::translate("TimesDistributionDialog",
                                      "The unfinished read of %1 for the background was given "
                                      "up for this one.")
              .arg(FileName(read->path));
}

namespace {

QString ReadingText(const QString &path)
{
    return KindOfRead(path) == ReadKind::MayWait
        ? QCoreApplication::translate("TimesDistributionDialog", "Waiting for the data of %1…")
              .arg(FileName(path))
        : QCoreApplication::translate("TimesDistributionDialog", "Reading %1…").arg(FileName(path));
}

} // namespace

// Puts together the note, the news and what is still being read, with an empty line between the
// parts. `final` marks the outcome of a load, after which the note has been told.
void DataSetLoader::showNotice(const QString &text, Role role, bool final)
{
    QStringList parts;
    if (!note.isEmpty())
        parts << note;
    if (batch) {
        // An outcome is kept as its set's part, so it is still there when the other file's outcome
        // redraws the notice.
        if (!text.isEmpty())
            (*batch)[slot(role)] = text;
        for (const Role each : {Role::Main, Role::Second}) {
            const QString &told = (*batch)[slot(each)];
            // A part shows its outcome once there is one, and until then what its read is waiting
            // for.
            const std::shared_ptr<PendingRead> &read = pending[slot(each)];
            parts << (each == Role::Main
                          ? QCoreApplication::translate("TimesDistributionDialog", "Foreground")
                          : QCoreApplication::translate("TimesDistributionDialog", "Background"))
                    + QLatin1Char('\n') + (told.isEmpty() && read ? ReadingText(read->path) : told);
        }
        // When the first of two files is done, the other slot is still filled and the joint notice
        // goes on; with the second outcome both are empty, and this is its last showing.
        if (!pending[0] && !pending[1])
            batch.reset();
    } else {
        parts << text;
        // The other set's read is not forgotten behind this notice.
        const Role other = role == Role::Main ? Role::Second : Role::Main;
        if (const std::shared_ptr<PendingRead> &read = pending[slot(other)]) {
            parts << (other == Role::Main
                          ? QCoreApplication::translate("TimesDistributionDialog",
                                                        "Still reading %1 for the foreground.")
                          : QCoreApplication::translate("TimesDistributionDialog",
                                                        "Still reading %1 for the background."))
                         .arg(FileName(read->path));
        }
    }
    // Cleared only now: the note is already among `parts` and is shown this one last time.
    if (final)
        note.clear();
    loadNotice->showIn(chartArea, parts.join(QStringLiteral("\n\n")));
}

// Starts a read on its own thread and returns at once. Each set has at most one read under way, so
// an earlier one for the same set is given up first, whatever becomes of the new one.
void DataSetLoader::readInBackground(const QString &path, Role role, const QPoint &globalPos,
                                     const QString &choice, AfterLoad afterLoad)
{
    const QString replaced = giveUp(role);
    gaveUp[slot(role)] = replaced; // told again with the outcome
    auto read = std::make_shared<PendingRead>();
    read->path = path;
    pending[slot(role)] = read;
    if (!batch) {
        QString text = ReadingText(path);
        if (!replaced.isEmpty())
            text += QLatin1Char('\n') + replaced;
        showNotice(text, role, false);
    }
    // Detached: a pipe nobody writes to never lets it go, and the program
    // must still end; the process takes the thread with it.
    std::thread([read, path, receiver = this, role, globalPos, choice,
                 afterLoad = std::move(afterLoad)] {
        // Read without the lock, so that giving up never waits for a slow file. The result is
        // shared, as the posted call would otherwise have to copy every set in it.
        auto result = std::make_shared<const ImportResult>(ImportFile(path));
        const std::lock_guard lock(read->mutex);
        if (read->abandoned)
            return;
        // Runs finish() on the loader's own thread, where widgets may be used. Qt drops the posted
        // call if the loader is destroyed before it runs.
        QMetaObject::invokeMethod(
            receiver,
            [read, result, path, receiver, role, globalPos, choice, afterLoad] {
                // The read may have been given up after its result was posted. The object is
                // compared, not the path, so a second read of the same file is told apart from the
                // first.
                if (receiver->pending[slot(role)] != read)
                    return;
                // Emptied before finish(), which would otherwise take this read for an unfinished
                // one, give it up and say so in the notice.
                receiver->pending[slot(role)].reset();
                receiver->finish(*result, true, path, role, globalPos, choice, afterLoad);
            },
            Qt::QueuedConnection);
    }).detach();
}

// The common end of every load: refuse, choose a set, tell, hand on. Each early return comes
// before `loaded` is emitted, so the data sets stay as they were and `afterLoad` does not run.
void DataSetLoader::finish(const ImportResult &result, bool fromFile, const QString &path,
                           Role role, const QPoint &globalPos, const QString &choice,
                           const AfterLoad &afterLoad)
{
    // Noted before the result is judged, so a file that was refused is listed as well. Standard
    // input is no file and is left out.
    if (fromFile && path != QLatin1String("-") && !readPaths.contains(path))
        readPaths << path;
    // Data read without an error but without any set is refused too; it has no error text, so the
    // reason is written here.
    if (!result.ok() || result.sets.empty()) {
        batch.reset();
        const QString what = fromFile
            ? QCoreApplication::translate("TimesDistributionDialog", "\"%1\" cannot be read.")
                  .arg(FileName(path))
            : QCoreApplication::translate("TimesDistributionDialog", "The text cannot be read.");
        const QString reason = result.ok()
            ? (fromFile ? QCoreApplication::translate("TimesDistributionDialog",
                                                      "The file holds no set of solves.")
                        : QCoreApplication::translate("TimesDistributionDialog",
                                                      "The text holds no set of solves."))
            : result.error;
        prompts->refuse(&dialog,
                        QCoreApplication::translate("TimesDistributionDialog", "Nothing loaded"),
                        QCoreApplication::translate("TimesDistributionDialog",
                                                    "%1\n%2\nBoth data sets are as they were.")
                            .arg(what, reason));
        return;
    }
    std::size_t index = 0;
    // A choice given by the caller is settled without asking, even when there is only one set; one
    // that fits no set refuses the load with the reason from ChooseDataSet().
    if (!choice.isEmpty()) {
        QString why;
        const std::optional<std::size_t> chosen = ChooseDataSet(result, choice, &why);
        if (!chosen) {
            batch.reset();
            prompts->refuse(
                &dialog, QCoreApplication::translate("TimesDistributionDialog", "Nothing loaded"),
                QCoreApplication::translate("TimesDistributionDialog",
                                            "%1\n%2\nBoth data sets are as they were.")
                    .arg(QCoreApplication::translate("TimesDistributionDialog",
                                                     "\"%1\" cannot be read.")
                             .arg(FileName(path)),
                         why));
            return;
        }
        index = *chosen;
    } else if (result.sets.size() > 1) {
        const std::optional<std::size_t> chosen =
            prompts->chooseDataSet(&dialog, globalPos, result);
        // A cancelled choice ends quietly, without a message. An index beyond the sets is treated
        // the same way, which keeps the access below within range.
        if (!chosen || *chosen >= result.sets.size()) {
            batch.reset();
            return;
        }
        index = *chosen;
    }
    const DataSet &set = result.sets[index];
    QString text = DescribeLoad(set);
    // Data read at once gives up an older read of its set only here, when it is certain to replace
    // it. A background read did so at its start, and its line has waited in `gaveUp` since; taking
    // it out there means it is told once.
    QString replaced = giveUp(role);
    if (replaced.isEmpty())
        replaced = std::exchange(gaveUp[slot(role)], QString());
    if (!replaced.isEmpty())
        text += QLatin1Char('\n') + replaced;
    // Told before it is handed on, so that whatever the receiver says of it
    // (the parts of a comparison) is the notice that stays.
    showNotice(text, role, true);
    // `set` lies inside `result`, which is only certain to live until this function returns.
    // `afterLoad` comes after the signal, so directly connected receivers have already taken the
    // set.
    emit loaded(role, set);
    if (afterLoad)
        afterLoad();
}

// Only the second set's button leads to the second set; every other place in the dialog counts as
// the main one.
DataSetLoader::Role DataSetLoader::roleAt(const QPoint &dialogPos) const
{
    const QRect second(secondButton.mapTo(&dialog, QPoint(0, 0)), secondButton.size());
    return second.contains(dialogPos) ? Role::Second : Role::Main;
}

// For the main set the frame goes around the chart area, though a drop elsewhere in the dialog
// loads it too. The place is worked out in the dialog's coordinates, because the highlight is the
// dialog's child.
void DataSetLoader::highlightTarget(Role role)
{
    QWidget &target = role == Role::Main ? chartArea : secondButton;
    highlight->setGeometry(QRect(target.mapTo(&dialog, QPoint(0, 0)), target.size()));
    highlight->show();
    highlight->raise();
}

// Watches the dialog and its text fields for drags. True keeps an event from the watched widget;
// everything but the four drag events passes through.
bool DataSetLoader::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave
        && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    if (watched == &dialog)
        return handleDrag(event, QPoint(0, 0));
    // A text field takes dropped text as typing; a dropped file is a data
    // set, not its name pasted into the title.
    auto *field = qobject_cast<QWidget *>(watched);
    if (field == nullptr)
        return QObject::eventFilter(watched, event);
    // The field still gets the event, as it may have begun to handle a drag of text itself.
    if (type == QEvent::DragLeave) {
        highlight->hide();
        return QObject::eventFilter(watched, event);
    }
    // In Qt the enter and move events derive from the drop event, so one cast reaches the data of
    // all three.
    const auto *drop = dynamic_cast<const QDropEvent *>(event);
    const QMimeData *data = drop ? drop->mimeData() : nullptr;
    const std::optional<LoadSource> source = data ? LoadSourceOf(*data) : std::nullopt;
    if (!source || source->path.isEmpty())
        return QObject::eventFilter(watched, event);
    // Positions in the event are the field's own; its corner in the dialog is handed along to turn
    // them into the dialog's.
    return handleDrag(event, field->mapTo(&dialog, QPoint(0, 0)));
}

// Handles a drag over the dialog or a field. `offset` is the watched widget's corner in the
// dialog: a field at (12, 40) with the pointer at (5, 6) gives (17, 46).
bool DataSetLoader::handleDrag(QEvent *event, const QPoint &offset)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = dynamic_cast<QDragMoveEvent *>(event);
        if (drag == nullptr)
            return false;
        // Data that cannot be loaded is turned down, and a frame left from before goes away. The
        // event still counts as handled.
        if (drag->mimeData() == nullptr || !LoadSourceOf(*drag->mimeData())) {
            highlight->hide();
            drag->ignore();
            return true;
        }
        highlightTarget(roleAt(drag->position().toPoint() + offset));
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::DragLeave:
        highlight->hide();
        return true;
    case QEvent::Drop: {
        // A drop is not followed by a leave event, so the frame has to be hidden here as well.
        highlight->hide();
        auto *drop = dynamic_cast<QDropEvent *>(event);
        if (drop == nullptr)
            return false;
        // Copied out of the event now, because the dragged data belongs to the drag and may be
        // gone when the load runs.
        const std::optional<LoadSource> source =
            drop->mimeData() ? LoadSourceOf(*drop->mimeData()) : std::nullopt;
        if (!source) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        const QPoint dialogPos = drop->position().toPoint() + offset;
        const Role role = roleAt(dialogPos);
        // Worked out while the event is at hand; a menu for choosing a set then opens where the
        // data was dropped.
        const QPoint globalPos = dialog.mapToGlobal(dialogPos);
        // The drag ends first: a menu or message box inside the drop event
        // would run while the source still waits for its answer.
        QTimer::singleShot(
            0, this, [this, source = *source, role, globalPos] { load(source, role, globalPos); });
        return true;
    }
    default:
        return false;
    }
}
