/*
 * Reads, edits and writes the text file that holds six values for one series of a company. The
 * constructor derives the path from the two numbers, OnLoad fills the boxes from the file, and
 * saving writes all six boxes back. The file has no keys: a value's line number, its enum value
 * and the index of its box and pictogram are the same, so the enum's order is also the file
 * format.
 */
#include "companies/ce_data_screen.h"

#include "platform/forms/pictures.h"
#include "platform/system/files.h"

namespace lumivar {
namespace {

// Indexed by the value enum, so sound comes fourth here although the screen shows it last.
constexpr std::array kPictograms = {"ce/water", "ce/wind",         "ce/air",
                                    "ce/sound", "ce/solar-energy", "ce/light"};
constexpr int kPictogramSize = 48;
constexpr Colour32 kGrey = 0xE8E8E8;
constexpr Colour32 kRed = 0x0000C0;
constexpr Colour32 kDarkRed = 0x000080;

}  // namespace

QString CeDataFile(int company, int series) {
  // Company 7 with series 12 gives CE007S12.ini.
  return DataFolder() + "/ini/CE" + Format(company, "000") + 'S' + Format(series, "00") + ".ini";
}

SeriesCeData ReadSeriesCeData(const QString& file) {
  const QStringList lines = FileExists(file) ? ReadTextLines(file) : QStringList();
  SeriesCeData data;
  // QStringList::value returns an empty text for an index past the end, so a short list needs no
  // check of its length.
  for (int line = 0; QString & value : data.values) value = lines.value(line++);
  return data;
}

void WriteSeriesCeData(const QString& file, const SeriesCeData& data) {
  QStringList lines;
  // An empty value still takes up a line; leaving it out would move the later values up to the
  // wrong places at the next reading.
  for (const QString& value : data.values) lines << Trim(value);
  lines << QString();  // the file ends with an empty line
  WriteTextLines(file, lines);
}

Form36::Form36(int company, int series, const QString& heading)
    : Form("Form36", "CE data"), file_(CeDataFile(company, series)), heading_(heading) {
  SetSize(12000, 5700);
  Move(0, 0);
  SetBackColor(kGrey);
  Label2.SetBold(true);
  Label2.SetForeColor(kDarkRed);
  Label2.SetShrinkable();
  Label3[kCompanyNumber].SetCaption(Format(company, "000"));
  Label3[kCompanyNumber].SetToolTipText("Etairia");
  Label3[kSeriesNumber].SetCaption(Format(series, "00"));
  Label3[kSeriesNumber].SetToolTipText("Seira");

  for (auto& [value, box] : Text1) {
    QFont larger = box.font();
    larger.setPixelSize(17);
    box.setFont(larger);
    box.SetForeColor(kRed);
    Image1[value].SetPicture(NamedPicture(kPictograms.at(value), kPictogramSize));
  }
  Lay(Column({
      Row({Grow(Label2), Label3[kCompanyNumber], Label3[kSeriesNumber]}),
      Grow(Row({Grow(ValueColumn(kSeriesHeading, {kWater, kWind, kAir})),
                Grow(ValueColumn(kGlazingHeading, {kSolarEnergy, kLight, kSound}))})),
      Row({Command1, Stretch(), Command8}),
  }));

  Command1.Click += [this] { SaveCeData(); };
  Command8.Click += [this] { Unload(); };
}

// The heading is an index into Label1, numbered after the six values. Each value row has a stretch
// before it, which spreads the rows over the height of the group.
Item Form36::ValueColumn(int heading, std::initializer_list<int> values) {
  Label1[heading].SetHeading();
  Items rows = {Label1[heading]};
  for (const int value : values) {
    rows.push_back(Stretch());
    rows.push_back(Row({Image1[value], Column({Label1[value], Text1[value]})}));
  }
  return Group({}, Column(rows));
}

void Form36::OnLoad() {
  TranslateForm(*this);
  // After the translation: a company named "~…" is a name, not a key.
  Label2.SetCaption(heading_);
  LoadCeData();
}

void Form36::LoadCeData() {
  const SeriesCeData data = ReadSeriesCeData(file_);
  for (auto& [value, box] : Text1) box.SetText(data.values.at(value));
}

void Form36::SaveCeData() {
  SeriesCeData data;
  for (auto& [value, box] : Text1) data.values.at(value) = box.Text();
  WriteSeriesCeData(file_, data);
}

}  // namespace lumivar
