// The disk cache of rendered pictures on its own: what it writes it reads
// back exactly, and every entry it cannot trust is a miss.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "tests/ui/watchdog.h"
#include "ui/art/picture_cache.h"

using namespace zemrik;

namespace {

const QString kKey = QStringLiteral("deck|/usr/share/x.svgz|123|456|club_king|plain-render|72x101@1");

// A picture with transparent corners, antialiased edges and many colours,
// like a card.
QImage SamplePicture(QSize size, qreal dpr) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, size.width() / dpr, size.height() / dpr);
  g.setColorAt(0, QColor(200, 20, 20, 255));
  g.setColorAt(1, QColor(20, 20, 200, 180));
  p.setBrush(g);
  p.setPen(QPen(Qt::black, 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() / dpr - 1, size.height() / dpr - 1), 5, 5);
  p.end();
  return image;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

}  // namespace

class PictureCacheTest : public QObject {
  Q_OBJECT

 private slots:
  void writtenPicturesReadBackExactly_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("card at 1") << QSize(72, 101) << qreal(1);
    QTest::newRow("card at 2") << QSize(144, 202) << qreal(2);
    QTest::newRow("card at 1.5") << QSize(108, 152) << qreal(1.5);
    QTest::newRow("card at 4/3") << QSize(96, 135) << qreal(4.0 / 3.0);
    QTest::newRow("one pixel") << QSize(1, 1) << qreal(1);
  }
  void writtenPicturesReadBackExactly() {
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QTemporaryDir dir;
    PictureCache cache(dir.path() + "/zemrik");
    const QImage picture = SamplePicture(size, dpr);
    QVERIFY(cache.read(kKey).isNull());
    QVERIFY(cache.write(kKey, picture));
    const QImage back = cache.read(kKey);
    QCOMPARE(back.size(), size);
    QVERIFY2(back.devicePixelRatio() == dpr, qPrintable(QString::number(back.devicePixelRatio(), 'g', 17)));
    QCOMPARE(back, picture);
    // Another key is another entry, however alike.
    QVERIFY(cache.read(kKey + "x").isNull());
    // Written again, it replaces the entry.
    QImage changed = picture;
    changed.setPixelColor(0, 0, Qt::white);
    QVERIFY(cache.write(kKey, changed));
    QCOMPARE(cache.read(kKey), changed);
  }

  void otherFormatsAreStoredAsTheyLook() {
    QTemporaryDir dir;
    PictureCache cache(dir.path());
    QImage rgb(10, 12, QImage::Format_RGB32);
    rgb.fill(QColor(10, 200, 30));
    QVERIFY(cache.write(kKey, rgb));
    QCOMPARE(cache.read(kKey).convertToFormat(QImage::Format_RGB32), rgb);
  }

  // Everything that is not exactly an entry for the key is a miss.
  void untrustedEntriesAreMisses_data() {
    QTest::addColumn<QString>("damage");
    for (const char* d : {"missing", "empty", "truncated in the pixels", "truncated in the header",
                          "one pixel byte changed", "checksum changed", "size changed",
                          "entry of another key", "another format version", "trailing bytes",
                          "not a file", "unreadable"}) {
      QTest::newRow(d) << QString(d);
    }
  }
  void untrustedEntriesAreMisses() {
    QFETCH(QString, damage);
    QTemporaryDir dir;
    PictureCache cache(dir.path());
    const QImage picture = SamplePicture(QSize(72, 101), 1);
    QVERIFY(cache.write(kKey, picture));
    const QString path = cache.pathOf(kKey);
    QByteArray bytes = ReadAll(path);
    QVERIFY(bytes.size() > 72 * 101 * 4);
    const int header = bytes.size() - 72 * 101 * 4;

    if (damage == "missing") {
      QVERIFY(QFile::remove(path));
    } else if (damage == "empty") {
      WriteAll(path, {});
    } else if (damage == "truncated in the pixels") {
      WriteAll(path, bytes.left(bytes.size() - 1000));
    } else if (damage == "truncated in the header") {
      WriteAll(path, bytes.left(header - 5));
    } else if (damage == "one pixel byte changed") {
      bytes[header + 5000] = static_cast<char>(bytes[header + 5000] ^ 0x10);
      WriteAll(path, bytes);
    } else if (damage == "checksum changed") {
      bytes[header - 1] = static_cast<char>(bytes[header - 1] ^ 0x01);
      WriteAll(path, bytes);
    } else if (damage == "size changed") {
      // Width and height swapped would still describe the same byte count.
      const int keyBytes = kKey.toUtf8().size();
      std::swap(bytes[8 + 4 + keyBytes], bytes[8 + 4 + keyBytes + 4]);
      WriteAll(path, bytes);
    } else if (damage == "entry of another key") {
      // Files are named after a hash of the key: a clash must not show the
      // wrong card.
      PictureCache other(dir.path() + "/other");
      QVERIFY(other.write(kKey + "2", picture));
      QVERIFY(QFile::remove(path));
      QVERIFY(QFile::copy(other.pathOf(kKey + "2"), path));
    } else if (damage == "another format version") {
      bytes[7] = '9';
      WriteAll(path, bytes);
    } else if (damage == "trailing bytes") {
      WriteAll(path, bytes + QByteArray(16, 'x'));
    } else if (damage == "not a file") {
      QVERIFY(QFile::remove(path));
      QVERIFY(QDir().mkpath(path));
    } else if (damage == "unreadable") {
      if (geteuid() == 0) QSKIP("permissions do not keep root from reading");
      QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    QVERIFY(cache.read(kKey).isNull());

    // Once written again the entry is good, but where no file can stand.
    if (damage != "not a file") {
      QVERIFY(cache.write(kKey, picture));
      QCOMPARE(cache.read(kKey), picture);
    }
  }

  // A link left in an entry's place (a backup tool, a cache copied from
  // elsewhere) is replaced by the entry when written, and is a miss when
  // read; the file it names is never written, read as an entry or touched.
  void linkInAnEntrysPlaceIsNeverFollowed() {
    QTemporaryDir dir;
    PictureCache cache(dir.filePath("cache"));
    const QImage picture = SamplePicture(QSize(72, 101), 1);
    QVERIFY(cache.write(kKey, picture));
    const QString path = cache.pathOf(kKey);
    const QByteArray entry = ReadAll(path);

    // Read: the link names an intact entry for the very key, unused for long.
    const QString victim = dir.filePath("victim");
    WriteAll(victim, entry);
    timeval old[2];
    gettimeofday(&old[0], nullptr);
    old[0].tv_sec -= 30 * 24 * 3600;
    old[1] = old[0];
    QCOMPARE(utimes(QFile::encodeName(victim).constData(), old), 0);
    const QDateTime before = QFileInfo(victim).lastModified();
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(victim, path));
    QVERIFY(cache.read(kKey).isNull());
    QCOMPARE(QFileInfo(victim).lastModified(), before);

    // Write: the link goes, the entry takes its place.
    const QByteArray precious(200000, 'p');
    WriteAll(victim, precious);
    QVERIFY(cache.write(kKey, picture));
    QCOMPARE(ReadAll(victim), precious);
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(cache.read(kKey), picture);
  }

  // What cannot be a picture is a miss at once: a FIFO is not waited on and
  // a device is not read without end.
  void nonRegularEntriesAreMissesAtOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
    QTest::newRow("link to /dev/urandom") << "/dev/urandom";
  }

  void nonRegularEntriesAreMissesAtOnce() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    PictureCache cache(dir.filePath("cache"));
    QVERIFY(cache.write(kKey, SamplePicture(QSize(8, 8), 1)));
    const QString path = cache.pathOf(kKey);
    QVERIFY(QFile::remove(path));
    const QString fifo = dir.filePath("pipe");
    if (kind == "fifo") {
      QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "link to fifo") {
      QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
      QVERIFY(QFile::link(fifo, path));
    } else {
      if (!QFileInfo::exists(kind)) QSKIP("no such device here");
      QVERIFY(QFile::link(kind, path));
    }
    {
      testing::Watchdog guard("reading a cache entry that is no regular file");
      QVERIFY(cache.read(kKey).isNull());
    }
    // Written again, it is a picture again.
    const QImage picture = SamplePicture(QSize(9, 9), 1);
    QVERIFY(cache.write(kKey, picture));
    QCOMPARE(cache.read(kKey), picture);
  }

  // A disk that fills while an entry is written: the write is reported as
  // failed whatever the entry's size, and the entry before it stays whole.
  // The file size limit stands in for the full disk: the system refuses
  // the write beyond it the same way, and it needs no privileges.
  void fullDiskLeavesTheOldEntryWhole_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("limit");
    QTest::newRow("entry under 4 KB") << QSize(20, 20) << 512;
    QTest::newRow("entry cut at 4 KB") << QSize(40, 40) << 4096;
    QTest::newRow("entry under 16 KB") << QSize(60, 60) << 8192;
    QTest::newRow("card above 16 KB") << QSize(72, 101) << 16384;
  }

  void fullDiskLeavesTheOldEntryWhole() {
    QFETCH(QSize, size);
    QFETCH(int, limit);
    QTemporaryDir dir;
    PictureCache cache(dir.path());
    const QImage old = SamplePicture(QSize(4, 4), 1);
    QVERIFY(cache.write(kKey, old));

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < rlim_t(limit)) QSKIP("file size already limited");
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = rlim_t(limit);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = cache.write(kKey, SamplePicture(size, 1));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QCOMPARE(cache.read(kKey), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
  }

  void unwritableFolderOnlyRefusesToWrite() {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("file");
    WriteAll(blocker, "not a folder");
    PictureCache cache(blocker + "/zemrik");
    const QImage picture = SamplePicture(QSize(72, 101), 1);
    QVERIFY(!cache.write(kKey, picture));
    QVERIFY(!cache.write(kKey, picture));
    QVERIFY(cache.read(kKey).isNull());
    QCOMPARE(ReadAll(blocker), QByteArray("not a folder"));
  }

  void writesLeaveNoTemporaryFilesBehind() {
    QTemporaryDir dir;
    PictureCache cache(dir.path());
    for (int i = 0; i < 5; ++i) {
      QVERIFY(cache.write(kKey + QString::number(i), SamplePicture(QSize(8, 8), 1)));
    }
    QVERIFY(cache.write(kKey + "0", SamplePicture(QSize(9, 9), 1)));
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 5);
    for (const QString& f : files) QVERIFY2(f.endsWith(".pic"), qPrintable(f));
  }

  // Entries no run has used since the cut-off go, with what a crash left
  // half-written; those read lately stay, however old their writing.
  void pruningRemovesOnlyUnusedEntries() {
    QTemporaryDir dir;
    PictureCache cache(dir.path());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime longAgo = now.addDays(-90);
    const auto setWritten = [](const QString& path, const QDateTime& when) {
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadWrite));
      QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    const QImage picture = SamplePicture(QSize(8, 8), 1);
    for (const char* name : {"unused", "read lately", "written lately"}) QVERIFY(cache.write(kKey + name, picture));
    setWritten(cache.pathOf(kKey + "unused"), longAgo);
    setWritten(cache.pathOf(kKey + "read lately"), longAgo);
    QCOMPARE(cache.read(kKey + "read lately"), picture);
    const QString leftover = cache.pathOf(kKey + "crashed") + ".aB3xYz";
    WriteAll(leftover, "half");
    setWritten(leftover, longAgo);
    const QString foreign = dir.filePath("notes.txt");
    WriteAll(foreign, "not ours");
    setWritten(foreign, longAgo);

    QCOMPARE(cache.pruneUnusedSince(now.addDays(-60)), 2);
    QVERIFY(cache.read(kKey + "unused").isNull());
    QVERIFY(!QFile::exists(leftover));
    QCOMPARE(cache.read(kKey + "read lately"), picture);
    QCOMPARE(cache.read(kKey + "written lately"), picture);
    QVERIFY(QFile::exists(foreign));
    QCOMPARE(cache.pruneUnusedSince(now.addDays(-60)), 0);
  }

  // A run killed while writing an entry leaves its new file; the next run
  // removes it once it is an hour old, long before entries are unused.
  void deadRunsHalfWrittenEntriesGoAfterAnHour() {
    QTemporaryDir dir;
    PictureCache cache(dir.path());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto written = [](const QString& path, const QByteArray& bytes, const QDateTime& when) {
      WriteAll(path, bytes);
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadWrite));
      QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    const QString dead = cache.pathOf(kKey + "dead") + ".Ab12Cd";
    const QString writing = cache.pathOf(kKey + "writing") + ".Xy34Zq";
    written(dead, "half", now.addSecs(-2 * 3600));
    written(writing, "half", now.addSecs(-60));
    QVERIFY(cache.write(kKey, SamplePicture(QSize(8, 8), 1)));
    QFile entry(cache.pathOf(kKey));
    QVERIFY(entry.open(QIODevice::ReadWrite));
    QVERIFY(entry.setFileTime(now.addSecs(-2 * 3600), QFileDevice::FileModificationTime));
    entry.close();

    QCOMPARE(cache.pruneUnusedSince(now.addDays(-60)), 1);
    QVERIFY(!QFile::exists(dead));
    QVERIFY(QFile::exists(writing));
    QVERIFY(!cache.read(kKey).isNull());
  }

  // The pixels are kept little-endian whatever the machine, like the
  // header, so a cache copied to a machine of the other byte order reads
  // the same colours.
  void pixelsAreStoredLittleEndian() {
    QTemporaryDir dir;
    PictureCache cache(dir.path());
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    reinterpret_cast<quint32*>(image.scanLine(0))[0] = 0x80402010u;
    reinterpret_cast<quint32*>(image.scanLine(0))[1] = 0xff0000ffu;
    QVERIFY(cache.write(kKey, image));
    const QByteArray bytes = ReadAll(cache.pathOf(kKey));
    QCOMPARE(bytes.right(8), QByteArray("\x10\x20\x40\x80\xff\x00\x00\xff", 8));
    QCOMPARE(cache.read(kKey), image);
  }

  void noFolderMeansNoCache() {
    PictureCache cache{QString()};
    QVERIFY(!cache.enabled());
    QVERIFY(!cache.write(kKey, SamplePicture(QSize(8, 8), 1)));
    QVERIFY(cache.read(kKey).isNull());
  }

  void defaultFolderFollowsXdgCacheHome() {
    QTemporaryDir dir;
    const QByteArray old = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", dir.path().toLocal8Bit());
    const QString folder = PictureCache::defaultDir();
    qputenv("XDG_CACHE_HOME", old);
    QCOMPARE(folder, dir.path() + "/zemrik");
  }
};

QTEST_MAIN(PictureCacheTest)
#include "picture_cache_test.moc"
