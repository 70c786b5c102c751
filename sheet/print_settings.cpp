#include "sheet/print_settings.h"

#include "platform/text.h"
#include "sheet/form7.h"

TPrintSettings PrintSettings;

int PageNumberStyle() { return Form7 != nullptr ? Form7->ComboBox1->ItemIndex() : 0; }

bool PageNumberControlsEnabled() { return Form7 != nullptr && Form7->ComboBox1->Enabled(); }

bool RemarksSwitchOn() { return Form7 != nullptr && Form7->CheckBox1->Checked(); }

std::string RemarkLine(int index) { return Form7 != nullptr ? Form7->RichEdit1->Lines().Strings(index) : std::string(); }

std::string TitleFieldText() { return Form7 != nullptr ? Form7->Edit1->Text() : std::string(kNoTitle); }

int CountRemarkLines() {
  if (!RemarksSwitchOn()) return 0;
  int count = 0;
  for (int i = 0; i < kMaxRemarkLines; ++i)
    if (!RemarkLine(i).empty()) count = i + 1;
  return count;
}

int StartPageNumber() { return StrToIntDef(Trim(StartPageText), 1); }
