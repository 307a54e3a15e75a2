#include "ui/base/messages.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "ui/base/game_texts.h"
#include "ui/base/widgets.h"
#include "ui/docking/window_frames.h"

namespace zemrik {

namespace {

// Wide enough that the caption shows whole between the buttons a window
// manager puts on both ends of the title bar.
constexpr int kMinMessageWidth = 240;

class MessageBox : public QMessageBox {
 public:
  MessageBox(Icon icon, const QString& text, QWidget* over)
      : QMessageBox(icon, AppTitle(), text, QMessageBox::Ok, over),
        m_over(over) {
    // The box sizes itself to its layout whenever the layout asks, also
    // after it was placed; a box merely resized once would shrink back
    // around a short text and stand off-centre. A row as wide as the
    // least width keeps every size it takes at least that wide.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
      const QMargins m = grid->contentsMargins();
      grid->addItem(new QSpacerItem(kMinMessageWidth - m.left() - m.right(), 0, QSizePolicy::Fixed,
                                    QSizePolicy::Fixed),
                    grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    }
  }

 protected:
  void showEvent(QShowEvent* event) override {
    // The box takes its size here; it is placed after.
    QMessageBox::showEvent(event);
    CentreOver(this, m_over);
  }

 private:
  QWidget* m_over;
};

void ShowBox(QMessageBox::Icon icon, QWidget* over, const QString& text) {
  MessageBox box(icon, text, over);
  box.exec();
}

}  // namespace

void ShowMessageBox(QWidget* over, const QString& text) { ShowBox(QMessageBox::NoIcon, over, text); }

void ShowErrorBox(QWidget* over, const QString& text) { ShowBox(QMessageBox::Critical, over, text); }

void ShowWarningBox(QWidget* over, const QString& text) { ShowBox(QMessageBox::Warning, over, text); }

bool AskYesNo(QWidget* over, const QString& text, bool yesIsDefault) {
  QMessageBox box(QMessageBox::Question, AppTitle(), text, QMessageBox::NoButton, over);
  QPushButton* yes =
      box.addButton(QCoreApplication::translate("zemrik::AskYesNo", "DA"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QCoreApplication::translate("zemrik::AskYesNo", "NE"), QMessageBox::NoRole);
  box.setDefaultButton(yesIsDefault ? yes : no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

// The engine speaks the design's words; the player reads them in the chosen
// language.
void QtMessages::Show(const std::string& text) { show(EngineText(text), m_parent); }

void QtMessages::show(const QString& text, QWidget* over) {
  if (m_beforeShow) m_beforeShow();
  if (m_sink) {
    m_sink(text);
  } else {
    ShowMessageBox(over, text);
  }
}

}  // namespace zemrik
