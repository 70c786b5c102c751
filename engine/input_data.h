// The design-condition record: every design condition of the main window, the print settings, the
// frame stiffness ratios and reactions and the remark lines, in the order the data file stores them.
// A save makes it from the main window's one reading (engine/file_record.h); engine/shown_design.h
// lists the places a new design condition touches.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class CInputData {
 public:
  static constexpr int kStiffnessCount = 12;  // element 0 unused, frames 1..11
  static constexpr int kRemarkCount = 15;

  CInputData();
  CInputData(const CInputData& other);
  CInputData& operator=(const CInputData& other);
  ~CInputData() = default;

  // Every field back to its default.
  void SetDefaults();
  // Copies all fields of the source, texts included.
  void Assign(const CInputData& source);
  // Plate index of the deck code: 0, 1, 2 = plate 1.0, 1.2, 1.6 mm.
  int32_t ThicknessIndex() const;

  bool operator==(const CInputData& other) const = default;

  // Texts are UTF-8; code page 932 only in the data file.
  int32_t DeckType;               // 10 + plate index (rib 50), 30 + plate index (rib 75); old files 1..4
  int32_t Coating;                // 0..7 rows of the full coating list
  int32_t DeckWeight;             // N/m²
  int32_t Shoring;                // 5 none, 6 shoring during construction
  int32_t SupportType;            // 1 three-span, 2 two-span, 3 simple span
  int32_t DesignSpan;             // mm
  int32_t ConstructionSpan;       // mm
  int32_t CantileverSpan;         // mm, 0 = none
  int32_t ConcreteKind;           // 4 normal, 5 lightweight 1, 6 lightweight 2
  int32_t FcIndex;                // 0, 1, 2 = Fc 18, 21, 24
  int32_t ConcreteThickness;      // mm above the ribs
  int32_t ConstructionLoadKind;   // 7 = 1470 N/m², 8 = 1960 N/m²
  int32_t OtherConstructionLoad;  // N/m²
  int32_t BuildingUse;            // row 0..7 of the building-use list
  int32_t LiveLoad;               // N/m²
  int32_t FinishLoad;             // N/m²
  int32_t CreepCheck;             // 14 check, 15 none, 0 not offered
  int32_t CrackRebar;             // 9 automatic, 10..13 the fixed meshes and bars
  int32_t UnitWeightMethod;       // 18 exact, 19 approximate
  std::string FormatMarker;       // "Type_10"
  std::string FireRebar;          // "T" with fire-protection reinforcement, empty without
  int32_t HorizontalCheck;        // 1 on, 0 off
  int32_t ConnectionType;         // 0 plug weld, 1 headed stud, 2 shot pin
  double ConnectorStrength;       // kN per connection
  double StoreyShearCoef;         // Ci
  int32_t SeismicLiveLoad;        // N/m²
  int32_t GirderSpanX;            // Lx, mm
  int32_t JointSpacingX;          // Px, mm
  int32_t GirderSpanY;            // Ly, mm
  int32_t JointSpacingY;          // Py, mm
  int32_t StudTwoRows;            // 1 = two studs per rib
  int32_t StudDiameterIndex;      // 0..3 = 13, 16, 19, 22 mm
  int32_t StudLength;             // mm
  int32_t StudThroughDeck;        // 1 through the deck, 0 directly on the flange
  int32_t ShearValueMode;         // 1 = the shear-value method (from a given slab shear)
  int32_t SlabTransferShear;      // kN
  int32_t FrameCountX;            // Nx
  int32_t FrameCountY;            // Ny
  int32_t OuterFrameDistanceX;    // Ltx, mm
  int32_t OuterFrameDistanceY;    // Lty, mm
  int32_t ShearJointSpacingX;     // Px in the shear-value method, mm
  int32_t ShearJointSpacingY;     // Py in the shear-value method, mm
  std::array<double, kStiffnessCount> StiffnessRatioX;
  std::array<double, kStiffnessCount> StiffnessRatioY;
  int32_t FrameReactionY;         // Ry, kN
  int32_t FrameReactionX;         // Rx, kN
  int32_t FrameReactionsSet;      // 1 = confirmed reactions
  // The frame counts and the slab shear Q (kN) the confirmed reactions were set for; 0 when the file
  // does not say (the reactions then belong to the file's own frame counts and Q).
  int32_t ReactionFrameCountX;
  int32_t ReactionFrameCountY;
  int32_t ReactionTransferShear;
  std::string PrintTitle;         // "件名を入力" = none
  int32_t PageNumberPosition;     // 0 none; 10..12 top, 20..22 bottom (left, centre, right)
  int32_t PageNumberStyle;        // 0 "1,2,3", 1 "-1-,-2-,-3-"
  int32_t FirstPageNumber;
  int32_t PrintRemarks;           // 1 = print the remarks
  std::array<std::string, kRemarkCount> Remarks;
  int32_t DataVersion;            // layout read: 5 tagged; 0, 1, 9, 10 by position; -1 while reading
  int32_t DeckHeight;             // 50 or 75, derived by the reader
  int32_t PlateThicknessCode;     // 10, 12, 16, derived by the reader
};
