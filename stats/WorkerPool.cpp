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
        : level_(UsableCpuCount())
    {
        threads_.reserve(static_cast<std::size_t>(level_ - 1));
        for (int i = 1; i < level_; ++i)
            threads_.emplace_back([this] { Work(); });
        // Ready only once every worker waits: the first batch then finds
        // them all, and AvailableConcurrency() tells the truth from the start.
        std::unique_lock lock(mutex_);
        batchDone_.wait(lock, [this] { return idle_.load() == level_ - 1; });
    }

    ~WorkerPool()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        workReady_.notify_all();
        for (std::thread &thread : threads_)
            thread.join();
    }

    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    int Level() const { return level_; }

    // Idle workers that no queued task is waiting for yet.
    int Free() const
    {
        return std::max(
            0, idle_.load(std::memory_order_relaxed) - unclaimed_.load(std::memory_order_relaxed));
    }

    void Run(std::span<const std::function<void()>> tasks)
    {
        if (tasks.empty())
            return;
        Batch batch{tasks};
        std::unique_lock lock(mutex_);
        if (tasks.size() > 1 && !threads_.empty()) {
            pending_.push_back(&batch);
            batch.queued = true;
            unclaimed_ += static_cast<int>(tasks.size());
            const std::size_t helpers = std::min(tasks.size() - 1, threads_.size());
            for (std::size_t i = 0; i < helpers; ++i)
                workReady_.notify_one();
        }
        // Only this batch's own tasks: picking up unrelated work here could
        // keep the caller busy long after its own results are ready.
        while (batch.next < tasks.size())
            RunNext(lock, batch);
        batchDone_.wait(lock, [&] { return batch.finished == tasks.size(); });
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
    void RunNext(std::unique_lock<std::mutex> &lock, Batch &batch)
    {
        const std::size_t index = batch.next++;
        if (batch.queued) {
            --unclaimed_;
            if (batch.next == batch.tasks.size())
                std::erase(pending_, &batch);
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
            batchDone_.notify_all();
    }

    void Work()
    {
        std::unique_lock lock(mutex_);
        ++idle_;
        batchDone_.notify_all(); // for the constructor
        for (;;) {
            workReady_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
            --idle_;
            if (pending_.empty())
                return;
            RunNext(lock, *pending_.front());
            ++idle_;
        }
    }

    const int level_;
    std::atomic<int> idle_{0}; // workers waiting for work
    std::atomic<int> unclaimed_{0}; // queued tasks nobody has started
    std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable batchDone_;
    std::vector<Batch *> pending_; // batches with unclaimed tasks, oldest first
    bool stopping_ = false;
    std::vector<std::thread> threads_;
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
    Pool().Run(tasks);
}

int ConcurrencyLevel()
{
    return serialDepth > 0 ? 1 : Pool().Level();
}

int AvailableConcurrency()
{
    return serialDepth > 0 ? 1 : Pool().Free() + 1;
}

ScopedSerialExecution::ScopedSerialExecution()
{
    ++serialDepth;
}

ScopedSerialExecution::~ScopedSerialExecution()
{
    --serialDepth;
}
