#pragma once
// The three small windows docked beside the table: the captured cards 2
// pixels left of it, the score sheet 2 pixels right of it, both top-aligned
// with it, the last trick 2 pixels below the score sheet. All by the frames
// the window manager draws around them, each inside the work area of the
// table's screen (see DockBeside). It watches the table and the side
// windows and moves them; nothing else places them.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QScreen;
class QWidget;

namespace zemrik {

class SideDocking : public QObject {
  Q_OBJECT
 public:
  // Whether a side window that went with the minimised table comes back with
  // it: the player may have put it away meanwhile.
  using StillWanted = std::function<bool(QWidget* side)>;

  SideDocking(QWidget* table, QWidget* pile, QWidget* score, QWidget* lastTrick, StillWanted stillWanted,
              QObject* parent = nullptr);

  void placePileWindow();
  void placeScoreWindow();
  // Below the score sheet, shown or not.
  void placeLastTrickWindow();
  void dockSideWindows();

  // The captured cards, the score sheet and the last trick.
  std::vector<QWidget*> sideWindows() const;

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
  StillWanted m_stillWanted;
  // Side windows that were open when the table was minimised.
  std::vector<QPointer<QWidget>> m_hiddenWithTable;
  QElapsedTimer m_tableShown;  // since the game last showed the table
};

// The help window, before it shows, where it covers none of `windows` that
// are on screen, on `screen`, when the screen has room for that.
void PlaceHelpWindow(QWidget* help, const std::vector<QWidget*>& windows, QScreen* screen);

}  // namespace zemrik
