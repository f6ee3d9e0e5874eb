#pragma once

#include <array>

#include "core/screen.h"

namespace lumivar {

/// The text file with the six CE values of a profile series, one on each line.
QString CeDataFile(int company, int series);

/// The CE performance values of one series, in the order of the file's lines. They are free texts.
struct SeriesCeData {
  enum { kWater, kWind, kAir, kSound, kSolarEnergy, kLight, kValues };
  std::array<QString, kValues> values;
};
/// A missing file, or a missing line, reads as empty; lines after the sixth are ignored.
SeriesCeData ReadSeriesCeData(const QString& file);
/// Each value trimmed, on a line of its own, and an empty line after them.
void WriteSeriesCeData(const QString& file, const SeriesCeData& data);

/// Edits the CE performance values of one series. They are free texts.
class Form36 : public Form {
 public:
  /// `heading` names the company and the series.
  Form36(int company, int series, const QString& heading);

 private:
  void OnLoad() override;
  Item ValueColumn(int heading, std::initializer_list<int> values);
  void LoadCeData();
  void SaveCeData();

  Label& Label2 = Add<Label>("Label2");                       // company > series
  ControlArray<Label> Label3 = AddArray<Label>("Label3", 2);  // their numbers
  enum { kCompanyNumber, kSeriesNumber };

  enum { kWater, kWind, kAir, kSound, kSolarEnergy, kLight, kValues };  // as in SeriesCeData
  static_assert(int{kValues} == int{SeriesCeData::kValues});
  enum { kSeriesHeading = kValues, kGlazingHeading };
  ControlArray<Label> Label1 =
      AddArray<Label>("Label1", {{kWater, "Υδατοστεγανότητα"},
                                 {kWind, "Αντοχή σε ανεμοπίεση"},
                                 {kAir, "Αεροδιαπερατότητα"},
                                 {kSound, "Ηχοπροστασία"},
                                 {kSolarEnergy, "Συνολικός  βαθμός διαπερατότητας ενέργειας"},
                                 {kLight, "Βαθμός μετάδωσης φωτός"},
                                 {kSeriesHeading, "Στοιχεία σειράς προφίλ"},
                                 {kGlazingHeading, "Γενικά στοιχεία υάλωσης"}});
  ControlArray<ImageBox> Image1 = AddArray<ImageBox>("Image1", kValues);  // pictograms
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", kValues);

  CommandButton& Command1 = Add<CommandButton>("Command1", "~Sosimo", icons::kSave);
  CommandButton& Command8 = Add<CommandButton>("Command8", "~Epistrofi", icons::kReturn);

  const QString file_;
  const QString heading_;
};

}  // namespace lumivar
