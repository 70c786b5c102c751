/*
 * Prints the engine values and the drawn records of the later calculation sections for two slab
 * cases, and asserts nothing. Dump enters and calculates a case and prints the calculated globals.
 * It then records the construction stage, notes the record count, and prints only the records that
 * the design-stage, shear-flow and deflection sections add after it. The test runs the default
 * case, then a heavier one with creep, shoring, a cantilever and a 120 thickness.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "tests/vertical/f1_fixture.h"
#include "vertical/construction_stage.h"
#include "vertical/design_positive.h"
#include "vertical/design_negative.h"
#include "vertical/shear_flow.h"
#include "vertical/deflection_rebar.h"
#include "sheet/pages.h"
#include "engine/calc_input.h"
namespace {
void Dump(const f1::SlabCase& c, int mode) {
  f1::EnterAndCalculate(c);
  // %.17g prints enough digits to tell any two doubles apart, so values can be compared exactly
  // between runs.
  printf("W_DL=%.17g WLL=%.17g M=%.17g Zc=%.17g sc=%.17g Fc3=%.17g Zt=%.17g st=%.17g F15=%.17g creep=%d\n", SlabSelfWeight, SuperimposedLoad, DesignMoment, CompositeZc, DesignCompStress, LimitConcreteComp, DesignTensionModulus, DesignTensionStress, LimitDeckTension, CreepCheckOn);
  printf("MDL=%.17g MLL=%.17g Zte=%.17g sb=%.17g NegLoad=%.17g Me=%.17g eZt=%.17g sn=%.17g lim=%.17g\n", CreepDeadMoment, CreepLiveMoment, DeckModulusBottom, CreepBottomStress, NegativeMomentLoad, NegativeMoment, CompositeEZt, NegativeMomentStress, LimitConcreteTension);
  printf("Mc=%.17g sc=%.17g limc=%.17g exc=%d QL=%.17g V=%.17g tau=%.17g ta=%.17g Sn=%.17g In=%.17g Sn45=%.17g In45=%.17g\n", CantileverDesignMoment, CantileverDesignStress, LimitCantileverTension, CantileverMomentExceedsMe, InterfaceShearForce, ShoringReaction, InterfaceShearFlow, ConnectorAllowableShear, CompositeSn, CompositeIn, CompositeSn45, CompositeIn45);
  printf("dd=%.17g ld=%.17g dc=%.17g lc=%.17g ratio=%.17g lim=%.17g area=%.17g pitch=%d E=%.17g\n", DesignDeflection, LimitDeflDesign, CantileverDesignDeflection, LimitDeflCantileverDesign, CrackRebarRatio, LimitCrackRebarRatio, CrackRebarArea, CrackRebarPitch, SteelYoungModulus);
  f1::RecordedSheet sheet(mode);
  sheet.BeginCalculationPart();
  PageHeightPx = 1000000;
  DrawConstructionStage();
  printf("LC after construction %d\n", LineCursor);
  // Records before this index come from the construction stage and are left out of the listing
  // below.
  size_t start = sheet.Records().size();
  DrawDesignStagePositiveMoment();
  DrawDesignStageNegativeMoment();
  DrawShearFlowAtConnectors();
  DrawDeflectionsAndCrackRebar();
  for (size_t i = start; i < sheet.Records().size(); ++i) {
    const auto& r = sheet.Records()[i];
    // A text record prints its left edge, top, right edge, font size and text; every other record
    // prints as a line from x1,y1 to x2,y2.
    if (r.kind == CanvasRecord::Text) printf("T %5d %5d %5d fs%d [%s]\n", r.x1, r.y1, r.x2, r.fontSize, r.text.c_str());
    else printf("L %5d %5d - %5d %5d\n", r.x1, r.y1, r.x2, r.y2);
  }
  printf("LC end %d NG %d %d %d\n", LineCursor, ConstructionStageNG, DesignStageNG, CrackRebarNG);
}
TEST(VerticalScratch, Dump) {
  f1::SlabCase c;
  Dump(c, 1);
  c.live = "9000"; c.creep = true; c.cantilever = 1000; c.shoring = true; c.thickness=120;
  Dump(c, 1);
}
}
