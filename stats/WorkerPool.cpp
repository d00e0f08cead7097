// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

int UsableCpuCount()
{
#if defined(__linux__)
    // hardware_concurrency() counts every CPU of the machine, also those a
    // `taskset` or a container's cpuset keeps this process off.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return count;
    }
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

class WorkerPool
{
public:
    WorkerPool()
        : concurrency(UsableCpuCount())
    {
        threads.reserve(static_cast<std::size_t>(concurrency - 1));
        for (int i = 1; i < concurrency; ++i)
            threads.emplace_back([this] { work(); });
        // Ready only once every worker waits: the first batch then finds
        // them all, and AvailableConcurrency() tells the truth from the start.
        std::unique_lock lock(mutex);
        batchDone.wait(lock, [this] { return idle.load() == concurrency - 1; });
    }

    ~WorkerPool()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        workReady.notify_all();
        for (std::thread &thread : threads)
            thread.join();
    }

    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    int level() const { return concurrency; }

    // Idle workers that no queued task is waiting for yet.
    int freeWorkers() const
    {
        return std::max(
            0, idle.load(std::memory_order_relaxed) - unclaimed.load(std::memory_order_relaxed));
    }

    void run(std::span<const std::function<void()>> tasks)
    {
        if (tasks.empty())
            return;
        Batch batch{tasks};
        std::unique_lock lock(mutex);
        if (tasks.size() > 1 && !threads.empty()) {
            pending.push_back(&batch);
            batch.queued = true;
            unclaimed += static_cast<int>(tasks.size());
            const std::size_t helpers = std::min(tasks.size() - 1, threads.size());
            for (std::size_t i = 0; i < helpers; ++i)
                workReady.notify_one();
        }
        // Only this batch's own tasks: picking up unrelated work here could
        // keep the caller busy long after its own results are ready.
        while (batch.next < tasks.size())
            runNext(lock, batch);
        batchDone.wait(lock, [&] { return batch.finished == tasks.size(); });
        if (batch.error)
            std::rethrow_exception(batch.error);
    }

private:
    struct Batch
    {
        explicit Batch(std::span<const std::function<void()>> all)
            : tasks(all)
        {}

        std::span<const std::function<void()>> tasks;
        std::size_t next = 0; // first task nobody has claimed
        std::size_t finished = 0; // tasks that have returned
        bool queued = false; // visible to the workers
        std::exception_ptr error;
    };

    // Claims the batch's next task and runs it with the lock released.
    void runNext(std::unique_lock<std::mutex> &lock, Batch &batch)
    {
        const std::size_t index = batch.next++;
        if (batch.queued) {
            --unclaimed;
            if (batch.next == batch.tasks.size())
                std::erase(pending, &batch);
        }
        lock.unlock();
        std::exception_ptr error;
        try {
            batch.tasks[index]();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        if (error && !batch.error)
            batch.error = error;
        // The owner may return and drop the batch as soon as the lock is
        // released after this, so nothing touches it afterwards.
        if (++batch.finished == batch.tasks.size())
            batchDone.notify_all();
    }

    void work()
    {
        std::unique_lock lock(mutex);
        ++idle;
        batchDone.notify_all(); // for the constructor
        for (;;) {
            workReady.wait(lock, [&] { return stopping || !pending.empty(); });
            --idle;
            if (pending.empty())
                return;
            runNext(lock, *pending.front());
            ++idle;
        }
    }

    const int concurrency;
    std::atomic<int> idle{0}; // workers waiting for work
    std::atomic<int> unclaimed{0}; // queued tasks nobody has started
    std::mutex mutex;
    std::condition_variable workReady;
    std::condition_variable batchDone;
    std::vector<Batch *> pending; // batches with unclaimed tasks, oldest first
    bool stopping = false;
    std::vector<std::thread> threads;
};

thread_local int serialDepth = 0;

WorkerPool &Pool()
{
    static WorkerPool pool;
    return pool;
}

} // namespace

void RunConcurrently(std::span<const std::function<void()>> tasks)
{
    if (serialDepth > 0 || tasks.size() == 1) {
        // Same contract as the pool: every task runs, the first error last.
        std::exception_ptr error;
        for (const std::function<void()> &task : tasks) {
            try {
                task();
            } catch (...) {
                if (!error)
                    error = std::current_exception();
            }
        }
        if (error)
            std::rethrow_exception(error);
        return;
    }
    Pool().run(tasks);
}

int ConcurrencyLevel()
{
    return serialDepth > 0 ? 1 : Pool().level();
}

int AvailableConcurrency()
{
    return serialDepth > 0 ? 1 : Pool().freeWorkers() + 1;
}

ScopedSerialExecution::ScopedSerialExecution()
{
    ++serialDepth;
}

ScopedSerialExecution::~ScopedSerialExecution()
{
    --serialDepth;
}
