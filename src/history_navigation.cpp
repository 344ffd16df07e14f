/*
 * Translates key presses and mouse buttons into a history step by fixed rules, keeping no state;
 * input without a meaning here gives none.
 */
#include "history_navigation.hpp"

namespace quorvex {

HistoryStep history_step_for_key(NavigationKey key, const KeyModifiers& modifiers) {
  switch (key) {
    case NavigationKey::browser_back:
      return HistoryStep::back;
    case NavigationKey::browser_forward:
      return HistoryStep::forward;
    case NavigationKey::left:
    case NavigationKey::right: {
      // Both arrows share this test, and the direction is chosen after it: Alt+Left goes back,
      // while Control+Alt+Left gives none.
      const bool alt_alone =
          modifiers.alt && !modifiers.control && !modifiers.shift && !modifiers.super;
      if (!alt_alone) return HistoryStep::none;
      return key == NavigationKey::left ? HistoryStep::back : HistoryStep::forward;
    }
    case NavigationKey::backspace:
    case NavigationKey::other:
      return HistoryStep::none;
  }
  // Reached only by a key value outside the named enumerators, as each of those returns inside the
  // switch.
  return HistoryStep::none;
}

HistoryStep history_step_for_button(unsigned button) {
  switch (button) {
    case 8:
      return HistoryStep::back;
    case 9:
      return HistoryStep::forward;
    default:
      return HistoryStep::none;
  }
}

}  // namespace quorvex
