/*
 * Holds the run's pictures by key: find first looks among the pixmaps already made, then turns a
 * waiting image into a pixmap through put, which drops the waiting copy so each key is converted
 * only once.
 */
#include "ui/art/picture_map.h"

#include <utility>

namespace zemrik {

QPixmap PictureMap::find(const QString& key) {
  if (const auto it = m_pixmaps.constFind(key); it != m_pixmaps.cend()) return *it;
  if (const auto it = m_waiting.find(key); it != m_waiting.end()) {
    QImage image = std::move(*it);
    m_waiting.erase(it);
    return put(key, std::move(image));
  }
  return {};
}

bool PictureMap::contains(const QString& key) const {
  return m_pixmaps.contains(key) || m_waiting.contains(key);
}

void PictureMap::add(const QString& key, QImage image) {
  if (image.isNull() || contains(key)) return;
  m_waiting.insert(key, std::move(image));
}

QPixmap PictureMap::put(const QString& key, QImage image) {
  m_waiting.remove(key);
  // The ratio is read before the image is moved into fromImage, and is then set on the pixmap.
  const qreal dpr = image.devicePixelRatio();
  QPixmap pixmap = QPixmap::fromImage(std::move(image));
  pixmap.setDevicePixelRatio(dpr);
  m_pixmaps.insert(key, pixmap);
  return pixmap;
}

}  // namespace zemrik
