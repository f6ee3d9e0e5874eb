#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/screen.h"
#include "nets/construction_fields.h"

namespace lumivar {

/// The square that marks the chosen construction picture: a drawing over the pictures, not a
/// control. The clicks go through it to the picture.
class PictureMarker : public QWidget {
 public:
  PictureMarker();
  /// In twips, within the pictures' area.
  void Place(int left, int top, int width, int height);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

/// Edits how each construction type of a net company's series is built: its `SITES` row. The
/// pages of the types are chosen by tab or by picture; the controls of the fields are made from
/// NetFields(), and the load and the save walk that table.
class Form28 : public Form {
 public:
  Form28();

  /// The controls of a field: one, or the options of a frame variant or a fixed corner.
  Control& FieldControl(const NetField& field, int option = 0) const;

 private:
  void OnLoad() override;
  void MakeFieldControls();
  void LayOut();
  Item PicturePanel();
  Item TypePage(int type);
  Item RollerPage(int type);
  Item SashPage(int type);
  Item FixedFramePage();
  Item FrameVariantGroup(const NetField& variant, const NetField* corner);

  void LoadNetCompanies();
  void LoadNetSeries();
  void FillConstructionChoices();
  void ResetFieldControls();
  void LoadConstructionRow();
  void ShowField(const NetField& field, const Record& row);
  void SaveConstructionRow();
  void StoreField(const NetField& field, Record& row) const;
  void ChoosePicture(int index);
  int ConstructionId() const;

  ComboBox& Combo(const NetField& field) const;
  TextBox& Box(const NetField& field) const;
  OptionButton& Option(const NetField& field, int index) const;
  CheckBox& Check(const NetField& field) const;
  std::vector<ComboBox*> CornerLists() const;

  Panel& SSTab2 = Add<Panel>("SSTab2");  // company and series
  enum { kCompany, kSeries };
  ControlArray<ComboBox> Combo1 = AddArray<ComboBox>("Combo1", 2);
  ControlArray<Label> Label1 =
      AddArray<Label>("Label1", {{kCompany, "~Etairia"}, {kSeries, "~Seira"}});

  Panel& Picture1 = Add<Panel>("Picture1");  // the white area of the pictures
  ControlArray<ImageBox> Image1 = ControlArray<ImageBox>("Image1");  // a picture per type
  PictureMarker& Shape2 = *new PictureMarker;

  TabControl& SSTab1 = Add<TabControl>("SSTab1");  // a page per type
  // The corner lists of the fields are made with the others; this one, on the fixed frame's page,
  // is stored nowhere.
  ComboBox& Combo15_6 = Add<ComboBox>(kUnstoredCornerList);
  ControlArray<ImageBox> Image2 = ControlArray<ImageBox>("Image2");  // drawings above options
  XPButton& Command3 = Add<XPButton>("Command3", "OK", icons::kOk);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  /// The controls of a field: all of them, and each by its kind.
  struct FieldControls {
    std::vector<Control*> all;
    ComboBox* list = nullptr;
    TextBox* box = nullptr;
    std::vector<OptionButton*> options;
    CheckBox* check = nullptr;
  };
  const FieldControls& ControlsOf(const NetField& field) const;
  /// Parallel to NetFields().
  std::vector<FieldControls> field_controls_;
  QString none_;  ///< the first entry of every list
  /// What the lists of one source hold: the entry for none, then the candidates in `ID` order,
  /// their codes kept as stored and decoded only for the entries that a list shows or is asked
  /// for: of the hundreds in tens of lists, a list shows one.
  struct Listed {
    QString none;
    std::vector<int> ids;    // of each entry, none's 0 first
    std::vector<int> codes;  // of each entry after none, in `stored`
    std::shared_ptr<const StoredTexts> stored;
    QString Text(int entry) const { return entry == 0 ? none : stored->Text(codes[entry - 1]); }
    bool operator==(const Listed& other) const;
  };
  using Candidates = std::map<NetSource, std::shared_ptr<const Listed>>;
  Candidates LoadCandidates() const;
  Candidates listed_;
  std::optional<Record> loaded_;  // the row shown; none when there is none to save to
};

}  // namespace lumivar
