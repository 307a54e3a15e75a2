#pragma once
// The table window: the two hands, the table with its markers, the deck and
// "Podeli". It shows the engine's state and forwards clicks; it holds no rule.

#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "model/table_model.h"

class QPushButton;

namespace zemrik {

class ClickLabel;
class GameSession;
class WindowRequests;

class TableWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 408;
  static constexpr int kClientHeight = 447;

  TableWindow(GameSession& session, WindowRequests& requests);

  void refresh();
  // Applies the background colour to the window and the unselected markers.
  void applyBackground();

  ClickLabel* tableSlot(int k) const { return m_table[static_cast<std::size_t>(k - 1)]; }
  QWidget* marker(int k) const { return m_markers[static_cast<std::size_t>(k - 1)]; }
  ClickLabel* humanSlot(int k) const { return m_human[static_cast<std::size_t>(k - 1)]; }
  ClickLabel* machineSlot(int k) const { return m_machine[static_cast<std::size_t>(k - 1)]; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void Merac1Timer();
  QRect tableSlotRect(int k, int overflowCards) const;

  GameSession& m_session;
  WindowRequests& m_requests;
  std::array<ClickLabel*, kHandSize> m_human{};
  std::array<ClickLabel*, kHandSize> m_machine{};
  std::vector<ClickLabel*> m_table;  // designed slots, then overflow
  std::vector<QWidget*> m_markers;
  ClickLabel* m_spil1 = nullptr;
  ClickLabel* m_spil2 = nullptr;
  ClickLabel* m_label1 = nullptr;
  QPushButton* m_button2 = nullptr;
  QTimer m_merac1;
};

}  // namespace zemrik
