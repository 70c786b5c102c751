// "3)ずれ止めのせん断力": the longitudinal shear flow τ between the deck and the concrete at plug welds
// or shot pins, judged against the allowable shear of the connection τa (N/mm per metre). Headed
// studs have no such section. A failure sets DesignStageNG.
//
// Without shoring τ = Q_L·cSn/cIn with Q_L = ½·W_LL·Ld. With shoring the slab's own weight first
// loads the shoring reaction V = ⅝·W_DL·Ld, whose half Q_w acts on the n = 45 section, and Q_L adds on
// the n = 15 section.
#pragma once

// The section as the sheet reaches it after the design-stage stresses: on paper the page-room check,
// half a pitch, then the section itself, or with headed studs only another half pitch.
void DrawShearFlowAtConnectors();
// The section itself, from the current LineCursor; leaves LineCursor one pitch below the τ row, on
// the verdict row when the mark had to move down, or (shoring on screen) on the row of the result.
void DrawShearConnectorCheck();
