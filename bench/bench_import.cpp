// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "ImportSamples.h"
#include "import/Import.h"

#include <benchmark/benchmark.h>

// Reading whole files as they come from disk: the csTimer backup goes
// through the JSON parser, the tables through the record reader.

namespace {

// Times ImportBytes on four generated inputs held in memory, so no disk access is measured. Each
// benchmark builds its sample before the timed loop, sized by the argument from its registration,
// and derives throughput from the sample's length.
void BM_CsTimerBackup(benchmark::State &state)
{
    const QByteArray bytes = CsTimerBackupSample(int(state.range(0)), 20);
    // The returned result is a temporary, so destroying it falls inside the timed loop along with
    // the parsing.
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportBytes(bytes));
    // The library wants the total over the whole run, so the size of one sample is multiplied by
    // the number of iterations.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_CubeDeskExport(benchmark::State &state)
{
    const QByteArray bytes = CubeDeskSample(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportBytes(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_SheetCsv(benchmark::State &state)
{
    const QByteArray bytes = SheetSample(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportBytes(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_CubeTimeCsv(benchmark::State &state)
{
    const QByteArray bytes = CubeTimeCsvSample(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportBytes(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

// The two larger formats run with a tenth of the argument used for the CSV tables.
BENCHMARK(BM_CsTimerBackup)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubeDeskExport)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetCsv)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubeTimeCsv)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
