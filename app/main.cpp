// Zemrik: a two-handed fishing card game against the computer.

#include <QApplication>

#include "ui/base/fonts.h"
#include "ui/desktop/desktop.h"
#include "ui/desktop/language.h"
#include "ui/desktop/session.h"
#include "ui/desktop/startup.h"

int main(int argc, char** argv) {
  zemrik::ChoosePlatform();
  QApplication app(argc, argv);
  zemrik::InstallFontSubstitutes();
  // Before any window: each is made in the player's language.
  zemrik::Language language(zemrik::Language::DefaultConfigFile());
  language.start();
  // Closing the toolbar ends the program, whatever side windows are open.
  app.setQuitOnLastWindowClosed(false);
  std::unique_ptr<zemrik::Desktop> desktop = zemrik::StartUp(app, zemrik::ClockSeed());
  desktop->useLanguage(language, zemrik::MessagesLocale());
  return app.exec();
}
