// The notice on the terms of use: shown on the first start and from the link on the main window.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

class TForm8 : public TForm {
 public:
  explicit TForm8(TForm* owner);

  TShape* Band;           // heading band
  TLabel* HeadingLabel;   // "「KZ check」のご利用について"
  TLabel* DepartmentLabel;
  TMemo* Memo1;
  TBitBtn* BitBtn1;       // "確　認"

  void BitBtn1Click(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
};
