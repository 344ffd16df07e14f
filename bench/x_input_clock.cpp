// Presses keys and clicks through the X server's XTEST extension, as xdotool
// does, and prints for each the X server's time of the press as epoch
// milliseconds: the zero point of the real-window benches. WebKitGTK's
// event.timeStamp runs some milliseconds apart from the page's clock, a
// constant per process, so the time is taken from the server instead.
//
// Reads one command per line on standard input and writes one time per line:
//   key NAME    press and release a key (an X keysym name: "1", "BackSpace"),
//               sent to the window that has the keyboard focus;
//   click X Y   move the pointer to (X, Y) of the screen and click the first
//               button there, as a hand that arrives and clicks at once;
//   move X Y    only move the pointer (its time is written too, so that
//               every command answers with one line).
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
#include <sstream>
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

class InputClock {
 public:
  explicit InputClock(Display* display)
      : display_(display),
        // Never mapped: it only receives its own property changes.
        clock_window_(
            XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)),
        stamp_(XInternAtom(display, "QUORVEX_INPUT_CLOCK", False)) {
    XSelectInput(display, clock_window_, PropertyChangeMask);
  }

  // Runs one command line; false for a line it cannot run.
  bool run(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "key") {
      std::string name;
      words >> name;
      const KeySym symbol = XStringToKeysym(name.c_str());
      const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
      if (code == 0) return false;
      stamp();
      XTestFakeKeyEvent(display_, code, True, CurrentTime);
      XTestFakeKeyEvent(display_, code, False, CurrentTime);
      return report();
    }
    int x = 0;
    int y = 0;
    if (!(words >> x >> y)) return false;
    if (command == "move") {
      stamp();
      XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
      return report();
    }
    if (command == "click") {
      XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
      stamp();
      XTestFakeButtonEvent(display_, 1, True, CurrentTime);
      XTestFakeButtonEvent(display_, 1, False, CurrentTime);
      return report();
    }
    return false;
  }

 private:
  void stamp() {
    XChangeProperty(display_, clock_window_, stamp_, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
  }

  bool report() {
    XFlush(display_);
    std::printf("%.3f\n", epoch_of_server_time(next_property_time(display_, clock_window_)));
    std::fflush(stdout);
    return true;
  }

  Display* display_;
  Window clock_window_;
  Atom stamp_;
};

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::cerr << "x_input_clock: cannot open the display\n";
    return 1;
  }
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    std::cerr << "x_input_clock: the display has no XTEST extension\n";
    return 1;
  }
  InputClock clock(display);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!clock.run(line)) {
      std::cerr << "x_input_clock: cannot run \"" << line << "\"\n";
      return 1;
    }
  }
  XCloseDisplay(display);
  return 0;
}
