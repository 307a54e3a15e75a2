#pragma once
// The pictures of this run in memory, on the window thread only: every
// picture handed out, by key, so that each is made a QPixmap once and every
// window shows the same one; the pictures the worker made that no window
// has asked for yet, kept as QImages until one does; and the cards and backs
// the windows ask for after every event, found by number rather than by
// building their key.

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace zemrik {

class PictureMap {
 public:
  // What kind of picture a quick key stands for.
  enum class Kind { Face = 1, Back = 2 };
  static quint64 quickKey(Kind kind, int which, int design, qreal dpr) {
    return quint64(kind) | quint64(which) << 8 | quint64(design) << 16 | quint64(qRound(dpr * 1000)) << 24;
  }

  // The picture kept under `key`, made a pixmap when first asked for; a
  // null pixmap if there is none.
  QPixmap find(const QString& key);
  bool contains(const QString& key) const;
  // Keeps `image` under `key` until asked for, unless a picture is there.
  void add(const QString& key, QImage image);
  // Keeps `image` under `key` (replacing one waiting there) and returns the
  // pixmap every later request for it gets.
  QPixmap put(const QString& key, QImage image);

  // The pixmap kept under `quickKey`, or none.
  const QPixmap* quick(quint64 quickKey) const {
    const auto it = m_quick.constFind(quickKey);
    return it != m_quick.cend() ? &*it : nullptr;
  }
  void setQuick(quint64 quickKey, const QPixmap& pixmap) { m_quick.insert(quickKey, pixmap); }

 private:
  QHash<QString, QPixmap> m_pixmaps;
  QHash<QString, QImage> m_waiting;
  QHash<quint64, QPixmap> m_quick;
};

}  // namespace zemrik
