/*
 * Holds the background colour and its file. load() takes the file's colour, or teal, and remembers
 * it as unread when the file could not be read, so save() writes nothing while the colour is still
 * that one. FollowBackground hangs a filter object on a window that repaints it on
 * backgroundShown, and at showing or activation as TakeBackground says.
 */
#include "ui/game/settings.h"

#include <QEvent>
#include <QWidget>

#include "ui/base/colours.h"
#include "ui/files/settings_file.h"

namespace zemrik {

namespace {

// Watches one window for the moments it takes the colour.
class BackgroundFollower : public QObject {
 public:
  BackgroundFollower(QWidget* window, const Settings& settings, TakeBackground when,
                     std::function<void(std::int32_t)> paint)
      : QObject(window), m_window(window), m_settings(settings), m_when(when), m_paint(std::move(paint)) {
    window->installEventFilter(this);
    connect(&settings, &Settings::backgroundShown, this, [this](std::int32_t colour) { m_paint(colour); });
    // Painted at once, so a window is in the colour from when it is made.
    m_paint(settings.background());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != m_window) return false;
    // ActivationChange comes on both gaining and losing activation, and only gaining counts.
    const bool activated = event->type() == QEvent::ActivationChange && m_window->isActiveWindow();
    const bool shown = event->type() == QEvent::Show;
    if ((activated && m_when != TakeBackground::AtShowing) ||
        (shown && m_when != TakeBackground::AtActivation)) {
      m_paint(m_settings.background());
    }
    // Returning false lets the window's own handling of the event run after the paint.
    return false;
  }

 private:
  QWidget* m_window;
  const Settings& m_settings;
  TakeBackground m_when;
  std::function<void(std::int32_t)> m_paint;
};

}  // namespace

Settings::Settings(QObject* parent) : QObject(parent) {}

std::optional<QString> Settings::load() {
  const SettingsLoad loaded = LoadSettingsFile(m_path);
  setBackground(loaded.colour);
  if (loaded.unread) m_unreadColour = loaded.colour;
  return loaded.error;
}

std::optional<QString> Settings::save() const {
  // Without an unread colour the optional is empty and never equals, so the file is always
  // written. Example: an unreadable file gives teal, and if the player keeps teal nothing is
  // written, but once they choose red it is.
  if (m_unreadColour == m_background) return std::nullopt;
  const SettingsSave saved = SaveSettingsFile(m_path, m_background);
  if (saved.ok) return std::nullopt;
  return saved.error;
}

void Settings::setBackground(std::int32_t colour) {
  // An unchanged colour says nothing.
  if (colour == m_background) return;
  m_background = colour;
  emit backgroundChanged(colour);
}

void Settings::showBackground() { emit backgroundShown(m_background); }

void FollowBackground(QWidget* window, const Settings& settings, TakeBackground when,
                      std::function<void(std::int32_t)> paint) {
  if (!paint) paint = [window](std::int32_t colour) { PaintBackground(window, colour); };
  // Not deleted here: the window, as its parent, owns the follower.
  new BackgroundFollower(window, settings, when, std::move(paint));
}

}  // namespace zemrik
