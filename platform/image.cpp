// Picture box with a canvas on its own bitmap.
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/qt_bridge.h"

namespace {
class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(TImage* image) : image_(image) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (image_->Bitmap() == nullptr) return;
    QPainter p(this);
    p.drawImage(0, 0, *image_->Bitmap());
  }

 private:
  TImage* image_;
};
}  // namespace

TImage::TImage(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 105;
  height_ = 105;
  Attach(new ImageWidget(this));
}

TImage::~TImage() = default;

TCanvas* TImage::Canvas() {
  if (!bitmap_) {
    // The bitmap takes the control's size at the first canvas access and keeps it.
    bitmap_ = std::make_unique<QImage>(std::max(1, Width()), std::max(1, Height()), QImage::Format_RGB32);
    bitmap_->fill(Qt::white);
    canvas_ = MakeImageCanvas(bitmap_.get());
    if (canvas_setup_) canvas_setup_(*canvas_);
  }
  Invalidate();
  return canvas_.get();
}

void TImage::RemakeBitmap(TColor fill) { RemakeBitmap(fill, Width(), Height()); }

void TImage::RemakeBitmap(TColor fill, int width, int height) {
  auto bitmap = std::make_unique<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  bitmap->fill(QCol(fill));
  auto canvas = MakeImageCanvas(bitmap.get());
  if (canvas_) {
    canvas->Font().Assign(canvas_->Font());
    canvas->Pen() = canvas_->Pen();
    canvas->Brush() = canvas_->Brush();
    canvas->SetPenPos(canvas_->PenPos());
  } else if (canvas_setup_) {
    canvas_setup_(*canvas);
  }
  canvas_ = std::move(canvas);
  bitmap_ = std::move(bitmap);
  Invalidate();
}

void TImage::SetCanvasSetup(std::function<void(TCanvas&)> setup) {
  canvas_setup_ = std::move(setup);
  if (canvas_ && canvas_setup_) canvas_setup_(*canvas_);
}

void TImage::Invalidate() {
  if (widget_ != nullptr) widget_->update();
}
