/*
 * Checks which keys and mouse buttons move through the history and, just as strictly, which do
 * not. One table sends each key with its modifiers through history_step_for_key, and a second test
 * sends button numbers through history_step_for_button. Both compare against the same three-valued
 * step, so "no step" is an expected result like the other two.
 */
#include "history_navigation.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace quorvex {

// Must stay in the enum's own namespace: GoogleTest finds it by argument-dependent lookup and then
// prints a failed comparison as "back" rather than as a number.
std::ostream& operator<<(std::ostream& out, HistoryStep step) {
  switch (step) {
    case HistoryStep::none:
      return out << "none";
    case HistoryStep::back:
      return out << "back";
    case HistoryStep::forward:
      return out << "forward";
  }
  return out << "?";
}

}  // namespace quorvex

namespace {

using quorvex::HistoryStep;
using quorvex::KeyModifiers;
using quorvex::NavigationKey;

TEST(HistoryNavigation, KeysStepOnlyWithTheirModifiers) {
  constexpr KeyModifiers none{};
  constexpr KeyModifiers alt{.alt = true};
  struct Case {
    const char* name;
    NavigationKey key;
    KeyModifiers modifiers;
    HistoryStep step;
  };
  // The modifiers have to match exactly. Alt with Left gives back, but adding Shift, Control or
  // Super gives none, and so does leaving Alt out; the browser keys step with no modifier held.
  for (const auto& [name, key, modifiers, step] : {
           Case{"Alt+Left", NavigationKey::left, alt, HistoryStep::back},
           Case{"Alt+Right", NavigationKey::right, alt, HistoryStep::forward},
           Case{"Left", NavigationKey::left, none, HistoryStep::none},
           Case{"Right", NavigationKey::right, none, HistoryStep::none},
           Case{"Alt+Shift+Left",
                NavigationKey::left,
                {.alt = true, .shift = true},
                HistoryStep::none},
           Case{"Ctrl+Alt+Left",
                NavigationKey::left,
                {.alt = true, .control = true},
                HistoryStep::none},
           Case{"Super+Alt+Right",
                NavigationKey::right,
                {.alt = true, .super = true},
                HistoryStep::none},
           Case{"Ctrl+Left", NavigationKey::left, {.control = true}, HistoryStep::none},
           Case{"Back key", NavigationKey::browser_back, none, HistoryStep::back},
           Case{"Forward key", NavigationKey::browser_forward, none, HistoryStep::forward},
           Case{"Backspace", NavigationKey::backspace, none, HistoryStep::none},
           Case{"Alt+Backspace", NavigationKey::backspace, alt, HistoryStep::none},
           Case{"Shift+Backspace", NavigationKey::backspace, {.shift = true}, HistoryStep::none},
           Case{"Alt+other", NavigationKey::other, alt, HistoryStep::none},
       }) {
    EXPECT_EQ(quorvex::history_step_for_key(key, modifiers), step) << name;
  }
}

TEST(HistoryNavigation, OnlyTheSideButtonsStep) {
  EXPECT_EQ(quorvex::history_step_for_button(8), HistoryStep::back);
  EXPECT_EQ(quorvex::history_step_for_button(9), HistoryStep::forward);
  // Covers 0 and both neighbours of the accepted pair, 7 and 10, so a range check that is off by
  // one fails.
  for (const unsigned button : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 10u}) {
    EXPECT_EQ(quorvex::history_step_for_button(button), HistoryStep::none) << button;
  }
}

}  // namespace
