#pragma once
// Rendered pictures kept on disk between runs, so that a start with a warm
// cache parses no SVG deck at all.
//
// One file per picture, named after a hash of its key; the key itself is
// stored in the file and compared on reading, so a clash of hashes reads as a
// miss. Files are replaced atomically. Whatever cannot be read back exactly
// (missing, unreadable, truncated, corrupt, another format) is a miss, and a
// folder that cannot be written only costs the speed of the next start.
// Safe to use from several threads at once.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <atomic>

namespace zemrik {

class PictureCache {
 public:
  // `dir` empty: no disk cache at all.
  explicit PictureCache(QString dir);

  // $XDG_CACHE_HOME/zemrik, or its platform equivalent.
  static QString defaultDir();

  bool enabled() const { return !m_dir.isEmpty(); }

  // A null image unless an intact entry for exactly `key` exists.
  QImage read(const QString& key) const;
  // False when the entry could not be written; nothing else happens then.
  bool write(const QString& key, const QImage& image);

  // Removes the entries (and any half-written file a crash left) not read
  // or written since `cutoff`: pictures of decks since replaced, of a
  // screen no longer used, of an older build. Reading an entry marks it used
  // (at most once a week, to spare the disk). Returns how many went.
  int pruneUnusedSince(const QDateTime& cutoff);

  // The file that holds `key` (whether or not it exists).
  QString pathOf(const QString& key) const;

 private:
  QString m_dir;
  std::atomic<bool> m_dirReady{false};
  std::atomic<bool> m_warned{false};
};

}  // namespace zemrik
