#include "ui/art/picture_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QSysInfo>
#include <QtEndian>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

#include "ui/files/safe_file.h"

namespace zemrik {

namespace {

Q_LOGGING_CATEGORY(lcPictureCache, "zemrik.picturecache", QtInfoMsg)

// The version is part of the magic: a file of another layout is a miss.
// Since layout 3 the pixels are stored little-endian on every machine, so a
// cache copied from a machine of the other byte order reads right.
constexpr char kMagic[8] = {'Z', 'M', 'R', 'K', 'P', 'I', 'C', '3'};
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
// Far above any card or splash picture; a larger size means a damaged file.
constexpr qint64 kMaxEntryBytes = 64 * 1024 * 1024;

constexpr qint64 kMarkUsedAfterDays = 7;

struct Header {
  quint32 width = 0;
  quint32 height = 0;
  // The device pixel ratio's exact bits: a ratio such as 4/3 rounded on the
  // way through would give the picture a logical size a little off the
  // card's, and painters would rescale it.
  quint64 dprBits = 0;
  quint64 payloadBytes = 0;
  quint64 checksum = 0;
};
constexpr int kHeaderBytes = 4 + 4 + 8 + 8 + 8;

// FNV-1a, 64 bits, over the picture's shape and its pixels: enough to tell a
// damaged file from an intact one.
quint64 Checksum(const Header& h, const uchar* pixels) {
  quint64 hash = 14695981039346656037ull;
  auto add = [&hash](const uchar* data, quint64 size) {
    for (quint64 i = 0; i < size; ++i) {
      hash ^= data[i];
      hash *= 1099511628211ull;
    }
  };
  uchar shape[16];
  qToLittleEndian(h.width, shape);
  qToLittleEndian(h.height, shape + 4);
  qToLittleEndian(h.dprBits, shape + 8);
  add(shape, sizeof shape);
  add(pixels, h.payloadBytes);
  return hash;
}

template <typename T>
void Put(QByteArray& out, T value) {
  char bytes[sizeof(T)];
  qToLittleEndian(value, bytes);
  out.append(bytes, sizeof(T));
}

// Reads a T at `at` and moves past it; false when the data ends first.
template <typename T>
bool Take(const QByteArray& in, qsizetype& at, T& value) {
  if (in.size() - at < static_cast<qsizetype>(sizeof(T))) return false;
  value = qFromLittleEndian<T>(in.constData() + at);
  at += sizeof(T);
  return true;
}

}  // namespace

PictureCache::PictureCache(QString dir) : m_dir(std::move(dir)) {}

QString PictureCache::defaultDir() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  return base.isEmpty() ? QString() : base + QStringLiteral("/zemrik");
}

QString PictureCache::pathOf(const QString& key) const {
  const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
  return m_dir + u'/' + QString::fromLatin1(hash) + QStringLiteral(".pic");
}

QImage PictureCache::read(const QString& key) const {
  if (!enabled()) return {};
  const QByteArray path = QFile::encodeName(pathOf(key));
  // Only a regular file of our own, never what a link in its place names,
  // never a FIFO or a device, and never more than an entry can hold.
  const RegularRead entry = ReadRegularFile(path, kMaxEntryBytes, FollowLinks::No);
  if (entry.error || entry.notRegular || entry.tooLarge) return {};
  const QByteArray& data = entry.data;
  const QByteArray keyBytes = key.toUtf8();

  qsizetype at = 0;
  if (data.size() < static_cast<qsizetype>(sizeof kMagic) ||
      std::memcmp(data.constData(), kMagic, sizeof kMagic) != 0) {
    return {};
  }
  at += sizeof kMagic;
  quint32 keyLength = 0;
  if (!Take(data, at, keyLength) || keyLength != static_cast<quint32>(keyBytes.size())) return {};
  if (data.size() - at < static_cast<qsizetype>(keyLength) ||
      std::memcmp(data.constData() + at, keyBytes.constData(), keyLength) != 0) {
    return {};
  }
  at += keyLength;
  Header h;
  if (!Take(data, at, h.width) || !Take(data, at, h.height) || !Take(data, at, h.dprBits) ||
      !Take(data, at, h.payloadBytes) || !Take(data, at, h.checksum)) {
    return {};
  }
  double dpr = 0;
  std::memcpy(&dpr, &h.dprBits, sizeof dpr);
  if (h.width == 0 || h.height == 0 || h.width > 16384 || h.height > 16384 || !std::isfinite(dpr) ||
      dpr <= 0 || dpr > 64) {
    return {};
  }
  const quint64 rowBytes = quint64(h.width) * 4;
  if (h.payloadBytes != rowBytes * h.height) return {};
  if (static_cast<quint64>(data.size() - at) != h.payloadBytes) return {};
  const uchar* payload = reinterpret_cast<const uchar*>(data.constData() + at);
  if (Checksum(h, payload) != h.checksum) return {};

  QImage image(static_cast<int>(h.width), static_cast<int>(h.height), kFormat);
  if (image.isNull()) return {};
  for (quint32 y = 0; y < h.height; ++y) {
    const uchar* row = payload + y * rowBytes;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
      std::memcpy(image.scanLine(static_cast<int>(y)), row, rowBytes);
    } else {
      auto* pixels = reinterpret_cast<quint32*>(image.scanLine(static_cast<int>(y)));
      for (quint32 x = 0; x < h.width; ++x) pixels[x] = qFromLittleEndian<quint32>(row + 4 * x);
    }
  }
  image.setDevicePixelRatio(dpr);
  // Marked as used, so that pruning keeps it; the entry itself, should a
  // link have taken its place meanwhile.
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  if (now - entry.modified >= kMarkUsedAfterDays * 24 * 3600) {
    ::utimensat(AT_FDCWD, path.constData(), nullptr, AT_SYMLINK_NOFOLLOW);
  }
  return image;
}

bool PictureCache::write(const QString& key, const QImage& picture) {
  if (!enabled() || picture.isNull()) return false;
  if (!m_dirReady.load()) {
    if (!QDir().mkpath(m_dir)) {
      if (!m_warned.exchange(true)) {
        qCDebug(lcPictureCache) << "cannot create the picture cache" << m_dir
                                << "; pictures are drawn at each start";
      }
      return false;
    }
    m_dirReady.store(true);
  }

  const QImage image = picture.format() == kFormat ? picture : picture.convertToFormat(kFormat);
  const QByteArray keyBytes = key.toUtf8();
  const quint64 rowBytes = quint64(image.width()) * 4;
  const quint64 payloadBytes = rowBytes * quint64(image.height());

  QByteArray payload(static_cast<qsizetype>(payloadBytes), Qt::Uninitialized);
  for (int y = 0; y < image.height(); ++y) {
    uchar* row = reinterpret_cast<uchar*>(payload.data()) + quint64(y) * rowBytes;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
      std::memcpy(row, image.constScanLine(y), rowBytes);
    } else {
      const auto* pixels = reinterpret_cast<const quint32*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) qToLittleEndian<quint32>(pixels[x], row + 4 * x);
    }
  }
  Header h;
  h.width = static_cast<quint32>(image.width());
  h.height = static_cast<quint32>(image.height());
  const double dpr = image.devicePixelRatio();
  std::memcpy(&h.dprBits, &dpr, sizeof dpr);
  h.payloadBytes = payloadBytes;
  h.checksum = Checksum(h, reinterpret_cast<const uchar*>(payload.constData()));
  QByteArray out;
  out.reserve(static_cast<qsizetype>(sizeof kMagic + 4 + keyBytes.size() + kHeaderBytes + payloadBytes));
  out.append(kMagic, sizeof kMagic);
  Put<quint32>(out, static_cast<quint32>(keyBytes.size()));
  out.append(keyBytes);
  Put<quint32>(out, h.width);
  Put<quint32>(out, h.height);
  Put<quint64>(out, h.dprBits);
  Put<quint64>(out, h.payloadBytes);
  Put<quint64>(out, h.checksum);
  out.append(payload);

  // Written beside the entry, checked to the end and renamed over it: a
  // reader sees the old entry or the new one, never half of one, and a link
  // in the entry's place is replaced, not written through. The cache is the
  // player's own: nobody else needs to read it. Not flushed to the disk (a
  // cold start writes some seventy entries, at milliseconds each): what a
  // crash of the machine leaves of an entry fails its checksum, a miss.
  return ReplaceFile(QFile::encodeName(pathOf(key)),
                     std::string_view(out.constData(), static_cast<std::size_t>(out.size())), 0600,
                     Durable::No) == 0;
}

int PictureCache::pruneUnusedSince(const QDateTime& cutoff) {
  if (!enabled()) return 0;
  int removed = 0;
  const QDir dir(m_dir);
  // Entries, and the new files they are written through: one of those an
  // hour old was left by a run that died while writing it.
  const QDateTime deadWrite = std::max(cutoff, QDateTime::currentDateTimeUtc().addSecs(-3600));
  const QFileInfoList files =
      dir.entryInfoList({QStringLiteral("*.pic"), QStringLiteral("*.pic.*")}, QDir::Files | QDir::Hidden);
  for (const QFileInfo& file : files) {
    const bool temporary = !file.fileName().endsWith(QLatin1String(".pic"));
    if (file.lastModified() < (temporary ? deadWrite : cutoff) && QFile::remove(file.absoluteFilePath())) {
      ++removed;
    }
  }
  if (removed > 0) qCDebug(lcPictureCache) << "removed" << removed << "unused pictures from" << m_dir;
  return removed;
}

}  // namespace zemrik

