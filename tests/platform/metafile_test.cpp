// The metafile picture: natural sizes from the headers, drawing scaled into the target on every
// canvas backend, Japanese text in both formats, files from an independent writer, and refusal of
// malformed, truncated and oversized files.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/metafile.h"
#include "platform/text.h"
#include "tests/platform/metafile_bytes.h"
#include "tests/support/tools.h"
#include "tests/support/text_catcher.h"

#ifdef KZ_HAVE_LIBEMF
// Written by the independent EMF writer (metafile_libemf_writer.cpp).
std::string WriteEmfWithLibEmf();
#endif

namespace {

constexpr std::uint32_t kRed = 0x0000FF;   // COLORREF 0x00BBGGRR
constexpr std::uint32_t kBlue = 0xFF0000;

QImage White(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Bounding box of the pixels of one colour.
QRect Box(const QImage& image, QRgb colour) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (At(image, x, y) == (colour & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
  return box;
}

QImage Paint(const TMetafile& mf, int imageW, int imageH, const TRect& target) {
  QImage image = White(imageW, imageH);
  QPainter p(&image);
  mf.Paint(p, target);
  return image;
}

std::string TextOf(const TMetafile& mf) {
  kztest::TextCatcher device(1000);
  {
    QPainter p(&device);
    mf.Paint(p, TRect{0, 0, 400, 200});
  }
  return device.engine.text;
}

// 100 x 50 mm frame (0.01 mm) = 1000 x 500 reference pixels; a red square and a blue bar inside.
std::string SquareEmf() {
  EmfBytes e(0, 0, 10000, 5000);
  e.Rec(39, {1, 0, kRed, 0});                 // CREATEBRUSHINDIRECT #1 solid red
  e.Rec(38, {2, 5, 0, 0, kRed});              // CREATEPEN #2 null
  e.Rec(37, {1}).Rec(37, {2});
  e.Rec(43, {0, 0, 500, 250});                // RECTANGLE: the left half, top half
  e.Rec(39, {3, 0, kBlue, 0}).Rec(37, {3});
  e.Rec(43, {750, 400, 1000, 500});           // bottom-right corner
  return e.End();
}

TEST(Metafile, NaturalSizeComesFromTheHeaderAt96Ppi) {
  struct Case {
    const char* what;
    std::string bytes;
    int width, height;
  };
  const Case cases[] = {
      // 100 mm = 377.95 px, 50 mm = 188.98 px
      {"EMF frame", SquareEmf(), 378, 189},
      // 2 x 1 inch at 1440 units per inch
      {"placeable WMF", WmfBytes(0, 0, 2880, 1440, 1440).Rec(0x041B, {10, 10, 0, 0}).End(), 192, 96},
      // a plain WMF takes its window extent
      {"plain WMF", WmfBytes(0, 0, 0, 0, 0).Rec(0x020C, {200, 300}).Rec(0x041B, {10, 10, 0, 0}).End(), 300, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMetafile mf = TMetafile::LoadFromBytes(c.bytes);
    EXPECT_EQ(mf.NaturalWidth(), c.width);
    EXPECT_EQ(mf.NaturalHeight(), c.height);
    EXPECT_EQ(mf.Width(), c.width);
    EXPECT_EQ(mf.Height(), c.height);
    mf.SetWidth(1772);
    mf.SetHeight(1327);
    EXPECT_EQ(mf.Width(), 1772);
    EXPECT_EQ(mf.Height(), 1327);
    EXPECT_EQ(mf.NaturalWidth(), c.width);
  }
}

TEST(Metafile, EmfFrameMapsOntoTheTargetAndNothingElseIsPainted) {
  const TMetafile mf = TMetafile::LoadFromBytes(SquareEmf());
  // Target 200 x 100 at (20, 10): the red square covers x 20..120, y 10..60; blue x 170..220 -> 170..219 clipped
  // by nothing but the image, y 90..110.
  const QImage image = Paint(mf, 260, 130, TRect{20, 10, 220, 110});
  const QRect red = Box(image, qRgb(255, 0, 0));
  EXPECT_NEAR(red.left(), 20, 1);
  EXPECT_NEAR(red.top(), 10, 1);
  EXPECT_NEAR(red.right() + 1, 120, 1);
  EXPECT_NEAR(red.bottom() + 1, 60, 1);
  const QRect blue = Box(image, qRgb(0, 0, 255));
  EXPECT_NEAR(blue.left(), 170, 1);
  EXPECT_NEAR(blue.top(), 90, 1);
  EXPECT_NEAR(blue.right() + 1, 220, 1);
  EXPECT_NEAR(blue.bottom() + 1, 110, 1);
  // Transparent: the rest of the target keeps what was there.
  EXPECT_EQ(At(image, 150, 30), 0xFFFFFFu);
  EXPECT_EQ(At(image, 60, 80), 0xFFFFFFu);
}

TEST(Metafile, MappingModesWindowsAndViewports) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each draws a red rectangle over the frame's right half (frame 100 x 100 mm = 1000 x 1000 pixels).
  auto base = [] {
    EmfBytes e(0, 0, 10000, 10000);
    e.Rec(39, {1, 0, kRed, 0}).Rec(37, {1}).Rec(37, {0x80000008});  // red brush, NULL_PEN
    return e;
  };
  const Case cases[] = {
      {"MM_TEXT", base().Rec(43, {500, 0, 1000, 1000}).End()},
      {"window origin shifts", base().Rec(10, {-500, 0}).Rec(43, {0, 0, 500, 1000}).End()},
      // y runs upwards in 0.1 mm from an origin at the bottom-left
      {"MM_LOMETRIC", base().Rec(17, {2}).Rec(12, {0, 1000}).Rec(43, {500, 0, 1000, 1000}).End()},
      {"MM_ANISOTROPIC", base().Rec(17, {8}).Rec(9, {2, 4}).Rec(11, {1000, 1000}).Rec(43, {1, 0, 2, 4}).End()},
      {"MM_ISOTROPIC keeps the smaller scale",
       base().Rec(17, {7}).Rec(9, {2, 1}).Rec(11, {1000, 1000}).Rec(43, {1, 0, 2, 2}).End()},
      {"SaveDC/RestoreDC bring the window back",
       base().Rec(33, {}).Rec(10, {5000, 5000}).Rec(34, {-1}).Rec(43, {500, 0, 1000, 1000}).End()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage image = Paint(TMetafile::LoadFromBytes(c.bytes), 100, 100, TRect{0, 0, 100, 100});
    const QRect red = Box(image, qRgb(255, 0, 0));
    EXPECT_NEAR(red.left(), 50, 1);
    EXPECT_NEAR(red.top(), 0, 1);
    EXPECT_NEAR(red.right() + 1, 100, 1);
    EXPECT_NEAR(red.bottom() + 1, 100, 1);
  }
}

TEST(Metafile, WmfWindowMapsOntoTheTarget) {
  // Placeable box 0..1000 x 0..500; objects: a red brush and a null pen, then a rectangle over the right half.
  const std::string bytes = WmfBytes(0, 0, 1000, 500, 1000)
                                .Rec(0x020B, {0, 0})
                                .Rec(0x020C, {500, 1000})
                                .Raw(0x02FC, WmfBytes::Le16(0) + EmfBytes::Le32(kRed) + WmfBytes::Le16(0))
                                .Rec(0x012D, {0})
                                .Raw(0x02FA, WmfBytes::Le16(5) + WmfBytes::Le16(0) + WmfBytes::Le16(0) + EmfBytes::Le32(0))
                                .Rec(0x012D, {1})
                                .Rec(0x041B, {500, 1000, 0, 500})  // bottom, right, top, left
                                .End();
  const TMetafile mf = TMetafile::LoadFromBytes(bytes);
  EXPECT_EQ(mf.NaturalWidth(), 96);
  EXPECT_EQ(mf.NaturalHeight(), 48);
  const QImage image = Paint(mf, 220, 120, TRect{10, 10, 210, 110});
  const QRect red = Box(image, qRgb(255, 0, 0));
  EXPECT_NEAR(red.left(), 110, 1);
  EXPECT_NEAR(red.top(), 10, 1);
  EXPECT_NEAR(red.right() + 1, 210, 1);
  EXPECT_NEAR(red.bottom() + 1, 110, 1);
  EXPECT_EQ(At(image, 60, 60), 0xFFFFFFu);
}

TEST(Metafile, WmfObjectsTakeTheLowestFreeSlot) {
  auto brush = [](std::uint32_t colour) { return WmfBytes::Le16(0) + EmfBytes::Le32(colour) + WmfBytes::Le16(0); };
  const std::string nullPen = WmfBytes::Le16(5) + WmfBytes::Le16(0) + WmfBytes::Le16(0) + EmfBytes::Le32(0);
  // Slots: 0 red brush, 1 null pen, 2 blue brush; 0 is freed and the next brush (green) takes it.
  const std::string bytes = WmfBytes(0, 0, 100, 100, 100, 3)
                                .Raw(0x02FC, brush(kRed))
                                .Raw(0x02FA, nullPen)
                                .Raw(0x02FC, brush(kBlue))
                                .Rec(0x012D, {1})
                                .Rec(0x01F0, {0})
                                .Raw(0x02FC, brush(0x00FF00))
                                .Raw(0x02FC, brush(kRed))  // the table is full: not made
                                .Rec(0x012D, {0})
                                .Rec(0x041B, {50, 100, 0, 0})
                                .Rec(0x012D, {2})
                                .Rec(0x041B, {100, 100, 50, 0})
                                .End();
  const QImage image = Paint(TMetafile::LoadFromBytes(bytes), 100, 100, TRect{0, 0, 100, 100});
  EXPECT_EQ(At(image, 50, 25), 0x00FF00u);
  EXPECT_EQ(At(image, 50, 75), 0x0000FFu);
}

TEST(Metafile, JapaneseTextInBothFormats) {
  const std::string japanese = "耐火認定　デッキ（７５）";
  std::u16string utf16;
  for (QChar c : QString::fromStdString(japanese)) utf16 += static_cast<char16_t>(c.unicode());
  const std::string sjis = Utf8ToCp932(japanese);
  ASSERT_EQ(sjis.size(), 24u);

  const std::string emf = EmfBytes(0, 0, 10000, 5000).Font(1, -40, u"ＭＳ ゴシック").Rec(37, {1}).TextW(10, 10, utf16).End();
  EXPECT_EQ(TextOf(TMetafile::LoadFromBytes(emf)), japanese);

  // WMF text is in the bytes of the font's character set: Shift-JIS for charset 128, code page 1252
  // for the Western set (0x80 is the euro sign there).
  const std::string wmf = WmfBytes(0, 0, 1000, 500, 1000)
                              .Font(-40, 128, Utf8ToCp932("ＭＳ ゴシック"))
                              .Rec(0x012D, {0})
                              .TextOut(10, 10, sjis)
                              .Font(-40, 0, "Arial")
                              .Rec(0x012D, {1})
                              .TextOut(10, 100, std::string("\x80 5", 3))
                              .Font(-40, 1, "Arial")  // the default set: the writing system's code page
                              .Rec(0x012D, {2})
                              .TextOut(10, 200, sjis)
                              .End();
  EXPECT_EQ(TextOf(TMetafile::LoadFromBytes(wmf)), japanese + "€ 5" + japanese);
}

TEST(Metafile, TextLooksLikeQtDrawingTheSameFont) {
  KZ_REQUIRE_FONTS("IPAGothic", "Liberation Sans");
  // The EMF text at a 40-unit em height in a frame drawn 1:1 is the same ink as Qt drawing the text in
  // that font at 40 pixels with its top at the reference point.
  const std::string text = "床スラブ";
  std::u16string utf16;
  for (QChar c : QString::fromStdString(text)) utf16 += static_cast<char16_t>(c.unicode());
  // Frame of 400 x 100 reference pixels drawn into a 400 x 100 target: one unit is one pixel.
  const std::string emf = EmfBytes(0, 0, 4000, 1000)
                              .Font(1, -40, u"IPAGothic")
                              .Rec(37, {1})
                              .Rec(18, {1})  // TRANSPARENT
                              .TextW(20, 30, utf16)
                              .End();
  const QImage played = Paint(TMetafile::LoadFromBytes(emf), 400, 100, TRect{0, 0, 400, 100});
  QImage expected = White(400, 100);
  {
    QPainter p(&expected);
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(40);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(20, 30 + QFontMetricsF(f).ascent()), QString::fromStdString(text));
  }
  const QRect a = Box(played, qRgb(0, 0, 0));
  const QRect b = Box(expected, qRgb(0, 0, 0));
  ASSERT_FALSE(b.isNull());
  EXPECT_NEAR(a.left(), b.left(), 1);
  EXPECT_NEAR(a.top(), b.top(), 1);
  EXPECT_NEAR(a.right(), b.right(), 1);
  EXPECT_NEAR(a.bottom(), b.bottom(), 1);
}

TEST(Metafile, TextAlignmentRotationAndLargeText) {
  KZ_REQUIRE_FONTS("IPAGothic", "Liberation Sans");
  // Frame 400 x 400 reference pixels drawn 1:1; "HHHH" in a 40-unit font, transparent, at (200, 200).
  auto page = [](int align, int escapement, int height = -40) {
    return EmfBytes(0, 0, 4000, 4000)
        .Font(1, height, u"Liberation Sans", 0, escapement)
        .Rec(37, {1})
        .Rec(18, {1})
        .Rec(22, {align})
        .TextW(200, 200, u"HHHH")
        .End();
  };
  auto ink = [](const std::string& bytes) {
    return Box(Paint(TMetafile::LoadFromBytes(bytes), 400, 400, TRect{0, 0, 400, 400}), qRgb(0, 0, 0));
  };
  const QRect leftTop = ink(page(0, 0));
  EXPECT_NEAR(leftTop.left(), 200, 4);
  EXPECT_GT(leftTop.top(), 200);
  EXPECT_LT(leftTop.top(), 215);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(40);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  const double advance = QFontMetricsF(font).horizontalAdvance(QStringLiteral("HHHH"));
  const QRect right = ink(page(2, 0));  // TA_RIGHT: the whole advance to the left of the point
  EXPECT_NEAR(leftTop.left() - right.left(), advance, 1);
  EXPECT_EQ(right.width(), leftTop.width());
  const QRect centre = ink(page(6 | 24, 0));  // TA_CENTER | TA_BASELINE
  EXPECT_NEAR(centre.center().x(), 200, 2);
  EXPECT_NEAR(centre.bottom(), 199, 1);  // capitals stand on the baseline
  const QRect turned = ink(page(0, 900));  // a quarter turn anticlockwise: reads upwards
  EXPECT_EQ(turned.height(), leftTop.width());
  EXPECT_LT(turned.bottom(), 201);
  EXPECT_GT(turned.left(), 200);

  // Text far larger than any glyph image is drawn as outlines, where Qt would draw it.
  const QRect large = ink(EmfBytes(0, 0, 4000, 4000)
                              .Font(1, -300, u"Liberation Sans")
                              .Rec(37, {1})
                              .Rec(18, {1})
                              .TextW(20, 30, u"H")
                              .End());
  QImage expected = White(400, 400);
  {
    QPainter p(&expected);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(300);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(20, 30 + QFontMetricsF(f).ascent()), QStringLiteral("H"));
  }
  const QRect want = Box(expected, qRgb(0, 0, 0));
  EXPECT_NEAR(large.left(), want.left(), 2);
  EXPECT_NEAR(large.top(), want.top(), 2);
  EXPECT_NEAR(large.right(), want.right(), 2);
  EXPECT_NEAR(large.bottom(), want.bottom(), 2);
}

TEST(Metafile, ArcsRunAnticlockwiseUnlessSetOtherwise) {
  // A red pie in the box 0..100 from the point at 0 degrees (right) to the one at 90 (top).
  auto pie = [](bool clockwise) {
    EmfBytes e(0, 0, 1000, 1000);
    e.Rec(39, {1, 0, kRed, 0}).Rec(37, {1}).Rec(37, {0x80000008});
    if (clockwise) e.Rec(57, {2});
    e.Rec(47, {0, 0, 100, 100, 100, 50, 50, 0});
    return Paint(TMetafile::LoadFromBytes(e.End()), 100, 100, TRect{0, 0, 100, 100});
  };
  const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF;
  const QImage anticlockwise = pie(false);
  EXPECT_EQ(At(anticlockwise, 75, 25), red);
  EXPECT_NE(At(anticlockwise, 25, 25), red);
  EXPECT_NE(At(anticlockwise, 75, 75), red);
  const QImage clockwise = pie(true);
  EXPECT_NE(At(clockwise, 75, 25), red);
  EXPECT_EQ(At(clockwise, 25, 25), red);
  EXPECT_EQ(At(clockwise, 75, 75), red);
}

TEST(Metafile, UnknownRecordsAreSkipped) {
  EmfBytes e(0, 0, 10000, 10000);
  e.Raw(0x7777, std::string(12, '\x55'));  // not a record type
  e.Raw(70, std::string(40, 'x'));         // a comment
  e.Rec(39, {1, 0, kRed, 0}).Rec(37, {1}).Rec(43, {0, 0, 1000, 1000});
  const QImage image = Paint(TMetafile::LoadFromBytes(e.End()), 50, 50, TRect{0, 0, 50, 50});
  EXPECT_EQ(At(image, 25, 25), qRgb(255, 0, 0) & 0xFFFFFFu);

  const std::string wmf = WmfBytes(0, 0, 100, 100, 100)
                              .Rec(0x0999, {1, 2, 3})
                              .Raw(0x02FC, WmfBytes::Le16(0) + EmfBytes::Le32(kRed) + WmfBytes::Le16(0))
                              .Rec(0x012D, {0})
                              .Rec(0x041B, {100, 100, 0, 0})
                              .End();
  const QImage image2 = Paint(TMetafile::LoadFromBytes(wmf), 50, 50, TRect{0, 0, 50, 50});
  EXPECT_EQ(At(image2, 25, 25), qRgb(255, 0, 0) & 0xFFFFFFu);
}

TEST(Metafile, MalformedFilesAreRefused) {
  const std::string emf = SquareEmf();
  // Every prefix of a good file lacks its end record or cuts a record: refused, never read past.
  for (size_t n = 0; n < emf.size(); n += 4) {
    SCOPED_TRACE(n);
    EXPECT_THROW(TMetafile::LoadFromBytes(emf.substr(0, n)), EMetafileError);
  }
  const std::string wmf = WmfBytes(0, 0, 100, 100, 100).Rec(0x0325, {2, 0, 0, 10, 10}).End();
  for (size_t n = 0; n < wmf.size(); n += 2) {
    SCOPED_TRACE(n);
    EXPECT_THROW(TMetafile::LoadFromBytes(wmf.substr(0, n)), EMetafileError);
  }

  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string oddSize = emf;
  EmfBytes::Put(oddSize, 108 + 4, 18);  // first record's size not a multiple of 4
  std::string hugeRecord = emf;
  EmfBytes::Put(hugeRecord, 108 + 4, 0xFFFFFFF0u);
  const Case cases[] = {
      {"empty", ""},
      {"text", "This is not a picture.\r\n"},
      {"odd record size", oddSize},
      {"record larger than the file", hugeRecord},
      {"polyline counting more points than it holds",
       EmfBytes(0, 0, 100, 100).Rec(87, {0, 0, 0, 0, 0x40000000, 0}).End()},
      {"polypolygon counts beyond its points",
       EmfBytes(0, 0, 100, 100).Rec(91, {0, 0, 0, 0, 1, 1, 1000, 0}).End()},
      {"text string outside its record",
       EmfBytes(0, 0, 100, 100).Rec(84, {0, 0, 0, 0, 1, 0, 0, 0, 0, 1000, 0x7FFFFF00, 0, 0, 0, 0, 0, 0}).End()},
      {"EMF frame and bounds empty",
       [] {
         std::string s = EmfBytes(0, 0, 0, 0).End();
         for (size_t at = 8; at < 40; at += 4) EmfBytes::Put(s, at, 0);
         EmfBytes::Put(s, 16, 0xFFFFFFFFu);  // bounds right = -1: empty
         EmfBytes::Put(s, 20, 0xFFFFFFFFu);
         return s;
       }()},
      {"EMF frame too large", EmfBytes(0, 0, 0x7FFFFFFF, 100).End()},
      {"placeable WMF without units per inch", WmfBytes(0, 0, 100, 100, 1).End().replace(14, 2, std::string(2, '\0'))},
      {"plain WMF without a window", WmfBytes(0, 0, 0, 0, 0).Rec(0x041B, {10, 10, 0, 0}).End()},
      {"WMF polygon count beyond its record", WmfBytes(0, 0, 100, 100, 100).Rec(0x0324, {30000, 0, 0}).End()},
      {"WMF text count beyond its record", WmfBytes(0, 0, 100, 100, 100).Rec(0x0521, {1000, 0, 0}).End()},
      {"WMF record of zero size",
       WmfBytes(0, 0, 100, 100, 100).End().insert(22 + 18, std::string("\0\0\0\0\x13\x02", 6))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(TMetafile::LoadFromBytes(c.bytes), EMetafileError);
  }
}

TEST(Metafile, FileErrorsNameTheFile) {
  QTemporaryDir dir;
  const std::string missing = dir.filePath("KZ_tag9.emf").toStdString();
  const std::string broken = dir.filePath("broken.wmf").toStdString();
  const std::string huge = dir.filePath("huge.emf").toStdString();
  std::ofstream(broken, std::ios::binary) << "\xD7\xCD\xC6\x9A garbage";
  {
    std::ofstream(huge, std::ios::binary) << SquareEmf();
    std::filesystem::resize_file(huge, TMetafile::kMaxFileBytes + 1);  // sparse: nothing is written
  }
  for (const std::string& path : {missing, broken, huge}) {
    SCOPED_TRACE(path);
    try {
      TMetafile::LoadFromFile(path);
      ADD_FAILURE() << "loaded";
    } catch (const EMetafileError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  const std::string good = dir.filePath("図.emf").toStdString();
  std::ofstream(good, std::ios::binary) << SquareEmf();
  EXPECT_EQ(TMetafile::LoadFromFile(good).NaturalWidth(), 378);
}

TEST(Metafile, DrawnThroughEveryCanvasBackend) {
  TMetafile mf = TMetafile::LoadFromBytes(SquareEmf());
  mf.SetWidth(200);
  mf.SetHeight(100);

  // Recorder: the Draw call with the graphic at its set size; the snapshot keeps that size even
  // when the picture is resized afterwards.
  RecorderDevice* rec = nullptr;
  auto recorder = MakeRecorderCanvas(600, 600, &rec);
  recorder->Draw(30, 40, mf.Snapshot());
  mf.SetWidth(50);
  ASSERT_EQ(rec->records.size(), 1u);
  const CanvasRecord& r = rec->records[0];
  EXPECT_EQ(r.kind, CanvasRecord::Draw);
  EXPECT_EQ(r.x1, 30);
  EXPECT_EQ(r.y1, 40);
  ASSERT_TRUE(r.graphic);
  EXPECT_EQ(r.graphic->Width(), 200);
  EXPECT_EQ(r.graphic->Height(), 100);
  EXPECT_EQ(mf.Width(), 50);

  // Sheet image: the replayed recording paints the picture where the recorder put it.
  QImage image = White(300, 200);
  auto canvas = MakeImageCanvas(&image);
  rec->ReplayOnto(canvas->Device());
  const QRect red = Box(image, qRgb(255, 0, 0));
  EXPECT_NEAR(red.left(), 30, 1);
  EXPECT_NEAR(red.top(), 40, 1);
  EXPECT_NEAR(red.right() + 1, 130, 1);
  EXPECT_NEAR(red.bottom() + 1, 90, 1);

  // PDF at 600 dpi: vectors, not a picture of them.
  QTemporaryDir dir;
  const QString pdf = dir.filePath("sheet.pdf");
  {
    QPdfWriter writer(pdf);
    writer.setResolution(600);
    QPainter painter(&writer);
    auto paper = MakePainterCanvas(&painter, &writer);
    paper->Draw(600, 600, mf.Snapshot());
  }
  std::ifstream in(pdf.toStdString(), std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(content.find("%PDF"), std::string::npos);
  EXPECT_EQ(content.find("/Subtype /Image"), std::string::npos);
}

TEST(Metafile, IndependentWriterFilesPlay) {
#ifndef KZ_HAVE_LIBEMF
  GTEST_SKIP() << "the independent EMF writer (Debian package libemf-dev) is not installed";
#else
  const TMetafile mf = TMetafile::LoadFromBytes(WriteEmfWithLibEmf());
  // The writer's frame is 0..5000 x 0..3000 (0.01 mm): 189 x 113 px at 96 ppi.
  EXPECT_EQ(mf.NaturalWidth(), 189);
  EXPECT_EQ(mf.NaturalHeight(), 113);
  EXPECT_EQ(TextOf(mf), "日本語の図Fig. 1");
  // The writer's reference device is 1024 x 768 pixels on 320 x 240 mm (31.25 of 0.01 mm a pixel):
  // the rectangle's 20..80 x 10..50 pixels are 625..2500 x 312.5..1562.5 of the 5000 x 3000 frame.
  const QImage image = Paint(mf, mf.Width(), mf.Height(), TRect{0, 0, mf.Width(), mf.Height()});
  const QRect red = Box(image, qRgb(255, 0, 0));
  EXPECT_NEAR(red.left(), 625.0 / 5000 * 189, 1);
  EXPECT_NEAR(red.right() + 1, 2500.0 / 5000 * 189, 1);
  EXPECT_NEAR(red.top(), 312.5 / 3000 * 113, 1);
  EXPECT_NEAR(red.bottom() + 1, 1562.5 / 3000 * 113, 1);
  const QRect green = Box(image, qRgb(0, 128, 0));
  ASSERT_FALSE(green.isNull());
  EXPECT_LT(red.right(), green.left());
#endif
}

}  // namespace
