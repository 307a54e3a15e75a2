#pragma once
// The whole game without a mouse, and with a screen reader. Made once every
// window exists, it gives each window's own controls (the painted buttons,
// the card pictures that are pressed) the keyboard focus, answers the keys of
// the key map (keymap.h) in every window, shows the keyboard focus frame,
// describes the controls for assistive technology and tells it what happens
// at the table. The windows keep their mouse behaviour exactly.

#include <QObject>
#include <functional>
#include <memory>

#include "ui/access/keymap.h"

class QKeyEvent;
class QRadioButton;
class QWidget;

namespace zemrik {

class AboutBox;
class Announcer;
class BackDialog;
class ExitDialog;
class FocusFrameTracker;
class GameSession;
class LastTrickWindow;
class NameDialog;
class NewGameDialog;
class PileWindow;
class ScoreWindow;
class TableKeys;
class TableWindow;
class ToolbarWindow;

// The game's windows whose controls it makes usable from the keyboard.
struct AccessWindows {
  ToolbarWindow* toolbar = nullptr;
  TableWindow* table = nullptr;
  ExitDialog* exitDialog = nullptr;
  AboutBox* aboutBox = nullptr;
  NewGameDialog* newGameDialog = nullptr;
  BackDialog* backDialog = nullptr;
  ScoreWindow* score = nullptr;
  NameDialog* nameDialog = nullptr;
  PileWindow* pile = nullptr;
  LastTrickWindow* lastTrick = nullptr;
};

class KeyboardAccess : public QObject {
  Q_OBJECT
 public:
  // `showHelp` shows the help, asked for by F1 in any window of the game.
  KeyboardAccess(GameSession& session, const AccessWindows& windows, std::function<void()> showHelp = {});
  ~KeyboardAccess() override;

  // After every repaint of the windows from the engine: it follows the
  // session's changed(), after the windows.
  void refresh();

  // A game brought back from the saved one: once the table window is up
  // and a screen reader has said where the focus is, says where the game
  // stands.
  void tellWhereAfterResume();

  // The keypad's keys that a screen reader takes as its own (the keypad
  // Enter is Orca's "where am I") reach the game only while a screen reader
  // listens and the player has given them to the game by N.
  bool keypadForGame() const { return m_keypadForGame; }

  Announcer& announcer() { return *m_announcer; }
  TableKeys& tableKeys() { return *m_table; }
  FocusFrameTracker& focusFrame() { return *m_frame; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool leftToScreenReader(const QKeyEvent& key) const;
  bool handleKey(QWidget* target, KeyCommand command, const QKeyEvent& event);
  bool handleDialogKey(QWidget* window, QWidget* focus, KeyCommand command);
  void cycleWindows(QWidget* from, bool forward);
  bool enterGroupAtChoice(QRadioButton* radio, Qt::FocusReason reason);
  void focusBackInUse();
  bool tabPastUnchosenRadios(QWidget* target, QEvent* event);
  bool ours(const QWidget* window) const;
  void setUpToolbar();
  void setUpDialogs();
  // The accessible names of the fields that have no label of their own, and
  // each radio button's place in its group; again at a change of language.
  void nameFields();
  void setUpScoreSheet();
  void setUpPiles();
  void describePileOverflow();
  void openContextMenu(QWidget* window, QWidget* focus);
  void sayBackChosen(int before);

  GameSession& m_session;
  AccessWindows m_windows;
  std::function<void()> m_showHelp;
  std::unique_ptr<FocusFrameTracker> m_frame;
  std::unique_ptr<Announcer> m_announcer;
  TableKeys* m_table = nullptr;  // a child of the table window
  int m_describedOverflow = 0;
  bool m_inTab = false;  // a Tab sent on by tabPastUnchosenRadios
  bool m_keypadForGame = false;
  // The new-game dialog's radio buttons the keyboard reaches, by group.
  QList<QList<QRadioButton*>> m_radioGroups;
};

}  // namespace zemrik
