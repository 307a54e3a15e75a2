#pragma once
// The two ways the game touches its own files, made safe against what real
// use leaves in their place: a FIFO, a device, a link left by a backup tool,
// a file copied from elsewhere, a full disk, a run killed half way.
//
// Reading opens without blocking and checks the type on the open
// descriptor, so nothing but a regular file is ever read, and reads no more
// than it is allowed. Replacing writes a new file beside the target, checks
// every step to the end and renames it over the target, so a link in the
// target's place is replaced by the file, never written through.
//
// Both return 0 or the error number; plain POSIX.

#include <QByteArray>

#include <cstdint>
#include <string_view>

#include <sys/types.h>

namespace zemrik {

struct RegularRead {
  int error = 0;            // errno of open or read; EISDIR for a folder
  bool notRegular = false;  // a FIFO, a device, a socket: not read at all
  bool tooLarge = false;    // more than the allowed bytes: not read further
  std::int64_t modified = 0;  // seconds since the epoch, of the file read
  QByteArray data;
};

enum class FollowLinks { Yes, No };

// At most `maxBytes` of the regular file at `path`. With FollowLinks::No a
// link in its place is an error (ELOOP) and nothing it names is opened.
RegularRead ReadRegularFile(const QByteArray& path, std::int64_t maxBytes, FollowLinks links);

// Whether the new file's data must be on the disk before it takes the
// target's place, so that a crash of the machine cannot leave an empty file
// where the old one was. Costs milliseconds a file.
enum class Durable { Yes, No };

// Replaces `path` with a file holding `data` and permission bits `mode`:
// written in full to a new file "<path>.XXXXXX" beside it, flushed to the
// disk when `durable`, closed and renamed over `path`. A failure at any step
// (a full disk at the write, the flush or the close) removes the new file
// and leaves `path` as it was. 0 or the error number.
int ReplaceFile(const QByteArray& path, std::string_view data, mode_t mode, Durable durable);

// Whether `name` is one of the new files ReplaceFile makes beside a target
// named `target` (the last part of the path only).
bool IsReplacementName(std::string_view name, std::string_view target);

// Removes the new files that a run killed inside ReplaceFile left beside
// `path`: only names of that pattern, only regular files of this user, and
// only those untouched for `minAgeSeconds`, since a save in progress takes
// milliseconds. Returns how many went.
int RemoveDeadReplacements(const QByteArray& path, std::int64_t minAgeSeconds);

}  // namespace zemrik
