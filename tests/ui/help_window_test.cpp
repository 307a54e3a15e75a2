/*
 * Checks how the help file is found and shown. HelpFileCandidates lists the executable's folder
 * first, the user data folder's copy second and the current folder last. FindHelpFile returns the
 * first candidate that is an existing file, or an empty path when there is none. ShowHelpContents
 * opens one help window and reuses it, and reports no messages when it succeeds. ShowHelpFile,
 * given an empty path, reports exactly one message and returns no window.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "ui/windows/help_window.h"

namespace zemrik {

// QTEST_MAIN runs each private slot as a separate test case; the first three need the shipped
// zemrik.hlp beside the test executable.
class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void shippedFileIsFoundBesideExecutable() {
    const QString expected = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zemrik.hlp"));
    // The executable's folder must be the first candidate, and FindHelpFile returns the absolute
    // form of that path.
    QCOMPARE(HelpFileCandidates().front(), expected);
    QCOMPARE(FindHelpFile(), QFileInfo(expected).absoluteFilePath());
  }

  void contentsAreShownInTheHelpWindow() {
    QStringList messages;
    // The callback collects every message; an empty list after showing means nothing was reported.
    HelpWindow* window = ShowHelpContents(nullptr, [&messages](const QString& m) { messages << m; });
    QVERIFY(messages.isEmpty());
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("RV Zemrik - Pomoc"));
    const QString text = window->browser()->toPlainText();
    for (const char* heading : {"Potez", "Bodovanje", "Nivoi tezine", "Datoteka podesavanja"}) {
      QVERIFY2(text.contains(QString::fromLatin1(heading)), heading);
    }
    // The file speaks the game's Latin script without diacritics.
    for (const QChar c : text) QVERIFY2(c.unicode() < 0x80, qPrintable(QString(c)));

    // A second "Pomoc" brings back the same window rather than another one.
    QCOMPARE(ShowHelpContents(nullptr, [&messages](const QString& m) { messages << m; }), window);
    QVERIFY(messages.isEmpty());
    window->close();
  }

  void arrowsMoveACaretLineByLineAndTabReachesLinks() {
    // The messages are dropped here; the QVERIFY below is what catches a missing file.
    HelpWindow* window = ShowHelpContents(nullptr, [](const QString&) {});
    QVERIFY(window);
    QTextBrowser* browser = window->browser();
    browser->setFocus();
    // The caret goes to the document's start before its block is read, so two Down presses must
    // land on a later block.
    browser->moveCursor(QTextCursor::Start);
    const int start = browser->textCursor().blockNumber();
    // Down moves the caret a line at a time; a screen reader reads each.
    QTest::keyClick(browser, Qt::Key_Down);
    QTest::keyClick(browser, Qt::Key_Down);
    QVERIFY2(browser->textCursor().blockNumber() > start, "the caret did not move");
    // Tab selects the next link, whose target is then the anchor under the caret.
    browser->moveCursor(QTextCursor::Start);
    QTest::keyClick(browser, Qt::Key_Tab);
    QVERIFY(browser->textCursor().hasSelection());
    // A non-empty anchorHref proves the selection lies on a link and not on plain text.
    QVERIFY(!browser->textCursor().charFormat().anchorHref().isEmpty());
    window->close();
  }

  void missingFileGivesOneMessageAndNoWindow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The only candidate is in an empty temporary folder, so the lookup yields an empty path. That
    // empty path is then passed on to ShowHelpFile.
    const QString path = FindHelpFile({dir.filePath(QStringLiteral("zemrik.hlp"))});
    QVERIFY(path.isEmpty());
    QStringList messages;
    HelpWindow* window = ShowHelpFile(nullptr, path, [&messages](const QString& m) { messages << m; });
    QVERIFY(!window);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.front().contains(QStringLiteral("zemrik.hlp")));
    QVERIFY(messages.front().contains(QStringLiteral("nije pronadjena")));
  }

  void lookupSkipsFoldersAndTakesFirstFileInOrder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // mkpath makes "a/zemrik.hlp" a directory, so an existing path that is not a file must be
    // passed over.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a/zemrik.hlp")));  // a folder, not a file
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("b")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("c")));
    for (const char* name : {"b/zemrik.hlp", "c/zemrik.hlp"}) {
      QFile file(dir.filePath(QString::fromLatin1(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("<h1>x</h1>");
    }
    // The list is missing, folder, b, then c. Both b and c exist, so getting b shows that list
    // order decides.
    const QStringList candidates{dir.filePath(QStringLiteral("missing/zemrik.hlp")),
                                 dir.filePath(QStringLiteral("a/zemrik.hlp")),
                                 dir.filePath(QStringLiteral("b/zemrik.hlp")),
                                 dir.filePath(QStringLiteral("c/zemrik.hlp"))};
    QCOMPARE(FindHelpFile(candidates), dir.filePath(QStringLiteral("b/zemrik.hlp")));
  }

  // The installed copy is found through the desktop's data folders.
  void installedCopyComesAfterExecutableFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("zemrik")));
    QFile file(dir.filePath(QStringLiteral("zemrik/zemrik.hlp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // XDG_DATA_HOME is saved so that it can be restored right after the call; QStandardPaths reads
    // it for the user data folder.
    const bool hadHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    const QStringList candidates = HelpFileCandidates();
    // The environment is restored before any check, because a failing QCOMPARE returns early and
    // would skip the restore.
    if (hadHome) qputenv("XDG_DATA_HOME", oldHome);
    else qunsetenv("XDG_DATA_HOME");
    // There must be at least three candidates: the executable's folder, the data folder's copy at
    // index 1, and the current folder last.
    QVERIFY(candidates.size() >= 3);
    QCOMPARE(candidates.at(1), dir.filePath(QStringLiteral("zemrik/zemrik.hlp")));
    QCOMPARE(candidates.back(), QDir::current().filePath(QStringLiteral("zemrik.hlp")));
  }
};

}  // namespace zemrik

// QTEST_MAIN creates the QApplication that the help window's widgets need.
QTEST_MAIN(zemrik::HelpWindowTest)
#include "help_window_test.moc"
