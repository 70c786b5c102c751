// The certificate table of the association's fire-resistance scheme (耐火仕様①): a window that is made at start-up
// and never shown, whose four memos hold the admissible spans and slab thicknesses per deck and
// support. Each data row reads: concrete ("C" normal, "LC" lightweight), hours (1 or 2), the largest
// span in cm, the least slab thickness in mm, the mesh rule (150 or 100: the φ6 mesh pitch the row
// assumes; 0: no φ6 mesh allowed) and a load value that the check does not use. Lines beginning with
// ";" are comments; "DATA_END" ends a table.
#pragma once

#include <string>
#include <vector>

#include "platform/forms.h"

class TForm10 : public TForm {
 public:
  TForm10();

  TMemo* Memo_C50;  // 50-mm deck, continuous support
  TMemo* Memo_S50;  // 50-mm deck, simple support
  TMemo* Memo_C75;  // 75-mm deck, continuous support
  TMemo* Memo_S75;  // 75-mm deck, simple support
};

extern TForm10* Form10;

// The lines of each memo as the window is made with them.
const std::vector<std::string>& CertificateTableC50();
const std::vector<std::string>& CertificateTableS50();
const std::vector<std::string>& CertificateTableC75();
const std::vector<std::string>& CertificateTableS75();
