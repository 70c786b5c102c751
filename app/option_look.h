// Colours and the option look of the main window.
#pragma once

#include "platform/controls.h"

namespace look {

constexpr TColor kNavy = RGBColor(42, 48, 88);        // window text, input fields, options not chosen
constexpr TColor kChosen = RGBColor(0, 128, 255);     // the chosen option
constexpr TColor kWindow = RGBColor(231, 234, 238);   // window background
constexpr TColor kHeading = RGBColor(64, 72, 134);    // group headings

// A chosen option is blue and bold; the others navy and regular.
inline void SetOptionLook(TControl* option, bool chosen) {
  option->Font().SetColor(chosen ? kChosen : kNavy);
  option->Font().SetBold(chosen);
}

}  // namespace look
