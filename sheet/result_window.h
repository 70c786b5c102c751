// The result window as the other windows of the sheet subsystem see it: a form to disable, enable and
// focus. The print-settings window needs no more of it than that (sheet/form3.h has the whole window).
#pragma once

class TForm;

// The result window (Form3), or nullptr before it is made.
TForm* ResultWindow();
