/*
 * Exports one company to a transfer file in the suite's root folder, under a name the user can
 * edit. OnLoad proposes the name, Save checks it, and Export writes the file while ShowProgress
 * updates two counters. The form unloads only after a successful export; an exception from a check
 * or from the writing leaves it open for another try.
 */
#include "company_transfer/export_screen.h"

#include "company_transfer/company_export.h"
#include "company_transfer/progress_display.h"
#include "platform/forms/waiting.h"
#include "platform/system/files.h"

namespace lumivar {
namespace {

// The bytes run blue, green, red: kRed is 0x0000FF, and kOrange adds a green of 0x80 to it.
constexpr Colour32 kPaleYellow = 0xE0FBFF;
constexpr Colour32 kRed = 0x0000FF;
constexpr Colour32 kOrange = 0x0080FF;
constexpr Colour32 kTeal = 0x808000;

}  // namespace

Form37::Form37(CatalogueKind kind, int company, const QString& company_name)
    : Form("Form37", "Export profile company file"),
      kind_(kind),
      company_(company),
      company_name_(Trim(company_name)) {
  SetClientSize(14895, 10185);
  SetBackColor(kPaleYellow);
  Shape2.SetBackColor(colours::kWindow);
  Text1.SetForeColor(kRed);
  Label1[kFolder].setFrameShape(QFrame::StyledPanel);
  Label1[kFolder].SetShrinkable();
  for (Label* counter : {&Label2, &Label3}) counter->SetBold(true);
  Label2.SetForeColor(kOrange);
  Label3.SetForeColor(kTeal);
  const QFont fixed_width("Courier New", 10);
  Text1.setFont(fixed_width);
  Label1[kFolder].setFont(fixed_width);

  Shape2.Lay(Column({
      Remark("~What a transfer file holds"),
      Gap(6),
      Table({{Label1[kFileNameCaption], Text1},
             {Label1[kFolderCaption], Label1[kFolder]},
             {"~Profiles", Label2},
             {"~Exartimata", Label3}}),
  }));
  const Item buttons =
      Row({Height(Width(Command1, 137), 49), Stretch(), Height(Width(Command8, 137), 49)});
  Lay(Column({Stretch(), Row({Gap(120), Grow(Column({Shape2, buttons})), Gap(120)}), Stretch(),
              Stretch()}));

  Command1.Click += [this] { Save(); };
  Command8.Click += [this] { Unload(); };
}

void Form37::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  // Added after TranslateForm, so that the company's name is not part of the text to be
  // translated.
  SetCaption(Caption() + " >> " + company_name_);
  Text1.SetText(company_name_ + kTransferFileEnding);
  Label1[kFolder].SetCaption(SuiteRoot());
}

void Form37::Save() {
  // A name of one character or none is ignored without a message; later checks throw.
  if (Len(Trim(Text1.Text())) <= 1) return;
  const QString name = TransferFileName(Text1.Text());
  if (!IsPlainFileName(name)) throw Error("«%1» cannot be the name of a file.", {name});
  // Called only for its check, as the result is dropped. The import takes the company's name from
  // the file name with this same function, so a name it refuses could not be imported again.
  RequireCompanyNameOfFile(name);
  Text1.SetText(name);

  const QString path = SuiteRoot() + '/' + name;
  Export(path);
  MessageBox("Save to: " + path, "Export file ok", Sign::kInformation);
  Unload();
}

void Form37::Export(const QString& path) {
  const WaitCursor hourglass;
  ShowProgress({});
  Pause(1);
  const auto show = [this](const TransferProgress& progress) { ShowProgress(progress); };
  // The returned totals are shown directly, so the labels end on the final counts whatever
  // PacedDisplay last let through.
  show(WriteCompanyTransferFile(path, kind_, company_, PacedDisplay(show)));
}

// The phase is not shown. Profiles are written first, so the accessory counter stays at 0 until
// they are done.
void Form37::ShowProgress(const TransferProgress& progress) {
  Label2.SetCaption(NumberText(progress.profiles));
  Label3.SetCaption(NumberText(progress.accessories));
}

}  // namespace lumivar
