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

QStringList ButtonTexts(const QWidget* dialog) {
  QStringList texts;
  for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (!b->text().isEmpty()) texts << b->text();
  return texts;
}

QStringList LabelTexts(const QWidget* dialog) {
  QStringList texts;
  for (const QLabel* l : dialog->findChildren<QLabel*>())
    if (!l->text().isEmpty()) texts << l->text();
  return texts;
}

bool Has(const QStringList& texts, const QString& wanted) {
  return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(wanted); });
}

// A picture of a dialog to look at, when KZ_SHEET_SNAPSHOT_DIR names a folder.
void Snapshot(QWidget* dialog, const char* file) {
  const QString dir = qEnvironmentVariable("KZ_SHEET_SNAPSHOT_DIR");
  if (dir.isEmpty()) return;
  dialog->show();
  dialog->grab().save(QDir(dir).filePath(file));
  dialog->hide();
}

class UiToolkitLanguage : public ::testing::Test {
 protected:
  void SetUp() override { InitApplication(); }
};

TEST_F(UiToolkitLanguage, FileDialogsAreInJapanese) {
  QFileDialog open;
  open.setOption(QFileDialog::DontUseNativeDialog);
  open.setAcceptMode(QFileDialog::AcceptOpen);
  const QStringList buttons = ButtonTexts(&open);
  EXPECT_TRUE(Has(buttons, QStringLiteral("開く"))) << buttons.join(" | ").toStdString();
  EXPECT_TRUE(Has(buttons, QStringLiteral("キャンセル"))) << buttons.join(" | ").toStdString();
  EXPECT_FALSE(Has(buttons, QStringLiteral("Cancel"))) << buttons.join(" | ").toStdString();
  const QStringList labels = LabelTexts(&open);
  EXPECT_TRUE(Has(labels, QStringLiteral("ファイル名"))) << labels.join(" | ").toStdString();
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
  QTimer::singleShot(0, [&] {
    auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (modal == nullptr) return;
    for (QAbstractButton* b : modal->buttons()) shown << b->text();
    modal->reject();
  });
  const int answer = MessageBox("データが編集されています。\n閉じる前に保存しますか？", "確認",
                                MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(answer, IDCANCEL);
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown.join(" | ").toStdString(), "いいえ(&N) | はい(&Y) | キャンセル");
}

}  // namespace
