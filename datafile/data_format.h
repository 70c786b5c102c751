// The data file of the design conditions: the writer of the current tagged layout and the reader of
// that layout and of the four older layouts that store each value by its line position.
//
// Lines are UTF-8 texts here; the file window converts them from and to code page 932 at the disk.
#pragma once

#include <string>
#include <vector>

#include "engine/input_data.h"

// Layout numbers kept in CInputData::DataVersion and DataFileVersion.
enum DataLayout : int {
  kLayoutReading = -1,    // set while a file is read; also the state of a refused file
  kLayoutRemarks430 = 0,  // by position, with remarks and the horizontal-check data
  kLayoutRemarks = 1,     // by position, with remarks
  kLayoutTagged = 5,      // "tag:value" lines
  kLayoutPlain = 9,       // by position, page-number text on line 22
  kLayoutPlainKd10 = 10,  // as 9, in a *.kd10 file, with the current deck codes
};

// Number of lines of a file written by WriteInputData.
inline constexpr int kDataFileLineCount = 157;
inline constexpr const char* kCurrentFormatMarker = "Type_10";
inline constexpr const char* kDataEndLine = "DATA_END";
inline constexpr const char* kRemarkPrefix = "remarks[";

// Empties `lines`, then appends the 157 lines of the tagged layout for `data`. A character that code
// page 932 cannot hold does not survive: the lines hold what the file will hold. Tag 224, which
// readers of this layout that do not know it skip, keeps the frame counts and the slab shear Q that
// confirmed reactions belong to ("Nx,Ny,Q"; empty when the record has none).
void WriteInputData(const CInputData& data, std::vector<std::string>& lines);

// Fills `data` from the lines of a data file whose path is `fileName` (its extension picks the layout
// of an unmarked file). Returns false for an unmarked "*.kdt" file, which this version does not read;
// the record then holds its defaults with DataVersion -1.
//
// A value is read as the file holds it or the file is refused: text where a number stands (a hex form,
// a blank inside, a kana after the digits) raises EConvertError (platform/text.h); an option code
// outside the values its control offers, a frame count above 11, a stiffness ratio of 0 or below, and
// any value after a "DATA_END" line raise EDataFileContentError. What the layouts give a meaning keeps
// it: an empty line of an older layout, or one the file lacks, takes its default; a deck code that
// names no deck derives nothing; a ratio of the layout with shear-value data that is not a whole
// number reads as 1.
bool ReadInputData(CInputData& data, const std::vector<std::string>& lines, const std::string& fileName);

// Stores one value of the tagged layout. Unknown tags are ignored.
void DecodeDataLine(int tag, const std::string& value, const std::string& fileName, CInputData& data);

// Page-number text of the unmarked layouts on line 22: "－3－" is style 1 from page 3, "5" style 0
// from page 5. These layouts carry no remarks, so the remarks are emptied and switched off.
void ParseLegacyPageNumberLine(const std::vector<std::string>& lines, CInputData& data);

// A record whose values its fields cannot show as written (a sign where the field takes none, more
// digits than a masked field has) raises EDataFileContentError: such a file is refused, not changed.
void RefuseValuesFieldsCannotShow(const CInputData& data);

// The extension of the file-name part of a path: its last dot and what follows ("" without a dot).
std::string DataFileExtension(const std::string& path);
