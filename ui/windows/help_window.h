#pragma once
// "Pomoc" on the toolbar shows the help file "zemrik.hlp". There is no
// system help viewer to hand it to, so the file is simple HTML that a
// QTextBrowser window shows.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QTextBrowser;

namespace zemrik {

inline constexpr char kHelpFileName[] = "zemrik.hlp";

// The help file in the player's language: "zemrik.hlp" holds the design's
// own text, "zemrik_sr.hlp", "zemrik_sr@latin.hlp" and "zemrik_en.hlp" the
// translations, all in the same folders.
QString HelpFileName();

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the file's text; on failure leaves the window as it was and gives
  // the reason.
  bool loadFile(const QString& path, QString* error = nullptr);

  QTextBrowser* browser() const { return m_browser; }

 protected:
  // A new language brings the help file of that language.
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QTextBrowser* m_browser;
};

// Where the help file may lie, in the order they are tried: beside the
// executable (a build folder), the installed data folder
// (<prefix>/share/zemrik), the same relative to the executable for an install
// under a prefix the desktop does not search, and the working directory; the
// file in the player's language at each place first, then the design's own.
QStringList HelpFileCandidates();

// The first candidate that is a readable file, or an empty string.
QString FindHelpFile(const QStringList& candidates = HelpFileCandidates());

// Receives the text of a message that would otherwise be a modal box; tests
// pass their own so that nothing blocks.
using MessageSink = std::function<void(const QString&)>;

// Places a help window that is about to show for the first time.
using HelpPlacer = std::function<void(QWidget*)>;

// Shows path in the one help window, creating it on first use (placed by
// `place` before it first shows); with an empty or unreadable path it
// reports through sink (a message box captioned "RV Zemrik" when sink is
// empty) and returns nullptr.
HelpWindow* ShowHelpFile(QWidget* parent, const QString& path, const MessageSink& sink = {},
                         const HelpPlacer& place = {});

// The toolbar's "Pomoc".
HelpWindow* ShowHelpContents(QWidget* parent, const MessageSink& sink = {}, const HelpPlacer& place = {});

}  // namespace zemrik
