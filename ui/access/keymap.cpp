/*
 * Holds the game's single key table and the lookups over it. CommandForKey scans the bindings for
 * an exact key and modifier match, with the keypad flag stripped first, so the keypad's digits and
 * Enter match the same rows as the main keyboard's. KeyBindings hands out the same table for
 * listing the keys. TableCardNumber and ScreenReaderKeypadKey classify a command or a keypad event
 * for the callers that must treat those apart.
 */
#include "ui/access/keymap.h"

#include <QKeyEvent>

namespace zemrik {

namespace {

// Short names for the two modifier sets the table uses. A row matches only exactly its modifiers,
// so Ctrl+S or Alt+P find no command at all.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

// The Cyrillic letters on the keys of P, S, O, I, R, T and N of the Serbian layout; Qt
// reports a letter key by its upper-case character.
constexpr int kCyrillicPe = 0x041F;
constexpr int kCyrillicEs = 0x0421;
constexpr int kCyrillicO = 0x041E;
constexpr int kCyrillicI = 0x0418;
constexpr int kCyrillicEr = 0x0420;
constexpr int kCyrillicTe = 0x0422;
constexpr int kCyrillicEn = 0x041D;

// No key and modifier pair appears twice, so the first match in CommandForKey is the only one.
// Rows with an empty label are further keys for a command that an earlier row already names. Qt
// reports Shift+Tab as Backtab with Shift held, and the unshifted Backtab row also catches a
// Backtab that arrives without it. The letters are bound with and without Shift so that Caps Lock
// or a held Shift changes nothing.
constexpr KeyBinding kBindings[] = {
    {Qt::Key_Tab, kNone, KeyCommand::NextControl, "Tab"},
    {Qt::Key_Backtab, kShift, KeyCommand::PreviousControl, "Shift+Tab"},
    {Qt::Key_Backtab, kNone, KeyCommand::PreviousControl, ""},
    {Qt::Key_Left, kNone, KeyCommand::Left, "strelica levo"},
    {Qt::Key_Right, kNone, KeyCommand::Right, "strelica desno"},
    {Qt::Key_Up, kNone, KeyCommand::Up, "strelica gore"},
    {Qt::Key_Down, kNone, KeyCommand::Down, "strelica dole"},
    {Qt::Key_Space, kNone, KeyCommand::Press, "Razmak"},
    {Qt::Key_Return, kNone, KeyCommand::Confirm, "Enter"},
    {Qt::Key_Enter, kNone, KeyCommand::Confirm, ""},
    {Qt::Key_S, kNone, KeyCommand::Hint, "S"},
    {Qt::Key_S, kShift, KeyCommand::Hint, ""},
    {kCyrillicEs, kNone, KeyCommand::Hint, ""},
    {kCyrillicEs, kShift, KeyCommand::Hint, ""},
    {Qt::Key_Menu, kNone, KeyCommand::Hint, "taster menija"},
    {Qt::Key_F10, kShift, KeyCommand::Hint, "Shift+F10"},
    {Qt::Key_P, kNone, KeyCommand::Deal, "P"},
    {Qt::Key_P, kShift, KeyCommand::Deal, ""},
    {kCyrillicPe, kNone, KeyCommand::Deal, ""},
    {kCyrillicPe, kShift, KeyCommand::Deal, ""},
    {Qt::Key_O, kNone, KeyCommand::Reveal, "O"},
    {Qt::Key_O, kShift, KeyCommand::Reveal, ""},
    {kCyrillicO, kNone, KeyCommand::Reveal, ""},
    {kCyrillicO, kShift, KeyCommand::Reveal, ""},
    {Qt::Key_I, kNone, KeyCommand::Status, "I"},
    {Qt::Key_I, kShift, KeyCommand::Status, ""},
    {kCyrillicI, kNone, KeyCommand::Status, ""},
    {kCyrillicI, kShift, KeyCommand::Status, ""},
    {Qt::Key_Escape, kNone, KeyCommand::Cancel, "Esc"},
    {Qt::Key_R, kNone, KeyCommand::Hand, "R"},
    {Qt::Key_R, kShift, KeyCommand::Hand, ""},
    {kCyrillicEr, kNone, KeyCommand::Hand, ""},
    {kCyrillicEr, kShift, KeyCommand::Hand, ""},
    {Qt::Key_T, kNone, KeyCommand::Table, "T"},
    {Qt::Key_T, kShift, KeyCommand::Table, ""},
    {kCyrillicTe, kNone, KeyCommand::Table, ""},
    {kCyrillicTe, kShift, KeyCommand::Table, ""},
    {Qt::Key_N, kNone, KeyCommand::Keypad, "N"},
    {Qt::Key_N, kShift, KeyCommand::Keypad, ""},
    {kCyrillicEn, kNone, KeyCommand::Keypad, ""},
    {kCyrillicEn, kShift, KeyCommand::Keypad, ""},
    {Qt::Key_1, kNone, KeyCommand::TableCard1, "1 do 9"},
    {Qt::Key_2, kNone, KeyCommand::TableCard2, ""},
    {Qt::Key_3, kNone, KeyCommand::TableCard3, ""},
    {Qt::Key_4, kNone, KeyCommand::TableCard4, ""},
    {Qt::Key_5, kNone, KeyCommand::TableCard5, ""},
    {Qt::Key_6, kNone, KeyCommand::TableCard6, ""},
    {Qt::Key_7, kNone, KeyCommand::TableCard7, ""},
    {Qt::Key_8, kNone, KeyCommand::TableCard8, ""},
    {Qt::Key_9, kNone, KeyCommand::TableCard9, ""},
    {Qt::Key_F6, kNone, KeyCommand::NextWindow, "F6"},
    {Qt::Key_F6, kShift, KeyCommand::PreviousWindow, "Shift+F6"},
    {Qt::Key_F1, kNone, KeyCommand::Help, "F1"},
};

}  // namespace

// Relies on TableCard1 to TableCard9 being consecutive in the enum. For example, TableCard3 gives
// 3 - 1 + 1 = 3 after the offsets. NextWindow, which follows TableCard9, gives 10, and None gives
// a negative number, so both fall outside 1..9 and return 0.
int TableCardNumber(KeyCommand command) {
  const int n = static_cast<int>(command) - static_cast<int>(KeyCommand::TableCard1) + 1;
  return n >= 1 && n <= 9 ? n : 0;
}

// A key without the keypad flag is never the reader's. With Num Lock off, the keypad's digit keys
// arrive as arrows, Home and the like, so they count as the reader's too.
bool ScreenReaderKeypadKey(const QKeyEvent& event) {
  if (!(event.modifiers() & Qt::KeypadModifier)) return false;
  const int key = event.key();
  // Digits and the decimal sign type; the rest is the reader's.
  return !((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Period || key == Qt::Key_Comma);
}

// A view of the static table, valid for the whole run of the program.
std::span<const KeyBinding> KeyBindings() { return kBindings; }

// Returns None for any key or modifier mix with no row, including Ctrl and Alt combinations.
KeyCommand CommandForKey(const QKeyEvent& event) {
  // Without this, keypad Enter (Key_Enter plus the keypad flag) would miss its kNone row, and so
  // would the keypad digits 1 to 9.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  for (const KeyBinding& b : kBindings) {
    if (b.key == event.key() && b.modifiers == modifiers) return b.command;
  }
  return KeyCommand::None;
}

}  // namespace zemrik
