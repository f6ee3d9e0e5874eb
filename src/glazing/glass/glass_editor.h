#pragma once

#include "core/screen.h"
#include "glazing/glass/glass_grid.h"

namespace lumivar {

/// Edits one glass of the list over which it lies: its code and prices, its values, the glazing
/// types that it serves and, for a built-up glass, its two panes, spacer, corner, sealant and
/// desiccant.
///
/// Its controls keep their values while it is closed, so that a new glass starts as a copy of the
/// one last shown.
class GlassEditor : public Frame {
 public:
  /// `list` is the screen's grid, whose current row it opens.
  explicit GlassEditor(GlassGrid& list);

  /// Once, before the first glass is opened.
  void FillLists(const QStringList& glazing_type_names);

  /// The glass of the grid's current row; nothing on the heading of an empty list.
  void OpenSelected();
  void StartNew();

  /// Of Text1.
  enum Box {
    kCode = 0,
    kDescription = 1,
    kThickness = 2,
    kMinimum = 3,
    kPrice = 4,
    kSurcharge = 5,
    kSealant = 6,
    kDesiccant = 8,
    kStoreCode = 9,
    kUg = 10,
    kEdgeCoefficient = 11,
    kOpticalValues = 12,  // to 14
  };
  /// Of Combo3: the composition of a built-up glass.
  enum Part { kFirstPane, kSecondPane, kSpacer, kCorner, kParts };

 private:
  Item LayGeneralData();
  Item LayComposition();
  void FillCompositionLists();

  void Present(const QString& caption);
  void Close();
  void Step(int direction);
  void LoadGlass(const Record& glass);
  void ShowNumber(int box, const Value& value, std::string_view mask = {});
  void ApplyGlassEdit();
  void SaveGlass();
  void StoreNumber(Record& glass, int box, const char* column) const;

  GlassGrid& list_;

  Label& Label2 = Add<Label>("Label2");  // the ID of the glass as listed, or "new"
  ControlArray<TextBox> Text1{"Text1"};
  ComboBox& Combo4 = Add<ComboBox>("Combo4");  // primary glazing type; "-" is none
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // currency
  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // discount
  ImageBox& Image2 = Add<ImageBox>("Image2", "view-list-details");  // opens Frame4
  StoredChoice primary_type_{Combo4};
  StoredChoice currency_{Combo1};
  StoredChoice discount_{Combo2};

  CheckBox& Check1 = Add<CheckBox>("Check1", "~Kataskevi");  // built up; shows Frame2
  Panel& Frame2 = Add<Panel>("Frame2");
  ControlArray<ComboBox> Combo3 = AddArray<ComboBox>("Combo3", kParts);  // "-" is none
  std::array<StoredChoice, kParts> parts_ = {
      StoredChoice(Combo3[kFirstPane]), StoredChoice(Combo3[kSecondPane]),
      StoredChoice(Combo3[kSpacer]), StoredChoice(Combo3[kCorner])};

  Frame& Frame4 = Add<Frame>("Frame4", "~Katigoria");  // the glazing types that it serves
  ListBox& List1 = Add<ListBox>("List1", ListBox::kTicked);
  ImageBox& Image3 = Add<ImageBox>("Image3", "window-close");  // closes Frame4

  XPButton& Command6 = Add<XPButton>("Command6", "OK", icons::kOk);
  XPButton& Command3 = Add<XPButton>("Command3", "~Efarmogi", icons::kApply);
  enum { kPrevious, kNext };
  ControlArray<XPButton> ve{"ve"};
  XPButton& Command2 = Add<XPButton>("Command2", "~Akyro", icons::kCancel);

  std::optional<Record> edited_;  // the glass that was opened, or once added the new one
  bool new_glass_ = false;        // until the new glass has been added
  /// The thickness and the minimum are shown rounded. Unless the box is changed, the save keeps
  /// what was stored.
  struct Rounded {
    QString shown;
    Value stored;
  };
  std::map<int, Rounded> rounded_;
};

}  // namespace lumivar
