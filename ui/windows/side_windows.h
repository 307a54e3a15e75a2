#pragma once
// The small windows beside the table: the human's captured cards of the pass
// (odnes_form) and the machine's last capture (fKomOdn).

#include <QWidget>
#include <array>

#include "model/table_model.h"

namespace zemrik {

class ClickLabel;
class GameSession;
class WindowRequests;

class PileWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 187;
  static constexpr int kClientHeight = 412;

  PileWindow(GameSession& session, WindowRequests& requests);
  void refresh();
  QWidget* place(int n) const;  // 1..49

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  GameSession& m_session;
  WindowRequests& m_requests;
  std::array<ClickLabel*, kPileSlots> m_places{};
  // Cards beyond the 49th place, shown one over the other on the last place.
  std::vector<ClickLabel*> m_overflow;
};

class LastTrickWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 143;
  static constexpr int kClientHeight = 164;

  LastTrickWindow(GameSession& session, WindowRequests& requests);
  void refresh();
  QWidget* place(int n) const;  // 1..6

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  GameSession& m_session;
  WindowRequests& m_requests;
  std::array<ClickLabel*, kLastTrickSlots> m_places{};
};

}  // namespace zemrik
