#include "ui/access/keymap.h"

#include <QKeyEvent>

namespace zemrik {

namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

// The Cyrillic letters on the keys of P, S, O and I of the Serbian layout; Qt
// reports a letter key by its upper-case character.
constexpr int kCyrillicPe = 0x041F;
constexpr int kCyrillicEs = 0x0421;
constexpr int kCyrillicO = 0x041E;
constexpr int kCyrillicI = 0x0418;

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
    {Qt::Key_F6, kNone, KeyCommand::NextWindow, "F6"},
    {Qt::Key_F6, kShift, KeyCommand::PreviousWindow, "Shift+F6"},
    {Qt::Key_F1, kNone, KeyCommand::Help, "F1"},
};

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kBindings; }

KeyCommand CommandForKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  for (const KeyBinding& b : kBindings) {
    if (b.key == event.key() && b.modifiers == modifiers) return b.command;
  }
  return KeyCommand::None;
}

}  // namespace zemrik
