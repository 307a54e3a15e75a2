#include "ui/files/settings_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/files/safe_file.h"

namespace zemrik {
namespace {

// What the settings' reader finds wrong in a file, as it words it; marked
// here for the translation tools.
[[maybe_unused]] constexpr const char* kParseProblems[] = {
    QT_TRANSLATE_NOOP("zemrik::SettingsFile", "prvi podatak nije ceo broj"),
    QT_TRANSLATE_NOOP("zemrik::SettingsFile", "broj je izvan opsega 32-bitnog celog broja"),
};

// The program writes at most eleven characters. Anything far larger is not a
// settings file, and reading a symlink to a device could otherwise never end.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// A save takes milliseconds: a new file beside the settings this old was
// left by a run killed while saving.
constexpr qint64 kDeadReplacementSeconds = 10 * 60;

QString readFailure(const QString& path, const QString& reason) {
  return QCoreApplication::translate("zemrik::SettingsFile",
                                     "Datoteka podesavanja %1 ne moze da se procita: %2.\n"
                                     "Koristi se podrazumevana boja pozadine.")
      .arg(QFileInfo(path).fileName(), reason);
}

QString badContent(const QString& path, const QString& reason) {
  return QCoreApplication::translate("zemrik::SettingsFile",
                                     "Datoteka podesavanja %1 nije ispravna: %2.\n"
                                     "Koristi se podrazumevana boja pozadine.")
      .arg(QFileInfo(path).fileName(), reason);
}

QString writeFailure(const QString& path, int errnum) {
  return QCoreApplication::translate("zemrik::SettingsFile",
                                     "Datoteka podesavanja %1 ne moze da se upise: %2.")
      .arg(QFileInfo(path).fileName(), SettingsErrorReason(errnum));
}

// 0 when all of `text` went to `fd` from `offset` on, else the error number.
int WriteAllAt(int fd, std::string_view text, off_t offset, bool positioned) {
  while (!text.empty()) {
    const ssize_t n = positioned ? ::pwrite(fd, text.data(), text.size(), offset)
                                 : ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return 0;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

std::function<void()>& InPlaceObserver() {
  static std::function<void()> observer;
  return observer;
}

// The existing file rewritten where it is. 0 or the error number.
int WriteInPlace(const std::string& target, std::string_view text) {
  // Not blocking: a FIFO in the file's place without a reader is an error
  // (ENXIO) rather than a game that never ends.
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno;
  struct stat st {};
  int error = ::fstat(fd, &st) == 0 ? 0 : errno;
  const bool regular = !error && S_ISREG(st.st_mode);
  // A shorter value is written padded with blanks to the old length and the
  // file cut only then: a reader in between sees the new value and blanks,
  // which read as the new value, never new digits run into the old ones'
  // tail ("167" over "8421376" would read "1671376").
  std::string padded(text);
  if (regular && st.st_size > static_cast<off_t>(text.size()) && st.st_size <= kMaxSettingsBytes) {
    padded.append(static_cast<std::size_t>(st.st_size) - text.size(), ' ');
  }
  if (!error) error = WriteAllAt(fd, padded, 0, regular);
  if (!error && InPlaceObserver()) InPlaceObserver()();
  if (!error && regular && ::ftruncate(fd, static_cast<off_t>(text.size())) != 0) error = errno;
  if (!error && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  return error;
}

}  // namespace

QString SettingsErrorReason(int errnum) {
  const char* reason = nullptr;
  switch (errnum) {
    case EACCES:
    case EPERM:
      reason = QT_TRANSLATE_NOOP("zemrik::SettingsFile", "nema dozvole");
      break;
    case EROFS:
      reason = QT_TRANSLATE_NOOP("zemrik::SettingsFile", "disk je zasticen od upisa");
      break;
    case EISDIR:
      reason = QT_TRANSLATE_NOOP("zemrik::SettingsFile", "na njenom mestu je folder");
      break;
    case ENOSPC:
    case EDQUOT:
      reason = QT_TRANSLATE_NOOP("zemrik::SettingsFile", "disk je pun");
      break;
    case ENOENT:
    case ENOTDIR:
      reason = QT_TRANSLATE_NOOP("zemrik::SettingsFile", "folder ne postoji");
      break;
    case ENAMETOOLONG:
      reason = QT_TRANSLATE_NOOP("zemrik::SettingsFile", "ime je predugacko");
      break;
    default:
      reason = QT_TRANSLATE_NOOP("zemrik::SettingsFile", "greska sistema");
      break;
  }
  return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("zemrik::SettingsFile", reason),
                                       QString::fromLocal8Bit(std::strerror(errnum)));
}

SettingsLoad LoadSettingsFile(const QString& path) {
  SettingsLoad result;
  const QByteArray native = QFile::encodeName(path);
  RemoveDeadReplacements(native, kDeadReplacementSeconds);
  // Never blocks (a FIFO of that name) and never reads without end (a link
  // to a device): only a regular file is read, and only so much of it.
  const RegularRead read = ReadRegularFile(native, kMaxSettingsBytes, FollowLinks::Yes);
  if (read.error == ENOENT) return result;
  if (read.error || read.notRegular) {
    result.unread = true;
    const QString reason = read.notRegular
                               ? QCoreApplication::translate("zemrik::SettingsFile", "nije obicna datoteka")
                               : SettingsErrorReason(read.error);
    result.error = readFailure(path, reason);
    return result;
  }
  if (read.tooLarge) {
    result.error =
        badContent(path, QCoreApplication::translate("zemrik::SettingsFile", "datoteka je prevelika"));
    return result;
  }

  const SettingsParse parsed = ParseSettings(std::string_view(read.data.constData(),
                                                              static_cast<std::size_t>(read.data.size())));
  if (parsed.colour) {
    result.colour = *parsed.colour;
  } else {
    result.error =
        badContent(path, QCoreApplication::translate("zemrik::SettingsFile", parsed.error.c_str()));
  }
  return result;
}

void SetInPlaceWriteObserverForTesting(std::function<void()> observer) {
  InPlaceObserver() = std::move(observer);
}

SettingsSave SaveSettingsFile(const QString& path, std::int32_t colour) {
  const std::string text = FormatSettings(colour);
  std::string target = QFile::encodeName(path).toStdString();

  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return {false, writeFailure(path, EISDIR)};
  mode_t mode = 0666 & ~CurrentUmask();
  if (exists && S_ISREG(st.st_mode)) {
    mode = st.st_mode & 07777;
    // A link to the file stays a link: the file it names is replaced.
    if (char* real = ::realpath(target.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }

  const int replaceError = ReplaceFile(QByteArray::fromStdString(target), text, mode, Durable::Yes);
  if (replaceError == 0) return {true, {}};
  // A folder that takes no new file may still hold a file that can be
  // written: the colour goes into it in place.
  if (!exists) return {false, writeFailure(path, replaceError)};
  const int inPlaceError = WriteInPlace(target, text);
  if (inPlaceError == 0) return {true, {}};
  return {false, writeFailure(path, inPlaceError)};
}

}  // namespace zemrik
