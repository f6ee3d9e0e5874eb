/*
 * Builds the guide rail screen and drives it: a list of guides filtered by company and kind, and
 * an edit frame stacked over it. The constructor makes the controls and connects them; OnLoad then
 * translates the captions, names the fields for messages and fills the combos, which brings up the
 * list. The current row's ID is kept in `selected_guide_`, on which editing, stepping and deleting
 * act, 0 meaning none. OK and Cancel both leave through CloseEditFrame, which reads the list
 * again.
 */
#include "series_hardware/guide_rail_screen.h"

#include "core/rates.h"
#include "platform/forms/waiting.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "Odigoi";
constexpr int kSlotsPerPage = kLengthClasses;

// The pages in twips. Each row of a page lies on the line of its length class.
constexpr int kGroupLeft = 1050;
constexpr int kPageLeft = 120;
constexpr int kPageTop = 300;
constexpr int kHeadingTop = 330;
constexpr int kFirstRow = 630;
constexpr int kPitch = 330;
constexpr int kBoxHeight = 300;
constexpr int kCodeLeft = 90;
constexpr int kCodeWidth = 1950;
constexpr int kStoreLeft = 2100;
constexpr int kPriceLeft = 4110;
constexpr int kPriceWidth = 1050;
// 4110 + 1050 + 90 = 5250 twips, the last 90 being the right margin. A further column must move
// this sum, as the group and the panel take their widths from it.
constexpr int kPageWidth = kPriceLeft + kPriceWidth + 90;
// 630 + 12 * 330 + 90 = 4680 twips.
constexpr int kPageHeight = kFirstRow + kLengthClasses * kPitch + 90;
constexpr int kGroupWidth = 2 * kPageLeft + kPageWidth;
constexpr int kGroupHeight = kPageTop + kPageHeight + kPageLeft;
constexpr int kLengthWidth = 900;

/// The page of each colour class in each position group, by the index of its frame.
constexpr int kPage[2][3] = {{0, 1, 2}, {4, 5, 6}};

}  // namespace

Form46::Form46() : Form("Form46", "Diaxeirisi odigon") {
  SetClientSize(10560, 8040);
  LayOutPages();
  LayOutEditFrame();
  Lay(Stack({
      Column({
          Row({Label3[0], Grow(Combo6)}),
          Row({Tight(Column({Option1[0], Option1[1], Option1[2], Option1[3], Stretch()})),
               Grow(List1)}),
          Row({Command3, Command1, Command4, Stretch(), ReturnB}),
      }),
      Frame2,
  }));
  Frame2.SetVisible(false);
  Frame3[23].SetVisible(false);
  // The first options are set before their handlers are connected, so the matching page and group
  // are shown by the two direct calls below.
  Option1[0].SetValue(true);
  Option2[0].SetValue(true);
  Option5[0].SetValue(true);
  ShowColourClass(0);
  ShowPositionGroup(0);

  Combo6.Click += [this] { LoadGuideList(); };
  Option1.On(&OptionButton::Click, [this](int) { LoadGuideList(); });
  List1.Click += [this] { selected_guide_ = List1.SelectedData(); };
  List1.DblClick += [this] { EditGuide(); };
  Command1.Click += [this] { EditGuide(); };
  Command3.Click += [this] { NewGuide(); };
  Command4.Click += [this] { DeleteGuide(); };
  ReturnB.Click += [this] { Unload(); };
  Command2.Click += [this] { OkGuide(); };
  Command6.Click += [this] { SaveGuide(); };
  Command5.Click += [this] { CancelGuide(); };
  ve[0].Click += [this] { StepGuide(-1); };
  ve[1].Click += [this] { StepGuide(1); };
  Option2.On(&OptionButton::Click, [this](int colour) { ShowColourClass(colour); });
  Option5.On(&OptionButton::Click, [this](int position) { ShowPositionGroup(position); });
}

void Form46::LayOutPages() {
  // The label is created with the form's own controls, so it has to be moved into the panel before
  // its position there means anything.
  const auto place = [](Control& control, QWidget& parent, int left, int top, int width,
                        int height) {
    control.Widget().setParent(&parent);
    control.Place(left, top, width, height);
  };
  Label3[4].setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(Label3[4], Panel1, 0, kPageTop + kHeadingTop, kLengthWidth, kBoxHeight);
  for (int row = 0; row < kLengthClasses; ++row) {
    TextBox& length = Panel1.Add(Text7, row, "0", 20);
    length.setAlignment(Qt::AlignRight);
    // The groups start at the panel's top and their pages at kPageTop, so the same sum puts a
    // length beside its line: row 2 lies at 300 + 630 + 660 = 1590 in both.
    length.Place(0, kPageTop + kFirstRow + row * kPitch, kLengthWidth, kBoxHeight);
    length.SetFieldName(NameInRow(Label3[4].Caption(), row + 1));  // one caption over them all
  }
  const char* colour_captions[] = {"Lefkoi", "Egxromoi", "Asimenioi"};
  for (int position = 0; position < 2; ++position) {
    Frame& group = Panel1.Add(Frame5, position, position == 0 ? "~Kato" : "~Pano");
    group.Place(kGroupLeft, 0, kGroupWidth, kGroupHeight);
    for (int colour = 0; colour < 3; ++colour) {
      // Only the white pages have their captions translated.
      const QString mark = colour == 0 ? "~" : "";
      // The index skips 3, because Frame3[3] is the frame of the deductions.
      const int index = kPage[position][colour];
      Frame& page = group.Add(Frame3, index, mark + colour_captions[colour]);
      page.Place(kPageLeft, kPageTop, kPageWidth, kPageHeight);
      // Three headings for each frame index: page 5 has labels 15 to 17. NameSlotFields finds them
      // by the same formula.
      const int heading = 3 * index;
      const std::pair<int, int> columns[] = {
          {kCodeLeft, kCodeWidth}, {kStoreLeft, kCodeWidth}, {kPriceLeft, kPriceWidth}};
      const char* headings[] = {"Kodikos", "Apothiki", "Axia"};
      for (int column = 0; column < 3; ++column) {
        Label& label = page.Add(Label5, heading + column, mark + headings[column]);
        label.Place(columns[column].first, kHeadingTop, columns[column].second, kBoxHeight);
      }
      // Slots run by position, then colour, then row. The top coloured page starts at (3 + 1) * 12
      // = 48, which is where ShowGuide puts the fifth line column, "Eos12UC".
      const int first = (position * 3 + colour) * kSlotsPerPage;
      for (int row = 0; row < kLengthClasses; ++row) {
        const int slot = first + row;
        const int top = kFirstRow + row * kPitch;
        TextBox& code = page.Add(Text2, slot, "", 20);
        TextBox& store = page.Add(Text4, slot, "", 20);
        TextBox& price = page.Add(Text21, slot, "0", 20);
        code.Place(kCodeLeft, top, kCodeWidth, kBoxHeight);
        store.Place(kStoreLeft, top, kCodeWidth, kBoxHeight);
        price.Place(kPriceLeft, top, kPriceWidth, kBoxHeight);
        price.setAlignment(Qt::AlignRight);
      }
    }
  }
  // The children are placed by coordinates and not by a layout, so the panel needs an explicit
  // size. Qt takes it in pixels, hence the conversion from twips.
  Panel1.setFixedSize(Pixels(kGroupLeft + kGroupWidth), Pixels(kGroupHeight));
}

// Adds the small frames to the same Frame3 array that holds the pages, so their numbers must stay
// clear of 0 to 2 and 4 to 6. It relies on LayOutPages having filled and sized Panel1.
void Form46::LayOutEditFrame() {
  Frame2.Add(Frame3, 20, "~Onomasia").Lay(Text1);
  Frame2.Add(Frame3, 24, "~Etairia").Lay(Width(Combo3, 180));
  Frame2.Add(Frame3, 22).Lay(Row({"~Nomisma", Width(Combo1, 64), "~Ekptosi", Width(Combo2, 64)}));
  Frame2.Add(Frame3, 3, "~Afaireseis")
      .Lay(Table(
          {{Label4[kTop], Width(Text3[kTop], 70)}, {Label4[kBottom], Width(Text3[kBottom], 70)}}));
  Frame2.Add(Frame3, 23, "~Symvatotita").Lay(Height(List2, 96));
  Frame4.Add(Option2, 0, "~Lefkoi");
  Frame4.Add(Option2, 1, "~Egxromoi");
  Frame4.Add(Option2, 2, "~Asimenioi");
  Frame4.Lay(Tight(Column(Option2.Items())));
  Frame6.Add(Option5, 0, "~Kato");
  Frame6.Add(Option5, 1, "~Pano");
  Frame6.Lay(Tight(Column(Option5.Items())));
  Frame2.Add(ve, 0, "~prin", icons::kPrevious);
  Frame2.Add(ve, 1, "~meta", icons::kNext);
  for (auto& [index, box] : Text3) box.setAlignment(Qt::AlignRight);

  Frame2.Lay(Column({
      Row({Grow(Frame3[20]), Frame3[24], Frame3[22]}),
      Row({Aligned(Panel1, Qt::AlignTop),
           Column({Row({Frame4, Frame6}), Frame3[3], Frame3[23], Stretch()})}),
      Stretch(),
      Row({Command2, Command6, ve[0], ve[1], Stretch(), Command5}),
  }));
}

// Gives each slot's three boxes the names by which messages refer to them. It reads the captions
// as they stand, so it must run after TranslateForm.
void Form46::NameSlotFields() {
  // From the translated captions: "Price, row 3 (Bottom, White)".
  for (int position = 0; position < 2; ++position) {
    for (int colour = 0; colour < 3; ++colour) {
      const int index = kPage[position][colour];
      const QString page = NameInPlace(Frame5[position].Caption(), Frame3[index].Caption());
      const int first = (position * 3 + colour) * kSlotsPerPage;
      for (int row = 0; row < kLengthClasses; ++row) {
        const auto name = [&](int column) {
          return NameInRow(Label5[3 * index + column].Caption(), row + 1, page);
        };
        Text2[first + row].SetFieldName(name(0));
        Text4[first + row].SetFieldName(name(1));
        Text21[first + row].SetFieldName(name(2));
      }
    }
  }
}

void Form46::OnLoad() {
  TranslateForm(*this);
  NameSlotFields();
  Move(0, 0);
  InitGuideScreen();
}

void Form46::InitGuideScreen() {
  FillRateCombo(Combo1, RateKind::kCurrencies);
  FillRateCombo(Combo2, RateKind::kDiscounts);
  Combo6.Clear();
  Combo3.Clear();
  // Both combos get the same entries, one to filter the list and one to choose the guide's
  // company. A company without a name is left out of both.
  for (const Record& company : MainConnection().Open(Query("M_Etairies").Columns({"onoma"}))) {
    const QString name = company.Text("onoma");
    if (name.isEmpty()) continue;
    Combo6.AddItem(name, company.Id());
    Combo3.AddItem(name, company.Id());
  }
  // Selecting the first company raises the click that loads the list.
  Combo6.SetListIndex(0);
  Combo3.SetListIndex(0);
  // With no company to select there is no such click, so the list is loaded here without a company
  // filter.
  if (!Combo6.HasSelection()) LoadGuideList();
}

void Form46::LoadGuideList() {
  List1.Clear();
  // Reset before the query, so that an empty list leaves no ID of an earlier guide behind.
  selected_guide_ = 0;
  // The kind is a condition in every case, the company only when one is selected.
  Query guides = Query(kTable).Columns({"onoma"}).Where("Eidos = ?", Kind());
  if (Combo6.HasSelection()) guides.Where("Etairia = ?", Combo6.SelectedData());
  for (const Record& guide : MainConnection().Open(guides)) {
    List1.AddItem(guide.Text("onoma"), guide.Id());
  }
  List1.SetListIndex(0);
}

// Sets the ID itself too, because selecting the row that is already current raises no click to do
// it.
void Form46::SelectGuide(int index) {
  List1.SetListIndex(index);
  selected_guide_ = List1.SelectedData();
}

void Form46::ShowCompatibilityList() {
  Frame3[23].SetVisible(true);
  List2.Clear();
  for (int entry = 0; entry < kLengthClasses; ++entry) {
    // The captions run 1 to 6 twice: entry 7 shows 7 % 6 + 1 = 2. A flag therefore belongs to the
    // entry's index and not to its caption.
    List2.AddItem(QString::number(entry % 6 + 1));
  }
}

void Form46::EditGuide() {
  // With no guide selected there is nothing to open.
  if (selected_guide_ == 0) return;
  editing_ = true;
  // The entries must exist before ShowGuide ticks them from the stored flags.
  if (Kind() == 1) ShowCompatibilityList();
  ShowGuide();
  Frame2.SetVisible(true);
  for (XPButton* button : {&Command6, &ve[0], &ve[1]}) button->SetEnabled(true);
}

void Form46::NewGuide() {
  // Starts from what the frame shows, but adds a row of its own.
  editing_ = false;
  edited_.reset();
  Frame2.SetVisible(true);
  // Filling the list again drops the ticks of the guide shown before; the other boxes keep their
  // contents.
  if (Kind() == 1) ShowCompatibilityList();
  Text1.SetFocus();
  // Only OK can save a new guide, and it closes the frame. While `editing_` is false each save
  // adds a row, so Apply stays off, and so does stepping.
  for (XPButton* button : {&Command6, &ve[0], &ve[1]}) button->SetEnabled(false);
}

void Form46::CloseEditFrame() {
  Frame3[23].SetVisible(false);
  // The row is noted before the reload, which goes back to the first one.
  const int index = List1.ListIndex();
  LoadGuideList();
  // An empty list had no row to return to: the new guide, listed first, stays selected.
  if (index >= 0 && index < List1.ListCount()) SelectGuide(index);
  Frame2.SetVisible(false);
}

// A refused save leaves SaveGuide before the frame is closed, so what was typed stays on the
// screen.
void Form46::OkGuide() {
  SaveGuide();
  CloseEditFrame();
}

// Drops what was typed since the last save; what Apply has already written stays.
void Form46::CancelGuide() { CloseEditFrame(); }

void Form46::DeleteGuide() {
  if (selected_guide_ == 0) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno antikeimeno"), Translate("Prosoxi"))) return;
  MainConnection().Get(kTable, selected_guide_).Delete();
  LoadGuideList();
}

void Form46::StepGuide(int step) {
  const int target = List1.ListIndex() + step;
  // Past either end nothing happens: from row 0 a step of -1 gives -1 and the shown guide stays.
  if (target < 0 || target >= List1.ListCount()) return;
  const WaitCursor hourglass;
  SelectGuide(target);
  // Loads the neighbour over the boxes without saving them first.
  EditGuide();
}

void Form46::ShowColourClass(int colour) {
  // Switches the pages of both position groups, so that changing the group keeps the colour:
  // colour 1 shows frames 1 and 5.
  for (const auto& pages : kPage) {
    for (int each = 0; each < 3; ++each) Frame3[pages[each]].SetVisible(each == colour);
  }
}

void Form46::ShowPositionGroup(int position) {
  for (auto& [index, group] : Frame5) group.SetVisible(index == position);
}

}  // namespace lumivar
