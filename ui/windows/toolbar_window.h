#pragma once
// The main window (glavni_form): a narrow toolbar with the five large
// buttons and the three toggles of the side windows. Closing it, once the
// player confirms, ends the program and has the settings written.

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/base/colours.h"
#include "ui/base/widgets.h"
#include "ui/game/window_requests.h"

class QCheckBox;
class QToolButton;

namespace zemrik {

class GameSession;
class FlatButton;
class ClickLabel;

class ToolbarWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 567;
  static constexpr int kClientHeight = 70;

  ToolbarWindow(GameSession& session, WindowRequests& requests);

  FlatButton* button(int n) const;   // SpeedButton1..SpeedButton5
  QToolButton* toggle(int n) const;  // SpeedButton6..SpeedButton8
  QCheckBox* checkBox1() const { return m_checkBox1; }
  QCheckBox* checkBox2() const { return m_checkBox2; }

  // Whether the player wants a side window, however it was decided (a
  // toggle, the window's own close box, a resumed game): its toggle stays
  // down while it is wanted.
  void sideWindowWanted(SideWindow which, bool wanted);
  void enableToggles();

  // The buttons' actions, callable directly.
  void SpeedButton1Click();  // "Nova Igra"
  void SpeedButton4Click();  // "Pozadina...."
  void SpeedButton3Click();  // "Pomoc"
  void SpeedButton2Click();  // "O programu..."

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void retranslate();
  void toggleClicked(int n, bool down);
  // The five pictures at the window's present pixel ratio.
  void drawPictures();

  GameSession& m_session;
  WindowRequests& m_requests;
  std::array<FlatButton*, 5> m_buttons{};
  std::unique_ptr<HoverGroup> m_hover;
  std::array<QToolButton*, 3> m_toggles{};
  QCheckBox* m_checkBox1 = nullptr;
  QCheckBox* m_checkBox2 = nullptr;
};

}  // namespace zemrik
