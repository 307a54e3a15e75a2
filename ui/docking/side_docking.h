#pragma once
// The three small windows docked beside the table: the captured cards 2
// pixels left of it, the score sheet 2 pixels right of it, both top-aligned
// with it, the last trick 2 pixels below the score sheet. All by the frames
// the window manager draws around them, each inside the work area of the
// table's screen (see DockBeside). It watches the table and the side
// windows and moves them; nothing else places them. It also knows which of
// them the player wants on screen, and shows and hides them by that.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <vector>

class QScreen;
class QWidget;

namespace zemrik {

// Which side windows the player wants beside the table.
struct WantedSideWindows {
  bool pile = false;
  bool score = false;
  bool lastTrick = false;

  friend bool operator==(const WantedSideWindows&, const WantedSideWindows&) = default;
};

class SideDocking : public QObject {
  Q_OBJECT
 public:
  SideDocking(QWidget* table, QWidget* pile, QWidget* score, QWidget* lastTrick, QObject* parent = nullptr);

  // A side window the player asked for (its toggle) or put away (its toggle
  // or its own close box): shown in its docked place, or hidden. A window
  // that went with the minimised table comes back with it only while it is
  // still wanted.
  void setWanted(QWidget* side, bool wanted);
  void setWanted(const WantedSideWindows& wanted);
  bool isWanted(const QWidget* side) const;
  WantedSideWindows wanted() const;

  void placePileWindow();
  void placeScoreWindow();
  // Below the score sheet, shown or not.
  void placeLastTrickWindow();
  void dockSideWindows();

  // The captured cards, the score sheet and the last trick.
  std::vector<QWidget*> sideWindows() const;

 signals:
  // Said only when the wish changed, whoever changed it.
  void wantedChanged(QWidget* side, bool wanted);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void tableMoved(bool byWindowManager);
  void tableStateChanged();
  void onFrameReported(QWidget* w);
  QRect workArea() const;

  QPointer<QWidget> m_table;
  QPointer<QWidget> m_pile;
  QPointer<QWidget> m_score;
  QPointer<QWidget> m_lastTrick;
  std::vector<const QWidget*> m_wanted;
  // Side windows that were open when the table was minimised.
  std::vector<QPointer<QWidget>> m_hiddenWithTable;
  QElapsedTimer m_tableShown;  // since the game last showed the table
};

// The help window, before it shows, where it covers none of `windows` that
// are on screen, on `screen`, when the screen has room for that.
void PlaceHelpWindow(QWidget* help, const std::vector<QWidget*>& windows, QScreen* screen);

}  // namespace zemrik
