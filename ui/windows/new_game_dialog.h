#pragma once
// "Zemrik te pita" (Form3): who plays first, the machine's level, the pace of
// its captures and the design of the face cards. It only holds the choices;
// the toolbar's "Nova Igra" reads them after OK. Created once, it keeps every
// choice from one showing to the next, also after "Odustani".

#include <QDialog>
#include <array>
#include <memory>

#include "ui/base/widgets.h"

#include "play/events.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace zemrik {

class ClickLabel;
class GameSession;
class WindowRequests;
class FlatButton;

class NewGameDialog : public QDialog {
  Q_OBJECT
 public:
  NewGameDialog(GameSession& session, WindowRequests& requests);

  // The question line, one of the design's two ("Nova igra ?", "Ko igra
  // prvi ?"), shown in the player's language.
  void setQuestion(const char* question);
  NewGameOptions options() const;
  bool geniusSelected() const;

  // RadioButton1..RadioButton8 as designed, RadioButton9 "Majstor".
  QRadioButton* radio(int n) const;
  // The level's button: 3..6 for the designed levels, 9 for "Majstor".
  static int LevelRadio(Level level);
  QSlider* trackBar() const { return m_trackBar; }
  QLabel* paceLabel() const { return m_label5; }
  ClickLabel* preview() const { return m_preview; }
  FlatButton* okButton() const { return m_ok; }
  FlatButton* cancelButton() const { return m_cancel; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void retranslate();
  void activate();
  void showPreview();
  // A resumed game: what it was started with is offered next.
  void offerRestoredGame();
  QRadioButton* levelRadio(Level level) const;
  void boldOnly(QRadioButton* hot);

  GameSession& m_session;
  WindowRequests& m_requests;
  std::array<QRadioButton*, 9> m_radios{};
  std::array<QGroupBox*, 4> m_groups{};
  QLabel* m_question = nullptr;
  const char* m_questionSource = nullptr;
  QSlider* m_trackBar = nullptr;
  QLabel* m_label5 = nullptr;
  ClickLabel* m_preview = nullptr;
  FlatButton* m_ok = nullptr;
  FlatButton* m_cancel = nullptr;
  ClickLabel* m_strip = nullptr;
  std::unique_ptr<HoverGroup> m_hover;
};

}  // namespace zemrik
