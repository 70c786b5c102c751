// The calculation blocks of the horizontal-load sheet: the strength of one connection, the rigid-floor
// checks and the checks of the shear-value method. DrawHorizontalSheet chooses which blocks are drawn and
// in which order from the design record (engine/shown_design.h): the method (ShownDesign.ShearValueMode,
// the main window's CheckBox3) and the connection (ShownDesign.ConnectionIndex, its ComboBox5: 0 plug
// weld, 1 headed stud, 2 shot pin).
//
// Every block draws on SheetCanvas from the output state the sheet frame has set, computes no
// structural value (the engine's globals are shown as they are stored, in each line's format) and
// never clears a failure flag: a failed check sets its flag to 1, and the frame clears all nine flags
// when the sheet starts (ClearHorizontalSheetFlags).
//
// Common entry state of every block:
//   - SheetOutputMode 1 (screen) or 2 (paper), SheetCanvas, DotsPerInch and PixelsPerMm of that device;
//   - the font of SheetCanvas at BaseFontSize (10 on both devices in the calculation part) in TextColor,
//     not bold;
//   - OriginX (0 px on screen, 13 mm on paper in the calculation part), OriginY (the top of the
//     calculation part), LinePitch (6 on screen, 4 on paper), FractionBarFactor (0.45 / 0.48);
//   - the sheet texts of the vertical sheet (SetVerticalSheetTexts / SetSheetConstantTexts): FcText,
//     StressUnitText, ForceUnitText, RootSignText.
// Common exit state: the font back at BaseFontSize in TextColor, not bold; OriginX, OriginY and
// LinePitch unchanged; the pen at the end of the last text drawn.
#pragma once

// The last line of a check block (mm below OriginY) from which the sheet frame goes on. Set by the
// design-conditions blocks and the check blocks; the strength blocks leave it alone.
inline int SectionEndCursor = 0;

// ---- Strength of the connection -------------------------------------------------------------------

// Ultimate shear strength q of one headed stud: shank area and Ec, qs1, the rib reduction α (only
// with the studs welded through the deck laid on across the beam, ShownDesign.StudsThroughDeck) and q.
// Entry: LineCursor on the block's title line plus the small gap the frame adds after it.
// Exit: LineCursor on the last line of the block (the q line). JudgeColumn, CheckFailed, the flags and
// SectionEndCursor are not touched; the frame continues from the pen.
void DrawStudStrength();

// Allowable horizontal shear of the slab with burn-through plug welds, q1 + q2' + q2'', judged against
// the design shear Qd (a capacity equal to Qd passes). Rigid-floor method only.
// Entry: as DrawStudStrength.
// Exit: LineCursor on the capacity line, which carries the verdict; JudgeColumn 175 (screen) or 160
// (paper); CheckFailed 1 when the capacity is below Qd, else 0; PlugWeldShearNG := 1 on failure.
// SectionEndCursor is not touched; the frame continues from the pen (after the verdict mark).
void DrawPlugWeldCapacity();

// ---- Rigid-floor method -----------------------------------------------------------------------------

// In-plane shear of the floor: Q, the shear areas and τx, τy against Fs (a stress equal to Fs passes),
// then, in the same call, the slab-to-beam connection block (DrawSlabBeamConnectionCheck).
// Entry: LineCursor on the last line drawn before the block (the title goes one LinePitch below it).
// Exit: SectionEndCursor := trunc(LinePitch × 0.5 + LineCursor), LineCursor on the Y spacing line;
// JudgeColumn 175 / 160; CheckFailed of the last verdict; InPlaneShearNG := 1 when τx or τy fails,
// ConnectionSpacingNG := 1 when Gx < Px or Gy < Py.
void DrawInPlaneShearCheck();

// The slab-to-beam connection block alone: for headed studs the required numbers Nx, Ny and the
// spacings Gx = Lx/Nx, Gy = Ly/Ny; for plug welds and shot pins Gx = Lx·q/Q, Gy = Ly·q/Q; each judged
// against the pitch entered (Gx = Px passes). DrawInPlaneShearCheck calls it after the in-plane shear;
// the frame never calls it on its own.
// Entry: as DrawInPlaneShearCheck, LineCursor on the line after which the block's title goes.
// Exit: SectionEndCursor := trunc(LinePitch × 0.5 + LineCursor), LineCursor on the Y verdict line;
// JudgeColumn 175 / 160; ConnectionSpacingNG := 1 on a failure.
void DrawSlabBeamConnectionCheck();

// ---- Shear-value method (ShownDesign.ShearValueMode) ------------------------------------------------

// Plug welds and shot pins: the allowable joint shear along the outer frames, Qc(x) against Qx and
// Qc(y) against Qy, and the allowable interface shear Qi against Qy (a capacity equal to the reaction
// passes; the reaction is compared unrounded and printed as a whole number).
// Entry: LineCursor on the last line drawn before the block (its title goes one LinePitch below).
// Exit: SectionEndCursor := trunc(LinePitch × 0.5 + LineCursor), LineCursor on the Qi line (on screen
// the line of its numeric formula); AlignX after the "Ｑi" label; JudgeColumn 175 / 160;
// JointShearXNG, JointShearYNG, InterfaceShearNG := 1 on their failures.
void DrawJointShearCheck();

// Headed studs: the admissible stud spacing against the pitches Px, Py, and the allowable shear of the
// concrete slab Qix against Qx and Qiy against Qy.
// Entry: as DrawJointShearCheck (the block starts 1.5 LinePitch below LineCursor).
// Exit: SectionEndCursor := trunc(LinePitch × 0.5 + LineCursor), LineCursor on the Qiy line (on screen
// the line of its numeric formula); AlignX after the "Ｑiy" label; JudgeColumn 175 / 160;
// StudSpacingNG, SlabShearXNG, SlabShearYNG := 1 on their failures.
void DrawStudSpacingCheck();
