/*
 * Builds the modal back-choosing dialog with its OK and cancel buttons. Each time it is shown or
 * becomes the active window, it repaints itself in the desktop's background colour and clears the
 * marked back. OK hands that mark to the engine, refreshes the desktop and closes with the OK
 * result.
 */
#include "ui/back_dialog.h"

#include <QEvent>
#include <QPushButton>

#include "ui/desktop.h"
#include "ui/platform.h"

namespace zemrik {

BackDialog::BackDialog(Desktop& desktop)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_desktop(desktop) {
  setObjectName("Form2");
  setWindowTitle("Izaberite pozadinu");
  setModal(true);
  SetClientSize(this, 328, 264);
  QPushButton* ok = new QPushButton("OK", this);
  ok->setObjectName("SpeedButton1");
  ok->setGeometry(5, 233, 98, 24);
  QPushButton* cancel = new QPushButton("Odustani", this);
  cancel->setObjectName("SpeedButton2");
  cancel->setGeometry(105, 233, 98, 24);
  connect(ok, &QPushButton::clicked, this, &BackDialog::onOk);
  connect(cancel, &QPushButton::clicked, this, [this] { done(kResultCancel); });
  PaintBackground(this, m_desktop.background());
}

void BackDialog::activate() {
  PaintBackground(this, m_desktop.background());
  // Cleared here, so an OK with no new choice passes an empty mark to ApplyCardBack.
  m_marked.reset();
}

void BackDialog::onOk() {
  m_desktop.engine().ApplyCardBack(m_marked);
  m_desktop.refresh();
  done(kResultOk);
}

void BackDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  activate();
}

void BackDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Runs only when the dialog gains activation, not when it loses it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
}

}  // namespace zemrik
