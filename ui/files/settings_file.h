#pragma once
// Reading and writing "Zemrik.ini" in the working directory. The functions
// only report problems as text; the caller decides how to show them (one
// error box captioned "RV Zemrik"), so start-up and exit always go on.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/files/settings_parse.h"

namespace zemrik {

struct SettingsLoad {
  std::int32_t colour = kDefaultBackgroundColour;
  std::optional<QString> error;  // set only when an existing file could not be used
  // The file is there but could not be read at all (no permission, not a
  // regular file): it may hold the player's colour, so it is not replaced
  // by the default at exit unless the player chose a colour meanwhile.
  bool unread = false;
};

struct SettingsSave {
  bool ok = false;
  QString error;  // empty when ok
};

// Also removes the new files a run killed while saving left beside it.
// No file: teal and no error. A file that cannot be read or whose first token
// is not an integer: teal and an error text, since the user never chose black
// and a broken file should not leave them with it.
SettingsLoad LoadSettingsFile(const QString& path = QString::fromLatin1(kSettingsFileName));

// Replaces the file atomically: the old file stays as it was unless the new
// one has been written completely. When no new file can be made beside it
// (a read-only folder, a name too long for a temporary one) but the file
// itself can be written, it is rewritten in place; an error only when
// neither works.
SettingsSave SaveSettingsFile(const QString& path, std::int32_t colour);

// Called between the two steps of an in-place rewrite, when the new value
// is written and the file not yet cut to its length; for tests only.
void SetInPlaceWriteObserverForTesting(std::function<void()> observer);

// Why a file operation failed, for the player: the reason in Serbian for the
// common causes (no permission, a folder in the file's place, a full disk,
// a missing folder), then the system's own text in parentheses.
QString SettingsErrorReason(int errnum);

}  // namespace zemrik
