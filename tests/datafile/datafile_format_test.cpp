// The data-file writer and reader: the exact bytes of the current layout, reading every layout back
// into a record, the recognition of layouts and the damaged inputs that must raise.
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "datafile/data_format.h"
#include "datafile/text_file.h"
#include "platform/text.h"
#include "tests/datafile/fixture_files.h"
#include "tests/datafile/record_compare.h"

using datafile_test::Differences;
using datafile_test::Fields;
using datafile_test::FileBytes;
using datafile_test::FixturePath;
using testing::IsEmpty;

namespace {

std::string Encoded(const std::vector<std::string>& lines) {
  std::vector<std::string> bytes;
  for (const std::string& line : lines) bytes.push_back(Utf8ToCp932(line));
  return JoinLinesCrLf(bytes);
}

// Reads a fixture the same way the program reads a file. A false return is reported with the file
// name but does not stop the test, so the caller's comparison still runs and lists the differing
// fields.
CInputData ReadFixture(const std::string& name) {
  CInputData data;
  const bool read = ReadInputData(data, ReadDataFileText(FixturePath(name)), FixturePath(name));
  EXPECT_TRUE(read) << name;
  return data;
}

// A record with every saved field away from its default.
CInputData UnusualRecord() {
  // Starts from the hand-written fixture, whose fields are already away from their defaults, then
  // moves the rest. 0.1 + 0.2 and 1/3 exercise the number text, 123456.789 a large value, and the
  // remark mixes half-width kana, full-width text and ASCII.
  CInputData d = ReadFixture("tagged_type10.kd10");
  d.ConnectorStrength = 0.1 + 0.2;
  d.StoreyShearCoef = 1.0 / 3.0;
  d.StiffnessRatioX[11] = 10.0 / 7.0;
  d.StiffnessRatioY[5] = 123456.789;
  d.FireRebar = "T";
  d.Remarks[7] = "半角ｶﾅと全角、ASCII mixed ～ －";
  // Comma operators set the three reaction values in one statement.
  d.ReactionFrameCountX = 10, d.ReactionFrameCountY = 3, d.ReactionTransferShear = 2400;
  return d;
}

// ---------------------------------------------------------------------------------------------------
// The record itself

TEST(DatafileRecord, DefaultsAndPlateIndex) {
  // A default-constructed record, checked field by field against the values the rest of this
  // document relies on.
  const CInputData d;
  EXPECT_EQ(d.DataVersion, 5);
  EXPECT_EQ(d.DeckHeight, 50);
  EXPECT_EQ(d.PlateThicknessCode, 12);
  EXPECT_EQ(d.StiffnessRatioX[0], 1.0);
  EXPECT_EQ(d.StiffnessRatioY[0], 1.0);
  EXPECT_EQ(d.ThicknessIndex(), 1);

  // Each case sets only the deck code. The index follows its last digit: 10, 11, 12 and 30, 31, 32
  // give 0, 1, 2.
  struct Case {
    int deckType, index;
  } cases[] = {{10, 0}, {11, 1}, {12, 2}, {30, 0}, {31, 1}, {32, 2}};
  for (const Case& c : cases) {
    CInputData r;
    r.DeckType = c.deckType;
    EXPECT_EQ(r.ThicknessIndex(), c.index) << "deck code " << c.deckType;
  }
}

TEST(DatafileRecord, CopiesCarryEveryFieldAndOwnTheirTexts) {
  // The three derived fields are moved off their defaults as well (5, 50 and 12). A copy that
  // dropped any field would then show a difference.
  CInputData original = UnusualRecord();
  original.DataVersion = 0;
  original.DeckHeight = 75;
  original.PlateThicknessCode = 16;

  CInputData copy(original);
  EXPECT_THAT(Differences(copy, original), IsEmpty());
  CInputData assigned;
  assigned = original;
  EXPECT_THAT(Differences(assigned, original), IsEmpty());

  // Changing the copy's texts must leave the original's strings untouched, so each copy owns its
  // text.
  copy.PrintTitle += "追加";
  copy.Remarks[0].clear();
  EXPECT_EQ(original.PrintTitle, "第２工区　屋上スラブ～検討");
  EXPECT_EQ(original.Remarks[0], "①スパン中央で確認");

  // SetDefaults must bring an assigned record back to exactly the state a fresh constructor gives,
  // derived fields included.
  assigned.SetDefaults();
  EXPECT_THAT(Differences(assigned, CInputData()), IsEmpty());
}

// ---------------------------------------------------------------------------------------------------
// Writer

TEST(DatafileWriter, DefaultRecordGivesTheReferenceBytes) {
  // The vector starts with a stale line. The size check of 157 then shows that WriteInputData
  // replaces the contents instead of appending.
  std::vector<std::string> lines{"left over from an earlier file"};
  WriteInputData(CInputData(), lines);
  ASSERT_EQ(lines.size(), 157u);
  // Encodes the default record's lines the way they are stored and compares them with the
  // reference file byte for byte.
  EXPECT_EQ(Encoded(lines), FileBytes(FixturePath("default.kd10")));
}

TEST(DatafileWriter, HandWrittenFileIsReproducedByteForByte) {
  std::vector<std::string> lines;
  // Reading and then writing the hand-made fixture must give its exact bytes, so that fixture is
  // already in the writer's form.
  WriteInputData(ReadFixture("tagged_type10.kd10"), lines);
  EXPECT_EQ(Encoded(lines), FileBytes(FixturePath("tagged_type10.kd10")));
}

TEST(DatafileWriter, ValueForms) {
  struct Case {
    const char* what;
    void (*change)(CInputData&);
    size_t line;
    const char* text;
  } cases[] = {
      {"fire rebar", [](CInputData& d) { d.FireRebar = "T"; }, 23, "124:T"},
      {"first remark", [](CInputData& d) { d.Remarks[0] = "abc"; }, 141, "242:remarks[abc"},
      {"last remark", [](CInputData& d) { d.Remarks[14] = "末尾"; }, 155, "256:remarks[末尾"},
      {"strength", [](CInputData& d) { d.ConnectorStrength = 7.35; }, 52, "153:7.35"},
      {"whole ratio", [](CInputData& d) { d.StiffnessRatioX[1] = 2; }, 98, "199:2"},
      {"last Y ratio", [](CInputData& d) { d.StiffnessRatioY[11] = 1.25; }, 119, "220:1.25"},
      {"15 digits", [](CInputData& d) { d.StoreyShearCoef = 1.0 / 3.0; }, 53, "154:0.333333333333333"},
      {"no binary noise", [](CInputData& d) { d.StoreyShearCoef = 0.1 + 0.2; }, 53, "154:0.3"},
      {"tiny", [](CInputData& d) { d.StoreyShearCoef = 1e-6; }, 53, "154:1E-6"},
      {"negative", [](CInputData& d) { d.CantileverSpan = -1; }, 7, "108:-1"},
      {"reactions set", [](CInputData& d) { d.FrameReactionsSet = 1; }, 122, "223:1"},
      {"frames and Q of the reactions",
       [](CInputData& d) { d.ReactionFrameCountX = 5, d.ReactionFrameCountY = 3, d.ReactionTransferShear = 2500; },
       123, "224:5,3,2500"},
      {"no frames and Q of the reactions", [](CInputData&) {}, 123, "224:"},
      {"title", [](CInputData& d) { d.PrintTitle = "Ａ棟 3F"; }, 130, "231:Ａ棟 3F"},
      {"not in the code page", [](CInputData& d) { d.PrintTitle = "한글 title"; }, 130, "231:?? title"},
      {"marker is bare", [](CInputData& d) { d.FormatMarker = "Type_10"; }, 22, "Type_10"},
  };
  for (const Case& c : cases) {
    CInputData d;
    c.change(d);
    std::vector<std::string> lines;
    WriteInputData(d, lines);
    ASSERT_EQ(lines.size(), 157u) << c.what;
    EXPECT_EQ(lines[c.line], c.text) << c.what;
    // The last of the 157 lines is the end marker whatever field was changed.
    EXPECT_EQ(lines[156], "DATA_END") << c.what;
  }
}

// ---------------------------------------------------------------------------------------------------
// Reader

TEST(DatafileReader, WhatIsWrittenReadsBackEqual) {
  // Both values of tag 223 are written and read back, since the reader treats the reactions
  // differently when they are set.
  for (int reactionsSet : {0, 1}) {
    CInputData saved = UnusualRecord();
    saved.FrameReactionsSet = reactionsSet;
    std::vector<std::string> lines;
    WriteInputData(saved, lines);

    // Through the disk as well, so that the code page and the line ends take part.
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("roundtrip.kd10").toStdString();
    WriteDataFileText(path, lines);
    CInputData read;
    ASSERT_TRUE(ReadInputData(read, ReadDataFileText(path), path));
    std::filesystem::remove(path);

    // Only the saved fields are compared. The version, rib height and plate code are not stored
    // and are derived again on reading, so they are checked on their own.
    EXPECT_THAT(Differences(read, saved, Fields::kSaved), IsEmpty()) << "tag 223 = " << reactionsSet;
    EXPECT_EQ(read.DataVersion, 5);
    EXPECT_EQ(read.DeckHeight, 75);  // deck code 32
    EXPECT_EQ(read.PlateThicknessCode, 16);
  }
}

// Pairs a fixture file with a function that changes a default record into the record that file
// must read as.
struct FixtureCase {
  const char* file;
  void (*expect)(CInputData&);
};

// Every value here is the one the tagged fixture stores. Tagged layouts read with DataVersion 5.
void ExpectTagged10(CInputData& e) {
  e.DeckType = 32, e.Coating = 6, e.DeckWeight = 163, e.Shoring = 6, e.SupportType = 3;
  e.DesignSpan = 4200, e.ConstructionSpan = 2100, e.CantileverSpan = 1200, e.ConcreteKind = 6, e.FcIndex = 0;
  e.ConcreteThickness = 120, e.ConstructionLoadKind = 8, e.OtherConstructionLoad = 300, e.BuildingUse = 7;
  e.LiveLoad = 5000, e.FinishLoad = 1500, e.CreepCheck = 14, e.CrackRebar = 13, e.UnitWeightMethod = 19;
  e.FireRebar = "T", e.HorizontalCheck = 1, e.ConnectionType = 2, e.ConnectorStrength = 7.35;
  e.StoreyShearCoef = 0.125, e.SeismicLiveLoad = 9999, e.GirderSpanX = 12000, e.JointSpacingX = 450;
  e.GirderSpanY = 9000, e.JointSpacingY = 150, e.StudTwoRows = 1, e.StudDiameterIndex = 3, e.StudLength = 130;
  e.StudThroughDeck = 1, e.ShearValueMode = 1, e.SlabTransferShear = 2500, e.FrameCountX = 11;
  e.FrameCountY = 2, e.OuterFrameDistanceX = 50000, e.OuterFrameDistanceY = 6000, e.ShearJointSpacingX = 300;
  e.ShearJointSpacingY = 100;
  e.StiffnessRatioX[1] = 2, e.StiffnessRatioX[2] = 1.5, e.StiffnessRatioX[3] = 0.75;
  e.StiffnessRatioY[1] = 3, e.StiffnessRatioY[11] = 1.25;
  e.FrameReactionY = 1250, e.FrameReactionX = 1875, e.FrameReactionsSet = 1;
  e.PrintTitle = "第２工区　屋上スラブ～検討", e.PageNumberPosition = 22, e.PageNumberStyle = 1;
  e.FirstPageNumber = 12, e.PrintRemarks = 1;
  e.Remarks[0] = "①スパン中央で確認", e.Remarks[2] = "ｶﾀｶﾅ半角", e.Remarks[14] = "最終行";
  e.DataVersion = 5, e.DeckHeight = 75, e.PlateThicknessCode = 16;
}

void ExpectType600(CInputData& e) {
  // Old deck code 3 in a *.kdt file: rib 75, plate 1.2. No shear-value tags and no tag 223.
  e.DeckType = 3, e.Coating = 2, e.DeckWeight = 150, e.SupportType = 2, e.DesignSpan = 3000;
  e.ConstructionSpan = 3000, e.CrackRebar = 10, e.FormatMarker = "Type_600";
  e.ConnectorStrength = 80.18, e.StoreyShearCoef = 0.2, e.JointSpacingX = 300, e.JointSpacingY = 300;
  e.StudDiameterIndex = 2, e.StudLength = 100;
  e.PrintTitle = "旧形式の物件", e.PageNumberPosition = 11, e.FirstPageNumber = 2;
  e.DataVersion = 5, e.DeckHeight = 75, e.PlateThicknessCode = 12;
}

// A Type_500 file has no stud or shear lines, so those fields stay at their defaults, and the
// horizontal check reads as off.
void ExpectType500(CInputData& e) {
  e.DeckType = 2, e.Coating = 3, e.DeckWeight = 140, e.Shoring = 6, e.SupportType = 3, e.DesignSpan = 1800;
  e.ConstructionSpan = 900, e.ConcreteKind = 5, e.FcIndex = 2, e.ConcreteThickness = 70;
  e.ConstructionLoadKind = 8, e.BuildingUse = 0, e.LiveLoad = 1800, e.FinishLoad = 600, e.CrackRebar = 12;
  e.UnitWeightMethod = 19, e.FormatMarker = "Type_500", e.HorizontalCheck = 0;
  e.FrameReactionY = 300, e.FrameReactionX = 450, e.FrameReactionsSet = 1;
  e.DataVersion = 5, e.DeckHeight = 50, e.PlateThicknessCode = 16;
}

// Layout 0 is chosen by the Remarks430 marker. A remark containing "remarks[" away from its start
// keeps that text.
void ExpectRemarks430(CInputData& e) {
  e.DeckType = 4, e.Shoring = 6, e.SupportType = 2, e.DesignSpan = 3600, e.ConstructionSpan = 1800;
  e.CantileverSpan = 900, e.ConcreteKind = 5, e.FcIndex = 2, e.ConcreteThickness = 90;
  e.ConstructionLoadKind = 8, e.OtherConstructionLoad = 500, e.BuildingUse = 7, e.LiveLoad = 4500;
  e.FinishLoad = 1200, e.CreepCheck = 15, e.CrackRebar = 12;
  e.UnitWeightMethod = 19;  // lightweight class 1 at 20 kN/m³, above 19
  e.HorizontalCheck = 1, e.PrintTitle = "東棟　２階　床版", e.PageNumberPosition = 21;
  e.FormatMarker = "Remarks430", e.PageNumberStyle = 1, e.FirstPageNumber = 5;
  e.ConnectionType = 1, e.ConnectorStrength = 71.2, e.StoreyShearCoef = 0.25, e.SeismicLiveLoad = 1300;
  e.GirderSpanX = 6000, e.JointSpacingX = 450, e.GirderSpanY = 7200, e.JointSpacingY = 250;
  e.StudTwoRows = 1, e.StudDiameterIndex = 2, e.StudLength = 110, e.StudThroughDeck = 1;
  e.PrintRemarks = 1, e.Remarks[0] = "一行目の備考", e.Remarks[1] = "二行目", e.Remarks[2] = "xyz remarks[";
  e.ShearValueMode = 1, e.SlabTransferShear = 2000, e.FrameCountX = 5, e.FrameCountY = 3;
  e.OuterFrameDistanceX = 28000, e.OuterFrameDistanceY = 14400, e.ShearJointSpacingX = 450;
  e.ShearJointSpacingY = 150;
  e.StiffnessRatioX[1] = 2, e.StiffnessRatioX[3] = 3;  // "1.5" and an empty line read as 1
  e.StiffnessRatioY[2] = 4;
  e.FrameReactionY = 410, e.FrameReactionX = 655, e.Coating = 3, e.DeckWeight = 140, e.FrameReactionsSet = 1;
  e.DataVersion = 0, e.DeckHeight = 75, e.PlateThicknessCode = 16;
}

// The Remarks marker reads as layout 1.
void ExpectRemarks(CInputData& e) {
  e.DeckType = 2, e.SupportType = 3, e.DesignSpan = 3000, e.ConstructionSpan = 3000, e.ConcreteKind = 6;
  e.FcIndex = 0, e.ConcreteThickness = 70, e.BuildingUse = 0, e.LiveLoad = 1800, e.FinishLoad = 600;
  e.CreepCheck = 14, e.CrackRebar = 9, e.UnitWeightMethod = 18;  // class 2 at 17 is not above 17
  e.PrintTitle = "ABC ビル", e.PageNumberPosition = 12, e.FormatMarker = "Remarks";
  e.PageNumberStyle = 0, e.FirstPageNumber = 3;
  e.ConnectionType = 0, e.ConnectorStrength = 7.35, e.StoreyShearCoef = 0.3, e.SeismicLiveLoad = 600;
  e.GirderSpanX = 5000, e.JointSpacingX = 300, e.GirderSpanY = 6000, e.JointSpacingY = 200;
  e.Remarks[0] = "只今検討中";  // stud lines are not read with plug welds
  e.DataVersion = 1, e.DeckHeight = 50, e.PlateThicknessCode = 16;
}

// With no marker, a .kd10 file reads as layout 10. Its marker line holds page-number text instead,
// and "－3－" gives dash style 1 starting at page 3.
void ExpectPlainKd10(CInputData& e) {
  e.DeckType = 31, e.DesignSpan = 2700, e.ConstructionSpan = 2700, e.CantileverSpan = 600;
  e.ConcreteThickness = 100, e.CreepCheck = 15, e.CrackRebar = 10, e.UnitWeightMethod = 19;
  e.PageNumberPosition = 20, e.FormatMarker = "－3－", e.PageNumberStyle = 1, e.FirstPageNumber = 3;
  e.ConnectionType = 1, e.ConnectorStrength = 80.18, e.JointSpacingX = 300, e.JointSpacingY = 300;
  e.StudTwoRows = 0, e.StudDiameterIndex = 1, e.StudLength = 100, e.StudThroughDeck = 0;
  e.DataVersion = 10, e.DeckHeight = 75, e.PlateThicknessCode = 12;
}

// Any unmarked file not ending in .kd10 reads as layout 9 here. The blank-padded " 7 " gives plain
// style starting at page 7.
void ExpectPlainOther(CInputData& e) {
  // Empty lines take the table's defaults: shoring 5, support 1, construction span 0.
  e.DeckType = 3, e.DesignSpan = 2000, e.ConstructionSpan = 0, e.CantileverSpan = 0, e.FcIndex = 1;
  e.ConcreteThickness = 80, e.CreepCheck = 14, e.CrackRebar = 11, e.HorizontalCheck = 0;
  e.PrintTitle = "旧い物件", e.PageNumberPosition = 0, e.FormatMarker = " 7 ";
  e.PageNumberStyle = 0, e.FirstPageNumber = 7;
  e.DataVersion = 9, e.DeckHeight = 75, e.PlateThicknessCode = 12;
}

TEST(DatafileReader, EveryLayoutReadsToTheExpectedRecord) {
  const FixtureCase cases[] = {
      {"tagged_type10.kd10", ExpectTagged10}, {"tagged_type600.kdt", ExpectType600},
      {"tagged_type500.kdt", ExpectType500},  {"remarks430.kdt", ExpectRemarks430},
      {"remarks.kdt", ExpectRemarks},         {"plain.kd10", ExpectPlainKd10},
      {"plain.dat", ExpectPlainOther},
  };
  // Each fixture is read and compared with its expected record. The file name is attached to any
  // differences.
  for (const FixtureCase& c : cases) {
    CInputData expected;
    c.expect(expected);
    EXPECT_THAT(Differences(ReadFixture(c.file), expected), IsEmpty()) << c.file;
  }
}

// A known marker decides the layout whatever the extension. Only with no marker does the extension
// decide: exactly ".kdt" is refused, exactly ".kd10" gives layout 10, and anything else, including
// upper case or a directory named old.kdt, gives layout 9. Markers must match exactly, so
// "type_10" and "Remarks " count as unmarked.
TEST(DatafileReader, LayoutFollowsMarkerThenExtension) {
  struct Case {
    const char* marker;
    const char* name;
    int version;  // -1 = refused
  } cases[] = {
      {"Type_10", "/w/a.kdt", 5},     {"Type_600", "/w/a.kd10", 5}, {"Type_500", "/w/a", 5},
      {"Remarks430", "/w/a.kd10", 0}, {"Remarks", "/w/a.kdt", 1},   {"", "/w/a.kdt", -1},
      {"", "/w/a.KDT", 9},            {"", "/w/a.kd10", 10},         {"", "/w/a.KD10", 9},
      {"", "/w/a.txt", 9},            {"", "/w/old.kdt/a", 9},       {"type_10", "/w/a.kd10", 10},
      {"Remarks ", "/w/a.kdt", -1},
  };
  for (const Case& c : cases) {
    // Line 19 switches the horizontal check off so that the positional layouts need nothing more;
    // every other line is empty and takes its default.
    std::vector<std::string> lines(23, "");
    lines[19] = "0";
    lines[22] = c.marker;
    // Tagged cases get 22 tag lines so the marker sits at index 22 as in a real tagged file,
    // followed by the end marker.
    if (c.version == 5) {
      lines.assign(22, "100:");
      lines.push_back(c.marker);
      lines.push_back("DATA_END");
    }
    CInputData d;
    const bool read = ReadInputData(d, lines, c.name);
    EXPECT_EQ(read, c.version != -1) << c.marker << " " << c.name;
    EXPECT_EQ(d.DataVersion, c.version) << c.marker << " " << c.name;
    EXPECT_EQ(d.FormatMarker, c.marker);
    // A refused file leaves a default record apart from DataVersion -1 and the marker text that
    // was seen.
    if (!read) {
      CInputData expected;
      expected.DataVersion = -1;
      expected.FormatMarker = c.marker;
      EXPECT_THAT(Differences(d, expected), IsEmpty());
    }
  }
}

TEST(DatafileReader, TaggedValues) {
  struct Case {
    const char* name;
    std::vector<std::string> tags;  // lines before the marker; the marker and DATA_END are added
    void (*expect)(CInputData&);
  } cases[] = {
      {"/w/a.kdt", {"101:31"}, [](CInputData& e) { e.DeckType = 31; }},  // derives nothing
      {"/w/a.kdt", {"101:4"}, [](CInputData& e) { e.DeckType = 4, e.DeckHeight = 75, e.PlateThicknessCode = 16; }},
      {"/w/a.kd10", {"101:10"}, [](CInputData& e) { e.DeckType = 10, e.PlateThicknessCode = 10; }},
      {"/w/a.kd10", {"101:2"}, [](CInputData& e) { e.DeckType = 2; }},
      {"/w/a.kd10", {"120:xyz", "125:anything", "300:1", "099:7", "164:x"}, [](CInputData&) {}},
      {"/w/a.kd10", {"223:0"}, [](CInputData&) {}},
      {"/w/a.kd10", {"223:1"}, [](CInputData& e) { e.FrameReactionsSet = 1; }},
      // The frame counts and Q that confirmed reactions belong to; empty when the file does not say.
      {"/w/a.kd10", {"224:5,3,2500"},
       [](CInputData& e) { e.ReactionFrameCountX = 5, e.ReactionFrameCountY = 3, e.ReactionTransferShear = 2500; }},
      {"/w/a.kd10", {"224:"}, [](CInputData&) {}},
      {"/w/a.kd10", {"224: "}, [](CInputData&) {}},
      {"/w/a.kd10", {"242:remarks[abc"}, [](CInputData& e) { e.Remarks[0] = "abc"; }},
      {"/w/a.kd10", {"243:xyzremarks["}, [](CInputData& e) { e.Remarks[1] = "xyzremarks["; }},
      {"/w/a.kd10", {"256:remarks[remarks["}, [](CInputData& e) { e.Remarks[14] = "remarks["; }},
      {"/w/a.kd10", {"244:plain text"}, [](CInputData& e) { e.Remarks[2] = "plain text"; }},
      {"/w/a.kd10", {"231:", "124:T"}, [](CInputData& e) { e.PrintTitle = "", e.FireRebar = "T"; }},
      {"/w/a.kd10", {"153: 12.5 ", "210:1E2"}, [](CInputData& e) { e.ConnectorStrength = 12.5, e.StiffnessRatioY[1] = 100; }},
      {"/w/a.kd10", {"108:-5", "106: 3000"}, [](CInputData& e) { e.CantileverSpan = -5, e.DesignSpan = 3000; }},
      {"/w/a.kd10", {"106:1", "106:2"}, [](CInputData& e) { e.DesignSpan = 2; }},  // the last one wins
      {"/w/a.kd10", {"101;30"}, [](CInputData& e) { e.DeckType = 30, e.DeckHeight = 75, e.PlateThicknessCode = 10; }},
      {"/w/a.kd10", {"231|全角の後"}, [](CInputData& e) { e.PrintTitle = "全角の後"; }},
      {"/w/a.kd10", {"231あ全角の後"}, [](CInputData& e) { e.PrintTitle = "全角の後"; }},
  };
  // The given tags are padded with empty "122:" lines up to the marker position. The expected
  // record is a default one plus the case's changes.
  for (const Case& c : cases) {
    std::vector<std::string> lines = c.tags;
    lines.resize(22, "122:");
    lines.push_back("Type_10");
    lines.push_back("DATA_END");
    lines.push_back("");  // empty lines after the end are no values
    CInputData expected;
    c.expect(expected);
    CInputData d;
    ASSERT_TRUE(ReadInputData(d, lines, c.name));
    EXPECT_THAT(Differences(d, expected), IsEmpty()) << c.tags[0];
  }
}

// The page-number parse is called directly on a line-22 text. A leading full-width dash gives
// style 1. The number after the dash, or after trimmed blanks and tabs, gives the first page, and
// any text it cannot read gives page 1. So "－4－－" gives 1, 1, "-2-" with ASCII hyphens gives 0, 1,
// and "－12" without a closing dash gives 1, 12.
TEST(DatafileReader, PageNumberTextOfTheUnmarkedLayouts) {
  struct Case {
    const char* text;
    int style, first;
  } cases[] = {{"－3－", 1, 3}, {"5", 0, 5},       {"", 0, 1},       {" 7 ", 0, 7},   {"－1－", 1, 1},
               {"－", 1, 1},    {"－12", 1, 12},    {"－4－－", 1, 1}, {"ab", 0, 1},    {"-2-", 0, 1},
               {"\t9\t", 0, 9}, {"－ 8 －", 1, 8}};
  for (const Case& c : cases) {
    std::vector<std::string> lines(23, "0");
    lines[22] = c.text;
    CInputData d;
    d.Remarks[3] = "left over";
    d.PrintRemarks = 1;
    ParseLegacyPageNumberLine(lines, d);
    EXPECT_EQ(d.PageNumberStyle, c.style) << c.text;
    EXPECT_EQ(d.FirstPageNumber, c.first) << c.text;
    // The record starts with a remark and PrintRemarks set, and the parse must clear both.
    EXPECT_EQ(d.Remarks[3], "");
    EXPECT_EQ(d.PrintRemarks, 0);
  }
}

TEST(DatafileReader, PositionalEdgeCases) {
  // A layout-9 file that ends after line 21 with the horizontal check off reads with the defaults.
  std::vector<std::string> shortFile(22, "");
  shortFile[19] = "0";
  CInputData d;
  ASSERT_TRUE(ReadInputData(d, shortFile, "/w/short.dat"));
  CInputData expected;
  expected.DeckType = 11, expected.DesignSpan = 0, expected.ConstructionSpan = 0, expected.FcIndex = 0;
  expected.ConcreteThickness = 0, expected.FinishLoad = 0, expected.CreepCheck = 14, expected.CrackRebar = 9;
  expected.HorizontalCheck = 0, expected.PrintTitle = "", expected.FormatMarker = "";
  expected.DataVersion = 9;
  EXPECT_THAT(Differences(d, expected), IsEmpty());

  // With the check on (1, or an empty line meaning 1), the missing strength line cannot be read.
  for (const char* check : {"1", ""}) {
    shortFile[19] = check;
    // When the check is on, the reader goes on to the strength line, which is past the end, and
    // raises a conversion error.
    EXPECT_THROW(ReadInputData(d, shortFile, "/w/short.dat"), EConvertError) << "line 19 = " << check;
  }

  // Layout 0 stores the coating code less one.
  std::vector<std::string> layout0 = ReadDataFileText(FixturePath("remarks430.kdt"));
  // Index 85 of this layout-0 fixture holds the coating, stored one lower, so "0" reads as 1.
  layout0[85] = "0";
  ASSERT_TRUE(ReadInputData(d, layout0, "/w/x.kdt"));
  EXPECT_EQ(d.Coating, 1);

  // Positional files below: empty lines take their defaults, and line 19 switches the horizontal check
  // off so that nothing more is needed.
  std::vector<std::string> blank(23, "");
  blank[19] = "0";

  // The unit-weight rule looks only at the weight of the chosen concrete.
  struct Weights {
    const char* kind;
    const char* normal;
    const char* light1;
    const char* light2;
    int method;
  } weights[] = {{"4", "24", "19", "17", 19}, {"4", "23", "25", "25", 18}, {"5", "30", "20", "17", 19},
                 {"6", "23", "19", "18", 19}, {"6", "23", "19", "17", 18}, {"", "99", "19", "17", 19}};
  for (const Weights& w : weights) {
    std::vector<std::string> lines = blank;
    lines[6] = w.kind, lines[16] = w.normal, lines[17] = w.light1, lines[18] = w.light2;
    lines[22] = "Remarks";
    ASSERT_TRUE(ReadInputData(d, lines, "/w/x.kdt"));
    EXPECT_EQ(d.UnitWeightMethod, w.method) << "kind " << w.kind;
  }

  // Old deck codes give rib and plate in layouts 0, 1 and 9; layout 10 uses the current codes.
  struct Deck {
    const char* code;
    const char* name;
    int height, plate;
  } decks[] = {{"1", "/w/a.dat", 50, 12},  {"2", "/w/a.dat", 50, 16},  {"3", "/w/a.dat", 75, 12},
               {"4", "/w/a.dat", 75, 16},  {"31", "/w/a.dat", 50, 12}, {"31", "/w/a.kd10", 75, 12},
               {"10", "/w/a.kd10", 50, 10}, {"3", "/w/a.kd10", 50, 12}, {"32", "/w/a.kd10", 75, 16}};
  for (const Deck& k : decks) {
    std::vector<std::string> lines = blank;
    lines[0] = k.code;
    ASSERT_TRUE(ReadInputData(d, lines, k.name));
    EXPECT_EQ(d.DeckHeight, k.height) << k.code << " " << k.name;
    EXPECT_EQ(d.PlateThicknessCode, k.plate) << k.code << " " << k.name;
  }
}

// Each case damages one copy of a good tagged file and expects a conversion error. Tagged values
// are strict: no empty line, hex, "$", plus sign, inner blank, comma decimal, fraction in an
// integer or int overflow. A 224 value must also have three parts.
TEST(DatafileReader, DamagedLinesRaise) {
  std::vector<std::string> good = ReadDataFileText(FixturePath("tagged_type10.kd10"));
  struct Case {
    const char* what;
    void (*damage)(std::vector<std::string>&);
  } cases[] = {
      {"no DATA_END", [](std::vector<std::string>& l) { l.pop_back(); }},
      {"cut in half", [](std::vector<std::string>& l) { l.resize(80); }},
      {"cut inside a value", [](std::vector<std::string>& l) { l.resize(53), l[52] = "153:"; }},
      {"empty line", [](std::vector<std::string>& l) { l[40] = ""; }},
      {"letters as a tag", [](std::vector<std::string>& l) { l[3] = "abc:5"; }},
      {"text in a number", [](std::vector<std::string>& l) { l[5] = "106:2500mm"; }},
      {"decimal in an integer", [](std::vector<std::string>& l) { l[5] = "106:2500.5"; }},
      {"comma decimal", [](std::vector<std::string>& l) { l[52] = "153:7,35"; }},
      {"too large", [](std::vector<std::string>& l) { l[5] = "106:99999999999"; }},
      {"empty decimal", [](std::vector<std::string>& l) { l[98] = "199:"; }},
      {"binary", [](std::vector<std::string>& l) { l[10] = "\x01\x02\x03\x04"; }},
      {"hex number", [](std::vector<std::string>& l) { l[59] = "160:0x10"; }},
      {"hex number, other form", [](std::vector<std::string>& l) { l[5] = "106:$10"; }},
      {"blank inside a number", [](std::vector<std::string>& l) { l[5] = "106:25 00"; }},
      {"plus sign", [](std::vector<std::string>& l) { l[5] = "106:+2500"; }},
      {"kana after a number", [](std::vector<std::string>& l) { l[0] = "101:31ｱｲ"; }},
      {"blank inside a decimal", [](std::vector<std::string>& l) { l[52] = "153:7. 35"; }},
      {"hex tag", [](std::vector<std::string>& l) { l[5] = "0x6:2500"; }},
      {"reaction frame counts not numbers", [](std::vector<std::string>& l) { l[123] = "224:6,4"; }},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = good;
    c.damage(lines);
    CInputData d;
    EXPECT_THROW(ReadInputData(d, lines, "/w/a.kd10"), EConvertError) << c.what;
  }
}

// Whatever loads must save to a file that loads again, value for value: the largest doubles (whose
// fifteen-digit text would round past the largest double) and a file close to the size limit (which
// grows when its line ends become CR LF).
TEST(DatafileReader, WhatLoadsSavesToAFileThatLoadsAgain) {
  const std::vector<std::string> good = ReadDataFileText(FixturePath("tagged_type10.kd10"));
  // The first value is the largest double, and its 15-digit text 1.79769313486232E308 would
  // overflow. The writer's text must still read back, within a relative 1e-14 of the loaded value.
  for (const char* huge : {"1.7976931348623157E308", "-1.79769313486232E307", "1.79769313486231E308"}) {
    std::vector<std::string> lines = good;
    lines[52] = std::string("153:") + huge;
    CInputData loaded;
    ASSERT_TRUE(ReadInputData(loaded, lines, "/w/a.kd10")) << huge;
    std::vector<std::string> saved;
    WriteInputData(loaded, saved);
    CInputData again;
    ASSERT_NO_THROW(ASSERT_TRUE(ReadInputData(again, saved, "/w/a.kd10"))) << saved[52];
    EXPECT_NEAR(again.ConnectorStrength / loaded.ConnectorStrength, 1.0, 1e-14) << saved[52];
  }

  // LF-only line ends and a long title that brings the file just under the limit: it reads, but
  // saving adds a CR to each of the 157 lines and would pass the limit, so it is refused at load.
  std::vector<std::string> lines = good;
  ASSERT_EQ(lines[130].substr(0, 4), "231:");  // the title
  lines[130] = "231:";
  size_t size = 0;
  // Each line's code-page size plus one LF byte, measured with an empty title.
  for (const std::string& l : lines) size += Utf8ToCp932(l).size() + 1;
  // Pads the title so the LF file is exactly 60 bytes under the limit. Saving with CR LF adds 157
  // bytes and would pass the limit by 97.
  lines[130] += std::string(kMaxDataFileBytes - 60 - size, 'a');
  std::string bytes;
  for (const std::string& l : lines) bytes += Utf8ToCp932(l) + "\n";
  ASSERT_LE(bytes.size(), kMaxDataFileBytes);
  CInputData loaded;
  EXPECT_THROW(ReadInputData(loaded, DataFileLinesFromBytes(bytes, "/w/big.kd10"), "/w/big.kd10"),
               EDataFileContentError);
}

// Bytes that are not valid code-page text, NUL bytes, or a file one byte over the limit raise a
// content error. A missing file or a directory path raises a file error instead.
TEST(DatafileReader, FileContentsThatAreNoText) {
  const QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const std::filesystem::path dir = temp.path().toStdString();
  const std::string good = datafile_test::FileBytes(FixturePath("tagged_type10.kd10"));
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"invalid lead byte", std::string("101:11\r\n\xA0\xFF\xFE\r\n")},
      {"lead byte without trail", good + "\x81"},
      {"nul bytes", good.substr(0, 100) + std::string(20, '\0') + good.substr(100)},
      {"huge", std::string(kMaxDataFileBytes + 1, 'A')},
  };
  for (const Case& c : cases) {
    const std::string path = (dir / "damaged.kd10").string();
    datafile_test::PutFileBytes(path, c.bytes);
    EXPECT_THROW(ReadDataFileText(path), EDataFileContentError) << c.what;
  }
  EXPECT_THROW(ReadDataFileText((dir / "missing.kd10").string()), EFileError);
  EXPECT_THROW(ReadDataFileText(dir.string()), EFileError);
}

}  // namespace
