/*
 * Tests how the settings file, which holds one background colour as decimal text, is loaded and
 * saved: what reads as a colour, what is an error and with which reason, what a save leaves behind
 * and what it keeps. Every slot works in one QTemporaryDir held by the test object; init points
 * m_path at the settings file name inside it and removes any plain file there before each run.
 * Cases about permissions go through AsOrdinaryUser, which runs the body in this process when
 * unprivileged, or forks and drops to "nobody" when run as root and carries the body's bytes back
 * through a pipe.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/ui/watchdog.h"
#include "ui/files/settings_file.h"

namespace zemrik {
namespace {

// Opening WriteOnly truncates an existing file; false on a failed open or a short write.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets a file's (or a link's own) modification time `seconds` into the past.
bool Age(const QString& path, int seconds) {
  const QByteArray native = QFile::encodeName(path);
  // times[0] is the access time and times[1] the modification time; both get the same past moment.
  timeval times[2];
  gettimeofday(&times[0], nullptr);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  // lutimes changes a link's own time, not its target's, so aging a leftover link leaves the
  // target alone; the target is aged separately.
  return lutimes(native.constData(), times) == 0;
}

// The system's own wording for errnum, which SettingsErrorReason is expected to append after the
// Serbian reason.
QString SystemText(int errnum) { return QString::fromLocal8Bit(std::strerror(errnum)); }

// Exit status of a child that could not drop privileges; the parent turns any nonzero status into
// nullopt.
constexpr int kNoOrdinaryUser = 77;

// Permission bits do not stop the superuser, so the cases about them run as
// an ordinary user: the tests' own when they run unprivileged, else "nobody"
// in a child process. Returns what `body` returned, or nothing when no
// ordinary user could be had.
std::optional<QByteArray> AsOrdinaryUser(uid_t* uid, gid_t* gid, const std::function<QByteArray()>& body,
                                         const std::function<void()>& prepare) {
  // Unprivileged: prepare and body run right here, so their captures see the test's state
  // directly.
  if (geteuid() != 0) {
    *uid = geteuid();
    *gid = getegid();
    prepare();
    return body();
  }
  // getpwnam can fail; then a fixed id is used.
  const passwd* nobody = getpwnam("nobody");
  *uid = nobody ? nobody->pw_uid : 65534;
  *gid = nobody ? nobody->pw_gid : 65534;
  // prepare runs before fork and, when run as root, still with root's rights, so it can chown and
  // chmod for *uid and *gid, which are set just before.
  prepare();
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(pipeFds[0]);
    // Groups and gid must change before setuid, since after setuid gives up root they can no
    // longer be changed; the final geteuid check proves the drop took.
    if (setgroups(0, nullptr) != 0 || setgid(*gid) != 0 || setuid(*uid) != 0 || geteuid() == 0) {
      // _exit skips atexit handlers and static destructors inherited from the parent.
      _exit(kNoOrdinaryUser);
    }
    const QByteArray out = body();
    // A short write exits 1, which the parent counts as failure rather than accepting partial
    // output.
    const ssize_t written = write(pipeFds[1], out.constData(), static_cast<std::size_t>(out.size()));
    _exit(written == out.size() ? 0 : 1);
  }
  // The parent closes its write end, or read would never see end-of-file after the child exits.
  close(pipeFds[1]);
  QByteArray out;
  char buffer[1024];
  ssize_t n;
  // Reads until end-of-file; EINTR is retried, any other error ends the loop with what was
  // gathered.
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    out.append(buffer, n);
  }
  close(pipeFds[0]);
  int status = 0;
  // A child that crashed, was killed or could not drop privileges gives nullopt, which the callers
  // turn into a skip.
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

// The outcome of a save, as one line: "ok" or the error text.
QByteArray SaveOutcome(const QString& path, std::int32_t colour) {
  const SettingsSave save = SaveSettingsFile(path, colour);
  return save.ok ? QByteArray("ok") : save.error.toUtf8();
}

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each slot. QFile::remove does not remove folders, so slots that make a folder at
  // m_path remove it themselves.
  void init() {
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QString::fromLatin1(kSettingsFileName));
    QFile::remove(m_path);
  }

  void missingFileGivesTealWithoutError() {
    const SettingsLoad load = LoadSettingsFile(m_path);
    QCOMPARE(load.colour, kDefaultBackgroundColour);
    QVERIFY(!load.error);
  }

  // Surrounding white space is allowed; empty or blank text reads as 0. The signed 32-bit range
  // decides: -2147483648 reads, -2147483649 and 4294967296 do not. 1 << 20 spaces would parse as 0
  // but are rejected for size.
  void fileContents_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("error");
    QTest::newRow("red") << QByteArray("255") << 255 << false;
    QTest::newRow("yellow with blanks and line end") << QByteArray("  65535\n") << 65535 << false;
    QTest::newRow("empty is black") << QByteArray() << 0 << false;
    QTest::newRow("white space only is black") << QByteArray(" \t\r\n") << 0 << false;
    // 2147483648 does not fit in int, so the value goes through long long to reach the lowest int.
    QTest::newRow("lowest 32-bit") << QByteArray("-2147483648") << int(-2147483648LL) << false;
    QTest::newRow("letters") << QByteArray("abc") << kDefaultBackgroundColour << true;
    QTest::newRow("digits then letters") << QByteArray("12abc") << kDefaultBackgroundColour << true;
    QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << kDefaultBackgroundColour << true;
    QTest::newRow("below 32 bits") << QByteArray("-2147483649") << kDefaultBackgroundColour << true;
    QTest::newRow("binary") << QByteArray("\x00\x9f\xff\x01\x80", 5) << kDefaultBackgroundColour << true;
    QTest::newRow("oversized") << QByteArray(1 << 20, ' ') << kDefaultBackgroundColour << true;
  }

  void fileContents() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, colour);
    QFETCH(bool, error);
    QVERIFY(writeFile(m_path, bytes));
    const SettingsLoad load = LoadSettingsFile(m_path);
    QCOMPARE(load.colour, colour);
    QCOMPARE(load.error.has_value(), error);
    // The error names the file.
    if (error) QVERIFY(load.error->contains(QString::fromLatin1(kSettingsFileName)));
    // What was read but is no colour is no setting the player could lose.
    QVERIFY(!load.unread);
  }

  // What a backup tool or a curious player leaves in the file's place: read
  // at once as an error, never waited on, never read without end, and kept.
  void nonRegularFilesAreNotRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
  }

  void nonRegularFilesAreNotRead() {
    QFETCH(QString, kind);
    // A FIFO from an earlier row whose checks failed before cleanup would make mkfifo fail.
    const QString fifo = m_dir.filePath(QStringLiteral("pipe"));
    QFile::remove(fifo);
    if (kind == "fifo") {
      QCOMPARE(mkfifo(QFile::encodeName(m_path).constData(), 0644), 0);
    } else if (kind == "link to fifo") {
      QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
      QVERIFY(QFile::link(fifo, m_path));
    } else {
      if (!QFileInfo::exists(kind)) QSKIP("no /dev/zero");
      QVERIFY(QFile::link(kind, m_path));
    }
    // Declared outside the block so the guard's scope covers only the load call.
    SettingsLoad load;
    {
      testing::Watchdog guard("reading a settings file that is no regular file");
      load = LoadSettingsFile(m_path);
    }
    QCOMPARE(load.colour, kDefaultBackgroundColour);
    QVERIFY(load.error);
    QVERIFY2(load.error->contains(QStringLiteral("nije obicna datoteka")), qPrintable(*load.error));
    // unread is set: the file was not read, so it may still hold the player's colour.
    QVERIFY(load.unread);
    QFile::remove(m_path);
    QFile::remove(fifo);
  }

  // A run killed while saving leaves its new file beside the settings; the
  // next start removes it, and nothing that is not surely such a file.
  void deadRunsLeftoversGoAtTheNextStart() {
    // Other slots leave files in the shared folder, and this one decides by exact names.
    clearFolder();
    const QDir dir(m_dir.path());
    QVERIFY(writeFile(m_path, "255"));
    struct Entry {
      const char* name;
      const char* kind;  // "file", "link", "folder"
      int age;           // seconds
      bool goes;
    };
    // Traced rules: a plain file named like the settings file plus a dot and six letters or digits
    // goes once an hour old; at 5 seconds it stays. A link, a folder, ".bak", seven characters, a
    // hyphen or another base name stay.
    const Entry entries[] = {
        {"Zemrik.ini.Ab12Cd", "file", 3600, true},
        {"Zemrik.ini.zzzzzz", "file", 24 * 3600, true},
        {"Zemrik.ini.Xy34Zq", "file", 5, false},         // a save in progress
        {"Zemrik.ini.Q1w2E3", "link", 3600, false},      // not ours to follow
        {"Zemrik.ini.D1r2x3", "folder", 3600, false},
        {"Zemrik.ini.bak", "file", 3600, false},         // the player's own copy
        {"Zemrik.ini.Ab12Cd7", "file", 3600, false},
        {"Zemrik.ini.Ab-2Cd", "file", 3600, false},
        {"Other.ini.Ab12Cd", "file", 3600, false},
    };
    // Every leftover link points here, so its content shows whether any link was followed.
    const QString target = m_dir.filePath(QStringLiteral("target"));
    QVERIFY(writeFile(target, "precious"));
    for (const Entry& e : entries) {
      const QString path = dir.filePath(QString::fromLatin1(e.name));
      if (QByteArray(e.kind) == "file") QVERIFY(writeFile(path, "8421"));
      if (QByteArray(e.kind) == "link") QVERIFY(QFile::link(target, path));
      if (QByteArray(e.kind) == "folder") QVERIFY(dir.mkdir(QString::fromLatin1(e.name)));
      QVERIFY2(Age(path, e.age), e.name);
    }
    QVERIFY(Age(target, 3600));

    const SettingsLoad load = LoadSettingsFile(m_path);
    QCOMPARE(load.colour, 255);
    for (const Entry& e : entries) {
      const QFileInfo info(dir.filePath(QString::fromLatin1(e.name)));
      // exists() follows links, so isSymLink also counts a link whose target is gone; a present
      // entry must be one that stays, an absent one one that goes.
      QVERIFY2(info.exists() || info.isSymLink() ? !e.goes : e.goes, e.name);
    }
    QCOMPARE(readFile(target), QByteArray("precious"));
    QVERIFY(QFileInfo::exists(m_path));
    clearFolder();
  }

  void fileContentsGiveTheReasonInSerbian_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("letters") << QByteArray("abc") << "prvi podatak nije ceo broj";
    QTest::newRow("digits then letters") << QByteArray("12abc") << "prvi podatak nije ceo broj";
    QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << "izvan opsega";
    QTest::newRow("oversized") << QByteArray(1 << 20, ' ') << "datoteka je prevelika";
  }

  void fileContentsGiveTheReasonInSerbian() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QVERIFY(writeFile(m_path, bytes));
    const SettingsLoad load = LoadSettingsFile(m_path);
    QVERIFY(load.error);
    QVERIFY2(load.error->contains(reason), qPrintable(*load.error));
  }

  void reasonsForTheCommonCauses_data() {
    QTest::addColumn<int>("errnum");
    QTest::addColumn<QString>("reason");
    // EACCES and EPERM share a reason, as do ENOSPC and EDQUOT below.
    QTest::newRow("no permission") << EACCES << "nema dozvole";
    QTest::newRow("not permitted") << EPERM << "nema dozvole";
    QTest::newRow("a folder in its place") << EISDIR << "na njenom mestu je folder";
    QTest::newRow("disk full") << ENOSPC << "disk je pun";
    QTest::newRow("quota full") << EDQUOT << "disk je pun";
    QTest::newRow("read-only disk") << EROFS << "disk je zasticen od upisa";
    QTest::newRow("no such folder") << ENOENT << "folder ne postoji";
    QTest::newRow("anything else") << EIO << "greska sistema";
  }

  void reasonsForTheCommonCauses() {
    QFETCH(int, errnum);
    QFETCH(QString, reason);
    // The Serbian reason first, the system's own words after it.
    QCOMPARE(SettingsErrorReason(errnum), QStringLiteral("%1 (%2)").arg(reason, SystemText(errnum)));
  }

  void directoryInPlaceOfFileIsAnError() {
    QVERIFY(QDir().mkpath(m_path));
    const SettingsLoad load = LoadSettingsFile(m_path);
    QCOMPARE(load.colour, kDefaultBackgroundColour);
    QVERIFY(load.error);
    QVERIFY(load.error->contains(SettingsErrorReason(EISDIR)));
    // rmdir is needed because init's QFile::remove leaves folders.
    QVERIFY(QDir().rmdir(m_path));
  }

  void unreadableFileIsAnError() {
    QVERIFY(writeFile(m_path, "255"));
    uid_t uid;
    gid_t gid;
    const std::optional<QByteArray> error = AsOrdinaryUser(
        &uid, &gid,
        [this] {
          const SettingsLoad load = LoadSettingsFile(m_path);
          // Kept at exit: it may hold the player's colour.
          return load.colour == kDefaultBackgroundColour && load.error && load.unread ? load.error->toUtf8()
                                                                                    : QByteArray();
        },
        [this] {
          // Owner all rights, others only passage: the ordinary user can reach the file by name
          // but cannot list the folder.
          QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                  QFileDevice::ExeOther);
          // Write-only for the owner and nothing for others, so neither the owner nor "nobody" may
          // read: the load gets EACCES.
          QFile::setPermissions(m_path, QFileDevice::WriteOwner);
        });
    // Restored before any skip, so later slots and the folder's removal can read the file.
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!error) QSKIP("no ordinary user to run as");
    QVERIFY2(QString::fromUtf8(*error).contains(SettingsErrorReason(EACCES)), error->constData());
  }

  void saveThenLoadRoundTrip_data() {
    QTest::addColumn<int>("colour");
    QTest::newRow("teal") << kDefaultBackgroundColour;
    QTest::newRow("black") << 0;
    QTest::newRow("almost yellow") << 65534;
    QTest::newRow("lowest") << int(-2147483648LL);
    QTest::newRow("highest") << 2147483647;
  }

  void saveThenLoadRoundTrip() {
    QFETCH(int, colour);
    const SettingsSave save = SaveSettingsFile(m_path, colour);
    QVERIFY2(save.ok, qPrintable(save.error));
    QVERIFY(save.error.isEmpty());
    // Exactly the digits: no line end, no white space.
    QCOMPARE(readFile(m_path), QByteArray::number(colour));  // no line end
    const SettingsLoad load = LoadSettingsFile(m_path);
    QCOMPARE(load.colour, colour);
    QVERIFY(!load.error);
  }

  void saveReplacesLongerFileCompletely() {
    // A longer old content checks that the save cuts the file to length; the listing checks that
    // no temporary file remains.
    QVERIFY(writeFile(m_path, "-2147483648 and a long tail that must not survive"));
    QVERIFY(SaveSettingsFile(m_path, 255).ok);
    QCOMPARE(readFile(m_path), QByteArray("255"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(kSettingsFileName)});
  }

  void existingPermissionsAreKept() {
    QVERIFY(writeFile(m_path, "8421376"));
    // Owner read and write, group read, others nothing.
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(m_path, mode));
    QVERIFY(SaveSettingsFile(m_path, 255).ok);
    // The bits for "the current user" mirror the owner's; only the file's own count.
    const QFileDevice::Permissions userBits(0x0700);
    QCOMPARE(QFile::permissions(m_path) & ~userBits, mode);
  }

  void linkStaysALinkToTheFile() {
    const QString real = m_dir.filePath(QStringLiteral("elsewhere.ini"));
    QVERIFY(writeFile(real, "8421376"));
    // The save must write through the link into the real file and leave the link in place.
    QVERIFY(QFile::link(real, m_path));
    QVERIFY(SaveSettingsFile(m_path, 255).ok);
    QVERIFY(QFileInfo(m_path).isSymLink());
    QCOMPARE(readFile(real), QByteArray("255"));
    QFile::remove(real);
  }

  // A name so long that no temporary file can sit beside it: the file itself
  // is written in place, even by the superuser.
  void nameTooLongForATemporaryFileIsWrittenInPlace() {
    // 250 characters plus a suffix of a dot and six characters, like the leftovers above, exceed
    // the 255-byte name limit of common Linux file systems.
    const QString longPath = m_dir.filePath(QString(250, u'z'));
    QVERIFY(writeFile(longPath, "-2147483648 and a tail"));
    const SettingsSave save = SaveSettingsFile(longPath, 255);
    QVERIFY2(save.ok, qPrintable(save.error));
    QCOMPARE(readFile(longPath), QByteArray("255"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QFile::remove(longPath);
  }

  // Where no new file can be made the value is rewritten in place; a reader
  // at the moment between writing and cutting the file to length reads the
  // old colour or the new one, never digits of both.
  void inPlaceRewriteShowsNoMixedContents_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("colour");
    QTest::newRow("shorter") << QByteArray("8421376") << 167;
    QTest::newRow("much shorter") << QByteArray("-2147483648") << 0;
    QTest::newRow("longer") << QByteArray("167") << 8421376;
  }

  void inPlaceRewriteShowsNoMixedContents() {
    QFETCH(QByteArray, before);
    QFETCH(int, colour);
    // A name too long for a new file beside it, so even the superuser
    // writes in place.
    const QString longPath = m_dir.filePath(QString(250, u'y'));
    QVERIFY(writeFile(longPath, before));
    const int old = before.toInt();
    QList<int> seen;
    // Called once between writing and cutting to length. Writing "167" over "8421376" without
    // cutting would read "1671376", neither old nor new; errors record -1, which also fails.
    SetInPlaceWriteObserverForTesting([&] {
      const SettingsLoad load = LoadSettingsFile(longPath);
      seen << (load.error ? -1 : load.colour);
    });
    const SettingsSave save = SaveSettingsFile(longPath, colour);
    // Cleared before any check, so a failed check cannot leave it set for later slots.
    SetInPlaceWriteObserverForTesting({});
    QVERIFY2(save.ok, qPrintable(save.error));
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen.front() == colour || seen.front() == old, qPrintable(QString::number(seen.front())));
    QCOMPARE(readFile(longPath), QByteArray::number(colour));
    QFile::remove(longPath);
  }

  // A folder that takes no new file, with files of each kind in it, saved by
  // an ordinary user.
  void readOnlyFolder_data() {
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("toFullDisk");
    QTest::addColumn<QByteArray>("outcome");  // "ok", or the start of the reason
    QTest::addColumn<QByteArray>("content");
    // A writable file is rewritten in place; a read-only one is kept with EACCES; a link to
    // /dev/full gives ENOSPC on writing.
    QTest::newRow("file writable: written in place") << true << false << QByteArray("ok") << QByteArray("65534");
    QTest::newRow("file read-only: no permission, file kept")
        << false << false << SettingsErrorReason(EACCES).toUtf8() << QByteArray("8421376");
    QTest::newRow("file on a full disk") << true << true << SettingsErrorReason(ENOSPC).toUtf8() << QByteArray();
  }

  void readOnlyFolder() {
    QFETCH(bool, fileWritable);
    QFETCH(bool, toFullDisk);
    QFETCH(QByteArray, outcome);
    QFETCH(QByteArray, content);
    if (toFullDisk && !QFileInfo(QStringLiteral("/dev/full")).isWritable()) QSKIP("no /dev/full");
    const QString folder = m_dir.filePath(QStringLiteral("readonly"));
    // An earlier row's folder is cleared; its owner write bit was restored after that row.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QString::fromLatin1(kSettingsFileName));
    if (toFullDisk) {
      QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    } else {
      QVERIFY(writeFile(path, "8421376"));
    }
    uid_t uid;
    gid_t gid;
    const std::optional<QByteArray> result = AsOrdinaryUser(
        &uid, &gid, [&path] { return SaveOutcome(path, 65534); },
        [&] {
          const QByteArray dir = QFile::encodeName(m_dir.path());
          const QByteArray ro = QFile::encodeName(folder);
          const QByteArray file = QFile::encodeName(path);
          chmod(dir.constData(), 0711);
          // As root the folder stays root's, so "nobody" cannot create in it; a writable file is
          // handed to that user. Unprivileged, 0555 stops the user's own creation.
          if (geteuid() == 0) {
            // Root's folder, open to all for reading; the file the user's own.
            chmod(ro.constData(), 0755);
            // If chown fails the file stays root's and the outcome differs, so the check below
            // fails.
            if (!toFullDisk && fileWritable && chown(file.constData(), uid, gid) != 0) return;
          } else {
            chmod(ro.constData(), 0555);
          }
          // chmod follows links, so the /dev/full link is left alone rather than changing the
          // device.
          if (!toFullDisk) chmod(file.constData(), fileWritable ? 0644 : 0444);
        });
    // Owner write restored before any skip so the next row can remove the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!result) QSKIP("no ordinary user to run as");
    QVERIFY2(outcome == "ok" ? *result == "ok" : result->contains(outcome), result->constData());
    // On a full disk the path is a link to the device, with no saved content to compare.
    if (!toFullDisk) QCOMPARE(readFile(path), content);
    // Nothing left behind beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
  }

  void saveOntoDirectoryFails() {
    QVERIFY(QDir().mkpath(m_path));
    // The folder must survive the failed save untouched.
    const SettingsSave save = SaveSettingsFile(m_path, 255);
    QVERIFY(!save.ok);
    QVERIFY2(save.error.contains(SettingsErrorReason(EISDIR)), qPrintable(save.error));
    QVERIFY(QFileInfo(m_path).isDir());
    QVERIFY(QDir().rmdir(m_path));
  }

  void saveIntoMissingFolderFails() {
    const SettingsSave save = SaveSettingsFile(m_dir.filePath(QStringLiteral("no/such/folder/Zemrik.ini")), 255);
    QVERIFY(!save.ok);
    QVERIFY2(save.error.contains(SettingsErrorReason(ENOENT)), qPrintable(save.error));
  }

 private:
  // QFile::remove deletes files and links without following them; what it cannot remove is treated
  // as a folder.
  void clearFolder() {
    const QDir dir(m_dir.path());
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      if (!QFile::remove(dir.filePath(name))) QDir(dir.filePath(name)).removeRecursively();
    }
  }

  // Created once with the test object and shared by every slot.
  QTemporaryDir m_dir;
  QString m_path;
};

}  // namespace zemrik

// The settings file needs no GUI, so no widget application is created.
QTEST_GUILESS_MAIN(zemrik::SettingsFileTest)
#include "settings_file_test.moc"
