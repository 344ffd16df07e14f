// Presses keys through the X server's XTEST extension, as xdotool does, and
// prints for each the X server's time of the press as epoch milliseconds: the
// zero point of the real-window keystroke bench. WebKitGTK's event.timeStamp
// runs some milliseconds apart from the page's clock, a constant per process,
// so the key's time is taken from the server instead.
//
// Reads one key name per line on standard input (X keysym names: "1",
// "BackSpace", "a") and writes one time per line. The key goes to the window
// that has the keyboard focus.
//
// The server's time of a request is read back through a property change on a
// window of our own, whose PropertyNotify event carries it: one change just
// before the press, in the same flush, dates it. Xorg servers keep that time
// from CLOCK_MONOTONIC, here converted to the epoch.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

namespace {

double clock_ms(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The server's 32-bit millisecond time, as an epoch time: it wraps every 49
// days, so its full value is the latest monotonic time with those low bits.
double epoch_of_server_time(Time server) {
  const double monotonic = clock_ms(CLOCK_MONOTONIC);
  const double realtime = clock_ms(CLOCK_REALTIME);
  const auto now = static_cast<std::uint64_t>(monotonic);
  const auto behind = static_cast<std::uint32_t>(now - static_cast<std::uint32_t>(server));
  return static_cast<double>(now - behind) + (realtime - monotonic);
}

Time next_property_time(Display* display, Window window) {
  XEvent event;
  do {
    XWindowEvent(display, window, PropertyChangeMask, &event);
  } while (event.type != PropertyNotify);
  return event.xproperty.time;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::cerr << "x_key_clock: cannot open the display\n";
    return 1;
  }
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    std::cerr << "x_key_clock: the display has no XTEST extension\n";
    return 1;
  }
  // Never mapped: it only receives its own property changes.
  const Window clock_window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, clock_window, PropertyChangeMask);
  const Atom stamp = XInternAtom(display, "QUORVEX_KEY_CLOCK", False);

  std::string name;
  while (std::getline(std::cin, name)) {
    const KeySym symbol = XStringToKeysym(name.c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) {
      std::cerr << "x_key_clock: no key for " << name << '\n';
      return 1;
    }
    XChangeProperty(display, clock_window, stamp, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    const Time pressed = next_property_time(display, clock_window);
    std::printf("%.3f\n", epoch_of_server_time(pressed));
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}
