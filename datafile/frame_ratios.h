// Stiffness ratios of the frames, as the stiffness-ratio window holds them: elements 1..11 carry the
// ratio of frame i in each direction (element 0 carries no frame). The design-condition record takes
// them from here, and a loaded file puts its ratios back here.
#pragma once

#include <array>

using FrameRatioArray = std::array<double, 12>;

// The ratios in use.
extern FrameRatioArray StiffnessRatioX;
extern FrameRatioArray StiffnessRatioY;
// The ratios as last confirmed in the stiffness-ratio window.
extern FrameRatioArray ConfirmedStiffnessRatioX;
extern FrameRatioArray ConfirmedStiffnessRatioY;

// Every ratio back to 1.0, as when the window is created.
void ResetFrameRatios();
