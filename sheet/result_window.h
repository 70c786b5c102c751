// The result window: the vertical and horizontal sheets on two scrolling images, a toolbar and a menu
// to print (with or without the fire appendix), switch the sheet on display, open the print settings
// and return to the input window. And the busy popup shown while a calculation or a print runs.
#pragma once

#include "platform/forms.h"
#include "platform/printer.h"
#include "sheet/output.h"
#include "sheet/sheet_frame.h"

// Busy popup: a borderless panel "　計算中 ・・・" / "　印刷中 ・・・", shown for one command.
class TForm5 : public TForm {
 public:
  explicit TForm5(TForm* owner);
  TPanel* Panel1;
};

// Shows a busy popup with the hourglass for the life of the object: owned by `owner`, shown, painted
// once; on destruction (also when an error ends the command) hidden and the cursor back to default.
// The hidden popup is kept for the next command of the same owner (it goes with the owner); one
// without an owner is released.
class BusyPopup {
 public:
  BusyPopup(TForm* owner, const std::string& caption);
  ~BusyPopup();
  BusyPopup(const BusyPopup&) = delete;
  BusyPopup& operator=(const BusyPopup&) = delete;
  TForm5* Form() const { return form_; }

 private:
  TForm5* form_;
};

class TForm3 : public TForm {
 public:
  TForm3();
  ~TForm3() override;
  TForm3(const TForm3&) = delete;
  TForm3& operator=(const TForm3&) = delete;

  TToolBar* ToolBar1;
  TSpeedButton* SpeedButton2;  // 印刷
  TSpeedButton* SpeedButton7;  // 印刷(耐火付)
  TSpeedButton* SpeedButton3;  // 閉じる
  TSpeedButton* SpeedButton6;  // 表示切替
  TSpeedButton* SpeedButton1;  // 印刷の設定
  TSpeedButton* ToolSpacer1;   // hidden, disabled, 1 px
  TSpeedButton* SpeedButton4;  // 耐火チェック
  TScrollBox* ScrollBox1;
  TImage* Image1;
  TScrollBox* ScrollBox2;
  TImage* Image3;
  TMainMenu* MainMenu1;
  TMenuItem* FileMenu1;
  TMenuItem* N1;
  TMenuItem* N2;
  TMenuItem* N5;
  TMenuItem* N3;
  TMenuItem* N4;
  TPrintDialog* PrintDialog1;

  // Fields of the window that the sheets use; the cells themselves live with the output state so that
  // they exist before the window does.
  double& FractionBarFactor = ::FractionBarFactor;
  int& LastFormulaY = ::LastFormulaY;

  void N1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void N2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void N5Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void N3Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void N4Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void ScrollBox1MouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled);
  void ScrollBox2MouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled);

  // Shows the vertical sheet (images, scroll boxes, the fire commands of the toolbar, the switch's
  // caption) or the horizontal one.
  void ShowVerticalView();
  void ShowHorizontalView();
  // Height of both sheet images; the scroll boxes scroll over it.
  void SetSheetHeight(int height);
  // Makes a sheet's image width x height (never narrower than designed, 565 px) with a bitmap that
  // holds all of it, and the scroll ranges follow the image.
  void SizeVerticalSheetImage(int width, int height);
  void SizeHorizontalSheetImage(int width, int height);
  // Makes the bitmap of a sheet's image (Image1 or Image3), unless it has one as large, with room for
  // the sheets of most designs beyond the designed size, so that a calculation seldom makes it again;
  // what the old bitmap holds is kept.
  void PrepareSheetBitmap(TImage* image);
  // What each sheet is drawn on: its image's canvas (or screenCanvas in its place, to record what the
  // image would receive) down to the image's height, in the window's font.
  SheetTarget VerticalSheetTarget(TCanvas* screenCanvas = nullptr);
  SheetTarget HorizontalSheetTarget(TCanvas* screenCanvas = nullptr);

 private:
  TSpeedButton* MakeToolButton(const std::string& name, const std::string& caption, const std::string& hint,
                               const char* fontName, int width);
  void SizeSheetImage(TImage* image, TScrollBox* box, int width, int height);
  // Closes the print-settings window, when it is open, as its cancel button does.
  void CloseOpenPrintSettings();
};

extern TForm3* Form3;

// Window placement: a window that would reach within 35 px of the bottom of the screen is moved to the
// top (5 px), shrunk to the screen height less 40 and centred horizontally. Returns false when it fits.
struct WindowPlace {
  int left;
  int top;
  int height;
};
bool FitToScreenHeight(int screenWidth, int screenHeight, int width, WindowPlace& place);
