// A picture written by an independent EMF writer library (Debian's libemf-dev), built only when the
// library is installed: its records are laid out by code that is not ours.
#ifdef KZ_HAVE_LIBEMF
#include <libEMF/emf.h>

#include <cstdio>
#include <string>

std::string WriteEmfWithLibEmf() {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return {};
  RECT frame = {0, 0, 5000, 3000};  // 0.01 mm
  // The description is two strings, each ended by a NUL, and a final NUL.
  HDC dc = CreateEnhMetaFileWithFILEA(0, file, &frame, "tests\0figure\0");
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ oldBrush = SelectObject(dc, red);
  SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, 20, 10, 80, 50);
  HPEN green = CreatePen(PS_SOLID, 3, RGB(0, 128, 0));
  SelectObject(dc, green);
  POINT line[3] = {{100, 20}, {130, 20}, {150, 60}};
  Polyline(dc, line, 3);
  SetBkMode(dc, TRANSPARENT);
  HFONT jp = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "IPAGothic");
  HGDIOBJ oldFont = SelectObject(dc, jp);
  const unsigned short text[] = {0x65E5, 0x672C, 0x8A9E, 0x306E, 0x56F3};  // 日本語の図
  ExtTextOutW(dc, 10, 60, 0, nullptr, reinterpret_cast<LPCWSTR>(text), 5, nullptr);
  HFONT west = CreateFontA(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  SelectObject(dc, west);
  TextOutA(dc, 10, 75, "Fig. 1", 6);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBrush);
  DeleteObject(jp);
  DeleteObject(west);
  DeleteObject(green);
  DeleteObject(red);
  DeleteEnhMetaFile(CloseEnhMetaFileWithFILE(dc));
  std::fflush(file);
  std::rewind(file);
  std::string bytes;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  std::fclose(file);
  return bytes;
}
#endif
