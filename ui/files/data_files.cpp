/*
 * Turns the game's data-file operations into results for the player. Reads go through
 * ReadRegularFile without following links and come back as Missing, Failed, TooLarge or Ok. Writes
 * make the folder, replace the file durably through ReplaceFile, then flush the folder so the
 * rename itself lasts. Removal and setting aside act on the path directly. Every failure is worded
 * by DataErrorReason, which pairs a Serbian cause with the system's own text.
 */
#include "ui/files/data_files.h"

#include "ui/files/safe_file.h"

#include <QCoreApplication>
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

// Temporary files of a save that a killed run left: a save takes
// milliseconds, so ten minutes untouched means nobody is writing them.
constexpr std::int64_t kDeadReplacementSeconds = 600;

void SyncFolder(const QString& folder) {
  // The rename itself is on the disk only once the folder is.
  const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened is simply not flushed, and a failing fsync is ignored; the
  // caller still counts its rename as done.
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace

QString DataErrorReason(int errnum) {
  QString reason;
  // Related numbers share one reason: EACCES with EPERM, ENOSPC with EDQUOT, ENOENT with ENOTDIR;
  // any other number, say EIO, gets the general reason followed by strerror's text.
  switch (errnum) {
    case EACCES:
    case EPERM: reason = QCoreApplication::translate("zemrik::DataFiles", "nema dozvole"); break;
    case ENOSPC:
    case EDQUOT: reason = QCoreApplication::translate("zemrik::DataFiles", "disk je pun"); break;
    case EROFS: reason = QCoreApplication::translate("zemrik::DataFiles", "disk je samo za citanje"); break;
    case EISDIR: reason = QCoreApplication::translate("zemrik::DataFiles", "na tom mestu je fascikla"); break;
    case ENOENT:
    case ENOTDIR: reason = QCoreApplication::translate("zemrik::DataFiles", "fascikla ne postoji"); break;
    default: reason = QCoreApplication::translate("zemrik::DataFiles", "greska sistema"); break;
  }
  return reason + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(errnum)) + QLatin1Char(')');
}

DataRead ReadDataFile(const QString& path, long long maxBytes) {
  DataRead result;
  // Not through a symbolic link: the game never makes one, and whatever it
  // points at is not the game's to read.
  const RegularRead read = ReadRegularFile(QFile::encodeName(path), maxBytes, FollowLinks::No);
  // A missing file keeps the default status Missing and an empty error, so the caller sees no
  // failure.
  if (read.error == ENOENT) return result;
  result.status = DataRead::Status::Failed;
  // ELOOP is what O_NOFOLLOW gives when a symbolic link stands in the file's place; it is tested
  // before the general error branch so that it gets its own message.
  if (read.error == ELOOP) {
    result.error =
        QCoreApplication::translate("zemrik::DataFiles", "%1 je simbolicka veza, a ne obicna datoteka.")
            .arg(Native(path));
  } else if (read.notRegular || read.error == EISDIR) {
    result.error = QCoreApplication::translate("zemrik::DataFiles", "%1 nije obicna datoteka.")
        .arg(Native(path));
  } else if (read.error != 0) {
    result.error = QCoreApplication::translate("zemrik::DataFiles", "Datoteka %1 ne moze da se procita: %2")
        .arg(Native(path), DataErrorReason(read.error));
  } else if (read.tooLarge) {
    result.status = DataRead::Status::TooLarge;
    result.error = QCoreApplication::translate("zemrik::DataFiles", "Datoteka %1 je prevelika.")
        .arg(Native(path));
  } else {
    result.status = DataRead::Status::Ok;
    result.bytes.assign(read.data.constData(), static_cast<std::size_t>(read.data.size()));
  }
  return result;
}

DataWrite WriteDataFile(const QString& path, const std::string& bytes) {
  DataWrite result;
  const QFileInfo info(path);
  const QString folder = info.absolutePath();
  auto fail = [&](int errnum) {
    result.error = QCoreApplication::translate("zemrik::DataFiles", "Datoteka %1 ne moze da se sacuva: %2")
        .arg(Native(path), DataErrorReason(errnum));
    return result;
  };
  // mkpath also succeeds on a folder that already exists, so a failure where the path does exist
  // means something other than a folder is there.
  if (!QDir().mkpath(folder)) return fail(QFileInfo(folder).exists() ? ENOTDIR : EACCES);
  const QByteArray name = QFile::encodeName(info.absoluteFilePath());
  // A save is the player's only copy of the game: on the disk before it
  // takes the old one's place.
  if (const int errnum = ReplaceFile(name, bytes, 0644, Durable::Yes)) return fail(errnum);
  SyncFolder(folder);
  result.ok = true;
  return result;
}

void RemoveDeadDataReplacements(const QString& path) {
  // The absolute path gives RemoveDeadReplacements a folder part to split off at the last slash.
  RemoveDeadReplacements(QFile::encodeName(QFileInfo(path).absoluteFilePath()), kDeadReplacementSeconds);
}

DataWrite RemoveDataFile(const QString& path) {
  DataWrite result;
  // A missing file counts as removed, so removing twice succeeds both times.
  if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
    result.error = QCoreApplication::translate("zemrik::DataFiles", "Datoteka %1 ne moze da se obrise: %2")
        .arg(Native(path), DataErrorReason(errno));
    return result;
  }
  result.ok = true;
  return result;
}

QString SetAsideDataFile(const QString& path) {
  const QString bad = path + QStringLiteral(".bad");
  // rename replaces any older "<path>.bad"; any failure returns an empty string and leaves the
  // file where it was.
  if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(bad).constData()) != 0) return {};
  SyncFolder(QFileInfo(path).absolutePath());
  return bad;
}

}  // namespace zemrik
