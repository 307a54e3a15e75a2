/*
 * Checks the pure helpers that turn platform ids, kernel release strings, machine names and
 * /proc/meminfo text into the lines a system-information display shows, mostly through data-driven
 * Qt Test rows. Name and version come apart: OsNameForPlatform picks the name, then FormatOsLine
 * joins it with the major and a zero-padded minor, and ParseKernelRelease feeds Linux figures into
 * that same formatter. ParseMeminfo yields a MemoryStatus that FreeMemoryKb and MemoryLoadPercent
 * read, and their results go to FormatFreeMemory and FormatMemoryLoad. A last test checks only the
 * shapes of the live lines on the machine running it.
 */
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include "ui/base/system_info.h"

namespace zemrik {

class SystemInfoTest : public QObject {
  Q_OBJECT

 private slots:
  void platformNames_data() {
    QTest::addColumn<int>("platformId");
    QTest::addColumn<uint>("minor");
    QTest::addColumn<QString>("name");
    QTest::newRow("Win32s") << 0 << 0u << "Win32s";
    QTest::newRow("Windows 95") << 1 << 0u << "Windows95";
    QTest::newRow("Windows NT") << 2 << 1u << "Windows NT";
    // A minor of 10 gives "Windows 98" whatever the id, as the next two rows show for ids 2 and 0.
    QTest::newRow("98 from id 1") << 1 << 10u << "Windows 98";
    QTest::newRow("98 even from NT id") << 2 << 10u << "Windows 98";
    QTest::newRow("98 even from Win32s id") << 0 << 10u << "Windows 98";
    // An id with no name keeps its number in the text, here 7.
    QTest::newRow("unknown id") << 7 << 0u << "Unknown platform 7";
  }

  void platformNames() {
    QFETCH(int, platformId);
    QFETCH(uint, minor);
    QFETCH(QString, name);
    QCOMPARE(OsNameForPlatform(platformId, minor), name);
  }

  // The minor is padded to two digits and never cut: 0 becomes "00", 1 becomes "01", and 123 stays
  // "123".
  void osLines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("major");
    QTest::addColumn<uint>("minor");
    QTest::addColumn<QString>("line");
    QTest::newRow("95") << "Windows95" << 4u << 0u << "Windows95, version 4.00";
    QTest::newRow("98") << "Windows 98" << 4u << 10u << "Windows 98, version 4.10";
    QTest::newRow("NT") << "Windows NT" << 5u << 1u << "Windows NT, version 5.01";
    QTest::newRow("three-digit minor") << "Linux" << 2u << 123u << "Linux, version 2.123";
  }

  void osLines() {
    QFETCH(QString, name);
    QFETCH(uint, major);
    QFETCH(uint, minor);
    QFETCH(QString, line);
    QCOMPARE(FormatOsLine(name, major, minor), line);
  }

  // Chains the name and the line, so the 98 rule holds end to end for an NT id.
  void ninetyEightLineFromNtId() {
    QVERIFY(FormatOsLine(OsNameForPlatform(2, 10), 4, 10).startsWith(QStringLiteral("Windows 98")));
  }

  // Only the digits before the first dot and those right after it count; anything later, such as
  // "-rc1" or ".0-18-amd64", is dropped, and a missing or non-numeric part gives 0.
  void kernelReleases_data() {
    QTest::addColumn<QString>("release");
    QTest::addColumn<uint>("major");
    QTest::addColumn<uint>("minor");
    QTest::newRow("Debian") << "6.1.0-18-amd64" << 6u << 1u;
    QTest::newRow("two-digit minor") << "5.15.0-91-generic" << 5u << 15u;
    QTest::newRow("major.minor only") << "4.19" << 4u << 19u;
    QTest::newRow("major only") << "6" << 6u << 0u;
    QTest::newRow("suffix on minor") << "6.8-rc1" << 6u << 8u;
    QTest::newRow("empty") << "" << 0u << 0u;
    QTest::newRow("not a number") << "unknown" << 0u << 0u;
    // A leading dot leaves no major digits, so both figures come out 0 rather than 5 being taken
    // as the major.
    QTest::newRow("dot first") << ".5" << 0u << 0u;
  }

  void kernelReleases() {
    QFETCH(QString, release);
    QFETCH(uint, major);
    QFETCH(uint, minor);
    const KernelVersion version = ParseKernelRelease(release);
    QCOMPARE(version.major, major);
    QCOMPARE(version.minor, minor);
  }

  // "6.1.0-18-amd64" parses to 6 and 1, and the padded minor makes the line "6.01".
  void linuxLineFromRelease() {
    const KernelVersion version = ParseKernelRelease(QStringLiteral("6.1.0-18-amd64"));
    QCOMPARE(FormatOsLine(QStringLiteral("Linux"), version.major, version.minor),
             QStringLiteral("Linux, version 6.01"));
  }

  // x86_64 and amd64 give the same code after "Unknown processor", and riscv64 gives 0.
  void processors_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("line");
    QTest::newRow("i386") << "i386" << "80386";
    QTest::newRow("i486") << "i486" << "80486";
    QTest::newRow("i586") << "i586" << "Pentium";
    QTest::newRow("i686") << "i686" << "Pentium";
    QTest::newRow("x86_64") << "x86_64" << "Unknown processor 8664";
    QTest::newRow("amd64") << "amd64" << "Unknown processor 8664";
    QTest::newRow("aarch64") << "aarch64" << "Unknown processor 43620";
    QTest::newRow("riscv64") << "riscv64" << "Unknown processor 0";
  }

  void processors() {
    QFETCH(QString, machine);
    QFETCH(QString, line);
    QCOMPARE(FormatProcessorLine(ProcessorTypeForMachine(machine)), line);
  }

  // Only MemTotal, MemAvailable and SwapFree are asserted; the other lines are in the text but not
  // read back.
  void meminfo() {
    const QByteArray text =
        "MemTotal:       16314768 kB\n"
        "MemFree:         1020304 kB\n"
        "MemAvailable:    9299418 kB\n"
        "Buffers:          123456 kB\n"
        "SwapTotal:       1000000 kB\n"
        "SwapFree:         999424 kB\n";
    const std::optional<MemoryStatus> status = ParseMeminfo(text);
    QVERIFY(status);
    QCOMPARE(status->totalKb, 16314768u);
    QCOMPARE(status->availableKb, 9299418u);
    QCOMPARE(status->swapFreeKb, 999424u);
    // Free memory counts available RAM plus free swap: 9299418 + 999424 = 10298842 kB.
    QCOMPARE(FreeMemoryKb(*status), 9299418u + 999424u);
    // Just over 57% available: 43% load.
    QCOMPARE(MemoryLoadPercent(*status), 43);
  }

  // With no MemAvailable line, MemFree is taken as available, and with no SwapFree line free swap
  // is 0; 250 of 1000 free gives a load of 75.
  void meminfoWithoutMemAvailableUsesMemFree() {
    const std::optional<MemoryStatus> status = ParseMeminfo("MemTotal: 1000 kB\nMemFree: 250 kB\n");
    QVERIFY(status);
    QCOMPARE(status->availableKb, 250u);
    QCOMPARE(status->swapFreeKb, 0u);
    QCOMPARE(MemoryLoadPercent(*status), 75);
  }

  // A status needs MemTotal; without it, and for empty text, no status comes back.
  void meminfoWithoutTotalIsRejected() {
    QVERIFY(!ParseMeminfo("MemFree: 250 kB\n"));
    QVERIFY(!ParseMeminfo(QByteArray()));
  }

  // Load is 100 minus the free share in whole percents, rounded down.
  void memoryLoads_data() {
    QTest::addColumn<qulonglong>("total");
    QTest::addColumn<qulonglong>("available");
    QTest::addColumn<int>("percent");
    QTest::newRow("idle") << 1000ull << 1000ull << 0;
    QTest::newRow("full") << 1000ull << 0ull << 100;
    // 999 of 1000 is a 99.9% free share, rounded down to 99, so a load of 1.
    QTest::newRow("any use shows") << 1000ull << 999ull << 1;
    // 575 of 1000 is 57.5% free, rounded down to 57, so a load of 43.
    QTest::newRow("free share rounded down") << 1000ull << 575ull << 43;
    // More available than total gives no negative load but 0, and a total of 0 also gives 0.
    QTest::newRow("available above total") << 1000ull << 2000ull << 0;
    QTest::newRow("no total") << 0ull << 0ull << 0;
  }

  void memoryLoads() {
    QFETCH(qulonglong, total);
    QFETCH(qulonglong, available);
    QFETCH(int, percent);
    QCOMPARE(MemoryLoadPercent(MemoryStatus{total, available, 0}), percent);
  }

  void memoryTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qulonglong>("kilobytes");
    QTest::addColumn<QString>("line");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("English") << english << 65536ull << "65,536 KB Free";
    QTest::newRow("German") << german << 65536ull << "65.536 KB Free";
    QTest::newRow("English millions") << english << 10298841ull << "10,298,841 KB Free";
    QTest::newRow("German millions") << german << 10298841ull << "10.298.841 KB Free";
    // Below a thousand no group separator is written.
    QTest::newRow("no separator needed") << english << 512ull << "512 KB Free";
  }

  void memoryTexts() {
    QFETCH(QLocale, locale);
    QFETCH(qulonglong, kilobytes);
    QFETCH(QString, line);
    QCOMPARE(FormatFreeMemory(kilobytes, locale), line);
  }

  void loadTexts() {
    QCOMPARE(FormatMemoryLoad(43), QStringLiteral("43% Load"));
    QCOMPARE(FormatMemoryLoad(100), QStringLiteral("100% Load"));
    // 4096 kB total with nothing available goes through MemoryLoadPercent first, so a full load
    // reaches the text as 100.
    QCOMPARE(FormatMemoryLoad(MemoryLoadPercent(MemoryStatus{4096, 0, 0})), QStringLiteral("100% Load"));
  }

  // The lines of this very machine keep their shapes, whatever its figures.
  void liveLinesHaveTheirShapes() {
    // The minor must have at least two digits, as the padding in osLines requires, and the name
    // must start with a non-space.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\S.*, version \\d+\\.\\d{2,}$")).match(OsVersionLine()).hasMatch(),
             qPrintable(OsVersionLine()));
    QVERIFY2(QRegularExpression(QStringLiteral("^(80386|80486|Pentium|Unknown processor \\d+)$"))
                 .match(ProcessorLine())
                 .hasMatch(),
             qPrintable(ProcessorLine()));
    QVERIFY2(FreeMemoryLine().endsWith(QStringLiteral(" KB Free")), qPrintable(FreeMemoryLine()));
    // The load must lie from 0 to 100, with no leading zero.
    QVERIFY2(QRegularExpression(QStringLiteral("^(\\d|[1-9]\\d|100)% Load$")).match(MemoryLoadLine()).hasMatch(),
             qPrintable(MemoryLoadLine()));
  }
};

}  // namespace zemrik

// Runs with a core application and no GUI, since none of these helpers needs a window.
QTEST_GUILESS_MAIN(zemrik::SystemInfoTest)
#include "system_info_test.moc"
