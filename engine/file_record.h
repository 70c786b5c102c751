// The record a save writes (CInputData), made from the design as the main window shows it
// (TShownDesign), the print settings and remarks, and the frame state of the stiffness-ratio window.
//
// The main window is read once, by ShownDesignOf (app/design_reading.h); the save's record is worked
// out from that reading here, so the file and the calculation never read a control each in their own
// way. Nothing here reads a window.
#pragma once

#include <array>
#include <string>

#include "engine/frame_reaction_state.h"
#include "engine/input_data.h"
#include "engine/shown_design.h"

// The print settings as the print-settings window shows them.
struct TShownPrintSettings {
  std::string Title;               // the project title (kept as PrintTitle)
  int PageNumberPosition = 0;      // 0 none; 10..12 top, 20..22 bottom
  int PageNumberStyle = 0;         // item of the style box
  std::string FirstPageText = "1"; // the first page's number as typed
  bool PrintRemarks = false;       // the remarks switch
  std::array<std::string, CInputData::kRemarkCount> Remarks;  // lines 0..14, "" where the memo has none
};

// The stiffness ratios in use and the reaction state.
struct TShownFrames {
  FrameRatioArray RatioX{};
  FrameRatioArray RatioY{};
  TFrameReactionState Reactions;
};

// The record to save. A number field that does not hold a number raises EConvertError (the save is
// then abandoned): fields are converted in the record's order, so the first such field is the one
// reported. The fields only the reader sets (DataVersion, DeckHeight, PlateThicknessCode) keep their
// defaults.
CInputData FileRecordOf(const TShownDesign& design, const TShownPrintSettings& print, const TShownFrames& frames);
