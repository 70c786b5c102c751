// What the fire check reads from the design as the main window showed it and from the engine, one
// question at a time. Used by the association's and the maker's fire-resistance schemes alike.
#pragma once

namespace fire_conditions {

// Span of the design stage in cm.
double Span();
// The permissible-load formulas take the span in metres squared.
double SpanMetresSquared();
// Normal concrete: the first concrete button is down; otherwise lightweight.
bool NormalConcrete();
// Simple support: the "単純梁" button is down; otherwise continuous (two or three spans).
bool SimpleSupport();
// Shoring in the construction stage.
bool Shoring();
// The crack-control bar is the φ6-150 mesh.
bool MeshPhi6At150();
// The crack-control bar is a φ6 mesh (either pitch).
bool MeshPhi6();

// A connection that cannot be read.
inline constexpr int kConnectionUnknown = -1;
// The connection to the steel beams (kPlugWeld, kHeadedStud or kShotPin of design_conventions.h),
// kConnectionUnknown while its field is not on show.
int ConnectionType();
// The horizontal-load check is on, so the engine took the connection pitches.
bool PitchesTaken();
// The pitch across the deck (Py) is at most 300 mm; false while the pitches were not taken.
bool PitchYWithin300();
// The diameter of the stud on the deck in use is 16 mm or more; false while its field is not on show.
bool StudDiameter16OrMore();
// The diameter of the stud on the deck in use is 13 mm; false while its field is not on show.
bool StudDiameter13();
// The stud length is at least `mm` (compared as a whole number of mm); false while the length field
// is not on show or does not hold a whole number. The field is read only when this is asked.
bool StudLengthAtLeast(int mm);

}  // namespace fire_conditions
