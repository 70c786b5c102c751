/*
 * Builds a borderless, always-on-top splash form centred on the screen: a navy panel holding the
 * product name, a yellow rule, the starting notice and publisher lines. The version label stays
 * blank until the form's create event fills it from the executable's version. ShowBusyCursor is
 * called separately to put the hourglass on the form and its panel.
 */
#include "app/about_box.h"

#include "app/option_look.h"
#include "platform/os.h"

TAboutBox::TAboutBox(TForm* owner) : TForm("AboutBox", owner) {
  SetBorderStyle(TBorderStyle::bsNone);
  SetFormStyle(TFormStyle::fsStayOnTop);
  SetClientSize(275, 137);
  SetPosition(TPosition::poScreenCenter);

  Panel1 = new TPanel(this, "Panel1");
  // The panel covers the whole 275×137 client area, so its navy is the form's only visible
  // background.
  Panel1->SetBounds(0, 0, 275, 137);
  Panel1->SetColor(look::kNavy);
  Panel1->SetBevelOuter(TBevelCut::bvRaised);

  ProductName = new TLabel(Panel1, "ProductName");
  ProductName->Font().SetName("Times New Roman");
  ProductName->Font().SetHeight(-27);
  ProductName->Font().SetBold(true);
  ProductName->Font().SetColor(clWhite);
  ProductName->SetCaption("KZ check");
  ProductName->SetLeft(18);
  ProductName->SetTop(12);

  Rule = new TShape(Panel1, "Rule");
  // From left 18, a width of 238 ends at 256, leaving 19 pixels to the right edge of 275.
  Rule->SetBounds(18, 48, 238, 2);
  Rule->SetBrushColor(RGBColor(255, 255, 0));
  Rule->SetPenColor(RGBColor(255, 255, 0));

  Version = new TLabel(Panel1, "Version");
  Version->Font().SetName("Trebuchet MS");
  Version->Font().SetHeight(-13);
  Version->Font().SetColor(clWhite);
  Version->SetLeft(200);
  Version->SetTop(26);

  StartingLabel = new TLabel(Panel1, "StartingLabel");
  StartingLabel->Font().SetColor(RGBColor(51, 153, 255));
  StartingLabel->Font().SetBold(true);
  StartingLabel->SetCaption("プログラムを起動中です ・・・");
  StartingLabel->SetLeft(18);
  StartingLabel->SetTop(64);

  PublisherLabel = new TLabel(Panel1, "PublisherLabel");
  PublisherLabel->Font().SetName("Times New Roman");
  PublisherLabel->Font().SetHeight(-11);
  PublisherLabel->Font().SetColor(clWhite);
  PublisherLabel->SetCaption("Published by Zelmo DeckPlate");
  PublisherLabel->SetLeft(18);
  PublisherLabel->SetTop(98);

  YearsLabel = new TLabel(Panel1, "YearsLabel");
  YearsLabel->Font().SetName("Times New Roman");
  YearsLabel->Font().SetHeight(-11);
  YearsLabel->Font().SetColor(clWhite);
  YearsLabel->SetCaption("KZ check  2010 - 2024");
  YearsLabel->SetLeft(18);
  YearsLabel->SetTop(114);

  // The caption comes from FormCreate through OnCreate rather than from the constructor.
  OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TAboutBox::FormCreate(TObject* /*Sender*/) { Version->SetCaption("ver." + GetExeVersionString()); }

void TAboutBox::ShowBusyCursor() {
  SetCursor(crHourGlass);
  // The panel covers the form completely, so it needs the hourglass as well to show it over the
  // box.
  Panel1->SetCursor(crHourGlass);
}
