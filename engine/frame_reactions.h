// The engine's default frame reactions of the shear-value method. The reaction state itself belongs to
// the stiffness-ratio window, kept with the engine (engine/frame_reaction_state.h).
#pragma once

#include "engine/frame_reaction_state.h"

// Run by PrepareCalcInput in the shear-value method with Q and the frame counts of the calculation
// already stored.
void ApplyDefaultFrameReactions();
