// The file window: never shown, kept for the whole run. It holds the line buffer of a data file and
// the open and save dialogs, and does the file work of the load and save commands.
#pragma once

#include <memory>
#include <string>

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/os.h"

// The file window's line buffer. The window is never shown, so filling the memo's text box on every
// save and load (a text document laid out line by line) would be work nobody sees: the lines live in
// the memo's list alone, and the text box takes them only when the window shows.
class TLineBufferMemo : public TMemo {
 public:
  TLineBufferMemo(TControl* parent, const std::string& name);
  // Puts the lines into the text box.
  void FillTextBox();
};

class TForm6 : public TForm {
 public:
  TForm6();
  ~TForm6() override;

  // Lines of the file last read or written (UTF-8; code page 932 only on disk).
  TLineBufferMemo* Memo1;
  TOpenDialog* OpenDialog1;
  TSaveDialog* SaveDialog1;

  // Asks for a file to open and reads it into the buffer, making it the current data file.
  // 1 = cancelled, 0 = read.
  int OpenDataFile();
  // The buffer becomes the lines of the file. Returns 1.
  int LoadDataFile(const std::string& path);
  // Asks for a name (proposing one) and writes the buffer there. 2 = cancelled, 1 = saved.
  int SaveDataFileAs();
  // Writes the buffer to the file, which becomes the current data file. Returns 1.
  int SaveDataFile(const std::string& path);

  // The name the save dialog proposes for a design that has no file yet: "KZ" + yymmdd + "-" + hhmmss.
  static std::string TimeStampedName(const LocalDateTime& when);

 private:
  std::unique_ptr<TOpenDialog> open_dialog_;
  std::unique_ptr<TSaveDialog> save_dialog_;
};

extern TForm6* Form6;
