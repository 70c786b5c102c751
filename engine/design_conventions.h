// Conventions of the design conditions that every part of the program reads the same way: how the
// main window's controls encode a choice, and how a control's text is read as a whole number.
// Nothing here reads a window; the codes and texts are compared where the controls are read.
#pragma once

#include <string>

#include "platform/text.h"

// Connection type to the steel beams: the item index of the main window's connection box
// (TForm1.ComboBox5), and the engine's ConnectionType.
inline constexpr int kPlugWeld = 0;    // "焼抜き栓溶接"
inline constexpr int kHeadedStud = 1;  // "頭付きスタッド"
inline constexpr int kShotPin = 2;     // "打込み鋲"

// Fire-protection reinforcement: the caption of the toggle TForm1.BitBtn10, each with its trailing
// blank. The state is read by comparing the caption.
inline constexpr const char* kFireRebarOnCaption = "耐火補強筋-有 ";
inline constexpr const char* kFireRebarOffCaption = "耐火補強筋-無 ";

// What the slab shear field (TForm1.MaskEdit4) reports when it is empty or unreadable, and when it is
// zero; the stiffness-ratio window reports the same.
inline constexpr const char* kShearMissingMessage = "スラブ伝達水平せん断力を入力して下さい。";
inline constexpr const char* kShearZeroMessage = "スラブ伝達水平せん断力を再設定して下さい。";

// The coating item whose deck weight is typed by hand; the sheets name no coating for it.
inline constexpr const char* kOtherCoatingText = "他[めっき]";

// A control's text as a whole number: false (value untouched) when the text is not one.
inline bool ReadInt(const std::string& text, int& value) {
  try {
    value = StrToInt(text);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}
