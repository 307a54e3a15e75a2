#include "ui/picture_key.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QStringList>
#include <QSvgRenderer>

#include <dlfcn.h>
#include <sys/stat.h>

namespace zemrik {

namespace {

// The shared library that holds `symbol`, as file name, size and change
// time; empty when it cannot be told (a static build).
QString LibraryIdentity(const void* symbol) {
  Dl_info info{};
  if (::dladdr(symbol, &info) == 0 || !info.dli_fname) return {};
  struct stat st {};
  if (::stat(info.dli_fname, &st) != 0) return {};
  return QStringLiteral("%1:%2:%3")
      .arg(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName())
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
      LibraryIdentity(&QSvgRenderer::staticMetaObject),
      LibraryIdentity(&QGuiApplication::staticMetaObject)}.join(u',');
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
