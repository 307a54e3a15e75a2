/*
 * Builds the about box's operating-system, processor and memory texts from uname() and
 * /proc/meminfo. Each public line function reads the machine through a private helper
 * (currentUname or currentMemoryStatus), passes the raw values through a pure parser or mapper,
 * and hands the result to a formatter that returns translated text. Only the four line functions
 * touch the machine, and each reads it again on every call.
 */
#include "ui/base/system_info.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <sys/utsname.h>
#endif

namespace zemrik {
namespace {

struct Uname {
  QString sysname;
  QString release;
  QString machine;
};

// On Unix uname() is tried first; if it fails, or off Unix, QSysInfo gives the kernel type,
// version and CPU architecture instead.
Uname currentUname() {
#if defined(Q_OS_UNIX)
  utsname names{};
  if (uname(&names) == 0) {
    return {QString::fromLocal8Bit(names.sysname), QString::fromLocal8Bit(names.release),
            QString::fromLocal8Bit(names.machine)};
  }
#endif
  return {QSysInfo::kernelType(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture()};
}

// Stops at six digits: a release string is untrusted text, and no
// kernel numbers its versions that high.
unsigned leadingNumber(const QString& text, qsizetype& at) {
  unsigned value = 0;
  // The cap is checked before each digit is added, so "1234567" reads as 123456 and leaves `at` on
  // the '7'.
  while (at < text.size() && text[at].isDigit() && value < 100000) {
    value = value * 10 + static_cast<unsigned>(text[at].digitValue());
    ++at;
  }
  return value;
}

// A missing file or a text without MemTotal gives an all-zero status, which later reads as 0 KB
// free and 0% load.
MemoryStatus currentMemoryStatus() {
  QFile meminfo(QStringLiteral("/proc/meminfo"));
  if (!meminfo.open(QIODevice::ReadOnly)) return {};
  return ParseMeminfo(meminfo.readAll()).value_or(MemoryStatus{});
}

}  // namespace

QString OsNameForPlatform(int platformId, unsigned minor) {
  if (minor == 10) return QStringLiteral("Windows 98");
  switch (platformId) {
    case 0: return QStringLiteral("Win32s");
    case 1: return QStringLiteral("Windows95");
    case 2: return QStringLiteral("Windows NT");
    default: return QCoreApplication::translate("zemrik::SystemInfo", "Unknown platform %1").arg(platformId);
  }
}

// The minor version is zero-padded to two digits: 6 and 1 give "6.01", and 5 and 15 give "5.15".
QString FormatOsLine(const QString& name, unsigned major, unsigned minor) {
  //: The operating system's name, its major and its minor version (at least two digits).
  return QCoreApplication::translate("zemrik::SystemInfo", "%1, version %2.%3")
      .arg(name)
      .arg(major)
      .arg(minor, 2, 10, QLatin1Char('0'));
}

KernelVersion ParseKernelRelease(const QString& release) {
  KernelVersion version;
  qsizetype at = 0;
  version.major = leadingNumber(release, at);
  // The minor version is read only after at least one major digit and a dot. "6.1.0-18" gives 6.1,
  // while "6-rc1" and ".5" leave the minor at 0.
  if (at > 0 && at < release.size() && release[at] == u'.') {
    ++at;
    version.minor = leadingNumber(release, at);
  }
  return version;
}

QString OsVersionLine() {
  const Uname names = currentUname();
  const KernelVersion version = ParseKernelRelease(names.release);
  return FormatOsLine(names.sysname, version.major, version.minor);
}

int ProcessorTypeForMachine(const QString& machine) {
  // Lower-casing lets "AMD64" and "amd64" map alike.
  const QString name = machine.toLower();
  if (name == u"i386") return kProcessorIntel386;
  if (name == u"i486") return kProcessorIntel486;
  if (name == u"i586" || name == u"i686") return kProcessorPentium;
  if (name == u"x86_64" || name == u"amd64") return kProcessorAmd64;
  if (name == u"aarch64" || name == u"arm64") return kProcessorArm64;
  return 0;
}

QString FormatProcessorLine(int processorType) {
  switch (processorType) {
    case kProcessorIntel386: return QStringLiteral("80386");
    case kProcessorIntel486: return QStringLiteral("80486");
    case kProcessorPentium: return QStringLiteral("Pentium");
    // Amd64 and Arm64 have no case here, so an x86_64 machine shows "Unknown processor 8664".
    default:
      return QCoreApplication::translate("zemrik::SystemInfo", "Unknown processor %1").arg(processorType);
  }
}

QString ProcessorLine() {
  return FormatProcessorLine(ProcessorTypeForMachine(currentUname().machine));
}

std::optional<MemoryStatus> ParseMeminfo(const QByteArray& text) {
  MemoryStatus status;
  std::optional<std::uint64_t> total, available, memFree;
  for (const QByteArray& line : text.split('\n')) {
    const qsizetype colon = line.indexOf(':');
    // Skips lines with no colon (-1) or a leading one (0), including the empty piece after the
    // final newline.
    if (colon <= 0) continue;
    const QByteArray key = line.left(colon);
    // "MemTotal:       16314768 kB": the figure is the first word after the colon.
    const QList<QByteArray> words = line.mid(colon + 1).simplified().split(' ');
    bool ok = false;
    const std::uint64_t value = words.isEmpty() ? 0 : words.front().toULongLong(&ok);
    // Lines whose first word is not an unsigned number are skipped. A repeated key keeps its last
    // value.
    if (!ok) continue;
    if (key == "MemTotal") total = value;
    else if (key == "MemAvailable") available = value;
    else if (key == "MemFree") memFree = value;
    else if (key == "SwapFree") status.swapFreeKb = value;
  }
  if (!total) return std::nullopt;
  status.totalKb = *total;
  // MemAvailable is preferred, then MemFree, then 0.
  status.availableKb = available.value_or(memFree.value_or(0));
  return status;
}

std::uint64_t FreeMemoryKb(const MemoryStatus& status) {
  return status.availableKb + status.swapFreeKb;
}

int MemoryLoadPercent(const MemoryStatus& status) {
  if (status.totalKb == 0) return 0;
  // The clamp keeps an oversized available figure from giving a negative load. A total of 1000
  // with 573 available gives 57300 / 1000 = 57 free, so the load is 43.
  const std::uint64_t available = std::min(status.availableKb, status.totalKb);
  return 100 - static_cast<int>(available * 100 / status.totalKb);
}

QString FormatFreeMemory(std::uint64_t kilobytes, const QLocale& locale) {
  return QCoreApplication::translate("zemrik::SystemInfo", "%1 KB Free")
      .arg(locale.toString(static_cast<qulonglong>(kilobytes)));
}

QString FormatMemoryLoad(int percent) {
  return QCoreApplication::translate("zemrik::SystemInfo", "%1% Load").arg(percent);
}

// FreeMemoryLine and MemoryLoadLine each read /proc/meminfo themselves, so the two texts may
// describe slightly different moments.
QString FreeMemoryLine() {
  return FormatFreeMemory(FreeMemoryKb(currentMemoryStatus()), QLocale::system());
}

QString MemoryLoadLine() { return FormatMemoryLoad(MemoryLoadPercent(currentMemoryStatus())); }

}  // namespace zemrik
