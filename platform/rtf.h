// A reader for the rich-text (RTF) files shown in the program's read-only rich edits.
//
// It takes text, paragraphs, fonts, sizes, colours, bold/italic/underline and super-/subscripts, with Japanese given as
// \'hh bytes in the document's code page (\ansicpg, CP932 by default) or as \uN. Everything else
// (pictures, objects, fields, hyperlinks, embedded data) is skipped: nothing in the file is acted on.
// The file is outside input: malformed, truncated or oversized files are refused with ERtfError.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas.h"  // TColor

class ERtfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RtfRun {
  std::string text;            // UTF-8
  std::string fontName;        // UTF-8 face name from the font table ("" = the control's font)
  int halfPoints = 0;          // \fsN; 0 = the control's size
  TColor color = 0;            // 0x00BBGGRR
  bool hasColor = false;       // false = the control's colour
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int script = 0;              // 1 raised and smaller (\super), -1 lowered (\sub), 0 on the line
};

struct RtfParagraph {
  std::vector<RtfRun> runs;
  std::string PlainText() const;  // the runs' texts joined
};

struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
};

// Files larger than this are refused before they are read.
constexpr long long kMaxRtfBytes = 4LL * 1024 * 1024;

// Throws ERtfError when the bytes are not a readable RTF document.
RtfDocument ParseRtf(const std::string& bytes);
// Reads and parses a file; throws ERtfError naming the file when it cannot be read or parsed.
RtfDocument LoadRtfFile(const std::string& utf8Path);
