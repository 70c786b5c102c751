// TForm1::GetInputData: the record a save writes. The design is the main window's one reading
// (ShownDesignOf); the print settings, the remarks and the frame state of the stiffness-ratio window
// are taken beside it, and FileRecordOf (engine/file_record.h) works the record out of them. No
// design control is read here.
#include <string>

#include "app/design_reading.h"
#include "app/main_window.h"
#include "engine/file_record.h"
#include "engine/frame_reaction_state.h"
#include "engine/input_data.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"

namespace {

TShownPrintSettings ShownPrintSettings() {
  TShownPrintSettings p;
  p.Title = PrintTitle;
  p.PageNumberPosition = PageNumberPosition;
  p.PageNumberStyle = PageNumberStyle();
  p.FirstPageText = Form7 != nullptr ? Form7->Edit2->Text() : StartPageText;
  p.PrintRemarks = RemarksSwitchOn();
  for (int r = 0; r < CInputData::kRemarkCount; ++r) p.Remarks[static_cast<size_t>(r)] = RemarkLine(r);
  return p;
}

TShownFrames ShownFrames() {
  TShownFrames f;
  f.RatioX = StiffnessRatioX;
  f.RatioY = StiffnessRatioY;
  f.Reactions = FrameReactionState;
  return f;
}

}  // namespace

void TForm1::GetInputData(CInputData& data) {
  data = FileRecordOf(ShownDesignOf(*this), ShownPrintSettings(), ShownFrames());
}
