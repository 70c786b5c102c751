// The summary message of the closing box for every combination of failure flags.
#include <gtest/gtest.h>

#include <string>

#include "sheet/closing.h"

namespace {

// Twenty-four spaces that come before the all-clear message, and before the all-failed message in
// the horizontal families. Each expected string is compared byte for byte, so this padding is part
// of the value under test.
const std::string k24(24, ' ');
// A UTF-8 ideographic space, which is three bytes long. The vertical messages use it as leading
// padding, mixed with ASCII spaces in different amounts for each combination.
const std::string kIdeo = "\xE3\x80\x80";  // U+3000

// Each row passes its three flags in the order VerticalClosingMessage takes them. Any set flag
// replaces the all-clear text, and each combination has its own leading padding, so every expected
// string also fixes the exact indent.
TEST(SheetClosingMessages, VerticalSheetForEveryFlagCombination) {
  struct Case {
    int c, d, r;
    std::string message;
  } cases[] = {
      {0, 0, 0, k24 + "全てクリアしています。"},
      {1, 0, 0, "      " + kIdeo + " 「施工時」でアウトになります。設定を変えて下さい。"},
      {0, 1, 0, kIdeo + kIdeo + kIdeo + "   「設計時」でアウトになります。設定を変えて下さい。"},
      {0, 0, 1, "      " + kIdeo + "「ひびわれ防止筋」がアウトです。設定を変えて下さい。"},
      {1, 1, 0, kIdeo + "     「施工時」「設計時」共アウトです。設定を変えて下さい。"},
      // All three failed: still the two-stage message, not a three-part one.
      {1, 1, 1, kIdeo + "     「施工時」「設計時」共アウトです。設定を変えて下さい。"},
      {1, 0, 1, "「施工時」と「ひびわれ防止筋」がアウトになります。設定を変えて下さい。"},
      {0, 1, 1, "「設計時」と「ひびわれ防止筋」がアウトになります。設定を変えて下さい。"},
  };
  // The streamed flags label a failing row. For example, "110" is the row where the first two
  // flags are set.
  for (const auto& c : cases)
    EXPECT_EQ(VerticalClosingMessage(c.c, c.d, c.r), c.message) << c.c << c.d << c.r;
}

// One row of a horizontal family: the three failure flags that are passed after the method and
// connection switches, and the exact message expected for them.
struct HCase {
  int a, b, c;
  std::string message;
};

// Runs every row against one method and connection pair. The streamed label names the pair and the
// three flags, so a failing row can be told apart when the same table is reused by more than one
// family.
void ExpectFamily(bool shearValueMethod, bool studs, const std::vector<HCase>& cases) {
  for (const auto& c : cases)
    EXPECT_EQ(HorizontalClosingMessage(shearValueMethod, studs, c.a, c.b, c.c), c.message)
        << (shearValueMethod ? "shear value " : "rigid floor ") << (studs ? "studs " : "") << c.a << c.b << c.c;
}

// In this family each flag names its own check. When two flags fail, the first two together keep
// the long ending, while any pair that includes the third switches to the short ending. When all
// three fail, the names are dropped for the padded request to change the settings.
TEST(SheetClosingMessages, HorizontalRigidFloorMethod) {
  const std::string out = "の検討でアウトになります。設定を変えて下さい。";
  const std::string outShort = "の検討でアウトです。設定を変えて下さい。";
  const std::vector<HCase> cases = {
      {0, 0, 0, k24 + "全てクリアしています。"},
      {1, 0, 0, "「水平せん断耐力」" + out},
      {0, 1, 0, "「面内せん断力」" + out},
      {0, 0, 1, "「スラブと梁の接合」" + out},
      {1, 1, 0, "「水平せん断耐力・面内せん断力」" + out},
      {1, 0, 1, "「水平せん断耐力・スラブと梁の接合」" + outShort},
      {0, 1, 1, "「面内せん断力・スラブと梁の接合」" + outShort},
      {1, 1, 1, k24 + "設定を変更して下さい。"},
  };
  // The rigid-floor family does not depend on the connection.
  ExpectFamily(false, false, cases);
  ExpectFamily(false, true, cases);
}

// With studs, the second and third flags map to the same name, so either one alone gives the long
// ending. Two set flags give the short ending, and first plus third yields the same text as first
// plus second.
TEST(SheetClosingMessages, HorizontalShearValueWithStudsSharesTheSlabChecksName) {
  const std::string out = "の検討でアウトになります。設定を変えて下さい。";
  const std::string outShort = "の検討でアウトです。設定を変えて下さい。";
  ExpectFamily(true, true,
               {
                   {0, 0, 0, k24 + "全てクリアしています。"},
                   {1, 0, 0, "「接合間隔」" + out},
                   {0, 1, 0, "「許容せん断耐力」" + out},
                   {0, 0, 1, "「許容せん断耐力」" + out},
                   {1, 1, 0, "「接合間隔・許容せん断耐力」" + outShort},
                   {1, 0, 1, "「接合間隔・許容せん断耐力」" + outShort},
                   // X and Y together: the single name with the short ending.
                   {0, 1, 1, "「許容せん断耐力」" + outShort},
                   {1, 1, 1, k24 + "設定を変更して下さい。"},
               });
}

// Here the first two flags share 「接合部許容せん断耐力」, so either one or both give the same long message.
// Only when the third flag joins one of them does the combined name with the short ending appear.
TEST(SheetClosingMessages, HorizontalShearValueWithWeldsOrPinsSharesTheJointChecksName) {
  const std::string out = "の検討でアウトになります。設定を変えて下さい。";
  const std::string outShort = "の検討でアウトです。設定を変えて下さい。";
  ExpectFamily(true, false,
               {
                   {0, 0, 0, k24 + "全てクリアしています。"},
                   {1, 0, 0, "「接合部許容せん断耐力」" + out},
                   {0, 1, 0, "「接合部許容せん断耐力」" + out},
                   {1, 1, 0, "「接合部許容せん断耐力」" + out},
                   {0, 0, 1, "「界面の許容せん断耐力」" + out},
                   {1, 0, 1, "「接合部・界面の許容せん断耐力」" + outShort},
                   {0, 1, 1, "「接合部・界面の許容せん断耐力」" + outShort},
                   {1, 1, 1, k24 + "設定を変更して下さい。"},
               });
}

}  // namespace
