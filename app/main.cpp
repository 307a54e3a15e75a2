// Zemrik: a two-handed fishing card game against the computer.

#include <QApplication>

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
  // Closing the toolbar ends the program, whatever side windows are open.
  app.setQuitOnLastWindowClosed(false);
  std::unique_ptr<zemrik::Desktop> desktop = zemrik::StartUp(app, zemrik::ClockSeed());
  return app.exec();
}
