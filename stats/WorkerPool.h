// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <functional>
#include <span>

// A process-wide pool of worker threads for splitting one synchronous job
// (a repaint, a density estimate) across the cores. The threads are started
// on first use, sleep while there is nothing to do, and are joined when the
// process exits.
//
// Runs every task and returns once all of them have finished; the results
// are complete when it returns. The calling thread runs tasks of its own
// batch too, so the call makes progress even when every worker is busy, and
// it may be made from inside a task (nested batches never deadlock). Tasks
// may run in any order and at the same time, so they must not depend on each
// other. If tasks throw, the first exception is rethrown after the whole
// batch has finished.
//
// Example, from a painter that runs two curves and the statistics at once:
//     const std::function<void()> jobs[] = {[&] { a = ...; }, [&] { b = ...; }};
//     RunConcurrently(jobs);
void RunConcurrently(std::span<const std::function<void()>> tasks);

// How many tasks RunConcurrently can run at the same time, the calling thread
// included: the number of CPUs this process may run on (its affinity mask,
// so `taskset -c 0,1` gives 2), at least 1. Fixed when the pool starts.
int ConcurrencyLevel();

// How many tasks could start right now: the workers waiting for work plus
// the calling thread. Only a hint, since other threads may take or free
// workers at any moment; work that costs more the finer it is split (the
// density estimate) splits by this, not by ConcurrencyLevel(), so that a
// call made while the pool is busy stays whole.
int AvailableConcurrency();

// While an object of this type lives, RunConcurrently called on the same
// thread runs its tasks one after another on that thread, and
// ConcurrencyLevel() reports 1 there, so work that splits itself by the
// level stays whole. For measuring the single-thread cost, and for callers
// that must not compete for the cores. Scopes nest.
class ScopedSerialExecution
{
public:
    ScopedSerialExecution();
    ~ScopedSerialExecution();
    ScopedSerialExecution(const ScopedSerialExecution &) = delete;
    ScopedSerialExecution &operator=(const ScopedSerialExecution &) = delete;
};
