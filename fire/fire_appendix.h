// The fire appendix of the printed vertical sheet: the heading "《 耐火認定適応の可否 》" with a note,
// and the certificates of the design's deck and fire-protection reinforcement with their marks, a few
// to a line. The closing block draws it in place of the judgement box when the sheet is printed with
// the appendix, after the fire check has run. DrawFireSuitabilitySummary draws it; its name says what
// the appendix shows (whether the design suits each certificate), and the rest of the program calls it
// the fire appendix.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kFireAppendixHeading = "《 耐火認定適応の可否 》";

// The certificate lines for the current verdicts, each "FP060FL-A001 [ ○ ]　　FP120FL-A002 [ × ]".
std::vector<std::string> FireAppendixLines();

// Draws the fire appendix from the pen on SheetCanvas, relative to OriginX; the maker certificates are
// judged again for the design in hand. Leaves the pen after the last certificate line.
void DrawFireSuitabilitySummary();
