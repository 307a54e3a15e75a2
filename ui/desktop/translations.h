#pragma once
// The game speaks Serbian, so do the few windows and menus Qt makes for it:
// the colour chooser, the buttons of the boxes, the edit menus of the name
// field and the help text. Qt ships no Serbian; the strings a player meets
// are translated here (Latin script, no diacritics, as the game writes), and
// Qt's Croatian translation, when installed, covers anything rarer.

#include <QString>
#include <QTranslator>

class QCoreApplication;

namespace zemrik {

class GameTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }
};

// Installs both translators into `app`; ours is asked first.
void InstallTranslations(QCoreApplication& app);

}  // namespace zemrik
