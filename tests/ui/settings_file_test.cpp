#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "ui/settings_file.h"

namespace zemrik {
namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Permission bits do not stop the superuser, so those cases only mean
// something for an ordinary user.
bool permissionsApply() { return geteuid() != 0; }

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QString::fromLatin1(kSettingsFileName));
    QFile::remove(m_path);
  }

  void missingFileGivesTealWithoutError() {
    const SettingsLoad load = LoadSettingsFile(m_path);
    QCOMPARE(load.colour, kDefaultBackgroundColour);
    QVERIFY(!load.error);
  }

  void fileContents_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("error");
    QTest::newRow("red") << QByteArray("255") << 255 << false;
    QTest::newRow("yellow with blanks and line end") << QByteArray("  65535\n") << 65535 << false;
    QTest::newRow("empty is black") << QByteArray() << 0 << false;
    QTest::newRow("white space only is black") << QByteArray(" \t\r\n") << 0 << false;
    QTest::newRow("lowest 32-bit") << QByteArray("-2147483648") << int(-2147483648LL) << false;
    QTest::newRow("letters") << QByteArray("abc") << kDefaultBackgroundColour << true;
    QTest::newRow("digits then letters") << QByteArray("12abc") << kDefaultBackgroundColour << true;
    QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << kDefaultBackgroundColour << true;
    QTest::newRow("below 32 bits") << QByteArray("-2147483649") << kDefaultBackgroundColour << true;
    QTest::newRow("binary") << QByteArray("\x00\x9f\xff\x01\x80", 5) << kDefaultBackgroundColour << true;
    QTest::newRow("oversized") << QByteArray(1 << 20, ' ') << kDefaultBackgroundColour << true;
  }

  void fileContents() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, colour);
    QFETCH(bool, error);
    QVERIFY(writeFile(m_path, bytes));
    const SettingsLoad load = LoadSettingsFile(m_path);
    QCOMPARE(load.colour, colour);
    QCOMPARE(load.error.has_value(), error);
    if (error) QVERIFY(load.error->contains(QString::fromLatin1(kSettingsFileName)));
  }

  void directoryInPlaceOfFileIsAnError() {
    QVERIFY(QDir().mkpath(m_path));
    const SettingsLoad load = LoadSettingsFile(m_path);
    QCOMPARE(load.colour, kDefaultBackgroundColour);
    QVERIFY(load.error);
    QVERIFY(!load.error->isEmpty());
    QVERIFY(QDir().rmdir(m_path));
  }

  void unreadableFileIsAnError() {
    if (!permissionsApply()) QSKIP("running as root: read permission bits do not stop reads");
    QVERIFY(writeFile(m_path, "255"));
    QVERIFY(QFile::setPermissions(m_path, QFileDevice::WriteOwner));
    const SettingsLoad load = LoadSettingsFile(m_path);
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(load.colour, kDefaultBackgroundColour);
    QVERIFY(load.error);
  }

  void saveThenLoadRoundTrip_data() {
    QTest::addColumn<int>("colour");
    QTest::newRow("teal") << kDefaultBackgroundColour;
    QTest::newRow("black") << 0;
    QTest::newRow("almost yellow") << 65534;
    QTest::newRow("lowest") << int(-2147483648LL);
    QTest::newRow("highest") << 2147483647;
  }

  void saveThenLoadRoundTrip() {
    QFETCH(int, colour);
    const SettingsSave save = SaveSettingsFile(m_path, colour);
    QVERIFY2(save.ok, qPrintable(save.error));
    QVERIFY(save.error.isEmpty());
    QCOMPARE(readFile(m_path), QByteArray::number(colour));  // no line end
    const SettingsLoad load = LoadSettingsFile(m_path);
    QCOMPARE(load.colour, colour);
    QVERIFY(!load.error);
  }

  void saveReplacesLongerFileCompletely() {
    QVERIFY(writeFile(m_path, "-2147483648 and a long tail that must not survive"));
    QVERIFY(SaveSettingsFile(m_path, 255).ok);
    QCOMPARE(readFile(m_path), QByteArray("255"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(kSettingsFileName)});
  }

  // A name so long that no temporary file can sit beside it: the write must
  // fail as it would on a full disk, and even for the superuser.
  void failedSaveLeavesOldFileIntact() {
    const QString longPath = m_dir.filePath(QString(250, u'z'));
    QVERIFY(writeFile(longPath, "8421376"));
    const SettingsSave save = SaveSettingsFile(longPath, 255);
    QVERIFY(!save.ok);
    QVERIFY(!save.error.isEmpty());
    QCOMPARE(readFile(longPath), QByteArray("8421376"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QFile::remove(longPath);
  }

  void saveIntoReadOnlyFolderFails() {
    if (!permissionsApply()) QSKIP("running as root: write permission bits do not stop writes");
    const QString folder = m_dir.filePath(QStringLiteral("readonly"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QString::fromLatin1(kSettingsFileName));
    QVERIFY(writeFile(path, "8421376"));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const SettingsSave save = SaveSettingsFile(path, 255);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!save.ok);
    QVERIFY(!save.error.isEmpty());
    QCOMPARE(readFile(path), QByteArray("8421376"));
  }

  void saveOntoDirectoryFails() {
    QVERIFY(QDir().mkpath(m_path));
    const SettingsSave save = SaveSettingsFile(m_path, 255);
    QVERIFY(!save.ok);
    QVERIFY(!save.error.isEmpty());
    QVERIFY(QFileInfo(m_path).isDir());
    QVERIFY(QDir().rmdir(m_path));
  }

  void saveIntoMissingFolderFails() {
    const SettingsSave save = SaveSettingsFile(m_dir.filePath(QStringLiteral("no/such/folder/Zemrik.ini")), 255);
    QVERIFY(!save.ok);
    QVERIFY(!save.error.isEmpty());
  }

 private:
  QTemporaryDir m_dir;
  QString m_path;
};

}  // namespace zemrik

QTEST_GUILESS_MAIN(zemrik::SettingsFileTest)
#include "settings_file_test.moc"
