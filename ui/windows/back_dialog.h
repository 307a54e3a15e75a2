#pragma once
// "Izaberite pozadinu" (Form2): the card back and the background colour of
// every window.

#include <QColor>
#include <QDialog>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace zemrik {

class ClickLabel;
class GameSession;
class WindowRequests;

class BackDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kPlaces = 8;

  // Asks the user for a colour, the current one preselected; empty when the
  // user cancels. The platform's colour chooser unless a test sets its own.
  using ColourChooser = std::function<std::optional<QColor>(const QColor& current)>;

  BackDialog(GameSession& session, WindowRequests& requests);

  void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }

  ClickLabel* back(int k) const { return m_backs[index(k)]; }    // Image54..Image61
  QLabel* frame(int k) const { return m_frames[index(k)]; }      // Label1..Label8
  ClickLabel* spare(int k) const { return m_spares[index(k)]; }  // Image1..Image8
  QPushButton* okButton() const { return m_ok; }
  QPushButton* cancelButton() const { return m_cancel; }
  QPushButton* colourButton() const { return m_colour; }

  // Place 1..8 whose frame is yellow, and the back number (1..16) that
  // place k shows now.
  std::optional<int> marked() const { return m_marked; }
  int backNumber(int k) const { return m_firstBack + k - 1; }

  void SpeedButton1Click();  // "OK"
  void SpeedButton2Click();  // "Odustani"
  void SpeedButton3Click();  // "Boja pozadine"
  void ImageMouseDown(int k);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void reject() override;

 private:
  static std::size_t index(int k) { return static_cast<std::size_t>(k - 1); }
  void retranslate();
  void FormActivate();
  // Puts in each back that is ready without drawing; looks again shortly
  // while any is still being drawn.
  void fillBacks();
  void paintFrames();
  void paintColourCaption(std::int32_t colour);

  GameSession& m_session;
  WindowRequests& m_requests;
  ColourChooser m_chooseColour;
  std::array<ClickLabel*, kPlaces> m_backs{};
  std::array<QLabel*, kPlaces> m_frames{};
  std::array<ClickLabel*, kPlaces> m_spares{};
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
  QPushButton* m_colour = nullptr;
  std::optional<int> m_marked;
  // 1 while the first set is in the eight places, 9 once the second is.
  int m_firstBack = 1;
  // Which places show their back already.
  std::array<bool, kPlaces> m_filled{};
  QTimer m_fill;
};

}  // namespace zemrik
