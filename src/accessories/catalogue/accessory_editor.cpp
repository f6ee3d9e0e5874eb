/*
 * Moves an accessory between its database record and the editor's controls. TurnTo follows the
 * list's category and supplier and picks the one detail frame that Show, StoreIn and StartNew then
 * use. The detail frame and the colour variants read and write their own parts of the record. The
 * unit and the company mask are held in members between Show and StoreIn. LoadLists must run
 * first, because it sizes the mask that ShowCompanyMask fills in.
 */
#include "accessories/catalogue/accessory_editor.h"

#include "accessories/catalogue/bulk_changes.h"

namespace lumivar {

void AccessoryEditor::LoadLists() {
  LoadRates();
  Frame17.LoadRates();
  for (const QString& caption : CornerJointCaptions()) Combo9.AddItem(caption);
  Combo10.AddItem("- " + Translate("Xroma") + " -");
  Combo10.AddItem(Translate("Lefko"));
  Combo10.AddItem(Translate("Egxromo"));

  FillSupplierList(Combo3, catalogue_);
  // Takes unnamed companies too, since a company's place in this list is its position in the mask.
  profile_companies_ = LoadCompanyList(CatalogueKind::kProfiles, Companies::kAll);
  for (const CompanyEntry& company : profile_companies_) {
    company_mask_ += company.name.isEmpty() ? u'0' : u'1';
  }
}

void AccessoryEditor::TurnTo(AccessoryCategory category, int supplier) {
  category_ = category;
  supplier_ = supplier;
  // Needs category_ to be set already, as it picks the sub-code control by it.
  ShowSubCodeList();

  const AccessoryFamily family = FamilyOf(category);
  // The fallback for every family. A structural set listed by show-all in the profiles' catalogue
  // lands here, because FrameDOMIs is null there.
  details_ = &contained_items_;
  if (FrameDOMIs && family == AccessoryFamily::kStructural) details_ = FrameDOMIs;
  if (Frame18 && family == AccessoryFamily::kRollingShutter) details_ = Frame18;
  for (auto* frame : std::array<AccessoryDetails*, 3>{&contained_items_, FrameDOMIs, Frame18}) {
    if (frame) frame->SetVisible(frame == details_);
  }
  details_->TurnTo(category, supplier);
}

void AccessoryEditor::StartNew() {
  // Show-all is no category to store, and supplier 0 means that none is selected.
  if (category_ == AccessoryCategory::kShowAll || supplier_ == 0) return;
  Record accessory = MainConnection().AddNew("DIAFORA");
  accessory["Eidos"] = category_;
  accessory["IDProm"] = supplier_;

  SelectByItemData(Combo3, supplier_);
  details_->StartNew();
  Frame17.StartNew();
  OpenNew(std::move(accessory));
}

void AccessoryEditor::Introduce(const QString& action) {
  const QString category = TranslateCaption(CategoryCaption(category_));
  SetCaption(category.isEmpty() ? action : action + ": " + category);
  if (NewMode()) Label8.SetCaption({});  // not the ID of the accessory shown before
  Frame2.SetVisible(NewMode());
  Frame17.Frame6.SetVisible(false);  // it would cover the code
}

void AccessoryEditor::Show(const Record& accessory) {
  Label8.SetCaption(NumberText(accessory.Id()));
  unit_ = accessory.Text("Text3");
  // Any text other than "mm" shows as pieces.
  Option3[unit_ == "mm" ? kMillimetres : kPieces].SetValue(true);
  SelectByItemData(Combo3, accessory["IDProm"]);
  details_->Show(accessory);
  Frame17.Show(accessory);
  ShowCompanyMask(FieldText(accessory.ValueIfAny("ETAIRIESPRO")));
}

void AccessoryEditor::ShowCompanyMask(const QString& mask) {
  // Companies past position 99 keep the character that LoadLists gave them.
  const int read = std::min(static_cast<int>(profile_companies_.size()), kCompanyMaskPositions);
  for (int i = 0; i < read; ++i) {
    // A company without a name gets "0" even if the stored mask has it set. Mask positions count
    // from 1, the list from 0.
    const bool set = !profile_companies_[i].name.isEmpty() && IsSetInMask(mask, i + 1);
    company_mask_[i] = set ? u'1' : u'0';
  }
}

void AccessoryEditor::StoreIn(Record& accessory) const {
  // The structure frame puts its series here instead. Where no option shows the unit, it stays as
  // stored: one that another program gave a tab could otherwise never be saved again.
  if (accessory.IsNew() || accessory.RawText("Text3") != unit_) accessory["Text3"] = unit_;
  // Has to follow the assignment of Text3, or the unit would overwrite the series of a structural
  // set.
  details_->StoreIn(accessory);
  Frame17.StoreIn(accessory);
  accessory["ETAIRIESPRO"] = company_mask_;
  // No control shows the series; they are only brought to their full length.
  accessory["YLIKO9"] = PackSeriesValidity(UnpackSeriesValidity(accessory.Text("YLIKO9")));
}

void AccessoryEditor::GiveDiscountToAll() {
  if (NewMode() || !edited_ || !Combo2.HasSelection()) return;
  // Covers the rows now in the grid, so the chosen category and filter limit the change.
  SetInAccessories(list_.Ids(1, list_.DataRows()), "EkpID", Combo2.SelectedData());
  // The open accessory's row may be among those just written, so its record is told of the new
  // value.
  edited_->NoteOwnWrite("EkpID", Combo2.SelectedData());
  MessageBox("OK", "Finish");
}

}  // namespace lumivar
