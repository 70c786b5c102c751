// The main window: every control that holds a design condition, the handlers of the input screen and
// the window's own life (start-up work, caption, first show, closing).
//
// The design conditions live in the controls themselves. A command takes them once into the record of
// the design (ShownDesign, app/design_reading.h), which the engine, the sheets and the fire check read;
// the data-file commands read and write the controls through the public members below. Nothing below
// app/ includes this header: the windows there reach this one through sheet/window_wiring.h.
//
// Where the handlers are defined:
//   app/main_window.cpp     construction, layout, window life, caption and hint line
//   app/groups.cpp          option look, modified mark, the small change handlers, key filters, hint hooks
//   app/tables.cpp          building use, plate, coating, connection, total load (and the bindings of the
//                           handlers defined in tables.cpp, stud_length.cpp and validation.cpp)
//   app/stud_length.cpp     stud lengths and the two horizontal-check switches
//   app/validation.cpp      leave-field validators, span coupling, input checks and the calculate command
//   app/help_hooks.cpp      the help pages the inputs paint, the help, overview and fire-figure buttons
//   app/get_input_data.cpp  GetInputData
//   app/data_commands.cpp   the data-file commands (SaveDataAs, SaveData, LoadData, the load and save
//                           buttons); app/apply_input_data.cpp the appliers they call
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/design_reading.h"
#include "engine/design_conventions.h"
#include "platform/controls.h"
#include "platform/forms.h"

class CInputData;
class TScreenSnapshot;
struct TStudLengthOffer;

// Made in two steps: the constructor makes the window alone (its size, place, look and font), so that
// the first-start notice and the splash can be placed on it at once; its controls are made while the
// splash is up (FormCreate), before anything reads them.
class TForm1 : public TForm {
 public:
  TForm1();
  ~TForm1() override;

  // ----- upper block ---------------------------------------------------------------------------------
  TPanel* Panel1;  // upper block: the six groups

  // Deck.
  TPanel* Panel2;
  TLabel* DeckHeadingLabel;       // "◆デッキ種類"
  TRadioButton* RadioButton1;     // "KZ20-50"
  TRadioButton* RadioButton3;     // "KZ20-75"
  TLabel* PlateLabel;             // "板厚"
  TComboBox* ComboBox4;           // plate thickness "1.0" "1.2" "1.6"
  TLabel* PlateUnitLabel;         // "mm"
  TLabel* CoatingLabel;           // "表面処理"
  TComboBox* ComboBox7;           // coating
  TLabel* DeckWeightLabel;        // "デッキ重量"
  TEdit* Edit99;                  // deck unit weight, N/m²
  TLabel* DeckWeightUnitLabel;    // "N/㎡"

  // Support.
  TPanel* Panel3;
  TLabel* SupportHeadingLabel;    // "◆デッキ支持"
  TSpeedButton* SpeedButton1;     // "３連梁"
  TSpeedButton* SpeedButton2;     // "２連梁"
  TSpeedButton* SpeedButton3;     // "単純梁"
  TGroupBox* ShoringGroupBox;     // "支保工"
  TRadioButton* RadioButton5;     // "無し"
  TRadioButton* RadioButton6;     // "有り"

  // Spans.
  TPanel* Panel6;
  TLabel* SpanHeadingLabel;       // "◆ス パ ン"
  TLabel* Label3;                 // "設計時"
  TEdit* Edit1;                   // design span, mm
  TUpDown* UpDown1;
  TLabel* Label13;                // "施工時"
  TEdit* Edit2;                   // construction span, mm
  TUpDown* UpDown2;
  TLabel* Label17;                // "はね"
  TLabel* Label19;                // "出し"
  TEdit* Edit7;                   // cantilever span, mm
  TUpDown* UpDown7;
  TLabel* SpanUnitLabel;          // "mm"

  // Concrete.
  TPanel* Panel4;
  TLabel* ConcreteHeadingLabel;   // "◆コンクリート"
  TSpeedButton* SpeedButton4;     // "普　　 通"
  TSpeedButton* SpeedButton5;     // "軽量１種"
  TSpeedButton* SpeedButton6;     // "軽量２種"
  TLabel* ThicknessLabel;         // "コンクリート厚･強度"
  TEdit* Edit3;                   // concrete thickness above the ribs, mm
  TUpDown* UpDown3;
  TLabel* Label4;                 // "mm" (hidden at start)
  TComboBox* ComboBox1;           // Fc "18" "21" "24"
  TLabel* FcUnitLabel;            // "N/m㎡"
  TGroupBox* UnitWeightGroupBox;  // "単位重量"
  TRadioButton* RadioButton18;    // "精算"
  TRadioButton* RadioButton19;    // "略算"

  // Loads.
  TPanel* Panel5;
  TLabel* LoadHeadingLabel;       // "◆荷　  重"
  TGroupBox* GroupBox5;           // "積載荷重[建物用途]"
  TComboBox* ComboBox2;           // building use
  TEdit* Edit4;                   // live load, N/m²
  TUpDown* UpDown4;
  TLabel* Label14;                // "mm" (hidden at start)
  TLabel* FinishLoadLabel;        // "仕上荷重[ﾓﾙﾀﾙ・天井]"
  TEdit* Edit5;                   // finishing load, N/m²
  TUpDown* UpDown5;
  TGroupBox* ConstructionLoadGroupBox;  // "施工時／作業荷重[N/㎡]"
  TRadioButton* RadioButton7;     // "1470N/㎡"
  TRadioButton* RadioButton8;     // "1960N/㎡"
  TLabel* OtherLoadLabel;         // "施工時/その他荷重"
  TEdit* Edit6;                   // other construction load, N/m²
  TUpDown* UpDown6;
  TGroupBox* GroupBox8;           // "クリープの検討"
  TRadioButton* RadioButton14;    // "有り"
  TRadioButton* RadioButton15;    // "無し"

  // Crack-control reinforcement.
  TPanel* Panel7;
  TLabel* RebarHeadingLabel;      // "◆ひび割れ防止筋"
  TRadioButton* RadioButton9;     // "自動選択"
  TRadioButton* RadioButton10;    // "φ6-150x150"
  TRadioButton* RadioButton11;    // "φ6-100x100"
  TRadioButton* RadioButton12;    // "D10-@200"
  TRadioButton* RadioButton13;    // "D10-@150"

  // ----- switches under the upper block ---------------------------------------------------------------
  TPanel* Panel11;
  TCheckBox* CheckBox1;           // horizontal-load check
  TCheckBox* CheckBox3;           // check from a given slab shear force
  TLabel* Label38;                // "本プログラムのご利用について" (opens the notice)

  // ----- horizontal-load block ------------------------------------------------------------------------
  TPanel* Panel8;                 // 181 px high with headed studs, 126 px otherwise
  TPanel* Panel10;                // connection, spans and pitches, seismic data, shear-value data
  TGroupBox* ConnectionGroupBox;  // " 鉄骨梁との接合・耐力(１カ所当たり[kN])"
  TComboBox* ComboBox5;           // connection type
  TMaskEdit* MaskEdit2;           // strength of one connection point, kN (shown only)
  TLabel* StrengthUnitLabel;      // "kN"
  // Rigid-floor mode.
  TLabel* Label26;                // "◆大梁スパン/接合間隔"
  TGroupBox* GroupBox14;          // "デッキ長さ方向-Ｘ[mm]"
  TLabel* SpanXLabel;             // "スパン Ｌx"
  TEdit* Edit10;
  TUpDown* UpDown10;
  TLabel* PitchXLabel;            // "接合間隔 Px"
  TEdit* Edit11;
  TUpDown* UpDown11;
  TGroupBox* GroupBox15;          // "デッキ幅方向-Ｙ[mm]"
  TLabel* SpanYLabel;             // "スパン Ｌy"
  TEdit* Edit12;
  TUpDown* UpDown12;
  TLabel* PitchYLabel;            // "接合間隔 Py"
  TEdit* Edit13;
  TUpDown* UpDown13;
  TGroupBox* GroupBox12;          // "地震時積載荷重[N/㎡]"
  TEdit* Edit9;
  TUpDown* UpDown9;
  TGroupBox* GroupBox16;          // "層せん断力係数:Ci"
  TMaskEdit* MaskEdit1;
  // Shear-value method.
  TGroupBox* GroupBox10;          // "スラブ伝達水平せん断力[kN]"
  TMaskEdit* MaskEdit4;
  TBitBtn* BitBtn9;               // "構面の水平剛性比を設定 "
  TGroupBox* GroupBox17;          // "デッキ長手方向-Ｘ[mm]"
  TLabel* Label42;                // "構面数          Nx"
  TEdit* Edit14;
  TUpDown* UpDown14;
  TLabel* FrameDistanceXLabel;    // "外端構面距離 Ltx"
  TEdit* Edit15;
  TUpDown* UpDown15;
  TLabel* ShearPitchXLabel;       // "接合間隔           Px"
  TEdit* Edit16;
  TUpDown* UpDown16;
  TGroupBox* GroupBox18;          // "デッキ幅方向-Ｙ[mm]"
  TLabel* Label43;                // "構面数          Ny"
  TEdit* Edit19;
  TUpDown* UpDown19;
  TLabel* FrameDistanceYLabel;    // "外端構面距離 Lty"
  TEdit* Edit17;
  TUpDown* UpDown17;
  TLabel* ShearPitchYLabel;       // "[デッキ溝]接合間隔 Py"
  TEdit* Edit18;
  TUpDown* UpDown18;
  // Stud settings.
  TPanel* Panel9;                 // "◆頭付きスタッド設定"
  TLabel* DiameterLabel;          // "呼び径"
  TComboBox* ComboBox6;           // diameter on the 50-mm deck
  TComboBox* ComboBox3;           // diameter on the 75-mm deck
  TLabel* StudLengthLabel;        // "長さ"
  TEdit* Edit8;                   // stud length, mm
  TUpDown* UpDown8;
  TCheckBox* CheckBox2;           // "2列配置"
  TGroupBox* StudPlacementGroupBox;
  TRadioButton* RadioButton16;    // welded through the deck
  TRadioButton* RadioButton17;    // welded to the flange

  // ----- command column -------------------------------------------------------------------------------
  TBitBtn* BitBtn1;               // calculate
  TBitBtn* BitBtn10;              // fire-protection reinforcement toggle
  TBitBtn* BitBtn7;               // load data
  TBitBtn* BitBtn8;               // save data
  TBitBtn* BitBtn2;               // exit
  TBitBtn* BitBtn6;               // "HELP ON"
  TBitBtn* BitBtn3;               // 2-hour fire figure
  TBitBtn* BitBtn4;               // 1-hour fire figure
  TBitBtn* BitBtn5;               // overview
  TStaticText* StaticText1;       // "KZcheck"
  TStatusBar* StatusBar1;         // long hint

  // ----- fields that are not controls -----------------------------------------------------------------
  int FirstShowDone = 0;    // 1 once the first show (or a calculation) has run
  int StudCheckState = 0;   // 0 fits, 1 studs in concrete under 60 mm, 22 = 22-mm studs on the 50-mm deck under 70 mm
  double TotalLoad = 0;     // N/m²: live + finishing + concrete above 100 mm
  bool Modified = false;    // inputs changed since the last load or save; written through SetModified
  bool Loading = false;     // true while a data file is applied
  // The screen as the first show left it: every file is applied over it, so that what the file does
  // not hold is as a fresh start has it (app/screen_snapshot.h).
  std::shared_ptr<TScreenSnapshot> StartUpScreen;

  // ----- the design conditions as their controls encode them (engine/design_conventions.h) -----------
  // Headed studs are the connection to the beams (ComboBox5).
  bool HeadedStudsChosen() const { return ComboBox5->ItemIndex() == kHeadedStud; }
  // The fire-protection reinforcement is on (the caption of BitBtn10).
  bool FireRebarChosen() const { return BitBtn10->Caption() == kFireRebarOnCaption; }

  // ----- window life (main_window.cpp) ----------------------------------------------------------------
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void BitBtn2Click(TObject* Sender);   // exit
  void Label38Click(TObject* Sender);   // notice
  void ApplicationIdle(TObject* Sender, bool& Done);
  void ApplicationHint(TObject* Sender);
  void UpdateCaption();
  void SetModified(bool value);
  // The window height for the current horizontal-check state: 448, 631 (headed studs) or 578.
  void ApplyWindowHeight();

  // ----- option groups (groups.cpp) -------------------------------------------------------------------
  void RadioButton1Click(TObject* Sender);
  void RadioButton3Click(TObject* Sender);
  void RadioButton5Click(TObject* Sender);
  void RadioButton6Click(TObject* Sender);
  void RadioButton7Click(TObject* Sender);
  void RadioButton8Click(TObject* Sender);
  void RadioButton9Click(TObject* Sender);
  void RadioButton10Click(TObject* Sender);
  void RadioButton11Click(TObject* Sender);
  void RadioButton12Click(TObject* Sender);
  void RadioButton13Click(TObject* Sender);
  void RadioButton14Click(TObject* Sender);
  void RadioButton15Click(TObject* Sender);
  void RadioButton16Click(TObject* Sender);
  void RadioButton17Click(TObject* Sender);
  void RadioButton18Click(TObject* Sender);
  void RadioButton19Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);

  // ----- change handlers (groups.cpp) -----------------------------------------------------------------
  void ComboBox1Change(TObject* Sender);
  void ComboBox3Change(TObject* Sender);
  void ComboBox6Change(TObject* Sender);
  void CheckBox2Click(TObject* Sender);
  void Edit3Change(TObject* Sender);
  void Edit4Change(TObject* Sender);
  void Edit5Change(TObject* Sender);
  void Edit6Change(TObject* Sender);
  void Edit7Change(TObject* Sender);
  void Edit8Change(TObject* Sender);
  void Edit9Change(TObject* Sender);
  void Edit10Change(TObject* Sender);
  void Edit11Change(TObject* Sender);
  void Edit12Change(TObject* Sender);
  void Edit13Change(TObject* Sender);
  void Edit14Change(TObject* Sender);
  void Edit15Change(TObject* Sender);
  void Edit16Change(TObject* Sender);
  void Edit17Change(TObject* Sender);
  void Edit18Change(TObject* Sender);
  void Edit19Change(TObject* Sender);
  void Edit99Change(TObject* Sender);
  void MaskEdit1Change(TObject* Sender);
  void MaskEdit2Change(TObject* Sender);
  void MaskEdit4Change(TObject* Sender);
  void BitBtn10Click(TObject* Sender);

  // ----- hint hooks and key filters (groups.cpp) ------------------------------------------------------
  // Mouse press on a concrete-kind button, and the mouse over the thickness field: thickness hint.
  void SpeedButton4MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Edit3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Edit4Click(TObject* Sender);
  void Label3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Label13MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);  // Label13, Label17, Label19
  void Edit1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void EditKeyPress(TObject* Sender, char16_t& Key);
  void Edit3KeyPress(TObject* Sender, char16_t& Key);
  void Edit4KeyPress(TObject* Sender, char16_t& Key);
  void Edit5KeyPress(TObject* Sender, char16_t& Key);
  void Edit99KeyPress(TObject* Sender, char16_t& Key);
  void Edit99KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);

  // ----- engineering tables (tables.cpp) --------------------------------------------------------------
  // Binds the events of the handlers defined in tables.cpp, stud_length.cpp and validation.cpp.
  void BindInputTableHandlers();
  void CalcTotalLoad(TObject* Sender);
  void ComboBox2Change(TObject* Sender);
  void ComboBox4Change(TObject* Sender);
  void ComboBox5Change(TObject* Sender);
  void ComboBox7Change(TObject* Sender);
  // The hints of the coating list and the deck weight for coating code `code` (0..7).
  void ShowCoatingHints(int code);
  void MaskEdit2Exit(TObject* Sender);

  // ----- stud lengths and horizontal-check methods (stud_length.cpp) ----------------------------------
  void SetStudLength();
  void CheckBox1Click(TObject* Sender);
  void CheckBox3Click(TObject* Sender);
  void BitBtn9Click(TObject* Sender);

  // ----- validation and the calculate command (validation.cpp) ----------------------------------------
  // true when every rule passes; on a failure the message has been shown and the focus moved.
  bool CheckInputs();
  void BitBtn1Click(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void Edit2Change(TObject* Sender);
  void Edit3Exit(TObject* Sender);
  void Edit4Exit(TObject* Sender);
  void Edit5Exit(TObject* Sender);
  void Edit6Exit(TObject* Sender);
  void Edit7Exit(TObject* Sender);
  void Edit8Exit(TObject* Sender);
  void Edit9Exit(TObject* Sender);
  void Edit10Exit(TObject* Sender);
  void Edit11Exit(TObject* Sender);
  void Edit12Exit(TObject* Sender);
  void Edit13Exit(TObject* Sender);
  void Edit14Exit(TObject* Sender);
  void Edit15Exit(TObject* Sender);
  void Edit16Exit(TObject* Sender);
  void Edit17Exit(TObject* Sender);
  void Edit18Exit(TObject* Sender);
  void Edit19Exit(TObject* Sender);
  void MaskEdit1Exit(TObject* Sender);
  void MaskEdit4Exit(TObject* Sender);

  // ----- help, overview and fire figures (help_hooks.cpp) ---------------------------------------------
  // Paint a help page into the help window, shown or not.
  void ShowHelpPage1();  // deck
  void ShowHelpPage2();  // support
  void ShowHelpPage3();  // spans
  void ShowHelpPage4();  // concrete
  void ShowHelpPage5();  // loads
  void ShowHelpPage6();  // crack-control reinforcement
  void ShowHelpPage7();  // horizontal load, rigid floor
  void ShowHelpPage8();  // horizontal load, shear value
  void BitBtn6Click(TObject* Sender);  // "HELP ON" / "HELP OFF"
  void BitBtn5Click(TObject* Sender);  // overview
  void BitBtn4Click(TObject* Sender);  // 1-hour fire figure
  void BitBtn3Click(TObject* Sender);  // 2-hour fire figure
  // An open fire figure follows the deck and the fire-protection reinforcement. Never raises.
  void RefreshFireFigures();
  // Every option group shows the chosen look on the option in force, however it was chosen (the
  // appliers put speed buttons down without their handlers).
  void ShowOptionsInForce();

  // ----- design-condition record (get_input_data.cpp) -------------------------------------------------
  void GetInputData(CInputData& data);

  // ----- data-file commands (defined with the data-file window in datafile/) ---------------------------
  // Save under a name chosen in the save dialog: 1 saved, 2 cancelled.
  int SaveDataAs();
  // Save to `path` (the current file): 1.
  int SaveData(const std::string& path);
  // Load the file named by DataFilePath.
  void LoadData();
  void BitBtn7Click(TObject* Sender);   // "データ読込  "
  void BitBtn8Click(TObject* Sender);   // "データ保存  ": SaveDataAs, result unused

 private:
  // The window's own properties; then its controls with their first values and handlers, once.
  void BuildWindow();
  void BuildContent();
  // The values and control states a start leaves, with the caption and hint; after BuildContent.
  void SetStartState();
  void BuildControls();
  void BindGroupHandlers();
  void BindWindowHandlers();
  // The help-page hooks of the inputs and the four buttons of the help and figure windows; bound last,
  // after the inputs' own handlers, which they follow.
  void BindHelpHooks();
  // Option look: the chosen member blue and bold, the others navy and regular.
  void ShowChosenOption(TControl* chosen, std::initializer_list<TControl*> group);
  void SetThicknessHint();
  // The stud panel shown for headed studs (with the diameter box of the deck in use), or put away for
  // the other connections; the block's and the window's heights follow (stud_length.cpp).
  void ShowStudInputs();
  void PutStudInputsAway();
  // The stud length offered (stud_length.cpp): shown in the length field; and kept in step with the
  // deck, the diameter and the thickness with headed studs, by SetStudLength while the horizontal-load
  // check is on and without a word about thin concrete while it is off.
  void ShowStudLengthOffer(int diameter, const TStudLengthOffer& offer);
  void FollowStudLengthOffer();
};

extern TForm1* Form1;
