#include "louvred_shutters/accessories_screen.h"

#include "companies/company_tables.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "Pantz_Exartimata";

}  // namespace

ShutterAccessoryEditor::ShutterAccessoryEditor(TypeQuantityGrid& grid)
    : ShutterItemEditor(kTable, grid) {
  Lay(Column({
      Table({{Label3[0], Text1[kDescription]},
             {Label3[1], Width(Text1[kCode], 180)},
             {Label3[2], Width(Text1[kStoreCode], 180)},
             {Label3[3],
              Row({Width(Text1[kPrice], 90), Gap(16), Label3[4], Width(Combo2[kCurrency], 80),
                   Gap(16), Label3[5], Width(Combo2[kDiscount], 80), Stretch()})}}),
      Frame2,
      Stretch(),
      Buttons(),
  }));
}

Form33::Form33() : Form("Form33", "Diaxeirisi exartimaton pantzouriou") {
  Lay(Stack({
      Column({
          Row({Label1[0], Width(Combo1[0], 320), Stretch()}),
          MSFlexGrid1,
          Row({Command3, Command1, Command4, Stretch(), ReturnB}),
      }),
      Frame1,
  }));

  Combo1[0].Click += [this] { LoadShutterAccessoryGrid(); };
  MSFlexGrid1.DblClick += [this] { Frame1.OpenSelected(); };
  Command3.Click += [this] { NewShutterAccessory(); };
  Command1.Click += [this] { Frame1.OpenSelected(); };
  Command4.Click += [this] { DeleteShutterAccessory(); };
  ReturnB.Click += [this] { Unload(); };
  Frame1.Saved += [this] { LoadShutterAccessoryGrid(); };
}

void Form33::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  Frame1.LoadRates();
  InitShutterAccessoryScreen();
}

void Form33::InitShutterAccessoryScreen() {
  FillCompanyList(Combo1[0], CatalogueKind::kProfiles, Companies::kEnabledAndNamed);
  TypeGridLayout layout = {.types = kLouvredShutterTypes,
                           .id_width = 700,
                           .description_width = 6000,
                           .type_width = 800,
                           .heading_height = 800};
  layout.pictograms = LoadTypePictograms("/ppic/Micro/ptz", layout);
  MSFlexGrid1.SetUp(layout);
  Frame1.SetPictograms(layout.pictograms);
  Combo1[0].SetListIndex(0);
}

void Form33::LoadShutterAccessoryGrid() {
  // The names and pieces are decoded, and the pieces unpacked, only for the rows that are shown.
  struct Listed {
    int id;
    int texts;  // the name's number among the kept texts, and the pieces' after it
  };
  enum { kId, kName, kPieces };
  std::vector<Listed> accessories;
  const auto texts = std::make_shared<StoredTexts>();
  const Query query =
      Query(kTable).Columns({"onoma", "Domika"}).Where("Etairia = ?", Combo1[0].SelectedData());
  MainConnection().ForEachUndecoded(query, [&](const UndecodedRow& accessory) {
    accessories.push_back({accessory.Integer(kId), texts->Keep(accessory, kName)});
    texts->Keep(accessory, kPieces, /*trimmed=*/false);
  });
  MSFlexGrid1.Fill(std::move(accessories), [texts = std::shared_ptr<const StoredTexts>(texts)](
                                               const Listed& accessory) {
    return TypeQuantityGrid::Entry{
        accessory.id, texts->Text(accessory.texts),
        UnpackTypeQuantities(texts->Text(accessory.texts + 1), kLouvredShutterTypes)};
  });
}

void Form33::NewShutterAccessory() {
  if (!Combo1[0].HasSelection()) return;  // a row of no company would be listed nowhere
  Record accessory = MainConnection().AddNew(kTable);
  accessory["Etairia"] = Combo1[0].SelectedData();
  Frame1.OpenNew(std::move(accessory));
}

void Form33::DeleteShutterAccessory() {
  const int id = MSFlexGrid1.SelectedId();
  if (id == 0) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno exartima"), Translate("Prosoxi"))) return;
  MainConnection().Delete(Query(kTable).Where("ID = ?", id));
  LoadShutterAccessoryGrid();
}

}  // namespace lumivar
