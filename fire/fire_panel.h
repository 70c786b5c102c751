// The result panel of the fire check: a borderless window on top of the others with one page per deck
// and fire-protection reinforcement, a row per certificate with its mark, the advice line and the
// reference line, and "OK".
//
// Pages: 0 the 50-mm deck and 1 the 75-mm deck without fire-protection reinforcement, 2 the 50-mm deck
// and 3 the 75-mm deck with it. A certificate row reads its format with the mark in place of "%s"
// (" -- " until the first check).
#pragma once

#include <string>

#include "platform/forms.h"

class TFormTK : public TForm {
 public:
  TFormTK();

  TPanel* Panel1;
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;  // 50-mm deck
  TTabSheet* TabSheet2;  // 75-mm deck
  TTabSheet* TabSheet3;  // 50-mm deck, fire-protection reinforcement
  TTabSheet* TabSheet4;  // 75-mm deck, fire-protection reinforcement

  // Page 0.
  TLabel* Label23;  // FP060FL-A001
  TLabel* Label24;  // FP120FL-A002
  TLabel* Label8;   // FP060FL-B103
  TLabel* Label2;   // FP060FL-B101
  TLabel* Label3;   // FP060FL-B102
  TLabel* Label16;  // FP120FL-B112
  TLabel* Label22;  // FP120FL-B111
  // Page 1.
  TLabel* Label68;  // FP060FL-A001
  TLabel* Label69;  // FP120FL-A002
  TLabel* Label54;  // FP060FL-B104
  TLabel* Label55;  // FP060FL-B105
  TLabel* Label57;  // FP120FL-B106
  TLabel* Label48;  // FP120FL-B107
  TLabel* Label49;  // FP120FL-B108
  TLabel* Label51;  // FP120FL-B109
  TLabel* Label52;  // FP120FL-B110
  // Page 2.
  TLabel* Label25;  // FP060FL-A003
  TLabel* Label26;  // FP120FL-A004
  // Page 3.
  TLabel* Label84;  // FP060FL-A003
  TLabel* Label85;  // FP120FL-A004
  TLabel* Label74;  // FP120FL-B118
  TLabel* Label73;  // FP120FL-B117
  TLabel* Label75;  // FP120FL-B120
  TLabel* Label77;  // FP120FL-B119
  TLabel* Label88;  // FP120FL-B113
  TLabel* Label89;  // FP120FL-B114

  TLabel* Label6;   // advice
  TLabel* Label7;   // reference: "参考/ " + span + "ｍ"
  TLabel* Label12;  // reference load
  TBitBtn* BitBtn1;  // "OK"

  void BitBtn1Click(TObject* Sender);

  // Puts the mark into a certificate row (the row's own format).
  void SetRowMark(TLabel* row, const char* mark);

 private:
  TTabSheet* MakePage(const std::string& name, bool fireRebar);
  TLabel* AddHeading(TTabSheet* page, const std::string& name, const std::string& text);
  TLabel* AddRow(TTabSheet* page, const std::string& name, const std::string& format);
  int next_y_ = 0;
};

extern TFormTK* FormTK;

// The format of a certificate row by its label's name ("連続支持 ：FP060FL-A001 [%s]"), "" for none.
std::string FireRowFormat(const std::string& labelName);
// The format with the mark in place of "%s".
std::string FireRowText(const std::string& format, const char* mark);
