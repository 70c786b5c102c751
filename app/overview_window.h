// The overview window: the text "GENERAL.RTF" from load_data, with two lines that open the answer page
// and the index of the question-and-answer pages on the maker's web site.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

// The two web pages. The overview's text only tells which line is which (a link line contains its
// address); what is opened is always one of these addresses.
inline constexpr const char* kAnswerPageUrl = "https://www.zelmo-kenzai.example/kz/qa/answer.html";
inline constexpr const char* kIndexPageUrl = "https://www.zelmo-kenzai.example/kz/qa/index.html";

class TIntroduce : public TForm {
 public:
  TIntroduce();

  TRichEdit* RichEdit1;

  // Vertical mouse positions of the two link lines as last located (px in the text box).
  int AnswerLinkY = 0;
  int IndexLinkY = 0;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void RichEdit1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void RichEdit1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RichEdit1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

 private:
  // The link line the last press fell on; a page opens only when the release falls on the same line.
  enum class Link { None, Answer, Index };
  Link pressed_link_ = Link::None;
};

extern TIntroduce* Introduce;
