#include "ui/files/safe_file.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zemrik {

namespace {

// Closes on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_fd; }
  // Closes now, so that the caller sees what close says about the writes.
  int close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int m_fd;
};

int WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

bool IsTempChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

RegularRead ReadRegularFile(const QByteArray& path, std::int64_t maxBytes, FollowLinks links) {
  RegularRead result;
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer
  // that never comes. It does nothing to a regular file.
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  if (links == FollowLinks::No) flags |= O_NOFOLLOW;
  Descriptor fd(::open(path.constData(), flags));
  if (fd.get() < 0) {
    result.error = errno;
    return result;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    result.error = errno;
    return result;
  }
  if (S_ISDIR(st.st_mode)) {
    result.error = EISDIR;
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.notRegular = true;
    return result;
  }
  result.modified = st.st_mtime;
  if (st.st_size > maxBytes) {
    result.tooLarge = true;
    return result;
  }
  // The size is only a hint (the file may grow while it is read): the bound
  // holds whatever it said.
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = errno;
      result.data.clear();
      return result;
    }
    if (n == 0) break;
    if (result.data.size() + n > maxBytes) {
      result.tooLarge = true;
      result.data.clear();
      return result;
    }
    result.data.append(buffer, n);
  }
  return result;
}

int ReplaceFile(const QByteArray& path, std::string_view data, mode_t mode, Durable durable) {
  std::string temp = path.toStdString() + ".XXXXXX";
  const int raw = ::mkostemp(temp.data(), O_CLOEXEC);
  if (raw < 0) return errno;
  Descriptor fd(raw);
  int error = ::fchmod(fd.get(), mode) == 0 ? 0 : errno;
  if (!error) error = WriteAll(fd.get(), data);
  if (!error && durable == Durable::Yes && ::fsync(fd.get()) != 0) error = errno;
  // Some file systems (NFS) report data they could not store only here.
  const int closeError = fd.close();
  if (!error) error = closeError;
  // rename() replaces a link in the target's place by the new file; the
  // file the link named is left alone.
  if (!error && ::rename(temp.c_str(), path.constData()) != 0) error = errno;
  if (error) ::unlink(temp.c_str());
  return error;
}

bool IsReplacementName(std::string_view name, std::string_view target) {
  constexpr std::size_t kSuffix = 7;  // ".XXXXXX"
  if (name.size() != target.size() + kSuffix || name.substr(0, target.size()) != target) return false;
  if (name[target.size()] != '.') return false;
  for (std::size_t i = target.size() + 1; i < name.size(); ++i) {
    if (!IsTempChar(name[i])) return false;
  }
  return true;
}

int RemoveDeadReplacements(const QByteArray& path, std::int64_t minAgeSeconds) {
  const std::string full = path.toStdString();
  const std::size_t slash = full.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : full.substr(0, slash + 1);
  const std::string target = slash == std::string::npos ? full : full.substr(slash + 1);
  if (target.empty()) return 0;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  const int dirFd = ::dirfd(dir);
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!IsReplacementName(name, target)) continue;
    struct stat st {};
    // The entry itself: a link of that name is not ours to follow.
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    if (now - st.st_mtime < minAgeSeconds) continue;
    if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace zemrik
