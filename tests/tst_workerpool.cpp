// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/Density.h"
#include "stats/WorkerPool.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

// Set in the environment of the copies of this program that the exit and
// affinity tests start.
constexpr char kChildVariable[] = "TAMBERLUNE_POOL_CHILD";

// Each task holds its own copy of body. Callers pass lambdas, so body is a temporary std::function
// that dies when this call's statement ends, and a reference to it would dangle. What the lambda
// itself captures by reference must still outlive the run.
std::vector<std::function<void()>> Tasks(std::size_t count,
                                         const std::function<void(std::size_t)> &body)
{
    std::vector<std::function<void()>> tasks;
    for (std::size_t i = 0; i < count; ++i)
        tasks.emplace_back([body, i] { body(i); });
    return tasks;
}

// Keeps every worker busy once, then reports the pool's width and returns
// from main with the pool idle: its threads must stop without a hang.
int ChildMain()
{
    std::atomic<int> ran{0};
    const auto body = [&ran](std::size_t) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++ran;
    };
    const auto tasks = Tasks(64, body);
    RunConcurrently(tasks);
    // RunChild returns this line trimmed, and the tests match it as text: a width of two and all
    // tasks run gives "2 64".
    std::printf("%d %d\n", ConcurrencyLevel(), ran.load());
    return 0;
}

#if defined(__linux__)
// The CPUs the calling thread may run on, by number, since the permitted ones need not start at 0
// or be contiguous. The list stays empty if the mask cannot be read.
QList<int> AllowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    QList<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(static_cast<std::size_t>(cpu), &set))
                cpus.append(cpu);
        }
    }
    return cpus;
}
#endif

// Runs ChildMain in a fresh process, optionally held to the given CPUs.
QByteArray RunChild(const QList<int> &cpus)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends the copy into ChildMain; without it the child would run the whole test suite and start
    // children of its own.
    environment.insert(QLatin1StringView(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
#if defined(__linux__)
    if (!cpus.isEmpty()) {
        // Runs in the child between fork and exec. The mask survives exec, so the new program is
        // already confined when its pool first looks at it. This process keeps its own mask.
        child.setChildProcessModifier([cpus] {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (const int cpu : cpus)
                CPU_SET(static_cast<std::size_t>(cpu), &set);
            sched_setaffinity(0, sizeof set, &set);
        });
    }
#else
    Q_UNUSED(cpus);
#endif
    child.start(QCoreApplication::applicationFilePath(), {});
    // The time limit turns a shutdown that never ends into the result "hung", which fails the
    // caller's comparison. The second wait lets the killed process end before child is destroyed.
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        return "hung";
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return "crashed: " + child.readAllStandardError();
    return child.readAllStandardOutput().trimmed();
}

} // namespace

// Most tests use the pool inside this process. The last two need RunChild, because stopping at
// exit and starting under a narrower mask can only be seen in a process of its own.
class TstWorkerPool : public QObject
{
    Q_OBJECT

private slots:
    void runsEveryTaskOnce();
    void returnsWhenAllHaveFinished();
    void emptyAndSingleBatches();
    void nestedBatchesFinish();
    void rethrowsAfterTheWholeBatch();
    void densityIsTheSameInsideTasks();
    void serialScopeRunsOnTheCaller();
    void availabilityFollowsTheLoad();
    void exitsCleanlyWhenIdle();
    void honoursTheAffinityMask();
};

void TstWorkerPool::runsEveryTaskOnce()
{
    std::vector<std::atomic<int>> runs(500);
    const auto body = [&runs](std::size_t i) { ++runs[i]; };
    const auto tasks = Tasks(runs.size(), body);
    // The same task objects are run again in each round, so a count of exactly 20 rules out both
    // lost and doubled runs.
    for (int round = 0; round < 20; ++round)
        RunConcurrently(tasks);
    for (const auto &count : runs)
        QCOMPARE(count.load(), 20);
    QVERIFY(ConcurrencyLevel() >= 1);
}

void TstWorkerPool::returnsWhenAllHaveFinished()
{
    // Slow tasks, more than there are threads: none may still be running.
    std::vector<int> done(3 * static_cast<std::size_t>(ConcurrencyLevel()) + 1, 0);
    // Each task writes only its own element, so plain ints do; they are read after the batch has
    // returned. The delays of 2 to 6 ms make tasks finish at different times.
    const auto body = [&done](std::size_t i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + i % 5));
        done[i] = 1;
    };
    RunConcurrently(Tasks(done.size(), body));
    QCOMPARE(std::count(done.begin(), done.end(), 1), static_cast<long>(done.size()));
}

void TstWorkerPool::emptyAndSingleBatches()
{
    RunConcurrently({});
    std::thread::id ranOn;
    const std::function<void()> one[] = {[&ranOn] { ranOn = std::this_thread::get_id(); }};
    RunConcurrently(one);
    // A batch of one is expected to run on the calling thread itself, not on a worker.
    QCOMPARE(ranOn, std::this_thread::get_id());
}

void TstWorkerPool::nestedBatchesFinish()
{
    // More outer tasks than threads, each waiting on batches of its own:
    // every thread ends up waiting inside a task at some point.
    const std::size_t width = static_cast<std::size_t>(ConcurrencyLevel());
    std::atomic<int> leaves{0};
    const auto leaf = [&leaves](std::size_t) { ++leaves; };
    // A thread waiting here has to help with queued work: if waiting threads merely blocked, the
    // outer tasks could occupy all of them and no leaf would run.
    const auto middle = [&](std::size_t) { RunConcurrently(Tasks(3, leaf)); };
    const auto outer = [&](std::size_t) { RunConcurrently(Tasks(width + 1, middle)); };
    RunConcurrently(Tasks(2 * width + 1, outer));
    // With a width of 4 this is 9 outer tasks times 5 middle ones times 3 leaves, 135 in all.
    QCOMPARE(leaves.load(), static_cast<int>((2 * width + 1) * (width + 1) * 3));
}

void TstWorkerPool::rethrowsAfterTheWholeBatch()
{
    std::vector<std::atomic<int>> done(8);
    const auto body = [&done](std::size_t i) {
        // Fails at once while its neighbours still sleep, so rethrowing before the batch is
        // complete would leave some of their counters at 0 below.
        if (i == 1)
            throw std::runtime_error("task failed");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ++done[i];
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunConcurrently(Tasks(done.size(), body)));
    for (std::size_t i = 0; i < done.size(); ++i)
        QCOMPARE(done[i].load(), i == 1 ? 0 : 1);

    // The pool still works afterwards.
    std::atomic<int> ran{0};
    const auto count = [&ran](std::size_t) { ++ran; };
    RunConcurrently(Tasks(16, count));
    QCOMPARE(ran.load(), 16);
}

void TstWorkerPool::densityIsTheSameInsideTasks()
{
    // The painter runs both curves as pool tasks, and each estimate splits
    // its grid over the pool again. The split must not change the result.
    std::mt19937 rng(3);
    // The median is exp(log 12) = 12, and 13.2 for the second list after its factor of 1.1. The
    // fixed seed gives the same samples on every run.
    std::lognormal_distribution<float> solve(std::log(12.0f), 0.17f);
    TimeList first(60000);
    TimeList second(45000);
    for (float &t : first)
        t = solve(rng);
    for (float &t : second)
        t = solve(rng) * 1.1f;
    // The reference results are computed on the calling thread, outside any pool task.
    const TimeList firstAlone = GetDensity(first, 256, 6.0f, 25.0f, 1.0f);
    const TimeList secondAlone = GetDensity(second, 256, 6.0f, 25.0f, 1.0f);

    TimeList firstInTask;
    TimeList secondInTask;
    const std::function<void()> tasks[] = {
        [&] { firstInTask = GetDensity(first, 256, 6.0f, 25.0f, 1.0f); },
        [&] { secondInTask = GetDensity(second, 256, 6.0f, 25.0f, 1.0f); },
    };
    RunConcurrently(tasks);
    QCOMPARE(firstInTask, firstAlone);
    QCOMPARE(secondInTask, secondAlone);
}

void TstWorkerPool::serialScopeRunsOnTheCaller()
{
    // Taken before the scope, to check at the end that leaving it restores the full width.
    const int level = ConcurrencyLevel();
    std::vector<std::thread::id> ranOn(32);
    const auto body = [&ranOn](std::size_t i) { ranOn[i] = std::this_thread::get_id(); };
    {
        const ScopedSerialExecution serial;
        QCOMPARE(ConcurrencyLevel(), 1);
        std::atomic<int> errors{0};
        const auto failing = [&errors](std::size_t i) {
            if (i % 2 == 0) {
                ++errors;
                throw std::runtime_error("task failed");
            }
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunConcurrently(Tasks(6, failing)));
        // Tasks 0, 2 and 4 throw. All three are counted although the caller sees a single
        // exception, so serial execution also carries on after a failure.
        QCOMPARE(errors.load(), 3);
        RunConcurrently(Tasks(ranOn.size(), body));
    }
    for (const std::thread::id id : ranOn)
        QCOMPARE(id, std::this_thread::get_id());
    QCOMPARE(ConcurrencyLevel(), level);
}

void TstWorkerPool::availabilityFollowsTheLoad()
{
    const int level = ConcurrencyLevel();
    const auto nothing = [](std::size_t) {};
    RunConcurrently(Tasks(static_cast<std::size_t>(level) * 2, nothing));
    // Every worker is back waiting by the time a batch returns.
    QCOMPARE(AvailableConcurrency(), level);

    // One task per thread, each held until all have started: then nobody is
    // free, and work that splits by availability must stay whole.
    std::atomic<int> started{0};
    std::atomic<int> seenFree{-1};
    const auto hold = [&](std::size_t i) {
        ++started;
        // No thread can take a second task while it spins here, so all tasks getting past this
        // point means that level threads hold one each.
        while (started.load() < level)
            std::this_thread::yield();
        if (i == 0)
            seenFree = AvailableConcurrency();
        // Keeps the other tasks occupied until task 0 has taken its reading; -1 stands for "not
        // read yet".
        while (seenFree.load() < 0)
            std::this_thread::yield();
    };
    RunConcurrently(Tasks(static_cast<std::size_t>(level), hold));
    // The result under full load is 1, not 0: the asking thread still counts, so work divided by
    // this number stays in one piece.
    QCOMPARE(seenFree.load(), 1);
}

void TstWorkerPool::exitsCleanlyWhenIdle()
{
    const QByteArray output = RunChild({});
    // The width depends on the machine, so only the task count is checked.
    QVERIFY2(output.endsWith(" 64"), output.constData());
}

void TstWorkerPool::honoursTheAffinityMask()
{
#if defined(__linux__)
    const QList<int> cpus = AllowedCpus();
    QVERIFY(!cpus.isEmpty());
    // Uses a CPU from the current mask, as CPU 0 may not be open to this process. The width must
    // follow the mask, not the number of CPUs in the machine.
    QCOMPARE(RunChild({cpus.front()}), QByteArray("1 64"));
    if (cpus.size() < 2)
        QSKIP("only one CPU to run on");
    QCOMPARE(RunChild(cpus.mid(0, 2)), QByteArray("2 64"));
#else
    QSKIP("the affinity mask is read on Linux only");
#endif
}

int main(int argc, char *argv[])
{
    // Checked before anything of Qt Test is set up, so a child returns from main with only the
    // pool having run.
    if (qEnvironmentVariableIsSet(kChildVariable))
        return ChildMain();
    // Must exist before the tests run, because RunChild asks it for the path of this program.
    QCoreApplication app(argc, argv);
    TstWorkerPool test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_workerpool.moc"
