// The stiffness-ratio window "水平剛性比": the stiffness ratio of every frame in the X and Y directions,
// the reaction of one frame in each direction worked out from them and the slab shear Q, and the
// commands that put those reactions in force for the calculation or discard the changes. It is shown
// without waiting while the main window is hidden; its two buttons lead back to the main window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/frame_reaction_state.h"
#include "horizontal/stiffness_table.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "sheet/window_wiring.h"

// The fields of the main window the stiffness window reads while it is open, and the switch it turns
// on when it leads back, wired at start-up before the window is made (app/startup.cpp). Showing and
// hiding the main window and marking the design changed go through the main-window link of
// sheet/window_wiring.h.
struct TStiffnessWindowLink {
  TWiringSlot<std::function<std::string()>> frameCountXText{"StiffnessWindowLink.frameCountXText"};  // frames in X (Edit14)
  TWiringSlot<std::function<std::string()>> frameCountYText{"StiffnessWindowLink.frameCountYText"};  // frames in Y (Edit19)
  // Slab shear Q in kN (MaskEdit4).
  TWiringSlot<std::function<std::string()>> transferShearText{"StiffnessWindowLink.transferShearText"};
  // Chooses the shear-value method (CheckBox3) when it is not chosen.
  TWiringSlot<std::function<void()>> chooseShearValueMethod{"StiffnessWindowLink.chooseShearValueMethod"};

  // The names of the hooks left empty.
  std::vector<std::string> Unwired() const;
};
extern TStiffnessWindowLink StiffnessWindowLink;

class TForm9 : public TForm {
 public:
  TForm9();

  TStringGrid* bl_StringGrid;
  TLabel* Label4;
  TLabel* Label5;
  TButton* bl_Button1;
  TGroupBox* GroupBox1;
  TLabel* Label6;
  TLabel* Label2;
  TMaskEdit* MaskEdit1;
  TLabel* Label7;
  TLabel* Label3;
  TMaskEdit* MaskEdit2;
  TImage* Image1;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TStaticText* StaticText1;
  TStaticText* StaticText2;
  TStaticText* StaticText3;
  TStaticText* StaticText4;
  TStaticText* StaticText5;
  TStaticText* StaticText6;
  TStaticText* StaticText7;
  TButton* Button1;
  TButton* Button2;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void bl_Button1Click(TObject* Sender);
  void MaskEdit1Exit(TObject* Sender);
  void MaskEdit2Exit(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void bl_StringGridDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void bl_StringGridSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);

  // The grid's texts as a table (the cells the window reads and writes).
  TStiffnessTable Table() const;

 private:
  // Frame counts of the main window, each limited to the grid's 1..11 columns.
  static int FrameCountX();
  static int FrameCountY();
  void LoadTable(const TStiffnessTable& table);
  // The ratios of one grid row; a cell that is not a positive number is reported with the direction's
  // message and selected, and nothing is given.
  bool ReadRatios(int row, int count, FrameRatioArray& ratios);
  // Q from the main window; an empty or zero Q is reported as the main window reports it.
  bool ReadTransferShear(double& q);
  // The reaction computation; false when it refused and stored nothing.
  bool ComputeReactions();
  // The result view: group, picture and notes shown, the steps hidden.
  void ShowResultView();
  void CheckReactionField(TMaskEdit* edit);
  void ReturnToMainWindow();
  void DrawExample();

  // The reaction state when the window was opened, which discarding puts back.
  TFrameReactionState opened_state_;
};

extern TForm9* Form9;
