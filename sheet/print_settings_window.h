// The print-settings window "印刷用設定": project title, page-number position, style and start number,
// and up to 15 remark lines. Shown without waiting from the sheet window, which stays disabled while
// it is up; its two buttons confirm or restore the settings.
#pragma once

#include "platform/forms.h"

class TForm7 : public TForm {
 public:
  TForm7();

  TLabel* Label1;
  TEdit* Edit1;
  TLabel* Label4;
  TGroupBox* GroupBox4;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TRadioButton* RadioButton4;
  TRadioButton* RadioButton5;
  TRadioButton* RadioButton6;
  TRadioButton* RadioButton7;
  TGroupBox* GroupBox1;
  TLabel* Label5;
  TLabel* Label6;
  TComboBox* ComboBox1;
  TEdit* Edit2;
  TUpDown* UpDown2;
  TCheckBox* CheckBox1;
  TShape* Shape7;
  TLabel* Label7;
  TRichEdit* RichEdit1;
  TLabel* Label2;
  TLabel* Label3;
  TBitBtn* BitBtn2;
  TBitBtn* BitBtn1;

  // Confirms (dialog result OK) or restores (Cancel) the settings.
  void ApplyPrintSettings();
  // The position buttons' handler: colours, number controls and the position code.
  void UpdatePageNumberControls();

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void RadioButton1Click(TObject* Sender);
  void Edit1Click(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void Edit2KeyPress(TObject* Sender, char16_t& Key);

 private:
  // The position buttons with their codes.
  struct PositionButton {
    TRadioButton* button;
    int code;
  };
  std::vector<PositionButton> PositionButtons() const;
  void SetNumberControlsEnabled(bool enabled);
  // Closes the window after either button.
  void FinishButton(bool modified);
  // A start number the page numbers can use (F8): digits forming 1..9999.
  bool StartNumberAcceptable() const;
};

extern TForm7* Form7;

inline constexpr const char* kStartPageRefusal = "開始番号は 1 から 9999 までの数字で入力して下さい。";
