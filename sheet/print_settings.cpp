#include "sheet/print_settings.h"

#include "platform/text.h"
#include "sheet/print_settings_window.h"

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

int StartPageNumber() {
  // The settings window takes 1 to 9999; anything else (empty, not a number, or out of range from a
  // data file) prints from page 1, so that page numbers never run past what an int holds.
  const int number = StrToIntDef(Trim(StartPageText), 1);
  return number >= 1 && number <= 9999 ? number : 1;
}
