// Zemrik: a two-handed fishing card game against the computer.

#include <QApplication>

#include "ui/desktop/desktop.h"
#include "ui/base/fonts.h"
#include "ui/desktop/session.h"
#include "ui/desktop/startup.h"
#include "ui/desktop/translations.h"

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
