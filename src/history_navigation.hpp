#pragma once

namespace quorvex {

// A step through the window's page history, as browser-like windows take it.
enum class HistoryStep { none, back, forward };

// The keys that can mean a history step, named apart from any toolkit.
enum class NavigationKey {
  left,
  right,
  // The keyboard's own Back and Forward keys.
  browser_back,
  browser_forward,
  backspace,
  other,
};

struct KeyModifiers {
  bool alt = false;
  bool control = false;
  bool shift = false;
  bool super = false;
};

// Alt+Left goes back and Alt+Right forward, with no other modifier held, so
// Alt+Shift+Left and the like stay with the page. The Back and Forward keys
// go back and forward. Backspace only edits text.
HistoryStep history_step_for_key(NavigationKey key, const KeyModifiers& modifiers);

// The mouse's side buttons, as X numbers them: 8 goes back and 9 forward.
HistoryStep history_step_for_button(unsigned button);

}  // namespace quorvex
