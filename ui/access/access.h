#pragma once
// What a screen reader learns of the game's own widgets. The windows show
// card pictures and painted captions, which tell assistive technology
// nothing; here such a widget gets a role, a name and its states, read from
// the game at the moment a screen reader asks. Widgets that show nothing a
// player could see (empty table slots, parked hand cards, pictures lying
// below a window's client area, decoration) are left out of the tree.
//
// The windows themselves are not touched: the descriptions are attached from
// outside, and a widget nobody describes keeps Qt's own interface.

#include <QAccessible>
#include <QString>
#include <functional>

#include "model/cards.h"

class QWidget;

namespace zemrik {

// A card as a screen reader speaks it ("kralj pik"), and a card lying face
// down.
QString SpokenName(CardId id);
QString FaceDownName();

struct AccessInfo {
  AccessInfo() = default;
  AccessInfo(QAccessible::Role r, QString n, QString d = {}, bool canCheck = false, bool on = false)
      : role(r), name(std::move(n)), description(std::move(d)), checkable(canCheck), checked(on) {}

  QAccessible::Role role = QAccessible::Client;
  QString name;
  QString description;
  bool checkable = false;
  bool checked = false;  // a checkable widget reports it as selected too
};

using Describer = std::function<AccessInfo()>;
using HiddenTest = std::function<bool()>;
using Activator = std::function<void()>;

// From now on `widget` is described by `describe`. `activate`, if given, is
// its default action: what a screen reader's "press" does, and what Space
// and Enter do when the widget has the keyboard focus.
void Describe(QWidget* widget, Describer describe, Activator activate = {});

// `widget` is left out of its parent's children while `hidden` says so.
void HideWhen(QWidget* widget, HiddenTest hidden);
void HideAlways(QWidget* widget);

// Drops everything said here about `widget`; it falls back to Qt's own.
void Forget(QWidget* widget);
// The same for `window` and every widget in it.
void ForgetWindow(QWidget* window);

bool HasActivator(const QWidget* widget);
// Runs the widget's default action; false when it has none.
bool Activate(QWidget* widget);
// The description as a screen reader gets it now (for a widget described here).
AccessInfo CurrentAccessInfo(const QWidget* widget);

// What the last PublishAccessChanges (or MarkPublished) told a screen reader
// of `widget`; empty before it was told anything.
AccessInfo PublishedAccessInfo(const QWidget* widget);

// The widget's owner has just sent the events of its latest change itself;
// PublishAccessChanges is not to send them again.
void MarkPublished(QWidget* widget);

// A screen reader keeps what it once learnt of an object. Of a window it
// asked about while the window was hidden it keeps "not visible" after the
// window shows, for Qt tells it only that the window is showing now, and
// then finds nothing in it to read. From now on, each time `window` shows,
// the window and every widget in it are handed to the screen reader as new
// objects, which it asks about afresh.
void RenewWhenShown(QWidget* window);

// Whether assistive technology listens now: what the platform's bridge last
// reported through QAccessible::setActive.
bool ScreenReaderListens();

// Sends the accessibility events for every widget described here whose
// name, states or presence in the tree changed since the last call. Does
// nothing while no assistive technology listens.
void PublishAccessChanges();

}  // namespace zemrik
