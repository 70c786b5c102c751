/*
 * Builds the hidden certificate window: four fixed tables of lines, one for each deck height and
 * support type, are each loaded into a read-only memo, and the memos are laid out in a two-by-two
 * grid. Each accessor returns a function-local static vector, so the memos hold exactly the lines
 * these functions return.
 */
#include "fire/certificate_table.h"

// Stays null until EnsureFireWindows in the fire check creates the window on first use.
TForm10* Form10 = nullptr;

namespace {
const char* const kHeadingContinuous =
    ";C/LC, R1001/R2001, ｽﾊﾟﾝ, ｽﾗﾌﾞ厚, Mesh(φ6無し=0), 積載荷重[計算式適用(0)]";
const char* const kHeadingSimple =
    ";C[S,RC,SRC]/LC[S], R1001/R2001, ｽﾊﾟﾝ, ｽﾗﾌﾞ厚, Mesh(φ6無し=0), 積載荷重[計算式適用(0)]";

// Read-only so the tables cannot be edited on screen; word wrap is off so each table line stays
// one memo line for the scanner, which reads lines by index.
TMemo* MakeTableMemo(TForm* form, const std::string& name, const std::vector<std::string>& lines) {
  auto* memo = new TMemo(form, name);
  memo->SetReadOnly(true);
  memo->SetWordWrap(false);
  memo->Lines().Assign(lines);
  return memo;
}
}  // namespace

// Built once on first call and returned by reference. It has eight lines, which matches the scan
// limit of 8 that CheckFireSpec1 passes for this table. For example, "C  1 300 80 150 0" admits
// normal concrete for 1 hour, spans up to 300 cm and slabs of at least 80 mm.
const std::vector<std::string>& CertificateTableC50() {
  static const std::vector<std::string> lines = {
      ";R1001-50",
      kHeadingContinuous,
      "C  1 300 80 150 0",
      "LC 1 300 80 150 0",
      ";R2001-50",
      "C  2 270 95 100 0",
      "LC 2 270 85 100 0",
      "DATA_END",
  };
  return lines;
}

// In the simple-support tables the data rows end with a blank.
const std::vector<std::string>& CertificateTableS50() {
  static const std::vector<std::string> lines = {
      ";R1002-50",
      kHeadingSimple,
      "C  1 270 80 150 0 ",
      "LC 1 270 80 150 0 ",
      ";R2002-50",
      "C  2 270 95 100 0 ",
      "LC 2 270 85 100 0 ",
      "DATA_END",
  };
  return lines;
}

// It has eleven lines, which matches the limit of 11 used for the 75-mm continuous table. Rows
// with mesh 0 admit no φ6 mesh.
const std::vector<std::string>& CertificateTableC75() {
  static const std::vector<std::string> lines = {
      ";R1001-75",
      kHeadingContinuous,
      "C  1 340 80 150 0",
      "C  1 360 90 100 450",
      "LC 1 340 80 150 0",
      ";R2001-75",
      "C  2 340 90 100 0",
      "C  2 360 95  0  550",
      "LC 2 340 85 100 0",
      "LC 2 360 90  0  550",
      "DATA_END",
  };
  return lines;
}

const std::vector<std::string>& CertificateTableS75() {
  static const std::vector<std::string> lines = {
      ";R1002-75",
      kHeadingSimple,
      "C  1 340 80 150 0 ",
      "LC 1 340 80 150 0 ",
      ";R2002-75",
      "C  2 340 90 100 0 ",
      "LC 2 340 85 100 0 ",
      "DATA_END",
  };
  return lines;
}

// Lays out quadrants of the 400×300 client area: the 50-mm tables on top, the 75-mm ones below,
// continuous on the left and simple on the right.
TForm10::TForm10() : TForm("Form10") {
  SetCaption("Form10");
  SetClientSize(400, 300);
  Memo_C50 = MakeTableMemo(this, "Memo_C50", CertificateTableC50());
  Memo_S50 = MakeTableMemo(this, "Memo_S50", CertificateTableS50());
  Memo_C75 = MakeTableMemo(this, "Memo_C75", CertificateTableC75());
  Memo_S75 = MakeTableMemo(this, "Memo_S75", CertificateTableS75());
  Memo_C50->SetBounds(0, 0, 200, 150);
  Memo_S50->SetBounds(200, 0, 200, 150);
  Memo_C75->SetBounds(0, 150, 200, 150);
  Memo_S75->SetBounds(200, 150, 200, 150);
}
