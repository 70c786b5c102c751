// Picture box with a canvas on its own bitmap.
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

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

// The memory of a bitmap taken from the system, given back when the last image sharing it goes.
struct Mapping {
  void* base;
  size_t length;
};

void Unmap(void* info) {
  auto* mapping = static_cast<Mapping*>(info);
  munmap(mapping->base, mapping->length);
  delete mapping;
}

// A bitmap of width x height pixels, not yet filled. A sheet's bitmap is some four megabytes and is
// filled as soon as it is made, and the first touch of each page of new memory costs a fault: taken
// in huge pages where the system offers them, the fill touches two pages instead of a thousand. A
// bitmap smaller than a huge page, or memory the system does not give that way, is an ordinary image.
std::unique_ptr<QImage> NewBitmap(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  const qsizetype bytesPerLine = static_cast<qsizetype>(width) * 4;
  const size_t bytes = static_cast<size_t>(bytesPerLine) * static_cast<size_t>(height);
  constexpr size_t kHugePage = size_t{2} << 20;
  if (bytes >= kHugePage) {
    const size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    // Mapped a huge page longer than needed, so that a part aligned to one lies within it.
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw != MAP_FAILED) {
      const auto start = reinterpret_cast<std::uintptr_t>(raw);
      const std::uintptr_t aligned = (start + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
      const std::uintptr_t end = start + length + kHugePage;
      if (aligned > start) munmap(raw, aligned - start);
      if (end > aligned + length) munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
      auto* mapping = new Mapping{reinterpret_cast<void*>(aligned), length};
      madvise(mapping->base, length, MADV_HUGEPAGE);  // only a request: ordinary pages serve otherwise
      return std::make_unique<QImage>(static_cast<uchar*>(mapping->base), width, height, bytesPerLine,
                                      QImage::Format_RGB32, Unmap, mapping);
    }
  }
  return std::make_unique<QImage>(width, height, QImage::Format_RGB32);
}
}  // namespace

TImage::TImage(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 105;
  height_ = 105;
  Attach(new ImageWidget(this));
}

TImage::~TImage() = default;

TCanvas* TImage::Canvas() {
  if (!bitmap_) {
    // The bitmap takes the control's size at the first canvas access (or the size fixed before) and
    // keeps it.
    bitmap_ = NewBitmap(FirstBitmapWidth(), FirstBitmapHeight());
    bitmap_->fill(Qt::white);
    canvas_ = MakeImageCanvas(bitmap_.get());
    if (canvas_setup_) canvas_setup_(*canvas_);
  }
  Invalidate();
  return canvas_.get();
}

void TImage::RemakeBitmap(TColor fill) { RemakeBitmap(fill, Width(), Height()); }

void TImage::RemakeBitmap(TColor fill, int width, int height) {
  auto bitmap = NewBitmap(width, height);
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

void TImage::RemakeBitmapKeepingPicture(TColor fill, int width, int height) {
  const QImage drawn = bitmap_ ? *bitmap_ : QImage();
  RemakeBitmap(fill, width, height);
  if (!drawn.isNull()) {
    QPainter painter(bitmap_.get());
    painter.drawImage(0, 0, drawn);
  }
}

int TImage::BitmapWidth() const { return bitmap_ ? bitmap_->width() : 0; }

int TImage::BitmapHeight() const { return bitmap_ ? bitmap_->height() : 0; }

void TImage::FixFirstBitmapSize() {
  if (bitmap_) return;
  first_fixed_ = true;
  first_width_ = Width();
  first_height_ = Height();
}

void TImage::SetCanvasSetup(std::function<void(TCanvas&)> setup) {
  canvas_setup_ = std::move(setup);
  if (canvas_ && canvas_setup_) canvas_setup_(*canvas_);
}

void TImage::Invalidate() {
  if (widget_ != nullptr) widget_->update();
}
