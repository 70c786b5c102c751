/*
 * Builds a fixed-size, stay-on-top notice window over the main window: a navy band holding a white
 * heading, a label below it, a read-only navy memo with the terms text, and one button. Clicking
 * the button closes the window, and the close handler then has it free itself.
 */
#include "app/notice_window.h"

#include "app/option_look.h"

TForm8::TForm8(TForm* owner) : TForm("Form8", owner) {
  SetCaption("ご確認下さい");
  SetBorderStyle(TBorderStyle::bsSingle);
  // Minimise and maximise without the system menu: the window has no close box; its button closes it.
  SetBorderIcons(biMinimize | biMaximize);
  SetFormStyle(TFormStyle::fsStayOnTop);
  SetClientSize(397, 353);
  // Centred over the application's main form rather than over the screen.
  SetPosition(TPosition::poMainFormCenter);
  SetColor(look::kWindow);
  Font().SetName("ＭＳ ゴシック");
  // A negative height gives the character height in pixels rather than the cell height.
  Font().SetHeight(-12);
  Font().SetColor(look::kNavy);

  Band = new TShape(this, "Band");
  Band->SetBounds(10, 10, 377, 36);
  Band->SetBrushColor(look::kNavy);
  // The band's 2 px outline uses the chosen-option blue, set against its navy fill.
  Band->SetPenColor(look::kChosen);
  Band->SetPenWidth(2);

  HeadingLabel = new TLabel(this, "HeadingLabel");
  HeadingLabel->Font().SetColor(clWhite);
  HeadingLabel->Font().SetBold(true);
  HeadingLabel->Font().SetHeight(-14);
  HeadingLabel->SetCaption("「KZ check」のご利用について");
  HeadingLabel->SetLeft(24);
  // Top 20 places the heading inside the band, which spans 10 to 46 vertically.
  HeadingLabel->SetTop(20);

  DepartmentLabel = new TLabel(this, "DepartmentLabel");
  DepartmentLabel->SetCaption("Zelmo DeckPlate 技術部");
  DepartmentLabel->SetLeft(240);
  // Top 52 fits this label between the band's bottom (46) and the memo's top (70).
  DepartmentLabel->SetTop(52);

  Memo1 = new TMemo(this, "Memo1");
  Memo1->SetBounds(10, 70, 377, 236);
  Memo1->SetColor(look::kNavy);
  Memo1->Font().SetColor(clWhite);
  Memo1->Font().SetHeight(-11);  // the longest line fits the width
  // Read-only, so the terms can be scrolled and selected but never edited.
  Memo1->SetReadOnly(true);
  Memo1->Lines().Assign({
      "KZ check はデッキ合成スラブ用構造計算ソフトです。",
      "本ソフトウェアのご使用にあたり、下記事項についてご了承下さい。",
      "ご了承頂けない場合は、本ソフトウェアのご利用を中止願います。",
      "",
      "□著作権等",
      " 本プログラムの著作権は Zelmo DeckPlate が保有しています。",
      " 本プログラムは改変せず、そのままの形でご使用下さい。",
      "",
      "□免責事項",
      " 本プログラムの使用にあたっては、使用者自身の責任の下に行っ",
      " てください。",
      " 本プログラムの使用によるいかなる損害に対しても、作者は一切",
      "の責任を 負いかねます。",
      " 本プログラムの内容に不都合・不具合が生じた場合、または作者",
      " が必要と 認めた場合、その修正・改訂のためのプログラムの訂正",
      " を行います。",
      " ただし、作者はプログラム訂正の義務を負うものではありません。",
      "",
      "　　　　　　　　　　　　　　　　　　　　　　　　　以上",
  });

  BitBtn1 = new TBitBtn(this, "BitBtn1");
  BitBtn1->SetBounds(150, 315, 97, 30);
  BitBtn1->SetCaption("確　認");

  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TForm8::BitBtn1Click(TObject* /*Sender*/) { Close(); }

// caFree makes the form destroy itself once closed, so each showing needs a newly made TForm8.
void TForm8::FormClose(TObject* /*Sender*/, TCloseAction& Action) { Action = TCloseAction::caFree; }
