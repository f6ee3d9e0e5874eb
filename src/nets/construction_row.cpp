// The candidate lists, the load and the save of the net construction screen, all walking the one
// table of fields.

#include <map>

#include "companies/catalogue.h"
#include "core/packed_text.h"
#include "nets/construction_screen.h"
#include "platform/forms/waiting.h"

namespace lumivar {
namespace {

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

bool IsNumberBox(NetFieldKind kind) {
  return kind == NetFieldKind::kLimit || kind == NetFieldKind::kThreshold ||
         kind == NetFieldKind::kClearance;
}

}  // namespace

/// The company's profiles of the series, of every kind that a field offers, and its meshes and
/// axles, which serve every series.
Form28::Candidates Form28::LoadCandidates() const {
  const int company = Combo1[kCompany].SelectedData();
  const int series = Combo1[kSeries].SelectedData();
  const auto stored = std::make_shared<StoredTexts>();
  std::map<NetSource, std::vector<std::pair<int, int>>> found;  // each candidate's ID and code
  // By position, as the queries name them: this runs for every profile of the company.
  enum { kId, kCode, kKind, kSeries };
  const auto add = [&](NetSource source, const UndecodedRow& row) {
    found[source].emplace_back(row.Integer(kId), stored->Keep(row, kCode));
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
  for (auto& [source, candidates] : found) std::ranges::sort(candidates);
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
  Candidates lists;
  for (const auto& [source, candidates] : found) {
    auto listed = std::make_shared<Listed>(Listed{.none = none_, .ids = {0}, .stored = stored});
    for (const auto& [id, code] : candidates) {
      listed->ids.push_back(id);
      listed->codes.push_back(code);
    }
    lists[source] = std::move(listed);
  }
  return lists;
}

bool Form28::Listed::operator==(const Listed& other) const {
  // By the stored codes: the same bytes give the same texts.
  if (none != other.none || ids != other.ids) return false;
  for (size_t entry = 0; entry < codes.size(); ++entry) {
    if (stored->Bytes(codes[entry]) != other.stored->Bytes(other.codes[entry])) return false;
  }
  return true;
}

void Form28::FillConstructionChoices() {
  const Candidates candidates = LoadCandidates();
  const auto only_none = std::make_shared<const Listed>(Listed{.none = none_, .ids = {0}});
  const auto listed_in = [&](const Candidates& lists, NetSource source) {
    const auto found = lists.find(source);
    return found != lists.end() ? found->second : only_none;
  };
  // The series of a company mostly offer the same profiles. A list that would get what it holds
  // already is left as it is, so that it neither changes nor paints again.
  std::map<NetSource, bool> unchanged;  // compared once for all the lists of a source
  const auto holds_already = [&](NetSource source, const ComboBox& list) {
    const auto [known, first] = unchanged.try_emplace(source);
    if (first) known->second = *listed_in(candidates, source) == *listed_in(listed_, source);
    // One that was never filled holds nothing.
    return known->second && list.ListCount() == std::ssize(listed_in(listed_, source)->ids);
  };
  for (const NetField& field : NetFields()) {
    if (field.kind != NetFieldKind::kReference) continue;
    ComboBox& list = Combo(field);
    if (holds_already(field.source, list)) {
      list.SetListIndex(0);
    } else {
      const std::shared_ptr<const Listed> listed = listed_in(candidates, field.source);
      list.ReplaceItems(
          listed->ids, [listed](int entry) { return listed->Text(entry); }, 0);
    }
  }
  listed_ = candidates;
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
