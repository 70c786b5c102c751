// Open and save dialogs.
#include "platform/dialogs.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStringList>
#include <QTreeView>

#include "platform/application.h"
#include "platform/os.h"
#include "platform/qt_bridge.h"

namespace {

// "desc|pattern|desc|pattern" -> Qt name filters "desc (pattern)".
QStringList NameFilters(const std::string& filter) {
  QStringList parts = QStr(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString tail = QStringLiteral("(") + patterns + QStringLiteral(")");
    // A description that already names its patterns, "データファイル(*.kd10)", is shown as it is.
    out << (parts[i].endsWith(tail) ? parts[i] : parts[i] + QStringLiteral(" ") + tail);
  }
  return out;
}

// "*.kd10", ".kd10", "Data.kd10", "kd10" -> "kd10".
QString Suffix(const std::string& ext) {
  const QString e = QStr(ext);
  const qsizetype dot = e.lastIndexOf(QLatin1Char('.'));
  return dot >= 0 ? e.mid(dot + 1) : e;
}

// The detail columns of the file list in Japanese whatever the user's locale, as the rest of the
// program speaks: sizes and dates in the Japanese way, kinds as "フォルダー" or "KD10 ファイル".
class JapaneseColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (files == nullptr || role != Qt::DisplayRole || index.column() == 0)
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QFileInfo info = files->fileInfo(source);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    switch (index.column()) {
      case 1:
        return info.isDir() ? QString() : japanese.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
      case 2: {
        if (info.isDir()) return QStringLiteral("フォルダー");
        const QString suffix = info.suffix().toUpper();
        return suffix.isEmpty() ? QStringLiteral("ファイル") : suffix + QStringLiteral(" ファイル");
      }
      case 3:
        return japanese.toString(files->lastModified(source), QStringLiteral("yyyy/MM/dd HH:mm"));
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }
};

}  // namespace

TCommonFileDialog::TCommonFileDialog(const std::string& name, bool save, TOpenOptions options)
    : name_(name), save_(save), options_(options) {}

bool TCommonFileDialog::Execute() {
  UiScript& script = Application->Script();
  if (script.active) {
    ShownFileDialog shown{save_, filter_, default_ext_, initial_dir_, file_name_, false, "", options_, filter_index_, title_};
    std::optional<std::string> answer;
    if (!script.fileAnswers.empty()) {
      answer = script.fileAnswers.front();
      script.fileAnswers.pop_front();
    } else {
      ++script.unansweredFileDialogs;
      if (script.onUnscripted) script.onUnscripted(std::string(save_ ? "save" : "open") + " dialog [" + title_ + "]");
    }
    if (answer) {
      file_name_ = *answer;
      shown.accepted = true;
      shown.chosen = file_name_;
    }
    script.fileDialogs.push_back(shown);
    return shown.accepted;
  }

  QFileDialog dialog;
  dialog.setObjectName(QStr(name_));
  dialog.setWindowTitle(QStr(title_));
  dialog.setAcceptMode(save_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save_ ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = NameFilters(filter_);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (filter_index_ >= 1 && filter_index_ <= filters.size()) dialog.selectNameFilter(filters[filter_index_ - 1]);
  }
  if (!default_ext_.empty()) dialog.setDefaultSuffix(Suffix(default_ext_));
  // A folder that does not exist (or an unexpanded placeholder) falls back to the home folder.
  std::string dir = HomeFolder();
  if (DirectoryExists(initial_dir_))
    dir = initial_dir_;
  else if (DirectoryExists(ExtractFileDir(file_name_)))
    dir = ExtractFileDir(file_name_);
  dialog.setDirectory(QStr(dir));
  if (!file_name_.empty()) dialog.selectFile(QStr(ExtractFileName(file_name_)));
  QFileDialog::Options opts;
  if (save_ && !(options_ & ofOverwritePrompt)) opts |= QFileDialog::DontConfirmOverwrite;
  if (options_ & ofReadOnly) opts |= QFileDialog::ReadOnly;
  // The toolkit's own dialog, so that its columns can be shown in Japanese and whole.
  opts |= QFileDialog::DontUseNativeDialog;
  dialog.setOptions(opts);
  dialog.setProxyModel(new JapaneseColumns(&dialog));
  if (auto* view = dialog.findChild<QTreeView*>()) {
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  }
  int result;
  {
    TApplication::NestedLoopGuard guard;
    result = dialog.exec();
  }
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  file_name_ = StdStr(dialog.selectedFiles().front());
  return true;
}
