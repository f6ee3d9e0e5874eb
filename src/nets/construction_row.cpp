// The candidate lists, the load and the save of the net construction screen, all walking the one
// table of fields.

#include <map>

#include "companies/catalogue.h"
#include "core/packed_text.h"
#include "nets/construction_screen.h"
#include "platform/forms/waiting.h"

namespace lumivar {
namespace {

/// Each with the entry for none first, as every list of the screen offers them.
using Candidates = std::map<NetSource, std::vector<ComboBox::Entry>>;

/// Whether a stored `seires` offers the profile in the series, as `substr(seires, series, 1) = '1'`
/// would say, the flags counted by character: asked in SQL for each profile, it costs more than
/// reading the profile.
bool OffersSeries(QByteArrayView stored, int series) {
  const auto* at = reinterpret_cast<const unsigned char*>(stored.data());
  const auto* const end = at + stored.size();
  for (int character = 1; character < series && at != end; ++character) {
    if (*at++ >= 0xC0) {
      while (at != end && (*at & 0xC0) == 0x80) ++at;  // the rest of a character of UTF-8
    }
  }
  return series >= 1 && at != end && *at == '1';
}

/// The company's profiles of the series, of every kind that a field offers, and its meshes and
/// axles, which serve every series. Each in `ID` order after `none`.
Candidates LoadCandidates(int company, int series, const ComboBox::Entry& none) {
  Candidates candidates;
  // By position, as the queries name them: this runs for every profile of the company.
  enum { kId, kCode, kKind, kSeries };
  const auto add = [&](NetSource source, const UndecodedRow& row) {
    std::vector<ComboBox::Entry>& entries = candidates[source];
    if (entries.empty()) entries.push_back(none);
    entries.push_back({row.Text(kCode), row.Integer(kId)});
  };
  // In the order of the listing index, which needs no sorting of the rows; by ID below.
  const Query profiles = Query("PROFIL")
                             .Columns({"Kodikos", "EidosProfil", "seires"})
                             .Where("Etairia = ?", company)
                             .Where("Katigoria = ?", static_cast<int>(CatalogueKind::kNets))
                             .Where("EidosProfil between 1 and 10")
                             .Where("Kodikos is not null")
                             .OrderBy("EidosProfil, EidosKoufomatos");
  MainConnection().ForEachUndecoded(profiles, [&](const UndecodedRow& profile) {
    if (!OffersSeries(profile.Bytes(kSeries), series)) return;
    add(static_cast<NetSource>(profile.Integer(kKind)), profile);
  });
  for (auto& [source, entries] : candidates) {
    std::ranges::sort(entries.begin() + 1, entries.end(), {}, &ComboBox::Entry::data);
  }
  // Meshes and axles go to lists of their own, each in ID order: in the order of the index.
  const Query materials = Query("SitesX")
                              .Columns({"Kodikos", "Eidos"})
                              .Where("Etairia = ?", company)
                              .Where("Eidos in (1, 2)")
                              .Where("Kodikos is not null")
                              .OrderBy("Eidos");
  MainConnection().ForEachUndecoded(materials, [&](const UndecodedRow& material) {
    add(material.Integer(kKind) == 1 ? NetSource::kMeshes : NetSource::kAxles, material);
  });
  return candidates;
}

bool SameEntries(std::span<const ComboBox::Entry> some, std::span<const ComboBox::Entry> others) {
  return std::ranges::equal(some, others,
                            [](const ComboBox::Entry& one, const ComboBox::Entry& other) {
                              return one.data == other.data && one.text == other.text &&
                                     one.icon.isNull() == other.icon.isNull();
                            });
}

bool IsNumberBox(NetFieldKind kind) {
  return kind == NetFieldKind::kLimit || kind == NetFieldKind::kThreshold ||
         kind == NetFieldKind::kClearance;
}

}  // namespace

void Form28::FillConstructionChoices() {
  const ComboBox::Entry& none = none_;
  Candidates candidates =
      LoadCandidates(Combo1[kCompany].SelectedData(), Combo1[kSeries].SelectedData(), none);
  const auto entries_of = [&](const Candidates& lists, NetSource source) {
    const auto found = lists.find(source);
    return found != lists.end() ? std::span(found->second) : std::span(&none, 1);
  };
  // The series of a company mostly offer the same profiles. A list that would get what it holds
  // already is left as it is, so that it neither changes nor paints again.
  std::map<NetSource, bool> unchanged;  // compared once for all the lists of a source
  const auto holds_already = [&](NetSource source, const ComboBox& list) {
    const auto [known, first] = unchanged.try_emplace(source);
    if (first) {
      known->second = SameEntries(entries_of(candidates, source), entries_of(listed_, source));
    }
    // One that was never filled holds nothing.
    return known->second && list.ListCount() == std::ssize(entries_of(listed_, source));
  };
  for (const NetField& field : NetFields()) {
    if (field.kind != NetFieldKind::kReference) continue;
    ComboBox& list = Combo(field);
    if (holds_already(field.source, list)) {
      list.SetListIndex(0);
    } else {
      list.ReplaceItems(entries_of(candidates, field.source), 0);
    }
  }
  listed_ = std::move(candidates);
}

/// What every control shows before a row is loaded, and where a field is Null or out of range, so
/// that nothing of the series shown before stays.
void Form28::ResetFieldControls() {
  for (const NetField& field : NetFields()) {
    switch (field.kind) {
      case NetFieldKind::kReference:
      case NetFieldKind::kCornerJoint:
        Combo(field).SetListIndex(0);
        break;
      case NetFieldKind::kLimit:
      case NetFieldKind::kThreshold:
      case NetFieldKind::kClearance:
        Box(field).SetText("0");
        break;
      case NetFieldKind::kFrameVariant:
        Option(field, 0).SetValue(true);
        break;
      case NetFieldKind::kFixedCorner:
        for (int index = 0; index < OptionCount(field); ++index)
          Option(field, index).SetValue(false);
        break;
      case NetFieldKind::kHalfWidth:
        Check(field).SetValue(0);
        break;
    }
  }
}

void Form28::LoadConstructionRow() {
  WaitCursor wait;
  loaded_.reset();
  ResetFieldControls();
  if (!Combo1[kCompany].HasSelection() || !Combo1[kSeries].HasSelection()) return;
  std::optional<Record> row = MainConnection().Find("SITES", ConstructionId());
  if (!row) {
    // The frames as a new row has them; the fixed frame mitred.
    for (const NetField& field : NetFields()) {
      if (field.kind == NetFieldKind::kFixedCorner) Option(field, 0).SetValue(true);
    }
    return;
  }
  for (const NetField& field : NetFields()) ShowField(field, *row);
  loaded_ = std::move(row);
}

void Form28::ShowField(const NetField& field, const Record& row) {
  const Value& value = row[field.column];
  switch (field.kind) {
    case NetFieldKind::kReference:
      SelectByItemData(Combo(field), value);
      break;
    case NetFieldKind::kLimit:
    case NetFieldKind::kThreshold:
    case NetFieldKind::kClearance:
      if (!value.IsNull()) Box(field).SetText(NumberText(value.ToNumber().value_or(0)));
      break;
    case NetFieldKind::kCornerJoint:
      // A code outside the list leaves the first entry.
      if (const int code = value.ToInteger(); code >= 0 && code < Combo(field).ListCount()) {
        Combo(field).SetListIndex(code);
      }
      break;
    case NetFieldKind::kFrameVariant:
      Option(field, value.ToInteger() == 1 ? 0 : 1).SetValue(true);
      break;
    case NetFieldKind::kFixedCorner:
      // Another code chooses none, and the save keeps it.
      if (const int code = value.ToInteger(); code >= 0 && code < OptionCount(field)) {
        Option(field, code).SetValue(true);
      }
      break;
    case NetFieldKind::kHalfWidth:
      if (const int code = value.ToInteger(); code >= 0 && code <= 2) {
        Check(field).SetValue(code);
      }
      break;
  }
}

void Form28::SaveConstructionRow() {
  if (!Combo1[kCompany].HasSelection() || !Combo1[kSeries].HasSelection()) return;
  if (!loaded_) {
    MessageBox(Translate("Den apothikeftike tipota: i seira den exei grammi kataskevon"),
               Translate("Prosoxi"), Sign::kExclamation);
    return;
  }
  Record row = *loaded_;
  for (const NetField& field : NetFields()) {
    try {
      StoreField(field, row);
    } catch (const Error&) {
      // Show the box that is refused; nothing has been written.
      SSTab1.SetTab(field.type - 1);
      if (IsNumberBox(field.kind)) Box(field).SetFocus();
      throw;
    }
  }
  row.Update();
  loaded_ = std::move(row);
}

void Form28::StoreField(const NetField& field, Record& row) const {
  const auto stored = [&] { return row[field.column]; };
  switch (field.kind) {
    case NetFieldKind::kReference:
      stored() = Combo(field).SelectedData();
      break;
    case NetFieldKind::kLimit:
    case NetFieldKind::kThreshold:
    case NetFieldKind::kClearance:
      Store(stored(), Box(field));
      break;
    case NetFieldKind::kCornerJoint:
      stored() = Combo(field).ListIndex();
      break;
    case NetFieldKind::kFrameVariant:
      stored() = Option(field, 0).Value();
      break;
    case NetFieldKind::kFixedCorner:
      // With none chosen the stored code stays.
      for (int index = 0; index < OptionCount(field); ++index) {
        if (Option(field, index).Value()) stored() = index;
      }
      break;
    case NetFieldKind::kHalfWidth:
      stored() = Check(field).Value();
      break;
  }
}

}  // namespace lumivar
