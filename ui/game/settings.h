#pragma once
// The settings the game keeps between runs, with one owner: the background
// colour of every window (BackgroundColour), read from "Zemrik.ini" when the
// program starts and written there when the player leaves. Whoever changes
// the colour tells the owner; the owner says so, and the windows listen.
//
// The windows take a new colour at the moments they always have: the
// background dialog's caption at once, every window when that dialog's OK
// asks them all to show it (backgroundShown), and each window at its own next
// activation. So a colour chosen and then left with "Odustani" is kept, and
// reaches each window as it becomes active.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/files/settings_parse.h"

class QWidget;

namespace zemrik {

class Settings : public QObject {
  Q_OBJECT
 public:
  explicit Settings(QObject* parent = nullptr);

  // The file; "Zemrik.ini" in the working directory unless set before load().
  void setPath(const QString& path) { m_path = path; }
  const QString& path() const { return m_path; }

  // At start-up, before any window exists. Without a file the colour is the
  // default teal. The text of a problem for the player when a file is there
  // but could not be used; the colour is then teal as well.
  std::optional<QString> load();
  // When the player leaves: the file written, whether or not the colour
  // changed; the text of a problem when it could not be. A file that could
  // not be read may hold the player's colour, so it is left alone unless a
  // colour was chosen meanwhile.
  std::optional<QString> save() const;

  // BackgroundColour, 00BBGGRR.
  std::int32_t background() const { return m_background; }
  // Says backgroundChanged when the colour is another.
  void setBackground(std::int32_t colour);
  // Every window shows the colour now.
  void showBackground();

 signals:
  void backgroundChanged(std::int32_t colour);
  void backgroundShown(std::int32_t colour);

 private:
  QString m_path = QString::fromLatin1(kSettingsFileName);
  std::int32_t m_background = kDefaultBackgroundColour;
  // The colour start-up fell back to because an existing file could not be
  // read: written at exit only once it is no longer the colour.
  std::optional<std::int32_t> m_unreadColour;
};

// When a window takes the kept colour: every window when it is made and
// when the background dialog's OK says so, and besides that at each of its
// activations (the toolbar, the table and the side windows), at each
// showing (the background dialog, which keeps its own colour while the
// colour chooser comes and goes over it), or at both (the other dialogs).
enum class TakeBackground { AtActivation, AtShowing, AtShowingAndActivation };

// Keeps `window` in the colour of `settings` at those moments. `paint`
// paints the window and whatever of it follows the colour; PaintBackground
// of the window alone when empty. It runs before the window's own handling
// of the same event, so an activation finds the window in its colour.
void FollowBackground(QWidget* window, const Settings& settings, TakeBackground when,
                      std::function<void(std::int32_t)> paint = {});

}  // namespace zemrik
