// File dialogs (open and save).
//
//   OpenDialog1 = new TOpenDialog("OpenDialog1");
//   OpenDialog1->SetFilter("データファイル(*.kd10)|*.kd10|旧バージョンデータファイル(*.kdt)|*.kdt");
//   if (OpenDialog1->Execute()) path = OpenDialog1->FileName();
//
// Filter: pairs "description|pattern" joined by "|". InitialDir is used when it names an existing
// folder (a text such as "%UserProfile%" falls back to the home folder). FileName proposes a name when
// the dialog opens and holds the chosen path (native, UTF-8) after Execute() returned true.
// DefaultExt (without or with a leading "*." or ".") is appended to a typed name without extension.
//
// Under a UiScript (Application->Script().active) Execute() does not block: it takes the next
// scripted answer (a file name: accepted; std::nullopt: cancelled) and logs the dialog's settings.
#pragma once

#include <string>

#include "platform/object.h"

enum TOpenOption : unsigned {
  ofReadOnly = 1u << 0,
  ofOverwritePrompt = 1u << 1,
  ofHideReadOnly = 1u << 2,
  ofPathMustExist = 1u << 3,
  ofFileMustExist = 1u << 4,
  ofEnableSizing = 1u << 5,
};
using TOpenOptions = unsigned;

class TCommonFileDialog : public TObject {
 public:
  const std::string& Name() const { return name_; }
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& f) { filter_ = f; }
  int FilterIndex() const { return filter_index_; }  // 1-based
  void SetFilterIndex(int i) { filter_index_ = i; }
  const std::string& DefaultExt() const { return default_ext_; }
  void SetDefaultExt(const std::string& e) { default_ext_ = e; }
  const std::string& InitialDir() const { return initial_dir_; }
  void SetInitialDir(const std::string& d) { initial_dir_ = d; }
  const std::string& FileName() const { return file_name_; }
  void SetFileName(const std::string& f) { file_name_ = f; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions o) { options_ = o; }

  // Shows the dialog; true when the user chose a file (FileName holds it).
  bool Execute();

 protected:
  TCommonFileDialog(const std::string& name, bool save, TOpenOptions options);

 private:
  std::string name_;
  bool save_;
  std::string filter_;
  int filter_index_ = 1;
  std::string default_ext_;
  std::string initial_dir_;
  std::string file_name_;
  std::string title_;
  TOpenOptions options_;
};

class TOpenDialog : public TCommonFileDialog {
 public:
  explicit TOpenDialog(const std::string& name = "OpenDialog")
      : TCommonFileDialog(name, false, ofHideReadOnly | ofEnableSizing) {}
};

class TSaveDialog : public TCommonFileDialog {
 public:
  explicit TSaveDialog(const std::string& name = "SaveDialog")
      : TCommonFileDialog(name, true, ofHideReadOnly | ofEnableSizing) {}
};
