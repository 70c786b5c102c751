// The RTF reader: text and paragraphs, Japanese in the document's code page and in \u, skipped
// destinations, formatting runs, refusal of malformed and oversized documents, and the rich edit
// showing a read document.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/rtf.h"
#include "platform/text.h"
#include "tests/platform/ui_fixture.h"

namespace {

// Flattens each paragraph to its plain text, in order, so a case can compare a whole document as
// one vector; formatting runs are dropped, and a missing or extra empty paragraph still fails the
// comparison.
std::vector<std::string> Lines(const RtfDocument& d) {
  std::vector<std::string> out;
  for (const RtfParagraph& p : d.paragraphs) out.push_back(p.PlainText());
  return out;
}

using Texts = std::vector<std::string>;

// Each case names one behaviour and gives an RTF source and the lines it must read as;
// SCOPED_TRACE puts that name on any failure inside the loop.
TEST(Rtf, TextParagraphsAndCodePages) {
  struct Case {
    const char* what;
    std::string rtf;
    Texts lines;
  };
  // The assertion checks the conversion helper on its own, so a failure in the raw-bytes case
  // below points at the parser and not at Utf8ToCp932.
  const std::string sjisDate = Utf8ToCp932("日付");  // 8-bit bytes written as they are
  ASSERT_EQ(sjisDate, "\x93\xFA\x95\x74");
  const Case cases[] = {
      {"paragraphs", "{\\rtf1\\ansi First line\\par Second\\par\r\nThird}", {"First line", "Second", "Third"}},
      {"a final mark makes no empty line", "{\\rtf1 one\\par two\\par}", {"one", "two"}},
      {"empty paragraphs are lines", "{\\rtf1 a\\par\\par b\\line c}", {"a", "", "b", "c"}},
      {"file line ends are not text", "{\\rtf1 con\r\ntinued}", {"continued"}},
      {"hex bytes in code page 932", "{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b}", {"日本"}},
      {"code page 932 without a code page", "{\\rtf1 \\'93\\'fa}", {"日"}},
      {"raw Shift-JIS bytes", "{\\rtf1\\ansicpg932 " + sjisDate + "}", {"日付"}},
      {"a Western font in a Japanese document",
       "{\\rtf1\\ansicpg932\\deff0{\\fonttbl{\\f0\\fcharset128 A;}{\\f1\\fcharset0 B;}}\\'93\\'fa\\f1 caf\\'e9}",
       {"日café"}},
      {"code page 1252", "{\\rtf1\\ansi\\ansicpg1252 na\\'efve \\'80}", {"naïve €"}},
      {"unicode with one stand-in", "{\\rtf1\\uc1\\u26085?\\u26412?}", {"日本"}},
      {"unicode with two stand-ins", "{\\rtf1\\uc2\\u26085\\'93\\'fa!}", {"日!"}},
      {"unicode with none", "{\\rtf1\\uc0\\u26085 x}", {"日x"}},
      {"negative unicode and a surrogate pair", "{\\rtf1\\u-1?\\u-10179?\\u-8704?}", {"\uFFFF😀"}},
      {"stand-in count ends with its group", "{\\rtf1{\\uc3\\u26085}ab}", {"日ab"}},
      {"escapes and special characters", "{\\rtf1 a\\\\b\\{c\\}\\~d\\tab e\\emdash\\-f}", {"a\\b{c}\u00A0d\te\u2014f"}},
      {"skipped destinations",
       "{\\rtf1{\\*\\generator Writer 1.0;}{\\info{\\title Secret}}{\\stylesheet{\\s0 Normal;}}"
       "{\\header Head}{\\pict\\wmetafile8 0102abcd}{\\object\\objemb{\\*\\objdata 0102}{\\result R}}Body}",
       {"Body"}},
      {"fields keep only their result",
       "{\\rtf1 See {\\field{\\*\\fldinst HYPERLINK \"https://bad.example/\"}{\\fldrslt the page}}.}", {"See the page."}},
      {"binary data is skipped with its braces", "{\\rtf1{\\pict\\bin6 }}{\\}{x}after}", {"after"}},
      {"unknown words are ignored, their text kept", "{\\rtf1\\newword12 text\\zz}", {"text"}},
      {"text after the document is not read", "{\\rtf1 in}out\\par more", {"in"}},
      {"control characters are not text", "{\\rtf1 a\\'0d\\'0ab\\u10?c}", {"abc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Lines(ParseRtf(c.rtf)), c.lines);
  }
}

// A new run starts at each change of character state. Closing a group restores the state that held
// before it opened.
TEST(Rtf, FormattingRuns) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg932\\deff0"
      "{\\fonttbl{\\f0\\fnil\\fcharset128 \\'82\\'6c\\'82\\'72 \\'83\\'53\\'83\\'56\\'83\\'62\\'83\\'4e;}"
      "{\\f1\\froman\\fcharset0{\\*\\panose 02020603050405020304}Times New Roman;}}"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
      "plain {\\b bold} {\\f1\\fs24\\i\\cf1 red}\\par"
      "\\cf2\\fs30\\ul navy\\ul0  {\\cf0 auto}\\plain\\cf9 x}";
  const RtfDocument d = ParseRtf(rtf);
  ASSERT_EQ(d.paragraphs.size(), 2u);
  const std::vector<RtfRun>& a = d.paragraphs[0].runs;
  // Four runs: "plain ", "bold", " " and "red". The space between the two groups is a run of its
  // own because the bold group has closed.
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[0].text, "plain ");
  EXPECT_EQ(a[0].fontName, "ＭＳ ゴシック");  // the default font, its name in code page 932
  EXPECT_FALSE(a[0].bold);
  EXPECT_EQ(a[1].text, "bold");
  EXPECT_TRUE(a[1].bold);
  EXPECT_EQ(a[2].text, " ");
  EXPECT_FALSE(a[2].bold);  // the group ended
  EXPECT_EQ(a[3].text, "red");
  EXPECT_EQ(a[3].fontName, "Times New Roman");
  EXPECT_EQ(a[3].halfPoints, 24);
  EXPECT_TRUE(a[3].italic);
  // \cf1 selects the red entry because the table starts with an empty entry 0 (the leading ";").
  EXPECT_TRUE(a[3].hasColor);
  EXPECT_EQ(a[3].color, RGBColor(255, 0, 0));
  const std::vector<RtfRun>& b = d.paragraphs[1].runs;
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0].text, "navy");
  EXPECT_TRUE(b[0].underline);
  EXPECT_EQ(b[0].color, RGBColor(0, 0, 128));
  EXPECT_EQ(b[1].text, " ");
  EXPECT_FALSE(b[1].underline);
  EXPECT_EQ(b[2].text, "auto");
  EXPECT_FALSE(b[2].hasColor);  // colour 0 is the control's own
  EXPECT_EQ(b[2].halfPoints, 30);
  EXPECT_EQ(b[3].text, "x");
  // \cf9 is past the three entries of the colour table, so the run has no colour at all rather
  // than an error.
  EXPECT_FALSE(b[3].hasColor);  // no such colour
  EXPECT_EQ(b[3].halfPoints, 0);  // \plain put the size back
  EXPECT_EQ(b[3].fontName, "ＭＳ ゴシック");
}

// script is 1 for raised, -1 for lowered and 0 for normal. \plain inside the bold group sets "x"
// back to 0, and the state restored after the group is also 0. So "x" and "y" join into one run
// "xy".
TEST(Rtf, SuperscriptsAndSubscripts) {
  const RtfDocument d = ParseRtf(
      "{\\rtf1 F=235 N/mm{\\super 2} \\sub c\\nosupersub d {\\b\\super 3\\plain x}y\\par\\super 4\\par z}");
  ASSERT_EQ(d.paragraphs.size(), 3u);
  std::vector<std::pair<std::string, int>> runs;
  for (const RtfRun& r : d.paragraphs[0].runs) runs.emplace_back(r.text, r.script);
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, int>>{
                      {"F=235 N/mm", 0}, {"2", 1}, {" ", 0}, {"c", -1}, {"d ", 0}, {"3", 1}, {"xy", 0}}));
  // The raised state runs on over the paragraph mark, as other character formatting does.
  EXPECT_EQ(d.paragraphs[1].runs.at(0).script, 1);
  // \super after the first paragraph mark stays on through the second mark, so "z" is raised too.
  EXPECT_EQ(d.paragraphs[2].runs.at(0).script, 1);
}

// Each case must throw ERtfError rather than return whatever text it managed to read.
TEST(Rtf, MalformedDocumentsAreRefused) {
  struct Case {
    const char* what;
    std::string rtf;
  };
  // The nesting cases set the limit between the two depths they use. 300 extra braces plus the
  // document's own make 301 levels and are refused; 201 levels read.
  const Case cases[] = {
      {"empty", ""},
      {"plain text", "Just text.\r\n"},
      {"another format", "%PDF-1.4 {\\rtf1 x}"},
      {"unclosed group", "{\\rtf1 text{\\b bold}"},
      {"cut in a control word", "{\\rtf1 text\\"},
      {"cut in a hex byte", "{\\rtf1 \\'9"},
      {"binary data longer than the file", "{\\rtf1{\\pict\\bin1000 ab}}"},
      {"negative binary length", "{\\rtf1\\bin-5 x}"},
      {"nesting too deep", "{\\rtf1" + std::string(300, '{') + std::string(301, '}')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(ParseRtf(c.rtf), ERtfError);
  }
  // Deep but sane nesting reads.
  EXPECT_EQ(Lines(ParseRtf("{\\rtf1" + std::string(200, '{') + "x" + std::string(201, '}'))), Texts{"x"});
  // Every prefix of a good document is cut short.
  const std::string good = "{\\rtf1\\ansicpg932{\\fonttbl{\\f0\\fcharset128 A;}}\\f0 \\'93\\'fa\\u26412?\\par x}";
  // Every proper prefix, the empty one included, lacks at least the final brace, so no cut point
  // may pass as a complete document.
  for (size_t n = 0; n < good.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_THROW(ParseRtf(good.substr(0, n)), ERtfError);
  }
  EXPECT_EQ(Lines(ParseRtf(good)), (Texts{"日本", "x"}));
  EXPECT_THROW(ParseRtf(std::string(kMaxRtfBytes + 1, ' ')), ERtfError);
  // Formatting changes on every character are refused before they are held.
  std::string busy = "{\\rtf1";
  // Each pass switches bold on and off, so the text would split into 240,000 one-character runs.
  for (int i = 0; i < 120'000; ++i) busy += "\\b a\\b0 a";
  EXPECT_THROW(ParseRtf(busy + "}"), ERtfError);
}

// Each failing load must name its path in the message, including a non-ASCII name and a file that
// does not exist.
TEST(Rtf, FilesAreReadWithTheirNameInErrors) {
  QTemporaryDir dir;
  const std::string good = dir.filePath("GENERAL.RTF").toStdString();
  const std::string broken = dir.filePath("壊れた.RTF").toStdString();
  const std::string huge = dir.filePath("huge.rtf").toStdString();
  const std::string missing = dir.filePath("none.rtf").toStdString();
  std::ofstream(good, std::ios::binary) << "{\\rtf1\\ansi\\ansicpg932 \\'8a\\'54\\'97\\'76\\par}";
  std::ofstream(broken, std::ios::binary) << "{\\rtf1 never closed";
  {
    std::ofstream(huge, std::ios::binary) << "{\\rtf1 x}";
    // The well-formed document is padded with zero bytes to one byte over kMaxRtfBytes. Text after
    // the closing brace is otherwise ignored, so only the size can make this load fail.
    std::filesystem::resize_file(huge, kMaxRtfBytes + 1);
  }
  EXPECT_EQ(Lines(LoadRtfFile(good)), Texts{"概要"});
  for (const std::string& path : {broken, huge, missing}) {
    SCOPED_TRACE(path);
    try {
      LoadRtfFile(path);
      ADD_FAILURE() << "loaded";
    } catch (const ERtfError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

class RichEditRtf : public UiTest {};

TEST_F(RichEditRtf, ShowsTheDocumentFormattedAndReadOnly) {
  PlainForm form("Introduce");
  auto* edit = new TRichEdit(&form, "RichEdit1");
  edit->SetBounds(0, 0, 380, 280);
  int changes = 0;
  // The counter proves that LoadRtf fills the control without raising OnChange.
  edit->OnChange = [&](TObject*) { ++changes; };
  const RtfDocument doc = ParseRtf(
      "{\\rtf1\\ansicpg932{\\fonttbl{\\f0\\fcharset0 Liberation Serif;}}{\\colortbl ;\\red200\\green0\\blue0;}"
      "\\'8a\\'54\\'97\\'76\\par\\par {\\b\\cf1 https://www.zelmo-kenzai.example/kz/qa/index.html}\\par\\f0\\fs36 end}");
  edit->LoadRtf(doc);
  form.Show();
  Application->ProcessMessages();

  // The empty second line comes from the \par\par pair.
  EXPECT_EQ(edit->Lines().List(), (Texts{"概要", "", "https://www.zelmo-kenzai.example/kz/qa/index.html", "end"}));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(edit->ReadOnly());
  // The edit is read-only, so simulated typing must leave the first line as loaded.
  edit->UserType("x");  // typing changes nothing
  Application->ProcessMessages();
  EXPECT_EQ(edit->Lines()[0], "概要");

  // The cast relies on TRichEdit's widget being a QPlainTextEdit.
  auto* te = static_cast<QPlainTextEdit*>(edit->Widget());
  ASSERT_EQ(te->document()->blockCount(), 4);
  const QTextBlock link = te->document()->findBlockByNumber(2);
  QTextCursor at(link);
  // A cursor's charFormat is that of the character before it, so one step right reads the block's
  // first character.
  at.movePosition(QTextCursor::Right);
  EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(at.charFormat().foreground().color(), QColor(200, 0, 0));
  QTextCursor last(te->document()->findBlockByNumber(3));
  last.movePosition(QTextCursor::Right);
  EXPECT_EQ(last.charFormat().fontFamilies().toStringList(), QStringList{"Liberation Serif"});
  // \fs counts half-points: 36 / 2 = 18 pt.
  EXPECT_EQ(last.charFormat().fontPointSize(), 18.0);

  // Raised and lowered runs are shown raised and lowered.
  edit->LoadRtf(ParseRtf("{\\rtf1 N/mm{\\super 2} \\'83\\'d0{\\sub c}}"));
  QTextCursor unit(te->document()->firstBlock());
  // Four steps put the cursor after "N/mm". One more passes the "2". Three more pass the space,
  // the hex-byte character and the "c".
  unit.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
  EXPECT_EQ(unit.charFormat().verticalAlignment(), QTextCharFormat::AlignNormal);  // the "m"
  unit.movePosition(QTextCursor::Right);
  EXPECT_EQ(unit.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);  // the "2"
  unit.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
  EXPECT_EQ(unit.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);  // the "c"
  // The first document is loaded again so the caret check below sees its four lines.
  edit->LoadRtf(doc);

  // The caret line and its text, as the overview's link test reads them.
  edit->SetCaretLine(2);
  EXPECT_EQ(edit->CaretLine(), 2);
  EXPECT_EQ(edit->Lines()[edit->CaretLine()], "https://www.zelmo-kenzai.example/kz/qa/index.html");

  // Loading again replaces everything.
  edit->LoadRtf(ParseRtf("{\\rtf1 only}"));
  EXPECT_EQ(edit->Lines().List(), Texts{"only"});
  // A single block shows that the earlier document's blocks were removed, not appended to.
  EXPECT_EQ(te->document()->blockCount(), 1);
  EXPECT_EQ(te->toPlainText(), "only");
}

}  // namespace
