// A paint device whose engine keeps every text the painter is asked to draw, as the glyph strings reach
// Qt, joined in drawing order (one drawText may arrive in several runs when Qt falls back to another
// font for some characters). 96 dpi; `size` pixels wide and high.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <string>

namespace kztest {

class TextCatcher : public QPaintDevice {
 public:
  class Engine : public QPaintEngine {
   public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { text += item.text().toStdString(); }
    Type type() const override { return QPaintEngine::User; }
    std::string text;
  };

  explicit TextCatcher(int size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
      default: return size_;
    }
  }
  mutable Engine engine;

 private:
  int size_;
};

}  // namespace kztest
