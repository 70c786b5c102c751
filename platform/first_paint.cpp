/*
 * Prepares a window ahead of its first show, and runs deferred work keyed to a window's first
 * paint. The four free functions each force one part of first-show cost now: the native handle, an
 * off-screen render of the whole window or of its parts, and a filled backing store. The two
 * hidden QObject classes are children of the form's widget and watch it through an event filter;
 * once the first paint arrives they run their work on later turns of the event loop through
 * Application->Dispatch, then delete themselves. TSplashWork's Watcher instead watches the
 * splash's QWindow for Expose and is owned by TSplashWork, so destroying that object stops its
 * work.
 */
#include "platform/first_paint.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "platform/application.h"
#include "platform/forms.h"

void HandleNeeded(TForm* form) { (void)form->Widget()->winId(); }

void PaintOffScreen(TForm* form) { (void)form->Widget()->grab(); }

void PaintPartsOffScreen(TForm* form) {
  QWidget* window = form->Widget();
  for (QWidget* part : window->findChildren<QWidget*>()) {
    // Direct children are drawn whether hidden or not. Deeper parts are drawn on their own only
    // when hidden, since rendering a part also draws its shown children.
    if (part->parentWidget() != window && !part->isHidden()) continue;
    // A zero-sized part would give a null image, so it is skipped.
    if (part->width() <= 0 || part->height() <= 0) continue;
    // The image's contents are never read; it exists only to be drawn into and is then dropped.
    QImage scratch(part->size(), QImage::Format_ARGB32_Premultiplied);
    part->render(&scratch);
  }
}

void PrepareWindowSurface(TForm* form) {
  QWidget* window = form->Widget();
  // There is no backing store before the native window exists, so this does nothing unless the
  // handle has already been made, for example by HandleNeeded.
  if (QBackingStore* store = window->backingStore()) {
    store->resize(window->size());
    const QRegion all(QRect(QPoint(0, 0), window->size()));
    // beginPaint and endPaint must pair. No flush follows, so nothing reaches the screen.
    store->beginPaint(all);
    if (QPaintDevice* device = store->paintDevice()) {
      QPainter painter(device);
      painter.fillRect(all.boundingRect(), window->palette().window());
    }
    store->endPaint();
  }
}

namespace {

class StepsAfterFirstPaint : public QObject {
 public:
  StepsAfterFirstPaint(QWidget* window, TStepsAfterFirstPaint steps)
      : QObject(window), window_(window), steps_(std::move(steps)) {
    setObjectName(QString::fromStdString(steps_.name));
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint && !started_) {
      started_ = true;
      window_->removeEventFilter(this);
      // The timer uses this object as its context, so it is cancelled if the window, and with it
      // this child, is destroyed first.
      QTimer::singleShot(steps_.delayMs, this, [this] { Step(0); });
    }
    return false;
  }

 private:
  void Step(int step) {
    if (steps_.holdBack && steps_.holdBack()) {
      // The same step number is retried, so a hold-back delays step n but never skips it.
      QTimer::singleShot(steps_.holdBackMs, this, [this, step] { Step(step); });
      return;
    }
    bool more = true;
    Application->Dispatch([&] { more = steps_.step(step); });
    // The zero timer puts the next step on the next turn of the loop, letting input and paints run
    // between steps. After the last step the object deletes itself.
    if (more) QTimer::singleShot(0, this, [this, step] { Step(step + 1); });
    else deleteLater();
  }

  QWidget* window_;
  TStepsAfterFirstPaint steps_;
  bool started_ = false;
};

class OnceAfterFirstPaintOrInput : public QObject {
 public:
  OnceAfterFirstPaintOrInput(QWidget* window, const std::string& name, int delayMs, std::function<void()> work)
      : QObject(window), window_(window), delay_ms_(delayMs), work_(std::move(work)) {
    setObjectName(QString::fromStdString(name));
    window->installEventFilter(this);
    // The application-wide filter sees input sent to every object of the program, not only this
    // window.
    qApp->installEventFilter(this);
  }
  // Only the application filter needs removing here; the window's filter is owned by the window,
  // which is this object's parent.
  ~OnceAfterFirstPaintOrInput() override { qApp->removeEventFilter(this); }
  OnceAfterFirstPaintOrInput(const OnceAfterFirstPaintOrInput&) = delete;
  OnceAfterFirstPaintOrInput& operator=(const OnceAfterFirstPaintOrInput&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Paint:
        if (watched == window_ && !scheduled_) {
          scheduled_ = true;
          QTimer::singleShot(delay_ms_, this, [this] { Run(); });
        }
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TabletPress:
      case QEvent::Close:
        // The work runs inside the filter, before the event reaches its target, since the filter
        // returns false and the event is then delivered.
        Run();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Run() {
    // Guards against the paint timer firing after input has already run the work, or against input
    // arriving twice.
    if (done_) return;
    done_ = true;
    window_->removeEventFilter(this);
    qApp->removeEventFilter(this);
    Application->Dispatch(work_);
    // deleteLater is used because Run is called from inside eventFilter or a timer callback of
    // this same object.
    deleteLater();
  }

  QWidget* window_;
  int delay_ms_;
  std::function<void()> work_;
  bool scheduled_ = false;
  bool done_ = false;
};

}  // namespace

void RunStepsAfterFirstPaint(TForm* form, TStepsAfterFirstPaint steps) {
  new StepsAfterFirstPaint(form->Widget(), std::move(steps));
}

void RunOnceAfterFirstPaintOrInput(TForm* form, const std::string& name, int delayMs, std::function<void()> work) {
  new OnceAfterFirstPaintOrInput(form->Widget(), name, delayMs, std::move(work));
}

// Has no parent and is owned by TSplashWork. It watches the QWindow because Expose is delivered to
// the native window. If there is no window handle at construction, nothing ever runs.
class TSplashWork::Watcher : public QObject {
 public:
  Watcher(QWidget* splash, std::function<void()> first, std::function<bool()> step, int waitMs, int marginMs)
      : splash_(splash->windowHandle()), first_(std::move(first)), step_(std::move(step)), wait_ms_(waitMs),
        margin_ms_(marginMs) {
    waiting_.start();
    if (splash_ != nullptr) splash_->installEventFilter(this);
  }
  ~Watcher() override {
    if (splash_ != nullptr) splash_->removeEventFilter(this);
  }
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == splash_ && event->type() == QEvent::Expose && !scheduled_) {
      scheduled_ = true;
      QTimer::singleShot(0, this, [this] {
        first_();
        Step();
      });
    }
    return false;
  }

 private:
  void Step() {
    // Checked before every step, including the first. With waitMs 2000 and marginMs 300, stepping
    // stops once more than 1700 ms have passed since construction; if Expose comes later than
    // that, first_ still runs but no step does.
    if (waiting_.elapsed() > wait_ms_ - margin_ms_) return;
    bool more = false;
    Application->Dispatch([&] { more = step_(); });
    if (more) QTimer::singleShot(0, this, [this] { Step(); });
  }

  QPointer<QWindow> splash_;
  std::function<void()> first_;
  std::function<bool()> step_;
  int wait_ms_;
  int margin_ms_;
  QElapsedTimer waiting_;
  bool scheduled_ = false;
};

TSplashWork::TSplashWork(TForm* splash, std::function<void()> first, std::function<bool()> step, int waitMs,
                         int marginMs)
    : watcher_(std::make_unique<Watcher>(splash->Widget(), std::move(first), std::move(step), waitMs, marginMs)) {}

// Defined here because Watcher is only complete in this file, which unique_ptr needs in order to
// delete it.
TSplashWork::~TSplashWork() = default;
