#pragma once
// "Izaberite pozadinu" (Form2): the card back and the background colour of
// every window.

#include <QDialog>
#include <array>
#include <optional>

namespace zemrik {

class ClickLabel;
class Desktop;

class BackDialog : public QDialog {
  Q_OBJECT
 public:
  explicit BackDialog(Desktop& desktop);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void activate();
  void onOk();

  Desktop& m_desktop;
  std::optional<int> m_marked;
};

}  // namespace zemrik
