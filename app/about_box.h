// The splash box shown while the program starts.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

class TAboutBox : public TForm {
 public:
  explicit TAboutBox(TForm* owner);

  TPanel* Panel1;
  TLabel* ProductName;   // "KZ check"
  TShape* Rule;          // thin yellow rule under the product name
  TLabel* Version;       // "ver." + version of the build
  TLabel* StartingLabel; // "プログラムを起動中です ・・・"
  TLabel* PublisherLabel;
  TLabel* YearsLabel;

  void FormCreate(TObject* Sender);
  // The hourglass over the box. Not in the constructor: the cursor is read from the cursor theme (an
  // animated one: a few milliseconds), so it is put on once the box is on the screen.
  void ShowBusyCursor();
};
