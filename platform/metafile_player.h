// Inside of the metafile picture: the checked header facts and the record player.
//
// One walker reads the records both to check a file when it is loaded (no painter) and to paint it
// (a painter): every size, count and offset is checked against its record and the file on both
// passes, so a file that loaded cannot lead the painting pass outside its bytes either.
#pragma once

#include <QRectF>
#include <QSizeF>

#include <stdexcept>
#include <string>

class QPainter;

struct MetafileData {
  enum class Kind { Emf, Wmf } kind = Kind::Emf;
  std::string bytes;       // the whole file
  size_t recordsAt = 0;    // offset of the first record after the header(s)
  // EMF: the frame in 0.01 mm and the size of one reference-device pixel in 0.01 mm.
  QRectF frame;
  double hmmPerPixelX = 0;
  double hmmPerPixelY = 0;
  // WMF: the logical rectangle that maps onto the target (bounding box or window), and the units
  // per inch of a placeable file (0 for a plain one).
  QRectF window;
  int unitsPerInch = 0;
  int objectCount = 0;     // size of the object table the records index
  int naturalWidth = 0;    // pixels at 96 ppi
  int naturalHeight = 0;
};

// Raised by the walker for a malformed file; the loader turns it into EMetafileError.
class MetafileFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the header(s) and checks every record; fills the header facts. Throws MetafileFormatError.
void ParseMetafile(MetafileData& data);
// Plays the records into target (device coordinates of the painter). Never throws.
void PlayMetafile(const MetafileData& data, QPainter& painter, const QRectF& target);
