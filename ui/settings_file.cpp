#include "ui/settings_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string>
#include <string_view>

namespace zemrik {
namespace {

// The program writes at most eleven characters. Anything far larger is not a
// settings file, and reading a symlink to a device could otherwise never end.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

QString readFailure(const QString& path, const QString& reason) {
  return QStringLiteral("Datoteka podesavanja %1 ne moze da se procita: %2.\n"
                        "Koristi se podrazumevana boja pozadine.")
      .arg(QFileInfo(path).fileName(), reason);
}

QString badContent(const QString& path, const QString& reason) {
  return QStringLiteral("Datoteka podesavanja %1 nije ispravna: %2.\n"
                        "Koristi se podrazumevana boja pozadine.")
      .arg(QFileInfo(path).fileName(), reason);
}

}  // namespace

SettingsLoad LoadSettingsFile(const QString& path) {
  SettingsLoad result;
  if (!QFileInfo::exists(path)) return result;

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.error = readFailure(path, file.errorString());
    return result;
  }
  const QByteArray data = file.read(kMaxSettingsBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    result.error = readFailure(path, file.errorString());
    return result;
  }
  if (data.size() > kMaxSettingsBytes) {
    result.error = badContent(path, QStringLiteral("datoteka je prevelika"));
    return result;
  }

  const SettingsParse parsed = ParseSettings(std::string_view(data.constData(), data.size()));
  if (parsed.colour) {
    result.colour = *parsed.colour;
  } else {
    result.error = badContent(path, QString::fromStdString(parsed.error));
  }
  return result;
}

SettingsSave SaveSettingsFile(const QString& path, std::int32_t colour) {
  const auto failure = [&path](const QString& reason) {
    return SettingsSave{false, QStringLiteral("Datoteka podesavanja %1 ne moze da se upise: %2.")
                                   .arg(QFileInfo(path).fileName(), reason)};
  };

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
  const std::string text = FormatSettings(colour);
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return failure(reason);
  }
  if (!file.commit()) return failure(file.errorString());
  return {true, {}};
}

}  // namespace zemrik
