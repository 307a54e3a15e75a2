#pragma once
// The game's window set started as the program starts it, without the
// splash pause, with its settings file in a folder of its own and its
// message boxes collected instead of shown.

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>

#include "ui/desktop/desktop.h"
#include "ui/windows/new_game_dialog.h"
#include "ui/base/colours.h"
#include "ui/windows/score_window.h"
#include "ui/windows/side_windows.h"
#include "ui/windows/table_window.h"
#include "ui/windows/toolbar_window.h"

namespace zemrik::testing {

class Harness {
 public:
  // `beforeStart` gets the settings file's path before anything reads it.
  explicit Harness(std::uint64_t seed = 7, const std::function<void(const QString&)>& beforeStart = {}) {
    desktop = std::make_unique<Desktop>();
    desktop->settings().setPath(dir.filePath("Zemrik.ini"));
    if (beforeStart) beforeStart(desktop->settings().path());
    desktop->setMessageSink([this](const QString& m) { messages << m; });
    desktop->setErrorSink([this](const QString& m) { errors << m; });
    desktop->createFirstWindows();
    desktop->createRemainingWindows(seed);
    desktop->toolbar()->show();
  }

  Desktop& d() { return *desktop; }
  GameEngine& engine() { return desktop->engine(); }
  TableModel& model() { return desktop->engine().mutableModel(); }
  TableWindow* table() { return desktop->tableWindow(); }
  ToolbarWindow* toolbar() { return desktop->toolbar(); }

  // "Nova Igra", the dialog answered by `choose` and then OK (or Odustani).
  void newGame(const std::function<void(NewGameDialog*)>& choose = {}, bool ok = true) {
    NewGameDialog* dialog = desktop->newGameDialog();
    QTimer::singleShot(0, dialog, [dialog, choose, ok] {
      if (choose) choose(dialog);
      QTest::mouseClick(ok ? static_cast<QWidget*>(dialog->okButton()) : dialog->cancelButton(),
                        Qt::LeftButton);
    });
    QTest::mouseClick(toolbar()->button(1), Qt::LeftButton);
  }

  // Puts card `id` at deck position `p` (what a slot holding `p` shows).
  void setCard(DeckPosition p, CardId id) { model().catalogue.SetCard(p, id); }

  // Every card the table shows and both hands hold, set by hand after a
  // real deal, so that each test knows what it clicks.
  void setDeal(std::array<CardId, 4> tableCards, std::array<CardId, 6> machine,
               std::array<CardId, 6> human) {
    for (int k = 1; k <= 4; ++k) setCard(k, tableCards[static_cast<std::size_t>(k - 1)]);
    for (int k = 1; k <= 6; ++k) {
      setCard(4 + k, machine[static_cast<std::size_t>(k - 1)]);
      setCard(10 + k, human[static_cast<std::size_t>(k - 1)]);
    }
    d().session().notifyChanged();
  }

  bool markerIsYellow(int k) {
    return table()->marker(k)->palette().color(QPalette::Window) == ColourFromBgr(kClYellow);
  }

  QTemporaryDir dir;
  std::unique_ptr<Desktop> desktop;
  QStringList messages;
  QStringList errors;
};

}  // namespace zemrik::testing
