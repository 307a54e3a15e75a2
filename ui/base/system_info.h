#pragma once
// The computer facts of the about box. The texts keep the shapes the box has
// always shown on Windows ("Windows NT, version 5.01", "Pentium",
// "65,536 KB Free", "43% Load"); on Linux the figures come from uname() and
// /proc/meminfo. Every text has a pure formatting function so that it can be
// checked without depending on the machine the tests run on.

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace zemrik {

// --- Operating system ---------------------------------------------------------

// Windows names by platform id; a minor version of 10 always meant Windows 98,
// whichever id came with it.
QString OsNameForPlatform(int platformId, unsigned minor);

// "%s, version %u.%.2u".
QString FormatOsLine(const QString& name, unsigned major, unsigned minor);

struct KernelVersion {
  unsigned major = 0;
  unsigned minor = 0;
};

// The leading "major.minor" of a kernel release such as "6.1.0-18-amd64";
// missing parts read as 0.
KernelVersion ParseKernelRelease(const QString& release);

// The running kernel: "Linux, version 6.01".
QString OsVersionLine();

// --- Processor ----------------------------------------------------------------

inline constexpr int kProcessorIntel386 = 386;
inline constexpr int kProcessorIntel486 = 486;
inline constexpr int kProcessorPentium = 586;
inline constexpr int kProcessorAmd64 = 8664;
inline constexpr int kProcessorArm64 = 0xAA64;

// The Windows processor-type number for a uname machine name, 0 if it has none.
int ProcessorTypeForMachine(const QString& machine);

// "80386", "80486", "Pentium", or "Unknown processor <type>".
QString FormatProcessorLine(int processorType);

QString ProcessorLine();

// --- Memory -------------------------------------------------------------------

struct MemoryStatus {
  std::uint64_t totalKb = 0;      // MemTotal
  std::uint64_t availableKb = 0;  // MemAvailable
  std::uint64_t swapFreeKb = 0;   // SwapFree
};

// Reads the fields above from the text of /proc/meminfo. Kernels before 3.14
// have no MemAvailable; MemFree stands in for it there. Empty when MemTotal
// is missing.
std::optional<MemoryStatus> ParseMeminfo(const QByteArray& text);

// Free physical memory plus free swap, as Windows added free RAM and free
// paging file.
std::uint64_t FreeMemoryKb(const MemoryStatus& status);

// Whole percent of physical memory in use; the free share is rounded down, so
// any use at all shows. 0 for a zero total.
int MemoryLoadPercent(const MemoryStatus& status);

// "<kilobytes with the locale's thousands separators> KB Free".
QString FormatFreeMemory(std::uint64_t kilobytes, const QLocale& locale);

// "%d%% Load".
QString FormatMemoryLoad(int percent);

QString FreeMemoryLine();
QString MemoryLoadLine();

}  // namespace zemrik
