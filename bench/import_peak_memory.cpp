// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Peak memory of one read, for the figures in the benchmark notes:
//   import_peak_memory generate backup|cubedesk|sheet|cubetime|commas|list FILE
//   import_peak_memory import FILE     (ImportFile, as a dropped file)
//   import_peak_memory paste FILE      (the file's text as pasted: ParseTimes)
// Prints the file size, the resident size before the read (for paste: with
// the text already held), the peak during it and the size after, in MB.

#include "ImportSamples.h"
#include "import/Import.h"
#include "import/TimesParser.h"

#include <QFile>
#include <QString>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// The peak resident size since the last ResetPeak (VmHWM), in MB.
double PeakMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): glibc's rusage field is in a union.
    return double(usage.ru_maxrss) / 1024.0;
}

// Linux lets a process reset its own peak, so that preparing the input
// (reading the file for the paste case) does not count.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double CurrentMb()
{
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    status >> pages >> resident;
    return double(resident) * 4096.0 / 1048576.0;
}

int Generate(const char *kind, const char *path)
{
    QByteArray bytes;
    if (std::strcmp(kind, "backup") == 0)
        bytes = CsTimerBackupSample(100'000, 20);
    else if (std::strcmp(kind, "cubedesk") == 0)
        bytes = CubeDeskSample(100'000);
    else if (std::strcmp(kind, "sheet") == 0)
        bytes = SheetSample(1'000'000);
    else if (std::strcmp(kind, "cubetime") == 0)
        bytes = CubeTimeCsvSample(1'000'000);
    else if (std::strcmp(kind, "commas") == 0)
        bytes = QByteArray(40'000'000, ',');
    else if (std::strcmp(kind, "list") == 0)
        bytes = QByteArray("12.34\n").repeated(50'000'000 / 6);
    else
        return 2;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "generate") == 0)
        return Generate(argv[2], argv[3]);
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    const double size = double(QFile(path).size()) / 1048576.0;
    std::size_t count = 0;
    double before = 0;
    if (std::strcmp(argv[1], "import") == 0) {
        ResetPeak();
        before = CurrentMb();
        const ImportResult result = ImportFile(path);
        for (const DataSet &set : result.sets)
            count += set.times.size();
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QString text = QString::fromUtf8(file.readAll());
        ResetPeak();
        before = CurrentMb();
        count = ParseTimes(text).size();
    }
    std::printf("file %.1f MB, times %zu, resident before %.1f MB, peak %.1f MB, after %.1f MB\n",
                size, count, before, PeakMb(), CurrentMb());
    return 0;
}
