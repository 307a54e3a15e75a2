#include "ui/windows/help_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/base/messages.h"

namespace zemrik {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("help_window"));
  m_browser->setObjectName(QStringLiteral("help_browser"));
  retranslate();
  // The file links only to its own sections; anything else stays put.
  m_browser->setOpenExternalLinks(false);
  // A caret the arrow keys move, line by line, which a screen reader
  // follows and reads; Tab still goes from link to link.
  m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_browser);
  resize(640, 560);
}

void HelpWindow::retranslate() {
  setWindowTitle(tr("RV Zemrik - Pomoc"));
  m_browser->setAccessibleName(tr("Pomoc"));
}

void HelpWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  retranslate();
  const QString path = FindHelpFile();
  if (!path.isEmpty()) loadFile(path);
}

QString HelpFileName() {
  //: The name of the help file in this language, beside zemrik.hlp.
  return QCoreApplication::translate("zemrik::HelpWindow", "zemrik.hlp");
}

bool HelpWindow::loadFile(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return false;
  }
  m_browser->document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  m_browser->setHtml(QString::fromUtf8(data));
  return true;
}

QStringList HelpFileCandidates() {
  const QString appDir = QCoreApplication::applicationDirPath();
  QStringList candidates;
  QStringList names{HelpFileName()};
  if (names.front() != QLatin1String(kHelpFileName)) names << QString::fromLatin1(kHelpFileName);
  for (const QString& name : names) {
    candidates << QDir(appDir).filePath(name);
    const QString installed =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("zemrik/") + name);
    if (!installed.isEmpty()) candidates << installed;
    candidates << QDir::cleanPath(appDir + QStringLiteral("/../share/zemrik/") + name)
               << QDir::current().filePath(name);
  }
  return candidates;
}

QString FindHelpFile(const QStringList& candidates) {
  for (const QString& candidate : candidates) {
    const QFileInfo info(candidate);
    if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
  }
  return {};
}

HelpWindow* ShowHelpFile(QWidget* parent, const QString& path, const MessageSink& sink,
                         const HelpPlacer& place) {
  const auto report = [parent, &sink](const QString& text) {
    if (sink) sink(text);
    else ShowWarningBox(parent, text);
  };
  if (path.isEmpty()) {
    report(HelpWindow::tr("Datoteka pomoci %1 nije pronadjena.").arg(HelpFileName()));
    return nullptr;
  }

  // A second "Pomoc" brings the open window forward instead of stacking
  // copies; closing it frees it, and the next "Pomoc" makes a fresh one.
  static QPointer<HelpWindow> window;
  if (!window) {
    window = new HelpWindow(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  QString reason;
  if (!window->loadFile(path, &reason)) {
    report(HelpWindow::tr("Datoteka pomoci %1 ne moze da se procita: %2.").arg(path, reason));
    return nullptr;
  }
  if (place && !window->isVisible()) place(window);
  // Asked for over a modal dialog or message box (F1 there), the help would
  // show but take no key or click until that one closed: it is modal itself
  // then, over it, until the player closes it.
  if (QWidget* modal = QApplication::activeModalWidget();
      modal && modal != window && window->windowModality() != Qt::ApplicationModal) {
    window->hide();
    window->setWindowModality(Qt::ApplicationModal);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

HelpWindow* ShowHelpContents(QWidget* parent, const MessageSink& sink, const HelpPlacer& place) {
  return ShowHelpFile(parent, FindHelpFile(), sink, place);
}

}  // namespace zemrik
