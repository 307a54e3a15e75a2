#include "ui/data_files.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zemrik {

namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Closes the descriptor whatever path the function takes out.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const QString& folder) {
  // The rename itself is on the disk only once the folder is.
  Fd dir{::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace

QString DataErrorReason(int errnum) {
  QString reason;
  switch (errnum) {
    case EACCES:
    case EPERM: reason = QStringLiteral("nema dozvole"); break;
    case ENOSPC:
    case EDQUOT: reason = QStringLiteral("disk je pun"); break;
    case EROFS: reason = QStringLiteral("disk je samo za citanje"); break;
    case EISDIR: reason = QStringLiteral("na tom mestu je fascikla"); break;
    case ENOENT:
    case ENOTDIR: reason = QStringLiteral("fascikla ne postoji"); break;
    default: reason = QStringLiteral("greska sistema"); break;
  }
  return reason + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(errnum)) + QLatin1Char(')');
}

DataRead ReadDataFile(const QString& path, long long maxBytes) {
  DataRead result;
  const QByteArray name = QFile::encodeName(path);
  // Not blocking: a FIFO in the file's place would otherwise wait for a
  // writer that never comes. Not through a symbolic link: the game never
  // makes one, and whatever it points at is not the game's to read.
  Fd file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW)};
  if (file.fd < 0) {
    if (errno == ENOENT) return result;
    result.status = DataRead::Status::Failed;
    if (errno == ELOOP) {
      result.error = QStringLiteral("%1 je simbolicka veza, a ne obicna datoteka.").arg(Native(path));
      return result;
    }
    result.error = QStringLiteral("Datoteka %1 ne moze da se procita: %2").arg(Native(path), DataErrorReason(errno));
    return result;
  }
  struct stat st {};
  if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    result.status = DataRead::Status::Failed;
    result.error = QStringLiteral("%1 nije obicna datoteka.").arg(Native(path));
    return result;
  }
  if (st.st_size > maxBytes) {
    result.status = DataRead::Status::TooLarge;
    result.error = QStringLiteral("Datoteka %1 je prevelika.").arg(Native(path));
    return result;
  }
  // The size may grow while it is read: never more than the bound plus one.
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.status = DataRead::Status::Failed;
      result.error = QStringLiteral("Datoteka %1 ne moze da se procita: %2").arg(Native(path), DataErrorReason(errno));
      return result;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (static_cast<long long>(bytes.size()) > maxBytes) {
      result.status = DataRead::Status::TooLarge;
      result.error = QStringLiteral("Datoteka %1 je prevelika.").arg(Native(path));
      return result;
    }
  }
  result.status = DataRead::Status::Ok;
  result.bytes = std::move(bytes);
  return result;
}

DataWrite WriteDataFile(const QString& path, const std::string& bytes) {
  DataWrite result;
  const QFileInfo info(path);
  const QString folder = info.absolutePath();
  auto fail = [&](int errnum) {
    result.error = QStringLiteral("Datoteka %1 ne moze da se sacuva: %2").arg(Native(path), DataErrorReason(errnum));
    return result;
  };
  if (!QDir().mkpath(folder)) return fail(QFileInfo(folder).exists() ? ENOTDIR : EACCES);
  QByteArray temp = QFile::encodeName(info.absoluteFilePath() + QStringLiteral(".novo-XXXXXX"));
  Fd file{::mkstemp(temp.data())};
  if (file.fd < 0) return fail(errno);
  auto failRemoving = [&](int errnum) {
    ::close(file.fd);
    file.fd = -1;
    ::unlink(temp.constData());
    return fail(errnum);
  };
  // The file is the player's own; mkstemp makes it readable by its owner only.
  ::fchmod(file.fd, 0644);
  if (!WriteAll(file.fd, bytes)) return failRemoving(errno);
  if (::fsync(file.fd) != 0) return failRemoving(errno);
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) {
    const int errnum = errno;
    ::unlink(temp.constData());
    return fail(errnum);
  }
  // rename replaces whatever is at the name, a symbolic link included,
  // and never writes through it.
  if (::rename(temp.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
    const int errnum = errno;
    ::unlink(temp.constData());
    return fail(errnum);
  }
  SyncFolder(folder);
  result.ok = true;
  return result;
}

DataWrite RemoveDataFile(const QString& path) {
  DataWrite result;
  if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
    result.error = QStringLiteral("Datoteka %1 ne moze da se obrise: %2").arg(Native(path), DataErrorReason(errno));
    return result;
  }
  result.ok = true;
  return result;
}

QString SetAsideDataFile(const QString& path) {
  const QString bad = path + QStringLiteral(".bad");
  if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(bad).constData()) != 0) return {};
  SyncFolder(QFileInfo(path).absolutePath());
  return bad;
}

}  // namespace zemrik
