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
  Hand,     // R: the whole hand, told to a screen reader
  Table,    // T: the whole table, numbered, told to a screen reader
  Keypad,   // N: the keypad's keys for the game or for the screen reader
  TableCard1,  // 1..9: select or unselect the table card of that number
  TableCard2,
  TableCard3,
  TableCard4,
  TableCard5,
  TableCard6,
  TableCard7,
  TableCard8,
  TableCard9,
  NextWindow,      // F6: the next window of the game
  PreviousWindow,  // Shift+F6
  Help,            // F1: the help, from any window of the game
};

struct KeyBinding {
  int key;                          // Qt::Key
  Qt::KeyboardModifiers modifiers;  // exactly these (the keypad flag aside)
  KeyCommand command;
  // The key as the help file names it; empty for a letter's Cyrillic twin,
  // which the help file covers in one sentence, and for the digits after
  // the first, which it names together.
  const char* label;
};

std::span<const KeyBinding> KeyBindings();
KeyCommand CommandForKey(const QKeyEvent& event);
// 1..9 for the commands TableCard1..TableCard9, 0 for any other.
int TableCardNumber(KeyCommand command);

// A key of the keypad that a screen reader takes as its own command: Orca's
// desktop layout reads and moves with the keypad's Enter, arrows, Home,
// End, Page Up and Down, the middle key, Insert, Delete and + - * /. Its
// digits (with Num Lock on) are the player's.
bool ScreenReaderKeypadKey(const QKeyEvent& event);

}  // namespace zemrik
