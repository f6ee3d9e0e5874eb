// The series of the company that Form2 shows: their list, and what acts on the chosen one.

#include "companies/ce_data_screen.h"
#include "companies/companies_screen/companies_screen.h"
#include "companies/series_operations.h"
#include "core/packed_text.h"

namespace lumivar {

void Form2::FillSeriesList(const QStringList& records) {
  List3 = records;
  shown_series_ = -1;
  series_refused_ = false;
  List2.Clear();
  for (const QString& record : records) {
    const SeriesRecord series = DecodeSeriesRecord(record);
    List2.AddItem(EntryCaption(List2.ListCount() + 1, series.name), List2.ListCount(),
                  series.active);
  }
  if (records.isEmpty()) {
    Frame3.ShowSeries({});
  } else {
    List2.SetListIndex(0);  // its Click shows that series
  }
}

void Form2::OnSeriesClick() {
  if (list_guard_ || !List2.HasSelection()) return;
  if (List2.ListIndex() != shown_series_) {
    if (series_refused_) return;  // see ReturnToRefusedSeries
    ShowSeriesTick();
    shown_series_ = List2.ListIndex();
    Frame3.ShowSeries(DecodeSeriesRecord(List3.at(shown_series_)));
  }
  // A series without a name cannot be in use.
  if (StripAt(Frame3.TypedName()).isEmpty()) SetTickQuietly(List2, shown_series_, false);
}

void Form2::OnSeriesEdited() {
  if (shown_series_ < 0) return;
  List2.SetList(shown_series_, EntryCaption(shown_series_ + 1, Frame3.TypedName()));
  try {
    PackSeries();
  } catch (const Error&) {
    series_refused_ = true;  // it may be half typed; the save says what is wrong
  }
}

void Form2::PackSeries() {
  SeriesRecord series = Frame3.TypedSeries();
  series.active = List2.Ticked(shown_series_) && !StripAt(Frame3.TypedName()).isEmpty();
  List3[shown_series_] = EncodeSeriesRecord(series);
  series_refused_ = false;
}

/// A series keeps its tick while its name is typed anew, and loses it if it is left without one.
void Form2::ShowSeriesTick() {
  if (shown_series_ < 0) return;
  SetTickQuietly(List2, shown_series_, DecodeSeriesRecord(List3.at(shown_series_)).active);
}

/// Of a typed 1000 the record holds the 100 that still fitted, so such a series cannot be left.
/// The list is put back when the key or the button comes up, since until then it would move again.
void Form2::ReturnToRefusedSeries() {
  const int wanted = List2.ListIndex();
  if (!series_refused_ || wanted == shown_series_) return;
  if (wanted >= 0) SetTickQuietly(List2, wanted, DecodeSeriesRecord(List3.at(wanted)).active);
  List2.SetListIndex(shown_series_);
  PackSeries();  // refuses, naming the field
}

void Form2::SpreadSeries() {
  if (!company_ || Frame3.ChosenType() == SeriesType::kNone) return;
  if (series_refused_) PackSeries();  // refuses, naming the field
  if (!Confirm(Translate("Synexeia"), Translate("Prosoxi"))) return;
  SaveCompanyRecord(CopySeriesToSameType(List3, shown_series_));
}

void Form2::DeleteProfiles() {
  if (!company_ || Len(Text15.Text()) < kDeleteGateLength) return;
  const QString question = Translate("Diagrafi") + " <" + List2.List(shown_series_) + '>';
  if (!Confirm(question, Translate("Prosoxi"))) return;

  PackSeries();
  ProfileDeletion count;
  SaveCompanyRecord(
      List3, [&] { count = DeleteSeriesProfiles(kind_, company_->Id(), shown_series_ + 1); });
  Text15.SetText({});
  Command9.SetVisible(false);
  MessageBox(QString("Delete/Change profils: %1 / %2").arg(count.deleted).arg(count.changed),
             "Finish", Sign::kInformation);
}

void Form2::OpenCeData() {
  if (!company_) return;
  Open<Form36>(company_->Id(), shown_series_ + 1, List1.Text() + " > " + List2.List(shown_series_));
}

}  // namespace lumivar
