#pragma once
// Every key the game answers, in one table. The keys are chosen to sit in
// the same place on the common Serbian layouts as on an English one: no Y or
// Z (swapped on the Serbian Latin layout), no [ ] ; ' \ / (letters there),
// and each letter also answers in its Cyrillic form, so the keys work with
// the Cyrillic layout switched on too. The help file lists the same keys.

#include <Qt>
#include <span>

class QKeyEvent;

namespace zemrik {

enum class KeyCommand {
  None,
  NextControl,      // Tab: the next card or control of the table window
  PreviousControl,  // Shift+Tab
  Left,             // arrows: the nearest control in that direction
  Right,
  Up,
  Down,
  Press,    // Space: select or play the focused card, press the focused button
  Confirm,  // Enter: the same on a card or button; elsewhere a dialog's OK
  Hint,     // S, the menu key, Shift+F10: the hint for the focused hand card
  Deal,     // P: "Podeli"
  Reveal,   // O: "Otvori karte", once it is on the table
  Status,   // I: where the game stands, told to a screen reader
  Cancel,   // Esc: unselect the table cards; closes the help window
  NextWindow,      // F6: the next window of the game
  PreviousWindow,  // Shift+F6
  Help,            // F1: the help, from any window of the game
};

struct KeyBinding {
  int key;                          // Qt::Key
  Qt::KeyboardModifiers modifiers;  // exactly these (the keypad flag aside)
  KeyCommand command;
  // The key as the help file names it; empty for a letter's Cyrillic twin,
  // which the help file covers in one sentence.
  const char* label;
};

std::span<const KeyBinding> KeyBindings();
KeyCommand CommandForKey(const QKeyEvent& event);

}  // namespace zemrik
