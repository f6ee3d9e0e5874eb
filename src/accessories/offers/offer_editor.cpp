/*
 * Edits an offer material on top of MaterialEditor, which calls Introduce, Show and StoreIn as it
 * opens and saves a record. FillLists must run before a material is opened, since Show selects and
 * ticks entries of the lists that it fills. Ticks are stored as masks of 0 and 1 in which an
 * entry's position in the list is its place, so the order of List1 and List4 carries meaning.
 * Controls that StartNew and OpenNew do not reset pass their values on to the next new material.
 */
#include "accessories/offers/offer_editor.h"

#include "accessories/accessory_formats.h"

namespace lumivar {
namespace {

constexpr const char* kCarriedColumns[] = {"Text1", "Text2", "Text3"};

/// In the order of their `QuantityBasis` codes.
constexpr const char* kQuantityBases[] = {"~Temaxia", "~Mikos", "~Platos", "~Ypsos"};

/// Makes a one-letter label look like something to click.
Item AsLink(Label& label, const QString& tool_tip) {
  label.SetToolTipText(tool_tip);
  label.SetBold(true);
  label.SetForeColor(colours::kAccent);
  label.setAlignment(Qt::AlignCenter);
  label.setFrameShape(QFrame::StyledPanel);
  label.setCursor(Qt::PointingHandCursor);
  return Width(label, 26);
}

// Gives one character for each entry in list order: ticks on the first and third of four entries
// give "1010".
QString MaskOfTicks(const ListBox& list) {
  QString mask;
  for (int i = 0; i < list.ListCount(); ++i) mask += list.Ticked(i) ? '1' : '0';
  return mask;
}

}  // namespace

OfferEditor::OfferEditor(MaterialGrid& list) : MaterialEditor(kOfferMaterialTable, list) {
  Add(ve, kPrevious, "prin", icons::kPrevious);
  Add(ve, kNext, "meta", icons::kNext);

  Lay(Column({
      Heading("~Vasika stoixeia"),
      LayBasicData(),
      Heading("~Exartimata poy periexontai"),
      contained_,
      Heading("~Synergasia"),
      Grow(LayCooperation()),
      Row({Command3, Command7, Gap(12), ve[kPrevious], ve[kNext], Frame2, Stretch(), Command4}),
  }));
  SetVisible(false);

  Label6.Click += [this] { TickSupplierCompanies(); };
  Label7.On(&Label::Click, [this](int how) { TickConstructionTypes(how); });
  ConnectButtons(Command3, Command7, Command4, ve);
}

Item OfferEditor::LayBasicData() {
  return Table({
      {"~Perigrafi", Grow(Text1[kDescription], 3), "~Eidos", Grow(Combo10, 2), "~Axia",
       Width(Text1[kPrice], 90), "~Tim/gos", Width(Text1[kValue1], 90)},
      {"~Kodikos", Text1[kCode], "~Promitheftis", Combo3, "~Nomisma", Width(Combo1, 90),
       Span(Check3, 2)},
      {"~Apothiki", Text1[kStoreCode], "~Afairesi", Width(Text1[kDeduction], 90), "~Ekptosi",
       Width(Combo2, 90), Span(Check4, 2)},
  });
}

Item OfferEditor::LayCooperation() {
  List1.SetFieldName("~Etairies profil");
  List4.SetFieldName("~Kataskeves");
  // In columns, so that all construction types are in view at once.
  List4.setWrapping(true);
  List4.setUniformItemSizes(false);
  List4.setResizeMode(QListView::Adjust);

  const Item companies = Row({"~Etairies profil", Stretch(),
                              AsLink(Label6, "Tick the companies that bear the supplier's name")});
  const Item types = Row({"~Kataskeves", Stretch(), AsLink(Label7[kTickAll], "Tick all"),
                          AsLink(Label7[kTickNone], "Untick all"),
                          AsLink(Label7[kInvertTicks], "Invert the ticks")});
  return Row({Grow(Column({companies, List1}), 1), Gap(6), Grow(Column({types, List4}), 2)});
}

void OfferEditor::FillLists(const std::vector<CompanyEntry>& suppliers,
                            const QStringList& construction_types) {
  LoadRates();
  for (const char* basis : kQuantityBases) {
    // ListCount is taken before the entry is added, so the data run from 0 to 3. StoreIn writes
    // them to Timi3, so reordering the bases would change the meaning of stored rows.
    Combo10.AddItem(TranslateCaption(basis), Combo10.ListCount());
  }
  for (const CompanyEntry& supplier : suppliers) Combo3.AddItem(supplier.name, supplier.id);
  // Every slot is listed, also a disabled or unnamed one: entry i stands for position i + 1 of the
  // ETAIRIESPRO mask, and leaving one out would shift the ticks after it.
  for (const CompanyEntry& company : LoadCompanyList(CatalogueKind::kProfiles, Companies::kAll)) {
    List1.AddItem(company.name, company.id, true);
  }
  for (const QString& type : construction_types) List4.AddItem(type, List4.ListCount() + 1, true);

  for (ListControl* list : std::initializer_list<ListControl*>{&Combo10, &Combo3, &List1, &List4}) {
    list->SetListIndex(0);
  }
}

void OfferEditor::StartNew(int supplier) {
  // OpenNew resets only boxes of the base class, so the item lines are emptied here.
  contained_.Clear();
  if (supplier != 0) {
    supplier_.Show(supplier);
    Combo3.SetEnabled(false);
  } else {
    supplier_.Forget();  // an empty box, left by a disabled supplier, shows the first company
  }
  OpenNew(MainConnection().AddNew(kOfferMaterialTable));
}

void OfferEditor::Introduce(const QString& action) {
  SetCaption(action);
  Frame2.SetVisible(NewMode());
}

void OfferEditor::Show(const Record& material) {
  for (const char* column : kCarriedColumns) carried_texts_[column] = material.Text(column);
  SelectByItemData(Combo10, material["Timi3"]);
  supplier_.Show(material.ValueIfAny("IDProm").ToInteger());
  Check3.SetValue(BoolToBit(material.ValueIfAny("KopesExit").ToBool()));
  Check4.SetValue(BoolToBit(material.ValueIfAny("ExitProsf").ToBool()));
  contained_.Show(material);

  const QString companies = FieldText(material.ValueIfAny("ETAIRIESPRO"));
  for (int i = 0; i < std::min(List1.ListCount(), kCompanyMaskPositions); ++i) {
    // Entry 0 reads position 1. A slot without a name is not ticked here, whatever the mask holds,
    // and so is saved as 0 unless the user ticks it.
    List1.SetTicked(i, !List1.List(i).isEmpty() && IsSetInMask(companies, i + 1));
  }
  const QString types = FieldText(material.ValueIfAny("KATASKEVES"));
  for (int i = 0; i < List4.ListCount(); ++i) List4.SetTicked(i, IsSetInMask(types, i + 1));
}

void OfferEditor::StoreIn(Record& material) const {
  // Form16 lists only rows of this kind, so a new material without it would not appear.
  material["Eidos"] = kOfferMaterialKind;
  for (const char* column : kCarriedColumns) {
    // Written from the row opened last, unless it is that row and they are as stored: no box
    // shows them, and one that another program gave a tab could otherwise never be saved again.
    const QString carried = carried_texts_.value(column);
    if (material.IsNew() || material.RawText(column) != carried) material[column] = carried;
  }
  material["Timi3"] = Combo10.SelectedData();
  // Taken from supplier_ and not from Combo3, because a disabled supplier is missing from the box
  // and must survive a save.
  material["IDProm"] = supplier_.Id();
  material["KopesExit"] = Check3.Ticked();
  material["ExitProsf"] = Check4.Ticked();
  contained_.StoreIn(material);
  material["ETAIRIESPRO"] = Left(MaskOfTicks(List1), kCompanyMaskPositions);
  material["KATASKEVES"] = MaskOfTicks(List4);
}

// Sets every entry anew, so earlier ticks are lost: for the supplier "Alfa", "ALFA Plus" is ticked
// and "Beta" is unticked.
void OfferEditor::TickSupplierCompanies() {
  // A disabled supplier is not in the box, but the profile companies list every company.
  const QString supplier =
      UCase(Combo3.HasSelection() ? Combo3.Text() : ListTextByItemData(List1, supplier_.Id()));
  for (int i = 0; i < List1.ListCount(); ++i) {
    List1.SetTicked(i, UCase(List1.List(i)).contains(supplier));
  }
}

void OfferEditor::TickConstructionTypes(int how) {
  for (int i = 0; i < List4.ListCount(); ++i) {
    // The second comparison covers both remaining labels: kTickAll gives true and kTickNone false.
    List4.SetTicked(i, how == kInvertTicks ? !List4.Ticked(i) : how == kTickAll);
  }
}

}  // namespace lumivar
