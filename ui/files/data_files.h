#pragma once
// The one place the game's own data files (the game in progress and the
// statistics) are read and written. Both are treated as hostile: a read
// takes only a regular file (not through a symbolic link), never blocks on it and never takes more than a
// bound; a write goes to a new file beside the old one, is flushed to the
// disk and only then renamed over it, so the old file stays whole until the
// new one is. A symbolic link in the file's place is replaced, never written
// through. Errors come back as Serbian text for the player.

#include <QString>
#include <string>

namespace zemrik {

struct DataRead {
  enum class Status {
    Ok,        // `bytes` holds the whole file
    Missing,   // there is no file
    TooLarge,  // a regular file, larger than the bound; not read
    Failed,    // no regular file could be read (a folder, a FIFO, no permission, ...)
  };
  Status status = Status::Missing;
  std::string bytes;
  QString error;  // set unless Ok or Missing
};

DataRead ReadDataFile(const QString& path, long long maxBytes);

struct DataWrite {
  bool ok = false;
  QString error;  // empty when ok
};

// Makes the folder when it is missing.
DataWrite WriteDataFile(const QString& path, const std::string& bytes);

// Removes the temporary files a run killed while it wrote `path` left beside it.
void RemoveDeadDataReplacements(const QString& path);

// Removes the file (or the link in its place); a missing file is no error.
DataWrite RemoveDataFile(const QString& path);

// Renames a file that could not be used to "<path>.bad", replacing an older
// one, so that it is kept for a look and out of the game's way. Returns the
// new name, or empty when it could not be moved.
QString SetAsideDataFile(const QString& path);

// Why a file operation failed: the reason in Serbian for the common causes,
// then the system's own text in parentheses.
QString DataErrorReason(int errnum);

}  // namespace zemrik
