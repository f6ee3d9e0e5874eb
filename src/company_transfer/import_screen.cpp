#include "company_transfer/import_screen.h"

#include "company_transfer/progress_display.h"
#include "platform/forms/waiting.h"

namespace lumivar {
namespace {

constexpr Colour32 kPaleOrange = 0xE2F0FF;
constexpr Colour32 kRed = 0x0000FF;
constexpr Colour32 kBlue = 0xFF0000;
constexpr Colour32 kDarkGreen = 0x006000;

/// By TransferProgress::Phase.
constexpr std::array kPhaseCaptions = {"Μεταφορά προφίλ", "Μεταφορά εξαρτημάτων",
                                       "Ρυθμίσεις εξαρτημάτων και χρωμάτων"};

void SetPointSize(QWidget& widget, qreal points) {
  QFont font = widget.font();
  font.setPointSizeF(points);
  widget.setFont(font);
}

Item Centred(const Item& item) { return Row({Stretch(), item, Stretch()}); }

}  // namespace

Form50::Form50(CatalogueKind kind, std::function<void()> on_imported)
    : Form("Form50", "Load Profil Company File"),
      kind_(kind),
      on_imported_(std::move(on_imported)) {
  SetClientSize(14865, 10155);
  LaySteps();
  SetLooks();
  Option1[kNewSeries].SetEnabled(false);
  Option1[kChangeSeries].SetEnabled(false);
  Check1.SetToolTipText("Show all files");

  Browse(Drive1, Dir1, File1);
  Check1.Click += [this] { File1.SetPattern(Check1.Ticked() ? "*.*" : kDatabaseFiles); };
  File1.Click += [this] { ShowFileChoice(); };
  File1.Change += [this] { ShowFileChoice(); };
  Option1.On(&OptionButton::Click, [this](int work) {
    ImportWork = static_cast<uint8_t>(work);
    ShowFileChoice();
  });
  List1.Click += [this] { ShowSlotChoice(); };
  List1.KeyDown += [this](Key& key) { StepToOfferedSlot(key); };
  Command1.On(&CommandButton::Click, [this](int step) { LeaveStep(step); });
  Timer1.Tick += [this] { RunTransfer(); };
  Command8.Click += [this] { Close(); };
}

void Form50::LaySteps() {
  const Item files = Column({
      Row({Column({Drive1, Dir1}), Column({File1, Check1})}),
      Row({"~File name", Grow(Label1[kFileName])}),
  });
  const Item works =
      Column({Option1[kNewCompany], Option1[kNewSeries], Option1[kChangeSeries], Stretch()});
  LayStep(kChooseFile, Row({Grow(Column({Label1[kFileHeading], Grow(Group("", files))})),
                            Column({Label1[kWorkHeading], Grow(Group("", works))})}));
  LayStep(
      kChooseSlot,
      Row({Width(List1, 360), Gap(12),
           Grow(Column({Label1[kWork], Row({Label1[kSlotCaption], Grow(Label1[kSlot])}),
                        Remark("~Choose a free slot. Free slots begin with «#»."), Stretch()}))}));
  LayStep(
      kTransfer,
      Column(
          {Stretch(), Centred(Label1[kSummary]), Gap(16), Centred(Label1[kPhase]), Gap(16),
           Centred(Table({{"~Profiles", Width(Label4, 70)}, {"~Exartimata", Width(Label5, 70)}})),
           Stretch()}));
  LayStep(kFinished, Column({Stretch(), Centred(Label1[kDone]), Stretch()}));
  Command8.Place(12600, 8760, 2055, 1095);
}

void Form50::LayStep(Step step, const Item& contents) {
  Frame& frame = Frame1[step];
  frame.SetCaption(QString("Step %1/%2").arg(step + 1).arg(kSteps));
  frame.Place(240, 240, 14415, 8055);
  frame.SetVisible(step == kChooseFile);

  Panel& page = frame.Add<Panel>({});
  page.Place(240, 480, 13935, 6060);
  page.Lay(contents);
  Command1[step].setParent(&frame);
  Command1[step].Place(12120, 6720, 2055, 1095);
  Command1[step].SetVisible(step == kFinished);
}

void Form50::SetLooks() {
  SetBackColor(kPaleOrange);
  for (auto& [index, label] : Label1) {
    label.SetBold(true);
    SetPointSize(label, 12);
  }
  Label1[kFileName].SetShrinkable();
  Label1[kSlot].SetShrinkable();
  Label1[kPhase].SetForeColor(kBlue);
  Label1[kDone].SetForeColor(kDarkGreen);
  for (auto& [work, option] : Option1) {
    option.SetForeColor(kBlue);
    SetPointSize(option, 11.25);
  }
  for (Label* counter : {&Label4, &Label5}) {
    counter->SetForeColor(kRed);
    counter->SetBold(true);
    SetPointSize(*counter, 11.25);
  }
}

void Form50::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  Dir1.SetPath(DataFolder() + "/compdata");
}

void Form50::ShowFileChoice() {
  Label1[kFileName].SetCaption(File1.HasSelection() ? File1.FileName() : ".");
  Command1[kChooseFile].SetVisible(File1.HasSelection() && ImportWork != kNoWork);
}

void Form50::LeaveStep(int step) {
  if (step == kFinished) return Close();
  if (step == kChooseFile) {
    Label1[kWork].SetCaption(Option1[ImportWork].Caption());
    LoadCompanySlots();
  } else if (step == kChooseSlot) {
    Label1[kSummary].SetCaption(Label1[kWork].Caption() + ' ' + Label1[kSlotCaption].Caption() +
                                ' ' + Label1[kSlot].Caption());
    Timer1.SetEnabled(true);
  }
  Frame1[step + 1].SetVisible(true);
  Frame1[step].SetVisible(false);
}

void Form50::LoadCompanySlots() {
  slots_ = ReadCompanySlots(kind_);
  List1.Clear();
  for (const CompanySlot& slot : slots_) List1.AddItem(slot.caption, slot.id);
}

bool Form50::Accepts(int index) const { return slots_[index].free == (ImportWork == kNewCompany); }

void Form50::StepToOfferedSlot(Key& key) {
  // A refused entry is deselected, so the arrow keys would never get past one.
  if (key.code != Qt::Key_Up && key.code != Qt::Key_Down) return;
  const int step = std::exchange(key.code, 0) == Qt::Key_Down ? 1 : -1;
  for (int index = List1.ListIndex() + step; index >= 0 && index < List1.ListCount();
       index += step) {
    if (Accepts(index)) return List1.SetListIndex(index);
  }
}

void Form50::ShowSlotChoice() {
  const bool accepted = List1.HasSelection() && Accepts(List1.ListIndex());
  Label1[kSlot].SetCaption(accepted ? List1.Text() : "-");
  Command1[kChooseSlot].SetVisible(accepted);
  if (!accepted) List1.SetListIndex(-1);
}

void Form50::RunTransfer() {
  Timer1.SetEnabled(false);
  const auto show = [this](const TransferProgress& progress) { ShowProgress(progress); };
  show({});
  Pause(1);
  try {
    show(ImportCompanyTransferFile(File1.FilePath(), kind_, List1.SelectedData(),
                                   PacedDisplay(show)));
  } catch (...) {
    show({});
    Label1[kPhase].SetCaption(Translate("Nothing was imported."));
    throw;
  }
  imported_ = true;
  Label1[kPhase].SetCaption("Ολοκλήρωση");
  Pause(1);
  Command1[kTransfer].SetVisible(true);
  Command1[kTransfer].SetFocus();
}

void Form50::ShowProgress(const TransferProgress& progress) {
  Label1[kPhase].SetCaption(kPhaseCaptions[progress.phase]);
  Label4.SetCaption(NumberText(progress.profiles));
  Label5.SetCaption(NumberText(progress.accessories));
}

void Form50::Close() {
  Unload();
  if (imported_) on_imported_();
}

}  // namespace lumivar
