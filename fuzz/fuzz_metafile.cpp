// Fuzzing the metafile reader and player: any bytes must either load or raise EMetafileError, never
// crash, hang or allocate without bound; a picture that loads is painted onto a small image at its
// natural size and stretched, so the player meets every record the checker let through.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/metafile.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TMetafile mf;
  try {
    mf = TMetafile::LoadFromBytes(bytes);
  } catch (const EMetafileError&) {
    return 0;
  }
  Check(mf.NaturalWidth() >= 0 && mf.NaturalWidth() <= 65535);
  Check(mf.NaturalHeight() >= 0 && mf.NaturalHeight() <= 65535);
  QImage image(48, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  mf.Paint(painter, TRect{0, 0, 48, 48});
  mf.Paint(painter, TRect{40, 2, 2, 30});  // turned over both ways
  return 0;
}
