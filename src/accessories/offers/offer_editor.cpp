#include "accessories/offers/offer_editor.h"

#include "accessories/accessory_formats.h"
#include "core/packed_text.h"
#include "core/rates.h"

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

QString MaskOfTicks(const ListBox& list) {
  QString mask;
  for (int i = 0; i < list.ListCount(); ++i) mask += list.Ticked(i) ? '1' : '0';
  return mask;
}

}  // namespace

OfferEditor::OfferEditor() {
  for (const BoxColumn& text : kTexts) Add(Text1, text.box);
  for (const BoxColumn& number : kNumbers) Add(Text1, number.box);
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
  ConnectHandlers();
}

Item OfferEditor::LayBasicData() {
  return Table({
      {"~Perigrafi", Grow(Text1[kDescription], 3), "~Eidos", Grow(Combo10, 2), "~Axia",
       Width(Text1[kPrice], 90), "~Tim/gos", Width(Text1[kValue], 90)},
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

void OfferEditor::ConnectHandlers() {
  Text1[kCode].LostFocus += [this] {
    if (edited_->IsNew()) NewCodeEntered(Text1[kCode]);
  };
  for (const BoxColumn& number : kNumbers) {
    TextBox& box = Text1[number.box];
    box.LostFocus += [&box] { box.SetText(ToDecimalComma(box.Text())); };
  }
  Label6.Click += [this] { TickSupplierCompanies(); };
  Label7.On(&Label::Click, [this](int how) { TickConstructionTypes(how); });

  Command3.MouseDown += [this](Mouse&) { KeepOfferEditorOpen = false; };
  Command3.Click += [this] { Save(); };
  Command7.Click += [this] {
    KeepOfferEditorOpen = true;
    Save();
  };
  ve.On(&CommandButton::Click, [this](int index) { StepAsked(index == kPrevious ? -1 : 1); });
  Command4.Click += [this] { SetVisible(false); };
}

void OfferEditor::FillLists(const std::vector<CompanyEntry>& suppliers,
                            const QStringList& construction_types) {
  FillRateCombo(Combo1, RateKind::kCurrencies);
  FillRateCombo(Combo2, RateKind::kDiscounts);
  for (const char* basis : kQuantityBases) {
    Combo10.AddItem(TranslateCaption(basis), Combo10.ListCount());
  }
  for (const CompanyEntry& supplier : suppliers) Combo3.AddItem(supplier.name, supplier.id);
  for (const CompanyEntry& company : LoadCompanyList(CatalogueKind::kProfiles, Companies::kAll)) {
    List1.AddItem(company.name, company.id, true);
  }
  for (const QString& type : construction_types) List4.AddItem(type, List4.ListCount() + 1, true);

  for (ListControl* list : std::initializer_list<ListControl*>{&Combo10, &Combo3, &List1, &List4}) {
    list->SetListIndex(0);
  }
}

void OfferEditor::Edit(int id, const QString& caption) {
  SetVisible(false);  // and so it stays if the material cannot be read
  Record material = MainConnection().Get(kOfferMaterialTable, id);
  ShowMaterial(material);
  edited_ = std::move(material);
  Open(caption);
}

void OfferEditor::StartNew(int supplier, const QString& caption) {
  edited_ = MainConnection().AddNew(kOfferMaterialTable);
  contained_.Clear();
  Text1[kCode].SetText({});
  Text1[kDescription].SetText({});
  Text1[kValue].SetText("0");
  Text1[kDeduction].SetText("0");
  Text1[kPrice].SetText("0,01");
  supplier_.Forget();
  if (supplier != 0) {
    supplier_.Show(supplier);
    Combo3.SetEnabled(false);
  }
  Open(caption);
}

void OfferEditor::Open(const QString& caption) {
  SetCaption(caption);
  Frame2.SetVisible(edited_->IsNew());
  SetVisible(true);
  Text1[kCode].SetFocus();
}

void OfferEditor::ShowMaterial(const Record& material) {
  for (const auto& [box, column] : kTexts) Text1[box].SetText(material.Text(column));
  for (const auto& [box, column] : kNumbers) {
    Text1[box].SetText(material[column].IsNull() ? "0" : material.Text(column));
  }
  for (const char* column : kCarriedColumns) carried_texts_[column] = material.Text(column);
  SelectByItemData(Combo10, material["Timi3"]);
  SelectByItemData(Combo1, material["NomID"]);
  SelectByItemData(Combo2, material["EkpID"]);
  supplier_.Show(material.ValueIfAny("IDProm").ToInteger());
  Check3.SetValue(BoolToBit(material.ValueIfAny("KopesExit").ToBool()));
  Check4.SetValue(BoolToBit(material.ValueIfAny("ExitProsf").ToBool()));
  contained_.Show(material);

  const QString companies = FieldText(material.ValueIfAny("ETAIRIESPRO"));
  for (int i = 0; i < std::min(List1.ListCount(), kCompanyMaskPositions); ++i) {
    List1.SetTicked(i, !List1.List(i).isEmpty() && IsSetInMask(companies, i + 1));
  }
  const QString types = FieldText(material.ValueIfAny("KATASKEVES"));
  for (int i = 0; i < List4.ListCount(); ++i) List4.SetTicked(i, IsSetInMask(types, i + 1));
}

void OfferEditor::Save() {
  if (Trim(Text1[kCode].Text()).isEmpty()) return Text1[kCode].SetFocus();
  Record material = *edited_;
  StoreIn(material);
  material.Update();
  edited_ = std::move(material);

  Frame2.SetVisible(false);
  if (!KeepOfferEditorOpen) SetVisible(false);
  Saved(edited_->Id());
}

void OfferEditor::StoreIn(Record& material) const {
  material["Eidos"] = kOfferMaterialKind;
  for (const auto& [box, column] : kTexts) Store(material[column], Text1[box]);
  for (const auto& [box, column] : kNumbers) Store(material[column], Text1[box]);
  for (const char* column : kCarriedColumns) material[column] = carried_texts_.value(column);
  material["Timi3"] = Combo10.SelectedData();
  material["NomID"] = Combo1.SelectedData();
  material["EkpID"] = Combo2.SelectedData();
  material["IDProm"] = supplier_.Id();
  material["KopesExit"] = Check3.Ticked();
  material["ExitProsf"] = Check4.Ticked();
  contained_.StoreIn(material);
  material["ETAIRIESPRO"] = Left(MaskOfTicks(List1), kCompanyMaskPositions);
  material["KATASKEVES"] = MaskOfTicks(List4);
}

void OfferEditor::TickSupplierCompanies() {
  const QString supplier = UCase(Combo3.Text());
  for (int i = 0; i < List1.ListCount(); ++i) {
    List1.SetTicked(i, UCase(List1.List(i)).contains(supplier));
  }
}

void OfferEditor::TickConstructionTypes(int how) {
  for (int i = 0; i < List4.ListCount(); ++i) {
    List4.SetTicked(i, how == kInvertTicks ? !List4.Ticked(i) : how == kTickAll);
  }
}

}  // namespace lumivar
