#pragma once
// The small windows with little logic: the exit confirmation (CancloseF),
// the about box (about_form) and the splash (Splash_form).

#include <QDialog>
#include <QWidget>
#include <memory>

#include "ui/base/widgets.h"

class QLabel;

namespace zemrik {

class FlatButton;
class WindowRequests;

// "IZLAZ IZ IGRE ?": only "DA" (result 1) lets the program end.
class ExitDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ExitDialog(WindowRequests& requests);
  FlatButton* yesButton() const { return m_yes; }
  FlatButton* noButton() const { return m_no; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void retranslate();

  WindowRequests& m_requests;
  FlatButton* m_yes;
  FlatButton* m_no;
  std::unique_ptr<HoverGroup> m_hover;
};

// "O Zemriku": who made the game and a few figures of the machine it runs on.
class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(WindowRequests& requests);
  QLabel* label(int n) const;  // Label1..Label11

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void reject() override;

 private:
  void retranslate();
  void showMemory();

  WindowRequests& m_requests;
};

// Shown only while the program starts: one picture, no border.
class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  SplashWindow();

 protected:
  bool event(QEvent* event) override;

 private:
  // The picture at the window's present pixel ratio.
  void drawPicture();
  QLabel* m_picture = nullptr;
};

}  // namespace zemrik
