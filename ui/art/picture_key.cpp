#include "ui/art/picture_key.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QStringList>

#include <cstring>
#include <string>

#include <link.h>
#include <sys/stat.h>

namespace zemrik {

namespace {

// The loaded shared library whose file name begins with `prefix`, as file
// name, size and change time; empty when there is none (a static build).
// Looked up by name among the loaded objects rather than by the address of
// one of its symbols: an executable may hold its own copy of a library's
// data, and then the address names the executable.
QString LibraryIdentity(const char* prefix) {
  struct Search {
    const char* prefix;
    std::string path;
  } search{prefix, {}};
  ::dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        if (!info->dlpi_name || !*info->dlpi_name) return 0;
        const char* slash = std::strrchr(info->dlpi_name, '/');
        const char* base = slash ? slash + 1 : info->dlpi_name;
        if (std::strncmp(base, s->prefix, std::strlen(s->prefix)) != 0) return 0;
        s->path = info->dlpi_name;
        return 1;
      },
      &search);
  if (search.path.empty()) return {};
  struct stat st {};
  if (::stat(search.path.c_str(), &st) != 0) return {};
  return QStringLiteral("%1:%2:%3")
      .arg(QFileInfo(QString::fromLocal8Bit(search.path.c_str())).fileName())
      .arg(static_cast<qint64>(st.st_size))
      .arg(static_cast<qint64>(st.st_ctime));
}

}  // namespace

QString PictureKey::text() const {
  // The ratio with all its digits: two ratios that print alike would
  // otherwise share pictures of different logical sizes.
  return QStringList{what,
                     source,
                     element,
                     look,
                     QStringLiteral("v%1").arg(drawingVersion),
                     renderer,
                     fonts,
                     QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height()),
                     QString::number(dpr, 'g', 17)}
      .join(u'|');
}

QString RendererIdentity() {
  static const QString identity = QStringList{
      QStringLiteral("qt%1").arg(QString::fromLatin1(qVersion())),
      LibraryIdentity("libQt6Svg.so"),
      LibraryIdentity("libQt6Gui.so")}.join(u',');
  return identity;
}

QString FontIdentity(const QList<QFont>& fonts) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const QFont& font : fonts) {
    const QRawFont raw = QRawFont::fromFont(font);
    hash.addData(raw.familyName().toUtf8());
    hash.addData(QByteArrayView("\n"));
    hash.addData(raw.styleName().toUtf8());
    hash.addData(QByteArrayView("\n"));
    hash.addData(raw.fontTable("head"));
  }
  return QString::fromLatin1(hash.result().toHex().left(16));
}

}  // namespace zemrik
