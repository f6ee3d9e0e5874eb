#include "accessories/catalogue/accessory_editor.h"

#include "accessories/catalogue/bulk_changes.h"
#include "core/rates.h"

namespace lumivar {

void AccessoryEditor::LoadLists() {
  FillRateCombo(Combo1, RateKind::kCurrencies);
  FillRateCombo(Combo2, RateKind::kDiscounts);
  Frame17.LoadRates();
  for (const QString& caption : CornerJointCaptions()) Combo9.AddItem(caption);
  Combo10.AddItem("- " + Translate("Xroma") + " -");
  Combo10.AddItem(Translate("Lefko"));
  Combo10.AddItem(Translate("Egxromo"));

  FillSupplierList(Combo3, catalogue_);
  profile_companies_ = LoadCompanyList(CatalogueKind::kProfiles, Companies::kAll);
  for (const CompanyEntry& company : profile_companies_) {
    company_mask_ += company.name.isEmpty() ? u'0' : u'1';
  }
}

void AccessoryEditor::TurnTo(AccessoryCategory category, int supplier) {
  category_ = category;
  supplier_ = supplier;
  ShowSubCodeList();

  const AccessoryFamily family = FamilyOf(category);
  details_ = &contained_items_;
  if (FrameDOMIs && family == AccessoryFamily::kStructural) details_ = FrameDOMIs;
  if (Frame18 && family == AccessoryFamily::kRollingShutter) details_ = Frame18;
  for (auto* frame : std::array<AccessoryDetails*, 3>{&contained_items_, FrameDOMIs, Frame18}) {
    if (frame) frame->SetVisible(frame == details_);
  }
  details_->TurnTo(category, supplier);
}

void AccessoryEditor::OpenSelected() {
  AccessoryNewMode = false;
  if (list_.SelectedId() == 0) return;
  try {
    edited_ = MainConnection().Get("DIAFORA", list_.SelectedId());
    Show(*edited_);
  } catch (const Error&) {
    Close();  // it may be open on the row before
    throw;
  }
  Present(Translate("Metavoli"));
}

void AccessoryEditor::StartNew() {
  if (category_ == AccessoryCategory::kShowAll || supplier_ == 0) return;
  edited_ = MainConnection().AddNew("DIAFORA");
  (*edited_)["Eidos"] = category_;
  (*edited_)["IDProm"] = supplier_;
  AccessoryNewMode = true;

  for (const int box : {kCode, kDescription}) Text1[box].SetText({});
  for (const int box : {kValue1, kValue2, kSubCode}) Text1[box].SetText("0");
  Text1[kPrice].SetText("0,01");
  SelectByItemData(Combo3, supplier_);
  details_->StartNew();
  Frame17.StartNew();
  Present(Translate("Neo"));
}

void AccessoryEditor::Present(const QString& action) {
  const QString category = TranslateCaption(CategoryCaption(category_));
  SetCaption(category.isEmpty() ? action : action + ": " + category);
  Frame2.SetVisible(AccessoryNewMode);
  Frame17.Frame6.SetVisible(false);  // it would cover the code
  SetVisible(true);
  Opened();
  Text1[kCode].SetFocus();
}

void AccessoryEditor::Close() {
  SetVisible(false);
  edited_.reset();
  Closed();
}

void AccessoryEditor::Show(const Record& accessory) {
  Label8.SetCaption(NumberText(accessory.Id()));
  for (const auto& [box, column, width] : kBoxes) {
    Text1[box].SetText(width > 0 ? accessory.Text(column) : NumberText(accessory.Number(column)));
  }
  unit_ = accessory.Text("Text3");
  Option3[unit_ == "mm" ? kMillimetres : kPieces].SetValue(true);
  SelectByItemData(Combo1, accessory["NomID"]);
  SelectByItemData(Combo2, accessory["EkpID"]);
  SelectByItemData(Combo3, accessory["IDProm"]);
  details_->Show(accessory);
  Frame17.Show(accessory);
  ShowCompanyMask(accessory.Text("ETAIRIESPRO"));
}

void AccessoryEditor::ShowCompanyMask(const QString& mask) {
  const int read = std::min(static_cast<int>(profile_companies_.size()), kCompanyMaskPositions);
  for (int i = 0; i < read; ++i) {
    const bool set = !profile_companies_[i].name.isEmpty() && IsSetInMask(mask, i + 1);
    company_mask_[i] = set ? u'1' : u'0';
  }
}

void AccessoryEditor::StoreIn(Record& accessory) const {
  for (const BoxColumn& entry : kBoxes) Store(accessory[entry.column], Text1[entry.box]);
  accessory["Text3"] = unit_;  // the structure frame puts its series here instead
  accessory["NomID"] = Combo1.SelectedData();
  accessory["EkpID"] = Combo2.SelectedData();
  details_->StoreIn(accessory);
  Frame17.StoreIn(accessory);
  accessory["ETAIRIESPRO"] = company_mask_;
  // No control shows the series; they are only brought to their full length.
  accessory["YLIKO9"] = PackSeriesValidity(UnpackSeriesValidity(accessory.Text("YLIKO9")));
}

void AccessoryEditor::Save() {
  if (!edited_ || Trim(Text1[kCode].Text()).isEmpty()) return;
  Record accessory = *edited_;
  StoreIn(accessory);
  accessory.Update();
  edited_ = accessory;

  if (!KeepEditorOpen) Close();
  Saved();
  if (!AccessoryNewMode) list_.SelectId(accessory.Id());
}

void AccessoryEditor::WarnOfListedCode() {
  // Once it has been added, the accessory is listed under its own code.
  if (AccessoryNewMode && edited_ && Trim(Text1[kCode].Text()) != edited_->Text("Kodikos")) {
    list_.WarnOfListedCode(Text1[kCode]);
  }
}

void AccessoryEditor::GiveDiscountToAll() {
  if (AccessoryNewMode || !edited_ || !Combo2.HasSelection()) return;
  SetInAccessories(list_.Ids(1, list_.DataRows()), "EkpID", Combo2.SelectedData());
  edited_->NoteOwnWrite("EkpID", Combo2.SelectedData());
  MessageBox("OK", "Finish");
}

}  // namespace lumivar
