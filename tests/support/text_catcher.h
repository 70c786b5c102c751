// A paint device whose engine keeps every text the painter is asked to draw, as the glyph strings reach
// Qt: joined in drawing order (one drawText may arrive in several runs when Qt falls back to another
// font for some characters), and each run with its place and size. 96 dpi; `size` pixels wide and high.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <string>
#include <vector>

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
    // One run of text: its start on the baseline as the painter gave it and as it lands on the device
    // (through the painter's transform), and its font's pixel size (or point size when it has none).
    struct Item {
      std::string text;
      QPointF at;
      QPointF onDevice;
      double size;
    };
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
      const std::string run = item.text().toStdString();
      text += run;
      const QFont f = item.font();
      items.push_back({run, p, state->transform().map(p), f.pixelSize() > 0 ? double(f.pixelSize()) : f.pointSizeF()});
    }
    Type type() const override { return QPaintEngine::User; }
    std::string text;
    std::vector<Item> items;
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
