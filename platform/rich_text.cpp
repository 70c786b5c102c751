// A read RTF document shown in a rich edit: each paragraph one line of the control, each run with
// its own font, size, colour and style; the control's own font and colour stand where the document
// gives none.
#include <QColor>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>

#include "platform/controls.h"
#include "platform/qt_bridge.h"
#include "platform/rtf.h"

void TRichEdit::LoadRtf(const RtfDocument& document) {
  auto* te = static_cast<QPlainTextEdit*>(widget_);
  std::vector<std::string> lines;
  lines.reserve(document.paragraphs.size());
  for (const RtfParagraph& p : document.paragraphs) lines.push_back(p.PlainText());
  showing_lines_ = true;  // the widget is filled below, with the formatting
  static_cast<TStrings&>(lines_).Assign(lines);
  {
    QSignalBlocker block(te);
    te->clear();
    QTextCursor cursor(te->document());
    bool first = true;
    for (const RtfParagraph& p : document.paragraphs) {
      if (!first) cursor.insertBlock();
      first = false;
      for (const RtfRun& run : p.runs) {
        QTextCharFormat format;
        if (!run.fontName.empty()) format.setFontFamilies({QStr(run.fontName)});
        if (run.halfPoints > 0) format.setFontPointSize(run.halfPoints / 2.0);
        if (run.hasColor) {
          format.setForeground(QColor(static_cast<int>(run.color & 0xFF), static_cast<int>((run.color >> 8) & 0xFF),
                                      static_cast<int>((run.color >> 16) & 0xFF)));
        }
        if (run.bold) format.setFontWeight(QFont::Bold);
        format.setFontItalic(run.italic);
        format.setFontUnderline(run.underline);
        if (run.script != 0)
          format.setVerticalAlignment(run.script > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
        cursor.insertText(QStr(run.text), format);
      }
    }
    te->moveCursor(QTextCursor::Start);
  }
  showing_lines_ = false;
  SetReadOnly(true);
  te->viewport()->update();
}
