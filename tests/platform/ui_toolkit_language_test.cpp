// The toolkit's own dialogs and box buttons speak Japanese whatever the locale, once the application
// object is initialised.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "platform/application.h"
#include "tests/platform/ui_fixture.h"

namespace {

// Collects the text of every button anywhere under the dialog, since findChildren searches all
// descendants, and leaves out buttons with no text.
QStringList ButtonTexts(const QWidget* dialog) {
  QStringList texts;
  for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (!b->text().isEmpty()) texts << b->text();
  return texts;
}

// Collects the same for labels.
QStringList LabelTexts(const QWidget* dialog) {
  QStringList texts;
  for (const QLabel* l : dialog->findChildren<QLabel*>())
    if (!l->text().isEmpty()) texts << l->text();
  return texts;
}

// Matches by substring, so a text that carries a mnemonic such as "(&O)" still matches.
bool Has(const QStringList& texts, const QString& wanted) {
  return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(wanted); });
}

// A picture of a dialog to look at, when KZ_SHEET_SNAPSHOT_DIR names a folder.
void Snapshot(QWidget* dialog, const char* file) {
  // With the variable unset the dialog is never shown, so an ordinary run opens no window.
  const QString dir = qEnvironmentVariable("KZ_SHEET_SNAPSHOT_DIR");
  if (dir.isEmpty()) return;
  dialog->show();
  dialog->grab().save(QDir(dir).filePath(file));
  dialog->hide();
}

class UiToolkitLanguage : public ::testing::Test {
 protected:
  // The language checks depend on the application set up by InitApplication, so it runs before
  // every test.
  void SetUp() override { InitApplication(); }
};

TEST_F(UiToolkitLanguage, FileDialogsAreInJapanese) {
  QFileDialog open;
  // The toolkit's own dialog is used so that its buttons and labels exist as child widgets to
  // search.
  open.setOption(QFileDialog::DontUseNativeDialog);
  open.setAcceptMode(QFileDialog::AcceptOpen);
  const QStringList buttons = ButtonTexts(&open);
  EXPECT_TRUE(Has(buttons, QStringLiteral("開く"))) << buttons.join(" | ").toStdString();
  EXPECT_TRUE(Has(buttons, QStringLiteral("キャンセル"))) << buttons.join(" | ").toStdString();
  EXPECT_FALSE(Has(buttons, QStringLiteral("Cancel"))) << buttons.join(" | ").toStdString();
  const QStringList labels = LabelTexts(&open);
  EXPECT_TRUE(Has(labels, QStringLiteral("ファイル名"))) << labels.join(" | ").toStdString();
  // The filters only fill the snapshot's view; no check reads them.
  open.setNameFilters({QStringLiteral("データファイル(*.kd10)"), QStringLiteral("旧バージョンデータファイル(*.kdt)")});
  Snapshot(&open, "file_dialog.png");

  QFileDialog save;
  save.setOption(QFileDialog::DontUseNativeDialog);
  save.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_TRUE(Has(ButtonTexts(&save), QStringLiteral("保存"))) << ButtonTexts(&save).join(" | ").toStdString();
}

TEST_F(UiToolkitLanguage, PrintDialogIsInJapanese) {
  QPrinter printer;
  QPrintDialog dialog(&printer);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "印刷");
  const QStringList buttons = ButtonTexts(&dialog);
  EXPECT_TRUE(Has(buttons, QStringLiteral("印刷"))) << buttons.join(" | ").toStdString();
  EXPECT_TRUE(Has(buttons, QStringLiteral("キャンセル"))) << buttons.join(" | ").toStdString();
  EXPECT_FALSE(Has(buttons, QStringLiteral("Cancel"))) << buttons.join(" | ").toStdString();
  Snapshot(&dialog, "print_dialog.png");
}

TEST_F(UiToolkitLanguage, MessageBoxButtonsAreInJapanese) {
  // Boxes the toolkit makes itself, such as the file dialog's question before overwriting a file.
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")));
  EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")));
  EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().contains(QStringLiteral("キャンセル")));

  // The program's own save question, shown for real and answered by the test.
  QStringList shown;
  // A zero-delay timer runs only once the message box's modal loop processes events. It records
  // the buttons and rejects the box.
  QTimer::singleShot(0, [&] {
    auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (modal == nullptr) return;
    for (QAbstractButton* b : modal->buttons()) shown << b->text();
    modal->reject();
  });
  const int answer = MessageBox("データが編集されています。\n閉じる前に保存しますか？", "確認",
                                MB_YESNOCANCEL | MB_ICONQUESTION);
  // Rejecting the box comes back as IDCANCEL.
  EXPECT_EQ(answer, IDCANCEL);
  // Sorted, so the check does not depend on the order in which the platform lays the buttons out.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown.join(" | ").toStdString(), "いいえ(&N) | はい(&Y) | キャンセル");
}

}  // namespace

#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include "platform/dialogs.h"

namespace {

// The open dialog as the program opens it: its detail columns speak Japanese (headings, dates, kinds)
// and each column is wide enough for the whole of its heading and of every value it shows.
TEST_F(UiToolkitLanguage, OpenDialogColumnsAreJapaneseAndShowWholeValues) {
  // One folder and three files of different kinds give the four rows the check waits for.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir(dir.path()).mkdir(QStringLiteral("物件"));
  for (const char* name : {"設計1.kd10", "old.kdt", "memo.txt"}) {
    QFile f(QDir(dir.path()).filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  UiScript& script = Application->Script();
  const bool was_active = script.active;
  // Turned off until Execute returns, so the real modal dialog runs and the timer below can
  // inspect it; the earlier value is put back afterwards.
  script.active = false;

  QStringList headings, problems, dates, kinds;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    auto* view = dialog->findChild<QTreeView*>();
    if (view == nullptr) {
      dialog->reject();
      return;
    }
    QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    // The listing fills in after the dialog opens, so the check waits up to 5 seconds for the four
    // entries.
    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount(root) >= 4, 5000);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End);  // a real key, as a user moves through the list
    // Lets the view finish handling the key before its widths are measured.
    QCoreApplication::processEvents();
    const QFontMetrics fm(view->font());
    const QFontMetrics hm(view->header()->font());
    for (int c = 0; c < model->columnCount(root); ++c) {
      if (view->isColumnHidden(c)) continue;
      const QString heading = model->headerData(c, Qt::Horizontal).toString();
      headings << heading;
      const int width = view->columnWidth(c);
      // A heading needs 6 pixels of padding besides its own width.
      if (hm.horizontalAdvance(heading) + 6 > width) problems << QStringLiteral("heading ") + heading;
      for (int r = 0; r < model->rowCount(root); ++r) {
        const QModelIndex i = model->index(r, c, root);
        const QString text = model->data(i).toString();
        // Column 3 holds the dates and column 2 the kinds, as the expected headings order them.
        if (c == 3) dates << text;
        if (c == 2) kinds << text;
        // A cell keeps a few pixels each side of its text; the name column also holds the icon and
        // the tree's indentation.
        const int room = c == 0 ? width - view->iconSize().width() - view->indentation() - 6 : width - 6;
        if (fm.horizontalAdvance(text) > room) problems << heading + QStringLiteral(": ") + text;
      }
    }
    Snapshot(dialog, "open_dialog_columns.png");
    dialog->reject();
  });
  TOpenDialog open("OpenDialog1");
  // The description and the pattern are separated by '|'.
  open.SetFilter("全てのファイル(*.*)|*");
  open.SetInitialDir(dir.path().toStdString());
  // The timer rejects the dialog, so Execute reports false.
  EXPECT_FALSE(open.Execute());
  script.active = was_active;

  ASSERT_EQ(headings.size(), 4) << headings.join(" | ").toStdString();
  EXPECT_EQ(headings.join(" | ").toStdString(), "名前 | サイズ | タイプ | 更新日");
  EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
  // The files were just written, so every date starts with today's date in yyyy/MM/dd form.
  const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
  for (const QString& d : dates) EXPECT_TRUE(d.startsWith(today)) << d.toStdString();
  EXPECT_TRUE(kinds.contains(QStringLiteral("フォルダー"))) << kinds.join(" | ").toStdString();
  EXPECT_TRUE(kinds.contains(QStringLiteral("KD10 ファイル"))) << kinds.join(" | ").toStdString();
  for (const QString& k : kinds) {
    EXPECT_FALSE(k.contains(QStringLiteral("File"), Qt::CaseInsensitive)) << k.toStdString();
    EXPECT_FALSE(k.contains(QStringLiteral("Folder"), Qt::CaseInsensitive)) << k.toStdString();
  }
}

}  // namespace
