// Starts a program on an X display and times, as a user sees it, when its windows are painted:
//
//   kz_x_watch --main TITLE [--click X,Y --result TITLE --clicks N --idle MS --edit X,Y --value V --step S]
//              -- program [arguments]
//
// "painted_ms" is the time from starting the program to the first paint of its top-level window whose
// title holds TITLE. With --click, once that window has painted and the program has sat idle for MS
// milliseconds (as a user reading the screen would), a real button click (XTest) goes to the point
// X,Y of that window, and "click_ms" is the time from the click to the first paint of the window whose
// title holds the result TITLE. The result window is then closed as the window manager's close box
// does (WM_DELETE_WINDOW); with --edit, the field at X,Y is clicked, its text selected (Ctrl+A) and the
// value V typed, V growing by S before each later click, so that every click computes new figures.
// Prints "painted_ms=... click_ms=... ..." on one line, ends the program and exits 0; exits 1 with
// "error=..." when a window does not come or does not paint within 20 s.
//
// How "painted" is observed: every top-level window gets a damage object (XDamage) the moment it is
// created, so no drawing into it goes unseen. A window counts as painted at the first damage reported
// after its latest map in which the window's image (XGetImage) shows its content: at least half of a
// 16 x 16 grid of its pixels is not the black the display is started with (Xvfb -br). Qt's windows
// have no background of their own (the server paints nothing into them on a map), so the damage after
// a map comes from the program's drawing, and the pixel check keeps a partial or empty first drawing
// from counting. The watcher waits in poll() on the X connection between events, so it takes no
// processor time from the program while it waits.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct WindowInfo {
  Damage damage = 0;
  bool mapped = false;
  bool damaged_since_map = false;
  bool painted_since_map = false;
  double painted_ms = 0;  // when that paint was seen
};

Display* g_display = nullptr;
int g_damage_event = 0;
Atom g_net_wm_name = 0;
Atom g_utf8 = 0;
pid_t g_child = 0;
std::map<Window, WindowInfo> g_windows;
const bool g_trace = std::getenv("KZ_X_WATCH_TRACE") != nullptr;
double g_start = 0;

void Trace(const char* what, Window w, const std::string& more = "") {
  if (g_trace) std::fprintf(stderr, "%9.3f (%.3f) %s 0x%lx %s\n", NowMs() - g_start, NowMs(), what, w, more.c_str());
}

[[noreturn]] void Fail(const std::string& why) {
  std::printf("error=%s\n", why.c_str());
  std::fflush(stdout);
  if (g_child > 0) {
    kill(g_child, SIGKILL);
    waitpid(g_child, nullptr, 0);
  }
  std::exit(1);
}

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }  // a window may go while we look at it

std::string TitleOf(Window w) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(g_display, w, g_net_wm_name, 0, 1024, False, g_utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(g_display, w, &name) && name != nullptr) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

void Track(Window w) {
  if (g_windows.count(w) != 0) return;
  XSelectInput(g_display, w, StructureNotifyMask | PropertyChangeMask);
  WindowInfo info;
  info.damage = XDamageCreate(g_display, w, XDamageReportNonEmpty);
  XWindowAttributes a;
  if (XGetWindowAttributes(g_display, w, &a) && a.map_state == IsViewable) info.mapped = true;
  g_windows[w] = info;
}

// A shared-memory segment as large as the screen, attached to the display once, into which windows'
// images are taken (MIT-SHM): a plain XGetImage of a window this size takes tens of milliseconds on a
// virtual display, which would be counted against the program.
XShmSegmentInfo g_segment{};

void AttachImageSegment() {
  Screen* screen = DefaultScreenOfDisplay(g_display);
  const size_t bytes = static_cast<size_t>(WidthOfScreen(screen)) * HeightOfScreen(screen) * 4;
  g_segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (g_segment.shmid < 0) Fail("no shared memory");
  g_segment.shmaddr = static_cast<char*>(shmat(g_segment.shmid, nullptr, 0));
  shmctl(g_segment.shmid, IPC_RMID, nullptr);  // goes when both sides have let it go
  if (g_segment.shmaddr == reinterpret_cast<char*>(-1)) Fail("no shared memory");
  std::memset(g_segment.shmaddr, 0, bytes);
  g_segment.readOnly = False;
  if (!XShmAttach(g_display, &g_segment)) Fail("the display cannot share memory");
  // The display writes the whole screen into the segment once, before the program starts: the first
  // time the display touches each page of the segment costs it far more than the copy (a window
  // this size: some milliseconds), and would otherwise fall on the first check of a window's image.
  XImage* screen_image = XShmCreateImage(g_display, DefaultVisualOfScreen(screen), DefaultDepthOfScreen(screen),
                                         ZPixmap, nullptr, &g_segment, WidthOfScreen(screen), HeightOfScreen(screen));
  if (screen_image != nullptr) {
    screen_image->data = g_segment.shmaddr;
    XShmGetImage(g_display, DefaultRootWindow(g_display), screen_image, 0, 0, AllPlanes);
    screen_image->data = nullptr;
    XDestroyImage(screen_image);
  }
  XSync(g_display, False);
}

// At least half of a 16 x 16 grid of the window's pixels is not black.
bool ShowsContent(Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(g_display, w, &a) || a.map_state != IsViewable || a.width <= 0 || a.height <= 0)
    return false;
  XImage* image = XShmCreateImage(g_display, a.visual, a.depth, ZPixmap, nullptr, &g_segment, a.width, a.height);
  if (image == nullptr) return false;
  image->data = g_segment.shmaddr;
  bool lit_enough = false;
  if (static_cast<long>(image->bytes_per_line) * image->height <=
          static_cast<long>(WidthOfScreen(DefaultScreenOfDisplay(g_display))) *
              HeightOfScreen(DefaultScreenOfDisplay(g_display)) * 4 &&
      XShmGetImage(g_display, w, image, 0, 0, AllPlanes)) {
    int lit = 0;
    constexpr int kGrid = 16;
    for (int gy = 0; gy < kGrid; ++gy)
      for (int gx = 0; gx < kGrid; ++gx) {
        const int x = (2 * gx + 1) * a.width / (2 * kGrid), y = (2 * gy + 1) * a.height / (2 * kGrid);
        if ((XGetPixel(image, x, y) & 0xffffff) != 0) ++lit;
      }
    lit_enough = lit * 2 >= kGrid * kGrid;
  }
  image->data = nullptr;
  XDestroyImage(image);
  return lit_enough;
}

Bool IsDamageOf(Display*, XEvent* e, XPointer window) {
  return e->type == g_damage_event + XDamageNotify &&
         reinterpret_cast<XDamageNotifyEvent*>(e)->drawable == *reinterpret_cast<Drawable*>(window);
}

void Handle(const XEvent& e) {
  if (e.type == g_damage_event + XDamageNotify) {
    const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
    XDamageSubtract(g_display, d.damage, None, None);
    auto it = g_windows.find(d.drawable);
    if (it == g_windows.end() || !it->second.mapped) return;
    it->second.damaged_since_map = true;
    Trace("damage", d.drawable,
          std::to_string(d.area.x) + "," + std::to_string(d.area.y) + " " + std::to_string(d.area.width) + "x" +
              std::to_string(d.area.height));
    const double received = NowMs();
    const bool shows = !it->second.painted_since_map && ShowsContent(d.drawable);
    Trace("checked", d.drawable, std::to_string(NowMs() - received));
    if (shows) {
      it->second.painted_since_map = true;
      // The paint seen is the one this event reports, unless the window was drawn into again before
      // its image was taken (a further damage event came in meanwhile): then only now is certain.
      XEvent later;
      Drawable drawable = d.drawable;
      const bool drawn_again = XCheckIfEvent(g_display, &later, &IsDamageOf, reinterpret_cast<XPointer>(&drawable));
      if (drawn_again) XPutBackEvent(g_display, &later);
      it->second.painted_ms = drawn_again ? NowMs() : received;
      Trace("painted", d.drawable, TitleOf(d.drawable));
    }
    return;
  }
  switch (e.type) {
    case CreateNotify:
      if (e.xcreatewindow.parent == DefaultRootWindow(g_display)) Track(e.xcreatewindow.window);
      break;
    case MapNotify: {
      auto it = g_windows.find(e.xmap.window);
      if (it == g_windows.end()) break;
      it->second.mapped = true;
      Trace("map", e.xmap.window, TitleOf(e.xmap.window));
      it->second.damaged_since_map = false;
      it->second.painted_since_map = false;
      break;
    }
    case UnmapNotify: {
      auto it = g_windows.find(e.xunmap.window);
      if (it != g_windows.end()) it->second.mapped = false;
      Trace("unmap", e.xunmap.window);
      break;
    }
    case DestroyNotify:
      g_windows.erase(e.xdestroywindow.window);
      break;
    default:
      break;
  }
}

// Handles events until a mapped window whose title holds `title` has painted; returns it and the time
// of that paint.
std::pair<Window, double> WaitForPainted(const std::string& title, double limit_ms = 20000) {
  const double until = NowMs() + limit_ms;
  for (;;) {
    while (XPending(g_display) > 0) {
      XEvent e;
      XNextEvent(g_display, &e);
      Handle(e);
    }
    for (auto& [w, info] : g_windows)
      if (info.mapped && info.painted_since_map && TitleOf(w).find(title) != std::string::npos)
        return {w, info.painted_ms};
    if (g_child > 0 && waitpid(g_child, nullptr, WNOHANG) == g_child) {
      g_child = 0;
      Fail("the program ended before \"" + title + "\" painted");
    }
    const double left = until - NowMs();
    if (left <= 0) Fail("no painted window \"" + title + "\"");
    pollfd p{ConnectionNumber(g_display), POLLIN, 0};
    poll(&p, 1, left < 50 ? static_cast<int>(left) + 1 : 50);
  }
}

// Handles events for `ms` milliseconds.
void Idle(double ms) {
  const double until = NowMs() + ms;
  for (;;) {
    while (XPending(g_display) > 0) {
      XEvent e;
      XNextEvent(g_display, &e);
      Handle(e);
    }
    const double left = until - NowMs();
    if (left <= 0) return;
    pollfd p{ConnectionNumber(g_display), POLLIN, 0};
    poll(&p, 1, static_cast<int>(left) + 1);
  }
}

void MovePointer(Window w, int x, int y) {
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(g_display, w, DefaultRootWindow(g_display), x, y, &rx, &ry, &child);
  XTestFakeMotionEvent(g_display, DefaultScreen(g_display), rx, ry, CurrentTime);
  XSync(g_display, False);
}

void Click() {
  XTestFakeButtonEvent(g_display, 1, True, CurrentTime);
  XTestFakeButtonEvent(g_display, 1, False, CurrentTime);
  XFlush(g_display);
}

void Key(KeySym sym) {
  const KeyCode code = XKeysymToKeycode(g_display, sym);
  XTestFakeKeyEvent(g_display, code, True, CurrentTime);
  XTestFakeKeyEvent(g_display, code, False, CurrentTime);
  XFlush(g_display);
}

void CloseWindow(Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(g_display, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(g_display, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(g_display, w, False, NoEventMask, &e);
  XFlush(g_display);
}

bool ParsePoint(const char* text, int& x, int& y) { return std::sscanf(text, "%d,%d", &x, &y) == 2; }

}  // namespace

int main(int argc, char** argv) {
  std::string main_title, result_title;
  int click_x = -1, click_y = -1, edit_x = -1, edit_y = -1, clicks = 0, value = 0, step = 0;
  double idle_ms = 1000;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has = i + 1 < argc;
    if (a == "--") {
      ++i;
      break;
    }
    if (a == "--main" && has) main_title = argv[++i];
    else if (a == "--result" && has) result_title = argv[++i];
    else if (a == "--click" && has && ParsePoint(argv[i + 1], click_x, click_y)) ++i;
    else if (a == "--edit" && has && ParsePoint(argv[i + 1], edit_x, edit_y)) ++i;
    else if (a == "--clicks" && has) clicks = std::atoi(argv[++i]);
    else if (a == "--idle" && has) idle_ms = std::atof(argv[++i]);
    else if (a == "--value" && has) value = std::atoi(argv[++i]);
    else if (a == "--step" && has) step = std::atoi(argv[++i]);
    else {
      std::fprintf(stderr, "kz_x_watch: unknown or incomplete option %s\n", a.c_str());
      return 2;
    }
  }
  if (main_title.empty() || i >= argc || (clicks > 0 && (click_x < 0 || result_title.empty()))) {
    std::fprintf(stderr, "usage: kz_x_watch --main TITLE [--click X,Y --result TITLE --clicks N --idle MS "
                         "--edit X,Y --value V --step S] -- program [arguments]\n");
    return 2;
  }

  g_display = XOpenDisplay(nullptr);
  if (g_display == nullptr) Fail("no display");
  int damage_error = 0, xtest_event = 0, xtest_error = 0, major = 0, minor = 0;
  if (!XDamageQueryExtension(g_display, &g_damage_event, &damage_error)) Fail("no DAMAGE extension");
  if (!XTestQueryExtension(g_display, &xtest_event, &xtest_error, &major, &minor)) Fail("no XTEST extension");
  if (!XShmQueryExtension(g_display)) Fail("no MIT-SHM extension");
  AttachImageSegment();
  XSetErrorHandler(IgnoreXErrors);
  g_net_wm_name = XInternAtom(g_display, "_NET_WM_NAME", False);
  g_utf8 = XInternAtom(g_display, "UTF8_STRING", False);
  XSelectInput(g_display, DefaultRootWindow(g_display), SubstructureNotifyMask);
  XSync(g_display, False);

  const double start = NowMs();
  g_start = start;
  g_child = fork();
  if (g_child < 0) Fail("fork failed");
  if (g_child == 0) {
    execvp(argv[i], argv + i);
    std::perror("exec");
    _exit(127);
  }
  const auto [main_window, main_painted] = WaitForPainted(main_title);
  std::printf("painted_ms=%.3f", main_painted - start);

  for (int n = 0; n < clicks; ++n) {
    Idle(n == 0 ? idle_ms : 300);
    if (n > 0 && edit_x >= 0) {
      MovePointer(main_window, edit_x, edit_y);
      Click();
      Key(XK_End);
      for (int k = 0; k < 12; ++k) Key(XK_BackSpace);
      for (char c : std::to_string(value + n * step)) Key(XK_0 + (c - '0'));
      Idle(100);
    }
    MovePointer(main_window, click_x, click_y);
    const double clicked = NowMs();
    Trace("click", main_window);
    Click();
    const auto [result, result_painted] = WaitForPainted(result_title);
    std::printf(" click_ms=%.3f", result_painted - clicked);
    CloseWindow(result);
    WaitForPainted(main_title);
  }
  std::printf("\n");
  std::fflush(stdout);
  kill(g_child, SIGTERM);
  waitpid(g_child, nullptr, 0);
  XCloseDisplay(g_display);
  return 0;
}
