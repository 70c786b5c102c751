/*
 * Builds the fire check's result panel and fills its certificate rows. The constructor makes four
 * pages in a page control whose tabs are hidden, so only code switches pages. MakePage resets the
 * running top position next_y_, and AddHeading and AddRow each place a label at it and move it
 * down, so a page's headings and rows must be added right after its MakePage call, in screen
 * order. Each row starts with " -- ", and SetRowMark later rebuilds its caption from the format
 * looked up by the label's own name.
 */
#include "fire/fire_panel.h"

#include <map>

// Null until the panel is first made; the check's functions make it when it does not exist yet.
TFormTK* FormTK = nullptr;

namespace {
constexpr TColor kPanelColor = RGBColor(231, 234, 238);
constexpr TColor kTextColor = RGBColor(42, 48, 88);
constexpr TColor kTitleBoxColor = RGBColor(42, 48, 88);
constexpr TColor kAdviceColor = RGBColor(0, 128, 255);
constexpr TColor kYellow = RGBColor(255, 255, 0);
const char* const kPGothic = "ＭＳ Ｐゴシック";
const char* const kGothic = "ＭＳ ゴシック";
const char* const kNoMark = " -- ";

constexpr int kRowPitch = 21;

// Built once, on first use. Keys are label names, so the same association certificate has one
// entry for each page that shows it, such as Label23 on page 0 and Label68 on page 1.
const std::map<std::string, std::string>& RowFormats() {
  static const std::map<std::string, std::string> formats = {
      {"Label23", "連続支持 ：FP060FL-A001 [%s]"}, {"Label68", "連続支持 ：FP060FL-A001 [%s]"},
      {"Label24", "連続支持 ：FP120FL-A002 [%s]"}, {"Label69", "連続支持 ：FP120FL-A002 [%s]"},
      {"Label25", "単純支持 ：FP060FL-A003 [%s]"}, {"Label84", "単純支持 ：FP060FL-A003 [%s]"},
      {"Label26", "単純支持 ：FP120FL-A004 [%s]"}, {"Label85", "単純支持 ：FP120FL-A004 [%s]"},
      {"Label2", "単純/連続：FP060FL-B101 [%s]"},  {"Label3", "単純/連続：FP060FL-B102 [%s]"},
      {"Label8", "単純/連続：FP060FL-B103 [%s]"},  {"Label54", "単純/連続：FP060FL-B104 [%s]"},
      {"Label55", "単純/連続：FP060FL-B105 [%s]"}, {"Label57", "単純/連続：FP120FL-B106 [%s]"},
      {"Label48", "単純/連続：FP120FL-B107 [%s]"}, {"Label49", "連続支持 ：FP120FL-B108 [%s]"},
      {"Label51", "単純/連続：FP120FL-B109 [%s]"}, {"Label52", "連続支持 ：FP120FL-B110 [%s]"},
      {"Label16", "単純/連続：FP120FL-B112 [%s]"}, {"Label22", "連続支持 ：FP120FL-B111 [%s]"},
      {"Label73", "連続支持 ：FP120FL-B117 [%s]"}, {"Label74", "単純/連続：FP120FL-B118 [%s]"},
      {"Label77", "連続支持 ：FP120FL-B119 [%s]"}, {"Label75", "単純/連続：FP120FL-B120 [%s]"},
      {"Label88", "単純支持 ：FP120FL-B113 [%s]"}, {"Label89", "単純支持 ：FP120FL-B114 [%s]"},
  };
  return formats;
}
}  // namespace

// A label name that is not a key gives an empty format, and such a row's caption becomes empty.
std::string FireRowFormat(const std::string& labelName) {
  const auto it = RowFormats().find(labelName);
  return it == RowFormats().end() ? std::string() : it->second;
}

// Only the first "%s" is replaced. For example, "連続支持 ：FP060FL-A001 [%s]" with " ○ " gives "連続支持
// ：FP060FL-A001 [ ○ ]", and a format without "%s" comes back unchanged.
std::string FireRowText(const std::string& format, const char* mark) {
  std::string text = format;
  const auto at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, mark);
  return text;
}

// The page is parented to PageControl1, and each shape and label is named after the page, so names
// stay distinct across the four pages.
TTabSheet* TFormTK::MakePage(const std::string& name, bool fireRebar) {
  auto* page = new TTabSheet(PageControl1, name);
  page->SetColor(kPanelColor);
  // The dark title box with the check's name in white, and the reinforcement in yellow below it.
  auto* box = new TShape(page, name + "TitleBox");
  box->SetBounds(6, 6, 318, 30);
  box->SetBrushColor(kTitleBoxColor);
  box->SetPenColor(kTitleBoxColor);
  auto* title = new TLabel(page, name + "Title");
  title->Font().SetName(kPGothic);
  title->Font().SetHeight(-16);
  title->Font().SetBold(true);
  title->Font().SetColor(clWhite);
  title->SetCaption("耐火認定のチェック");
  title->SetLeft(18);
  title->SetTop(12);
  // The title box ends at y 36, so the first heading starts 8 below it; with the band (38..58) it
  // starts at 64 instead.
  next_y_ = 44;
  if (fireRebar) {
    // Yellow reads on the dark title colour: a small dark band under the title box.
    auto* band = new TShape(page, name + "FireRebarBand");
    band->SetBounds(6, 38, 130, 20);
    band->SetBrushColor(kTitleBoxColor);
    band->SetPenColor(kTitleBoxColor);
    auto* rebar = new TLabel(page, name + "FireRebar");
    rebar->Font().SetName(kPGothic);
    rebar->Font().SetHeight(-13);
    rebar->Font().SetBold(true);
    rebar->Font().SetColor(kYellow);
    rebar->SetCaption("耐火補強筋[有り]");
    rebar->SetLeft(14);
    rebar->SetTop(41);
    next_y_ = 64;
  }
  return page;
}

TLabel* TFormTK::AddHeading(TTabSheet* page, const std::string& name, const std::string& text) {
  auto* label = new TLabel(page, name);
  label->Font().SetName(kPGothic);
  label->Font().SetHeight(-13);
  label->Font().SetBold(true);
  label->Font().SetColor(kTextColor);
  label->SetCaption(text);
  label->SetLeft(14);
  label->SetTop(next_y_);
  // On TabSheet1 this gives the deck heading at 44, the scheme ① heading at 65, Label23 at 86,
  // Label24 at 107 and the next heading at 128.
  next_y_ += kRowPitch;
  return label;
}

TLabel* TFormTK::AddRow(TTabSheet* page, const std::string& name, const std::string& format) {
  auto* label = new TLabel(page, name);
  label->Font().SetName(kGothic);
  label->Font().SetHeight(-13);
  label->Font().SetColor(kTextColor);
  // Rows are indented past the headings and use the fixed-pitch Gothic face. They show kNoMark
  // until the first SetRowMark.
  label->SetCaption(FireRowText(format, kNoMark));
  label->SetLeft(34);
  label->SetTop(next_y_);
  next_y_ += kRowPitch;
  return label;
}

// The bounds fix the layout. The page control ends at y 372, and the advice line, the reference
// labels and OK sit below it at 380..460 inside the 470-high client area.
TFormTK::TFormTK() : TForm("FormTK") {
  SetBorderStyle(TBorderStyle::bsNone);
  SetFormStyle(TFormStyle::fsStayOnTop);
  SetPosition(TPosition::poScreenCenter);
  SetClientSize(346, 470);
  SetColor(kPanelColor);
  Font().SetName(kPGothic);
  Font().SetHeight(-12);
  Font().SetColor(kTextColor);

  Panel1 = new TPanel(this, "Panel1");
  Panel1->SetAlign(TAlign::alClient);
  Panel1->SetColor(kPanelColor);
  Panel1->SetCaption("");

  PageControl1 = new TPageControl(Panel1, "PageControl1");
  PageControl1->SetBounds(8, 8, 330, 364);
  PageControl1->SetTabsVisible(false);

  // The name passed is both the label's name and its format key, so every row name must appear in
  // RowFormats or its caption is empty.
  const auto row = [this](TTabSheet* page, const char* name) { return AddRow(page, name, FireRowFormat(name)); };

  TabSheet1 = MakePage("TabSheet1", false);
  AddHeading(TabSheet1, "Page0Deck", "■KZ20-50");
  AddHeading(TabSheet1, "Page0Spec1", "耐火仕様①：合成スラブ工業会仕様");
  Label23 = row(TabSheet1, "Label23");
  Label24 = row(TabSheet1, "Label24");
  AddHeading(TabSheet1, "Page0Spec2", "耐火仕様②：耐火補強筋不要仕様");
  Label8 = row(TabSheet1, "Label8");
  Label2 = row(TabSheet1, "Label2");
  Label3 = row(TabSheet1, "Label3");
  AddHeading(TabSheet1, "Page0Spec5", "耐火仕様⑤：KZ50-F1");
  Label16 = row(TabSheet1, "Label16");
  Label22 = row(TabSheet1, "Label22");

  TabSheet2 = MakePage("TabSheet2", false);
  AddHeading(TabSheet2, "Page1Deck", "■KZ20-75");
  AddHeading(TabSheet2, "Page1Spec1", "耐火仕様①：合成スラブ工業会仕様");
  Label68 = row(TabSheet2, "Label68");
  Label69 = row(TabSheet2, "Label69");
  AddHeading(TabSheet2, "Page1Spec2", "耐火仕様②：耐火補強筋不要仕様");
  Label54 = row(TabSheet2, "Label54");
  Label55 = row(TabSheet2, "Label55");
  Label57 = row(TabSheet2, "Label57");
  AddHeading(TabSheet2, "Page1Spec3", "耐火仕様③：KZ75-F3");
  Label48 = row(TabSheet2, "Label48");
  Label49 = row(TabSheet2, "Label49");
  Label51 = row(TabSheet2, "Label51");
  Label52 = row(TabSheet2, "Label52");

  TabSheet3 = MakePage("TabSheet3", true);
  AddHeading(TabSheet3, "Page2Deck", "■KZ20-50");
  AddHeading(TabSheet3, "Page2Spec1", "耐火仕様①：合成スラブ工業会仕様");
  Label25 = row(TabSheet3, "Label25");
  Label26 = row(TabSheet3, "Label26");

  TabSheet4 = MakePage("TabSheet4", true);
  AddHeading(TabSheet4, "Page3Deck", "■KZ20-75");
  AddHeading(TabSheet4, "Page3Spec1", "耐火仕様①：合成スラブ工業会仕様");
  Label84 = row(TabSheet4, "Label84");
  Label85 = row(TabSheet4, "Label85");
  AddHeading(TabSheet4, "Page3Spec4", "耐火仕様④：KZ75-F4");
  Label74 = row(TabSheet4, "Label74");
  Label73 = row(TabSheet4, "Label73");
  Label75 = row(TabSheet4, "Label75");
  Label77 = row(TabSheet4, "Label77");
  AddHeading(TabSheet4, "Page3Spec3R", "耐火仕様③：KZ75-F3R");
  Label88 = row(TabSheet4, "Label88");
  Label89 = row(TabSheet4, "Label89");

  // Page 0 is on show until the check picks the page for the design's deck and reinforcement.
  PageControl1->SetActivePageIndex(0);

  // These labels sit on Panel1 rather than on a page, so they stay visible whichever page is
  // active.
  Label6 = new TLabel(Panel1, "Label6");
  Label6->Font().SetName(kPGothic);
  Label6->Font().SetHeight(-13);
  Label6->Font().SetBold(true);
  Label6->Font().SetColor(kAdviceColor);
  Label6->SetCaption("  適合[○]  不適[×]");
  Label6->SetLeft(16);
  Label6->SetTop(380);

  Label7 = new TLabel(Panel1, "Label7");
  Label7->Font().SetName(kPGothic);
  Label7->Font().SetHeight(-12);
  Label7->Font().SetColor(kTextColor);
  Label7->SetCaption("");
  Label7->SetLeft(16);
  Label7->SetTop(404);

  // Placed at the same height as Label7 but 104 to the right, so the reference load follows the
  // reference line.
  Label12 = new TLabel(Panel1, "Label12");
  Label12->Font().SetName(kPGothic);
  Label12->Font().SetHeight(-12);
  Label12->Font().SetBold(true);
  Label12->Font().SetColor(kTextColor);
  Label12->SetCaption("");
  Label12->SetLeft(120);
  Label12->SetTop(404);

  BitBtn1 = new TBitBtn(Panel1, "BitBtn1");
  BitBtn1->SetCaption("OK");
  BitBtn1->SetBounds(128, 430, 90, 30);
  BitBtn1->SetDefault(true);
  BitBtn1->SetModalResult(mrOk);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
}

// The button's modal result ends the modal show; shown without waiting, the panel is simply closed.
void TFormTK::BitBtn1Click(TObject*) {
  if (!Modal()) Close();
}

// The caption is rebuilt from the stored format each time, never edited in place, so marking a row
// again replaces its old mark instead of adding to it.
void TFormTK::SetRowMark(TLabel* row, const char* mark) { row->SetCaption(FireRowText(FireRowFormat(row->Name()), mark)); }
