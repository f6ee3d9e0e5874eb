/*
 * Runs the screen on which a design, a profile company and a series are chosen and their bill of
 * materials, pictures and settings are kept. A new design or series reloads the lines of both
 * panels and then the settings. The settings row stays in `settings_` from its load to the next
 * one, and a save writes the controls into a copy of it. Two flags, `ScreenLoading` and
 * `loading_settings_`, keep changes made by the code from acting like the user's. The drawings
 * connection opens with the design list and closes in `Leave`.
 */
#include "special/constructions/construction_screen.h"

#include "companies/company_tables.h"
#include "core/startup.h"
#include "core/suite_folder.h"
#include "platform/forms/pictures.h"
#include "platform/forms/waiting.h"
#include "platform/system/files.h"

namespace lumivar {
namespace {

constexpr int kSpecialConstruction = 10;  // Kufomata.Katigoria
constexpr int kShortestName = 2;
constexpr int kPictureSize = 145;  // pixels; the pictures are stored at the size that they show

QString PictureFolder() { return DataFolder() + "/Plomraskuf"; }

}  // namespace

// Design 42 gives `/SP000042.BMP` for picture 0 and `/SQ000042.BMP` for picture 1.
QString DesignPicture(int design, int picture) {
  return PictureFolder() + (picture == 0 ? "/SP" : "/SQ") + Format(design, "000000") + ".BMP";
}

Form48::Form48() : Form("Form48", "Special Windows") {
  for (int picture : {kFirst, kSecond}) {
    PictureBox(picture).SetStretch(true);
    PictureBox(picture).setFrameShape(QFrame::Box);
    EmptySquare(picture).SetBackColor(colours::kWindow);
    EmptySquare(picture).setFrameShape(QFrame::Box);
    EmptySquare(picture).SetToolTipText("Epilogi eikonas");
  }
  Text8.SetMaxLength(50);
  Command10.SetToolTipText("Metonomasia");
  LayOut();
  Frame6.SetVisible(false);

  List5.Click += [this] {
    ChooseDesign();
    Text8.SetText(List5.Text());
  };
  Command10.Click += [this] { RenameDesign(); };
  for (int picture : {kFirst, kSecond}) {
    PictureBox(picture).Click += [this, picture] { ChooseDesignPicture(picture); };
    EmptySquare(picture).Click += [this, picture] { ChooseDesignPicture(picture); };
  }
  Frame2.CompanyChosen += [this] { Frame2.FillSeriesList(); };
  Frame2.SeriesChosen += [this] { ChooseSeries(); };
  Frame2.chosen_design = [this] { return DesignId(); };
  // A new sash count is not saved here but when the box loses the focus. Until then only the bases
  // offered change, and the accessory base goes back to 0.
  Combo2.Click += [this] {
    Frame2.FillBaseList();
    Frame3.Combo7 = 0;
  };
  Combo2.LostFocus += [this] { SaveOnLeaving(); };
  // The sections must follow the box even when a load sets it, but a save must not: `settings_` is
  // empty during a load, so saving would raise the error about a missing row.
  Check1.On(&CheckBox::Click, [this](int check) {
    OfferSectionsOf(check);
    if (!loading_settings_) SaveSpecialSettings();  // a change by the user, by mouse or keyboard
  });
  Check2.Click += [this] { ShowSettings(Check2.Ticked()); };
  Frame6.LeftSavingBox += [this] { SaveOnLeaving(); };
  Frame6.SaveRequested += [this] { SaveSpecialSettings(); };
  // Unticking the box hides the panel through `ShowSettings`, so the tick and the panel stay in
  // step.
  Frame6.CloseRequested += [this] { Check2.SetValue(0); };
  ReturnB.Click += [this] { Leave(); };
}

void Form48::LayOut() {
  Frame1.Lay(
      Table({{{}, Check1[0]}, {{}, Check1[1]}, {"~Fylla", Width(Combo2, 70)}, {{}, Check2}}));
  const Item designs = Column({
      Grow(List5),
      Row({Grow(Text8), Command10}),
      Row({PictureSlot(kSecond), PictureSlot(kFirst)}),
      Frame1,
  });
  Lay(Stack({
      Column({Grow(Row({Width(designs, 310), Grow(Frame2)})), Row({Stretch(), ReturnB})}),
      Frame6,
  }));
}

Item Form48::PictureSlot(int picture) {
  return Stack({Height(Width(EmptySquare(picture), kPictureSize), kPictureSize),
                Height(Width(PictureBox(picture), kPictureSize), kPictureSize)});
}

// The order matters: the grids are prepared before their base labels are copied, and the designs
// are listed before a company is chosen, because the series that follows loads lines for
// `DesignId()`.
void Form48::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  ScreenLoading = true;
  Frame2.PrepareGrids();
  Frame3.base_labels = Frame2.BaseLabels();
  Frame6.NameChargeColumns();
  LoadDesignList();
  FillCompanyList(Frame2.CompanyList(), CatalogueKind::kProfiles, Companies::kEnabledAndNamed);
  Frame2.CompanyList().SetListIndex(0);  // fills the series, and chooses the first
  Frame3.FillLists();
  // `ChooseSeries` skipped this load, as the supplier list was still empty when the first series
  // was chosen.
  Frame3.Load(DesignId());
  QStringList names;
  for (int row = 0; row < List5.ListCount(); ++row) names << List5.List(row);
  Frame6.NameDesignRows(names);
  ScreenLoading = false;
}

void Form48::LoadDesignList() {
  const ConnectionString drawings =
      MainConnectionString().WithFile(DataFolder() + kDrawingsDatabase);
  try {
    drawings_ = Connection(drawings);
  } catch (const Error& error) {
    throw WhyNotOpened(drawings, error);
  }
  List5.Clear();
  const Query designs =
      Query("Kufomata").Columns({"Perigrafi"}).Where("Katigoria = ?", kSpecialConstruction);
  for (const Record& design : drawings_.Open(designs)) {
    List5.AddItem(design.Text("Perigrafi"), design.Id());
  }
  Combo2.Clear();
  // Entry 0 stands for 1 sash and entry 5 for 6; the settings store the entry, not the count.
  for (int sashes = 1; sashes <= 6; ++sashes) Combo2.AddItem(NumberText(sashes));
  Combo2.SetListIndex(0);
  Frame2.FillPieces();
  Frame3.Combo9 = "1";
  List5.SetListIndex(0);
}

void Form48::ChooseDesign() {
  Check2.SetValue(0);
  ShowDesignPictures();
  // While the screen loads there is no company or series yet; the choice of the first series loads
  // the lines and settings instead.
  if (ScreenLoading) return;
  Frame2.LoadLines(DesignId());
  Frame3.Load(DesignId());
  LoadSpecialSettings();
}

void Form48::ChooseSeries() {
  const WaitCursor hourglass;
  const ReadTransaction reading(MainConnection());  // the lists, lines and settings of one state
  Check2.SetValue(0);
  // The beads belong to the series, so they are offered before the settings of that series are
  // shown.
  Frame6.OfferBeads(Frame2.FillCandidates());
  Frame2.LoadLines(DesignId());
  LoadSpecialSettings();
  if (!Frame3.Combo5.empty()) Frame3.Load(DesignId());
}

void Form48::RenameDesign() {
  if (!List5.HasSelection()) return;
  const QString name = Trim(Text8.Text());
  // A name such as "A", or only spaces, is refused without a message and the old name comes back.
  if (Len(name) < kShortestName) return Text8.SetText(List5.Text());
  Record design = drawings_.Get("Kufomata", DesignId());
  design["Perigrafi"].Assign(name, Text8.FieldName());
  design.Update();
  // Only what was stored, once it has been.
  List5.SetList(List5.ListIndex(), design.Text("Perigrafi"));
}

void Form48::Leave() {
  drawings_.Close();
  LoadingForCaptionsOnly = false;
  Unload();
}

void Form48::ShowDesignPictures() {
  for (int picture : {kFirst, kSecond}) {
    // A file that cannot be read shows the empty square, as a missing one does.
    const QPixmap shown = DesignId() == 0 ? QPixmap()
                                          : LoadPicture(DesignPicture(DesignId(), picture),
                                                        {kPictureSize, kPictureSize});
    PictureBox(picture).SetPicture(shown);
    PictureBox(picture).SetVisible(!shown.isNull());
  }
}

void Form48::ChooseDesignPicture(int picture) {
  if (DesignId() == 0) return;
  const QString chosen =
      Trim(AskForFile("Search picture", PictureFolder(), "Picture File (jpg, bmp) (*.jpg *.bmp)"));
  if (chosen.isEmpty()) return;
  const QPixmap source = LoadChosenPicture(chosen, {kPictureSize, kPictureSize});
  // Stretched to the box, whatever the picture's proportions.
  const QImage stored = source.toImage().scaled(kPictureSize, kPictureSize, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
  // The file name depends only on the design and the picture's place, so a new picture replaces
  // the former one. Showing it again reads it back from the file.
  SavePicture(stored, DesignPicture(DesignId(), picture));
  ShowDesignPictures();
}

// Ends in one of three states: without a company or series the controls stay as they are; without
// a row they show opening values and `settings_` stays empty; otherwise they show the row.
void Form48::LoadSpecialSettings() {
  settings_.reset();      // half of one row must never be saved over another
  last_refusal_.clear();  // the boxes show the row again, so a refusal is news again
  if (Frame2.CompanyId() == 0 || Frame2.Series() == 0) return;
  const std::optional<Record> row =
      MainConnection().Find("VareosParam", SpecialSettingsId(Frame2.CompanyId(), Frame2.Series()));
  // A series without its row shows the opening values, nothing of the series shown before.
  const std::optional<DesignBlock> block =
      row && List5.HasSelection() ? FindDesignBlock(row->RawText("GenParVar"), List5.ListIndex())
                                  : std::nullopt;
  const DesignBlock shown = block.value_or(DesignBlock());
  loading_settings_ = true;
  Combo2.SetListIndex(shown.sash_entry);
  Check1[kNet - 1].SetValue(BoolToBit(shown.net));
  Check1[kLouvredShutter - 1].SetValue(BoolToBit(shown.louvred_shutter));
  loading_settings_ = false;
  if (!row) return Frame6.ShowOpeningValues();
  Frame6.Load(*row);
  // Set last, so that a load that fails midway leaves nothing to save.
  settings_ = row;
}

void Form48::SaveSpecialSettings() {
  // A missing row is not created here: with a company and series chosen it is an error, without
  // them there is nothing to save.
  if (!settings_) {
    if (Frame2.CompanyId() == 0 || Frame2.Series() == 0) return;
    throw Error("Den yparxoun parametroi gia aytin ti seira");
  }
  // Changes go into a copy, so a failed update leaves `settings_` as it was last read or stored.
  Record row = *settings_;
  if (List5.HasSelection()) {
    // The block is found by the design's place in the list, not its `ID`: the third design has
    // position 2. With no sash entry chosen, index -1 is stored as 0.
    const DesignBlock block = {.position = List5.ListIndex(),
                               .sash_entry = std::max(Combo2.ListIndex(), 0),
                               .net = Check1[kNet - 1].Ticked(),
                               .louvred_shutter = Check1[kLouvredShutter - 1].Ticked()};
    row["GenParVar"] = PutDesignBlock(settings_->RawText("GenParVar"), block);
  }
  Frame6.Save(row);
  row.Update();
  settings_ = std::move(row);
  last_refusal_.clear();
}

// The same message is raised once, then kept quiet until a load or a successful save clears it; a
// different message still gets through.
void Form48::SaveOnLeaving() {
  try {
    SaveSpecialSettings();
  } catch (const Error& refusal) {
    // Leaving the next box must not bring the same message again.
    if (refusal.what() == last_refusal_) return;
    last_refusal_ = refusal.what();
    throw;
  }
}

void Form48::ShowSettings(bool shown) { Frame6.SetVisible(shown); }

void Form48::OfferSectionsOf(int check) {
  // Box 0 is section 1, the net, and box 1 is section 2, the louvred shutter. Section 0, the unit,
  // has no box.
  const int section = check + 1;
  const bool offered = Check1[check].Ticked();
  Frame2.OfferSection(section, offered);
  Frame3.OfferSection(section, offered);
}

}  // namespace lumivar
