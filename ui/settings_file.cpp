#include "ui/settings_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zemrik {
namespace {

// The program writes at most eleven characters. Anything far larger is not a
// settings file, and reading a symlink to a device could otherwise never end.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

QString readFailure(const QString& path, const QString& reason) {
  return QStringLiteral("Datoteka podesavanja %1 ne moze da se procita: %2.\n"
                        "Koristi se podrazumevana boja pozadine.")
      .arg(QFileInfo(path).fileName(), reason);
}

QString badContent(const QString& path, const QString& reason) {
  return QStringLiteral("Datoteka podesavanja %1 nije ispravna: %2.\n"
                        "Koristi se podrazumevana boja pozadine.")
      .arg(QFileInfo(path).fileName(), reason);
}

QString writeFailure(const QString& path, int errnum) {
  return QStringLiteral("Datoteka podesavanja %1 ne moze da se upise: %2.")
      .arg(QFileInfo(path).fileName(), SettingsErrorReason(errnum));
}

// 0 when all of `text` went to `fd`, else the error number.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A new file beside `target`, filled and flushed, then renamed over it: the
// old file stays whole unless the new one is complete. 0 or the error number.
int ReplaceAtomically(const std::string& target, std::string_view text, mode_t mode) {
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  if (!error) error = WriteAll(fd, text);
  if (!error && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error) ::unlink(temp.c_str());
  return error;
}

// The existing file rewritten where it is. 0 or the error number.
int WriteInPlace(const std::string& target, std::string_view text) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAll(fd, text);
  struct stat st {};
  if (!error && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      ::ftruncate(fd, static_cast<off_t>(text.size())) != 0) {
    error = errno;
  }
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
      reason = "nema dozvole";
      break;
    case EROFS:
      reason = "disk je zasticen od upisa";
      break;
    case EISDIR:
      reason = "na njenom mestu je folder";
      break;
    case ENOSPC:
    case EDQUOT:
      reason = "disk je pun";
      break;
    case ENOENT:
    case ENOTDIR:
      reason = "folder ne postoji";
      break;
    case ENAMETOOLONG:
      reason = "ime je predugacko";
      break;
    default:
      reason = "greska sistema";
      break;
  }
  return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(reason),
                                       QString::fromLocal8Bit(std::strerror(errnum)));
}

SettingsLoad LoadSettingsFile(const QString& path) {
  SettingsLoad result;
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  if (::stat(native.constData(), &st) != 0) {
    if (errno != ENOENT) result.error = readFailure(path, SettingsErrorReason(errno));
    return result;
  }
  if (S_ISDIR(st.st_mode)) {
    result.error = readFailure(path, SettingsErrorReason(EISDIR));
    return result;
  }

  const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error = readFailure(path, SettingsErrorReason(errno));
    return result;
  }
  std::string data;
  char buffer[4096];
  int error = 0;
  while (static_cast<qint64>(data.size()) <= kMaxSettingsBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (error) {
    result.error = readFailure(path, SettingsErrorReason(error));
    return result;
  }
  if (static_cast<qint64>(data.size()) > kMaxSettingsBytes) {
    result.error = badContent(path, QStringLiteral("datoteka je prevelika"));
    return result;
  }

  const SettingsParse parsed = ParseSettings(data);
  if (parsed.colour) {
    result.colour = *parsed.colour;
  } else {
    result.error = badContent(path, QString::fromStdString(parsed.error));
  }
  return result;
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

  const int replaceError = ReplaceAtomically(target, text, mode);
  if (replaceError == 0) return {true, {}};
  // A folder that takes no new file may still hold a file that can be
  // written: the colour goes into it in place.
  if (!exists) return {false, writeFailure(path, replaceError)};
  const int inPlaceError = WriteInPlace(target, text);
  if (inPlaceError == 0) return {true, {}};
  return {false, writeFailure(path, inPlaceError)};
}

}  // namespace zemrik
