// Build-time generator of the support files in load_data.
//
//   kz_supportgen OUTDIR SOURCE...
//
// Each source is named after the file it makes plus a source extension: "KZ_tag1.emf.fig" makes
// "KZ_tag1.emf", "fig-pw.wmf.fig" a placeable WMF, "GENERAL.RTF.txt" the overview's rich text.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/supportgen/figscript.h"
#include "tools/supportgen/figwriter.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that line endings and UTF-8 bytes reach the parsers unchanged.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw figgen::FigError("cannot read " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  // Writes a sibling ".tmp" file and renames it over the target only after a complete write, so a
  // failed write never leaves a partial file under the final name.
  const fs::path tmp = p.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw figgen::FigError("cannot write " + tmp.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw figgen::FigError("cannot write " + tmp.string());
  }
  // The stream's block has closed by here, so all bytes are flushed before the rename.
  fs::rename(tmp, p);
}

std::string Lower(std::string s) {
  // The unsigned char cast keeps tolower defined for bytes above 127, which it leaves unchanged.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // At least OUTDIR and one source are needed; otherwise the exit status is 2.
  if (argc < 3) {
    std::cerr << "usage: kz_supportgen OUTDIR SOURCE...\n";
    return 2;
  }
  try {
    const fs::path out_dir = argv[1];
    fs::create_directories(out_dir);
    for (int i = 2; i < argc; ++i) {
      const fs::path src = argv[i];
      // For example, "GENERAL.RTF.txt" gives target "GENERAL.RTF" and kind ".rtf".
      const std::string target = src.stem().string();  // drops the source extension
      const std::string kind = Lower(fs::path(target).extension().string());
      const std::string text = ReadAll(src);
      std::string bytes;
      if (kind == ".emf" || kind == ".wmf") {
        bytes = figgen::RenderFigScript(
                    text, kind == ".emf" ? figgen::FigKind::Emf : figgen::FigKind::Wmf,
                    src.filename().string())
                    .bytes;
      } else if (kind == ".rtf") {
        bytes = figgen::MarkupToRtf(text);
      } else {
        // An unknown kind stops the run, but files written for earlier sources stay.
        throw figgen::FigError("unknown kind of source " + src.string());
      }
      WriteAll(out_dir / target, bytes);
    }
  } catch (const std::exception& e) {
    // Every failure, including filesystem errors from create_directories or rename, ends with
    // status 1.
    std::cerr << "kz_supportgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
