// Zemrik: a two-handed fishing card game against the computer.

#include <QApplication>

#include "ui/card_art.h"
#include "ui/desktop.h"
#include "ui/platform.h"
#include "ui/session.h"
#include "ui/startup.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
  zemrik::ChoosePlatform();
  QApplication app(argc, argv);
  zemrik::InstallFontSubstitutes();
  zemrik::InstallTranslations(app);
  // Nothing runs beside the start, not even the writing of a freshly drawn
  // icon to the picture cache; the start lets the worker go once the
  // toolbar is up.
  zemrik::CardArt::shared().holdBackground();
  app.setWindowIcon(zemrik::appIcon());
  // Closing the toolbar ends the program, whatever side windows are open.
  app.setQuitOnLastWindowClosed(false);
  std::unique_ptr<zemrik::Desktop> desktop = zemrik::StartUp(app, zemrik::ClockSeed());
  zemrik::CardArt::shared().releaseBackground();
  return app.exec();
}
