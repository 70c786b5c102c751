// Windows metafile pictures (EMF and WMF, placeable WMF included) read from files and drawn on a
// canvas as vectors.
//
// The files come from load_data beside the program, where a user may put drawings of their own, so
// everything in them is outside input: a malformed, truncated or oversized file is refused with
// EMetafileError, never crashes and never allocates without bound.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/canvas.h"

class EMetafileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MetafileData;  // the parsed records, shared between copies

// A loaded picture. Copies share the parsed records; each copy has its own drawn size.
// Drawing is always transparent: nothing but the picture's own records is painted.
class TMetafile : public TGraphic {
 public:
  // Files larger than this are refused before they are read.
  static constexpr long long kMaxFileBytes = 16LL * 1024 * 1024;

  // Reads an .emf or .wmf file (the kind is told by the file's header, not its name).
  // Throws EMetafileError with a message naming the file when it cannot be read or parsed.
  static TMetafile LoadFromFile(const std::string& utf8Path);
  // The same, but a file read before and unchanged since (same identity, size and time of change) is
  // not read again: the picture read then is handed back. A user may replace a drawing in load_data
  // while the program runs, and the next use then reads the new one.
  static TMetafile LoadFromFileIfChanged(const std::string& utf8Path);
  // Parses a metafile held in memory; throws EMetafileError.
  static TMetafile LoadFromBytes(const std::string& bytes);

  // The picture's own size in pixels at 96 ppi, from the header's frame (EMF) or bounding box and
  // units per inch (placeable WMF). A plain WMF without a placeable header takes its window extent.
  int NaturalWidth() const;
  int NaturalHeight() const;

  // Drawn size in device pixels of the target canvas; the natural size until set.
  int Width() const override;
  int Height() const override;
  void SetWidth(int pixels);
  void SetHeight(int pixels);

  // Paints the picture scaled into target (the whole frame maps onto the rectangle).
  void Paint(QPainter& painter, const TRect& target) const override;

  // For drawing through TCanvas::Draw, which keeps the graphic for replay: a frozen copy.
  std::shared_ptr<const TGraphic> Snapshot() const { return std::make_shared<TMetafile>(*this); }

  TMetafile() = default;

 private:
  std::shared_ptr<const MetafileData> data_;
  int width_ = 0;
  int height_ = 0;
};
