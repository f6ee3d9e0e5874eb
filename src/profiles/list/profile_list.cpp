/*
 * Lists the profiles that match a catalogue, company, series and kind, and opens the editor on
 * them. The choices form a chain: the catalogue fills the companies, a company fills the series, a
 * series picks the kind frame, and the kind loads the grid. Each step selects an entry in the next
 * control, whose event carries on from there, so one change at the top runs down to the rows. The
 * steps collect their results in filter_, while series_ and list_type_ hold what the series combos
 * stand for. The editor gets a context whose callbacks reload the grid and move its selection.
 */
#include "profiles/list/profile_list.h"

#include <QLayout>
#include <algorithm>

#include "companies/company_tables.h"
#include "platform/forms/waiting.h"
#include "profiles/editor/profile_editor.h"

namespace lumivar {
namespace {

using namespace profile_column;

constexpr int kTopBarHeight = Pixels(480);
constexpr int kSideWidth = 270;
constexpr int kBarIndent = 10;
constexpr Colour32 kBarColour = 0xF3E8E1;
constexpr int kRevealingLength = 3;

/// In these families a click on a kind passes the focus on to the return button.
constexpr KindFamily kFocusLeavesOptions[] = {KindFamily::kHinged, KindFamily::kSliding,
                                              KindFamily::kRollingShutters};

/// Nets and heavy-duty profiles start at their first kind with every series.
bool CarriesKindOver(KindFamily family) {
  return family != KindFamily::kNets && family != KindFamily::kHeavyDuty;
}

}  // namespace

Form6::Form6(CatalogueKind catalogue) : Form("Form6", "~Profil"), filter_{.catalogue = catalogue} {
  Surface().setAutoFillBackground(true);  // or the border would show between the frames at its edge
  // The index of a frame is its family's number; SelectSeriesKindFrame and the focus handler
  // convert between the two.
  for (const KindFamily family : kKindFamilies) Add(Frame2, static_cast<int>(family), family);
  LayOut();
  ConnectHandlers();
}

void Form6::LayOut() {
  Frame1.Lay(Row({"~Etairia", Grow(Combo2), Gap(12), "~Seira", Grow(Combo3), Gap(12), "~Kathgoria",
                  Width(Combo1, 170)}));
  Frame1.layout()->setContentsMargins(kBarIndent, 0, kBarIndent, 0);
  Frame1.SetBackColor(kBarColour);

  Shape1.Lay(Row({Command3, Command1, Command4, Stretch(), Width(Text2, 40), ReturnB}));
  Shape1.layout()->setContentsMargins(kBarIndent, 8, kBarIndent, 8);
  Shape1.SetBackColor(kBarColour);
  Text2.SetBackColor(kBarColour);
  Text2.SetToolTipText("Type three characters here to show the special functions");

  Frame5.Lay(Row({Text1, Image1}));
  Image1.SetToolTipText("Anazitisi");
  Frame6.Lay(
      Table({{Command5, Combo4}, {"replace", Row({Text3[kReplaced], ">", Text3[kReplacement]})}}));
  Frame6.SetVisible(false);

  Items side = Frame2.Items();
  // Every kind frame may grow, but only one is visible at a time, and that one takes the free
  // height of the side column.
  for (Item& kinds : side) kinds = Grow(kinds);
  side.insert(side.end(), {Frame5, Frame6});
  Lay(Tight(Column({Height(Frame1, kTopBarHeight),
                    Grow(Row({Width(Column(side), kSideWidth), MSFlexGrid1})), Shape1}),
            0));
}

void Form6::ConnectHandlers() {
  Combo1.Click += [this] { LoadProfileCompanies(); };
  Combo2.Click += [this] { LoadCompanySeries(); };
  Combo3.Click += [this] { SelectSeriesKindFrame(); };
  Frame2.On(&KindFrame::KindChosen, [this](int, ProfileKind kind) {
    filter_.kind = kind;
    LoadProfileList();
  });
  // This comes from releasing the mouse, not from the click event, so a kind chosen by keyboard or
  // from code leaves the focus where it is.
  Frame2.On(&KindFrame::OptionReleased, [this](int family) {
    if (std::ranges::count(kFocusLeavesOptions, static_cast<KindFamily>(family)))
      ReturnB.SetFocus();
  });

  Command3.Click += [this] { OpenEditor(0); };
  Command1.Click += [this] { EditSelected(); };
  MSFlexGrid1.DblClick += [this] { EditSelected(); };
  Command4.Click += [this] { DeleteProfile(); };
  ReturnB.Click += [this] { Unload(); };

  Image1.Click += [this] { FindProfile(); };
  Text1.KeyDown += [this](Key& key) {
    if (key.code == Qt::Key_Return) FindProfile();
  };
  // Once shown, the frame stays: shortening the text again does not hide it.
  Text2.Change += [this] {
    if (Len(Text2.Text()) >= kRevealingLength) Frame6.SetVisible(true);
  };
  Command5.Click += [this] { CopyProfilesToSeries(); };
}

void Form6::OnLoad() {
  TranslateForm(*this);
  InitProfileList();
  // Starts the whole chain, which is why the handlers are connected in the constructor and the
  // columns are set up first.
  Combo1.SetListIndex(static_cast<int>(filter_.catalogue));
}

void Form6::InitProfileList() {
  // The entries must keep the order of CatalogueKind, because the list index is cast to it and
  // back.
  Combo1.AddItem(Translate("Profil"));
  Combo1.AddItem(Translate("Rolla"));
  Combo1.AddItem(Translate("Sites"));
  MSFlexGrid1.SetColumn(kId, "ID", 1);
  MSFlexGrid1.SetColumn(kCode, Translate("Kodikos"), 2500);
  MSFlexGrid1.SetColumn(kDescription, Translate("Perigrafi"), 4000);
  MSFlexGrid1.SetColumn(kDimensionA, "-a-", 900, Qt::AlignRight);
  MSFlexGrid1.SetColumn(kDimensionB, "-b-", 900, Qt::AlignRight);
  MSFlexGrid1.SetColumn(kWeight, "gr/m", 900, Qt::AlignRight);
  MSFlexGrid1.SetColumn(kLength, Translate("Mikos"), 900, Qt::AlignRight);
  MSFlexGrid1.SetColumn(kDefault, "1o", 400, Qt::AlignHCenter);
  MSFlexGrid1.StretchColumn(kDescription);
  // A scroll bar that came with a longer list would move the columns, and have them painted twice.
  MSFlexGrid1.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void Form6::LoadProfileCompanies() {
  filter_.catalogue = static_cast<CatalogueKind>(Combo1.ListIndex());
  Combo2.Clear();
  // Comes before the read, so that a failure there leaves no series or rows of the former
  // catalogue on view.
  ForgetSeries();
  for (const CompanyEntry& company : LoadCompanyList(filter_.catalogue, Companies::kEnabled)) {
    if (!company.name.isEmpty()) Combo2.AddItem(company.name, company.id);
  }
  // With no company there is no entry to select and so no click; the next step is then called
  // directly, which leaves just the entry for all series.
  Combo2.ListCount() > 0 ? Combo2.SetListIndex(0) : LoadCompanySeries();
}

void Form6::ForgetSeries() {
  series_.clear();
  // Must be reset here, since the entry for all series keeps the type it finds, and that would be
  // one of another company.
  list_type_ = SeriesListType::kNone;
  Combo3.Clear();
  Combo4.Clear();
  Command3.SetEnabled(false);
  MSFlexGrid1.SetDataRows({});
}

void Form6::LoadCompanySeries() {
  filter_.company = Combo2.SelectedData();
  ForgetSeries();
  for (const NumberedSeries& series :
       LoadSeries(filter_.catalogue, filter_.company, ShortRecords::kAsStored)) {
    const ListedSeries listed = {series.number, Trim(series.name),
                                 ListTypeOf(filter_.catalogue, series)};
    // A series without a list type is left out of both combos and of series_ alike, so that one
    // index serves all three.
    if (listed.list_type == SeriesListType::kNone) continue;
    series_.push_back(listed);
    Combo3.AddItem(listed.name, listed.number);
    Combo4.AddItem(listed.name, listed.number);
  }
  // Added last and without a number, so it reads as 0. Its index equals the size of series_, which
  // has no element there.
  Combo3.AddItem("* " + Translate("Oles oi seires") + " *");
  Combo4.SetListIndex(0);
  // Selected last, because its click runs on to the kind and the grid.
  Combo3.SetListIndex(0);
}

void Form6::SelectSeriesKindFrame() {
  filter_.series = Combo3.SelectedData();
  const bool all_series = filter_.series == 0;
  Command3.SetEnabled(!all_series);
  Command4.SetEnabled(!all_series);
  Frame5.SetVisible(all_series);
  // The entry for all series keeps the type of the series chosen before, and with it the same
  // window system and kinds. Looking it up in series_ would be out of range.
  if (!all_series) list_type_ = series_.at(Combo3.ListIndex()).list_type;

  const bool profiles = filter_.catalogue == CatalogueKind::kProfiles;
  // Has to be set before Choose below, whose event loads the grid with this filter.
  filter_.window_system = profiles ? WindowSystemOf(list_type_) : WindowSystemKind::kNone;
  const KindFamily family = KindFamilyOf(filter_.catalogue, list_type_);
  KindFrame& kinds = Frame2[static_cast<int>(family)];
  if (family == KindFamily::kHinged) kinds.CaptionFor(list_type_);
  for (auto& [index, frame] : Frame2) frame.SetVisible(&frame == &kinds);
  // Choosing raises the event even for an unchanged kind, so each change of series reloads the
  // rows. A carried kind that the new family lacks becomes the first one.
  kinds.Choose(CarriesKindOver(family) ? filter_.kind : kFirstKind);
}

void Form6::LoadProfileList() {
  MSFlexGrid1.SetDataRows({});  // rows of another choice must not outlast a failed read
  // Without a company or a series the grid stays empty.
  if (!Combo2.HasSelection() || !Combo3.HasSelection()) return;
  MSFlexGrid1.SetDataRows(ReadProfileRows(filter_));
  MSFlexGrid1.SelectRow(MSFlexGrid1.DataRows());
}

void Form6::EditSelected() {
  if (SelectedId() != 0) OpenEditor(SelectedId());
}

void Form6::OpenEditor(int profile_id) {
  const WaitCursor hourglass;
  Open<Form7>(EditorContext(profile_id));
}

// The series are copied into the context, but the callbacks hold this screen itself, so they may
// run only while it exists.
ProfileEditorContext Form6::EditorContext(int profile_id) {
  return {.catalogue = filter_.catalogue,
          .company = filter_.company,
          .series = series_,
          .current_series = filter_.series,
          .list_type = list_type_,
          .profile_kind = filter_.kind,
          .profile_id = profile_id,
          .reload_list = [this, profile_id] { ReloadAfterSave(profile_id == 0); },
          .step_selection = [this](int step) { return StepSelection(step); },
          .listed_profiles = [this] { return ListedIds(); }};
}

void Form6::ReloadAfterSave(bool added) {
  // Read before the reload, which moves the selection to the last row.
  const int row = MSFlexGrid1.CurrentRow();
  LoadProfileList();  // selects the last row, which is where a new profile comes
  // After a change the old row number is selected again. If the list has become too short for it,
  // the row has no ID and the last row stays selected.
  if (!added && IdInRow(row) != 0) MSFlexGrid1.SelectRow(row);
}

int Form6::StepSelection(int step) {
  // With five rows and the last one current, a step of +1 asks for row 6, which has no ID: the
  // selection stays and the result is 0.
  const int row = MSFlexGrid1.CurrentRow() + step;
  if (IdInRow(row) != 0) MSFlexGrid1.SelectRow(row);
  return IdInRow(row);
}

// The ID is read back from the grid's text, and a row without a number there gives 0, which the
// callers take for no profile.
int Form6::IdInRow(int row) const { return ParseInteger(MSFlexGrid1.Text(row, kId)).value_or(0); }

std::vector<int> Form6::ListedIds() const {
  std::vector<int> ids;
  for (int row = 1; row <= MSFlexGrid1.DataRows(); ++row) ids.push_back(IdInRow(row));
  return ids;
}

}  // namespace lumivar
