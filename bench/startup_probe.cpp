// Starts one program on the current X display and reports, in milliseconds
// from the moment it was started, when its first window and its main window
// were mapped, and its resident memory once it has settled. Optionally it then
// clicks a point of the main window and times the next window that maps, and
// can hand the running program to a script before the memory is read.
//
// Plain Xlib, so that it measures any program (the game, sol, kpat) the same
// way. The clicks go through the XTEST extension, loaded at run time.
//
//   zemrik-startup-probe [--main REGEX] [--settle MS] [--timeout MS]
//                        [--click X,Y] [--then SCRIPT] -- COMMAND [ARGS...]
//
// Output: key=value lines (first_ms, first_title, main_ms, main_title,
// rss_kb, click_ms, click_title, then_rss_kb); a figure that could not be
// taken is left out. The exit status is 0 when the main window was seen.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <poll.h>
#include <regex.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::optional<std::string> mainTitle;
  int settleMs = 1000;
  int timeoutMs = 20000;
  std::optional<std::pair<int, int>> click;
  std::optional<std::string> then;
  std::vector<char*> command;
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: zemrik-startup-probe [--main REGEX] [--settle MS] [--timeout MS]\n"
               "                            [--click X,Y] [--then SCRIPT] -- COMMAND [ARGS...]\n");
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options o;
  int i = 1;
  auto value = [&]() -> std::string {
    if (i + 1 >= argc) usage();
    return argv[++i];
  };
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a == "--main") {
      o.mainTitle = value();
    } else if (a == "--settle") {
      o.settleMs = std::atoi(value().c_str());
    } else if (a == "--timeout") {
      o.timeoutMs = std::atoi(value().c_str());
    } else if (a == "--click") {
      int x = 0, y = 0;
      if (std::sscanf(value().c_str(), "%d,%d", &x, &y) != 2) usage();
      o.click = std::make_pair(x, y);
    } else if (a == "--then") {
      o.then = value();
    } else {
      usage();
    }
  }
  for (; i < argc; ++i) o.command.push_back(argv[i]);
  if (o.command.empty()) usage();
  o.command.push_back(nullptr);
  return o;
}

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long rssKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// A window can go away between the event that named it and the question
// asked about it (a splash lives a few dozen milliseconds): such errors only
// mean "no answer".
int IgnoreErrors(::Display*, XErrorEvent*) { return 0; }

class XServer {
 public:
  XServer() : m_dpy(XOpenDisplay(nullptr)) {
    XSetErrorHandler(IgnoreErrors);
    if (!m_dpy) {
      std::fprintf(stderr, "zemrik-startup-probe: cannot open display %s\n",
                   std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(unset)");
      std::exit(2);
    }
    m_root = DefaultRootWindow(m_dpy);
    m_pidAtom = XInternAtom(m_dpy, "_NET_WM_PID", False);
    m_nameAtom = XInternAtom(m_dpy, "_NET_WM_NAME", False);
    m_utf8 = XInternAtom(m_dpy, "UTF8_STRING", False);
    m_typeAtom = XInternAtom(m_dpy, "_NET_WM_WINDOW_TYPE", False);
    m_splashAtom = XInternAtom(m_dpy, "_NET_WM_WINDOW_TYPE_SPLASH", False);
    XSelectInput(m_dpy, m_root, SubstructureNotifyMask);
    XSync(m_dpy, False);
  }
  ~XServer() { XCloseDisplay(m_dpy); }

  ::Display* dpy() const { return m_dpy; }

  std::string title(Window w) {
    std::string result;
    unsigned char* data = nullptr;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    if (XGetWindowProperty(m_dpy, w, m_nameAtom, 0, 1024, False, m_utf8, &type, &format, &items,
                           &after, &data) == Success &&
        data) {
      result.assign(reinterpret_cast<char*>(data), items);
      XFree(data);
      return result;
    }
    char* name = nullptr;
    if (XFetchName(m_dpy, w, &name) && name) {
      result = name;
      XFree(name);
    }
    return result;
  }

  bool isSplash(Window w) {
    unsigned char* data = nullptr;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    bool splash = false;
    if (XGetWindowProperty(m_dpy, w, m_typeAtom, 0, 16, False, XA_ATOM, &type, &format, &items,
                           &after, &data) == Success &&
        data) {
      const Atom* atoms = reinterpret_cast<const Atom*>(data);
      for (unsigned long i = 0; i < items; ++i) splash = splash || atoms[i] == m_splashAtom;
      XFree(data);
    }
    return splash;
  }

  // Waits for the next top-level window of `pid` to map; None on timeout.
  // Every new top-level window is watched from its creation, so that even
  // one that lives a few milliseconds is seen; under a window manager the
  // moment its frame maps counts, since that is when it can be seen.
  Window nextMapped(pid_t pid, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      while (XPending(m_dpy)) {
        XEvent e;
        XNextEvent(m_dpy, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == m_root) {
          const Window w = e.xcreatewindow.window;
          XSelectInput(m_dpy, w, PropertyChangeMask);
          m_pids[w] = pidOf(w);
        } else if (e.type == PropertyNotify && e.xproperty.atom == m_pidAtom) {
          m_pids[e.xproperty.window] = pidOf(e.xproperty.window);
        } else if (e.type == ReparentNotify && e.xreparent.parent != m_root) {
          m_frames[e.xreparent.parent] = e.xreparent.window;
        } else if (e.type == MapNotify && e.xmap.event == m_root) {
          Window client = e.xmap.window;
          if (const auto frame = m_frames.find(client); frame != m_frames.end()) client = frame->second;
          pid_t owner = m_pids.count(client) ? m_pids[client] : -1;
          if (owner <= 0) owner = pidOf(client);
          if (owner == pid) return client;
        }
      }
      pollFor(deadline);
    }
    return None;
  }

  // Handles events until `until`, so that the server never waits on us.
  void drain(Clock::time_point until) {
    while (Clock::now() < until) {
      while (XPending(m_dpy)) {
        XEvent e;
        XNextEvent(m_dpy, &e);
      }
      pollFor(until);
    }
  }

  // Moves the pointer over (x, y) of `w`, lets the program see it there,
  // then presses and releases the left button.
  bool click(Window w, int x, int y, Clock::time_point* pressed) {
    using FakeMotion = int (*)(::Display*, int, int, int, unsigned long);
    using FakeButton = int (*)(::Display*, unsigned, Bool, unsigned long);
    static void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!xtst) return false;
    auto motion = reinterpret_cast<FakeMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
    auto button = reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent"));
    if (!motion || !button) return false;
    int rx = 0, ry = 0;
    Window child = None;
    XTranslateCoordinates(m_dpy, w, m_root, x, y, &rx, &ry, &child);
    motion(m_dpy, -1, rx, ry, 0);
    XSync(m_dpy, False);
    usleep(50'000);
    *pressed = Clock::now();
    button(m_dpy, 1, True, 0);
    button(m_dpy, 1, False, 0);
    XFlush(m_dpy);
    return true;
  }

 private:
  pid_t pidOf(Window w) {
    unsigned char* data = nullptr;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    pid_t pid = -1;
    if (XGetWindowProperty(m_dpy, w, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success &&
        data) {
      if (items == 1 && format == 32) pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
      XFree(data);
    }
    return pid;
  }

  void pollFor(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd fd{ConnectionNumber(m_dpy), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(std::max<long>(0, std::min<long>(left.count(), 50))));
  }

  ::Display* m_dpy;
  Window m_root;
  std::map<Window, pid_t> m_pids;     // top-level windows seen created, and their process
  std::map<Window, Window> m_frames;  // a window manager's frame -> the window it holds
  Atom m_pidAtom, m_nameAtom, m_utf8, m_typeAtom, m_splashAtom;
};

bool matches(const std::optional<std::string>& pattern, const std::string& text) {
  if (!pattern) return true;
  regex_t re;
  if (regcomp(&re, pattern->c_str(), REG_EXTENDED | REG_NOSUB) != 0) return false;
  const bool ok = regexec(&re, text.c_str(), 0, nullptr, 0) == 0;
  regfree(&re);
  return ok;
}

void stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(20'000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  XServer x;

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    execvp(o.command[0], o.command.data());
    std::perror("exec");
    _exit(127);
  }
  const Clock::time_point deadline = start + std::chrono::milliseconds(o.timeoutMs);

  bool firstSeen = false;
  Window main = None;
  while (main == None) {
    const Window w = x.nextMapped(pid, deadline);
    if (w == None) break;
    const double at = msSince(start);
    const std::string title = x.title(w);
    if (!firstSeen) {
      std::printf("first_ms=%.1f\nfirst_title=%s\n", at, title.c_str());
      firstSeen = true;
    }
    if (!x.isSplash(w) && matches(o.mainTitle, title)) {
      std::printf("main_ms=%.1f\nmain_title=%s\n", at, title.c_str());
      main = w;
    }
  }
  if (main == None) {
    std::fprintf(stderr, "zemrik-startup-probe: no main window within %d ms\n", o.timeoutMs);
    stop(pid);
    return 1;
  }
  std::fflush(stdout);

  x.drain(Clock::now() + std::chrono::milliseconds(o.settleMs));
  std::printf("rss_kb=%ld\n", rssKb(pid));
  std::fflush(stdout);

  if (o.click) {
    Clock::time_point clicked;
    if (x.click(main, o.click->first, o.click->second, &clicked)) {
      const Window w = x.nextMapped(pid, clicked + std::chrono::milliseconds(o.timeoutMs));
      if (w != None) {
        std::printf("click_ms=%.1f\nclick_title=%s\n", msSince(clicked), x.title(w).c_str());
      }
    } else {
      std::fprintf(stderr, "zemrik-startup-probe: XTEST is not available\n");
    }
    std::fflush(stdout);
  }

  if (o.then) {
    setenv("PROBE_PID", std::to_string(pid).c_str(), 1);
    setenv("PROBE_WINDOW", std::to_string(main).c_str(), 1);
    const int status = std::system(o.then->c_str());
    x.drain(Clock::now() + std::chrono::milliseconds(200));
    if (status == 0) std::printf("then_rss_kb=%ld\n", rssKb(pid));
    std::fflush(stdout);
  }

  stop(pid);
  return 0;
}
