/*
 * Edits a profile's colour slots in a grid, with a text box or a discount list laid over the cell
 * being changed. The packed text in packed_ is what Load and Save exchange with the record.
 * OpenColourSlots unpacks it into the grid, and only StoreColourSlots packs the grid back, so
 * hiding the frame with Command11 discards the changes. SetUp must come first, because the
 * discounts shown in the grid are looked up in the list it fills.
 */
#include "profiles/editor/colour_slots_frame.h"

#include <algorithm>

#include "companies/company_tables.h"
#include "core/packed_text.h"
#include "core/rates.h"

namespace lumivar {
namespace {

// A fill never starts at the first colour and never reaches the last two.
constexpr int kFirstFillingRow = 2;
constexpr int kLastFilledRow = 98;

constexpr int kFirstRate = 1;  // stands in for a currency or a discount of 0

/// A number beyond a single's range stays one that the slot refuses.
float RequirePrice(const QString& text, const QString& field) {
  // Converting a double that is too large for a float is undefined, so the number is limited
  // first; 1e9 is still far too wide for a price slot.
  constexpr double kFarTooLarge = 1e9;
  return static_cast<float>(
      std::clamp(NumberUnlessEmpty(text, field).value_or(0), -kFarTooLarge, kFarTooLarge));
}

}  // namespace

ColourSlotsFrame::ColourSlotsFrame() {
  SetBorder(false);
  Label1[kProfileLabel].SetHeading();
  Label1[kProfileLabel].SetShrinkable();
  MSFlexGrid1.SetRows(1 + kColoursPerCompany);
  Lay(Column({
      Row({Grow(Label1[kProfileLabel]), "~Nomisma", Width(Combo19, 80), Gap(12),
           "~Xreosi apo seira", Width(Combo8, 220)}),
      MSFlexGrid1,
      Row({Grow(Remark("~Enter or an arrow key confirms the value. The down arrow also fills the "
                       "colours below.")),
           Command10, Command11}),
  }));
  CloseCellEditors();
  SetVisible(false);

  MSFlexGrid1.Click +=
      [this] { OpenCellEditor(MSFlexGrid1.CurrentRow(), MSFlexGrid1.CurrentCol()); };
  Text5.KeyDown += [this](Key& key) { OnCellEditorKey(key); };
  Combo20.KeyDown += [this](Key& key) { OnCellEditorKey(key); };
  Command10.Click += [this] { StoreColourSlots(); };
  Command11.Click += [this] { SetVisible(false); };
}

void ColourSlotsFrame::SetUp(const ProfileEditorContext& context) {
  FillRateCombo(Combo19, RateKind::kCurrencies);
  FillRateCombo(Combo20, RateKind::kDiscounts);
  MSFlexGrid1.SetColumn(kColour, Translate("Xroma"), 4150);
  MSFlexGrid1.SetColumn(kCode, Translate("Kodikos"), 2790);
  MSFlexGrid1.SetColumn(kStoreCode, Translate("Apothiki"), 2745);
  MSFlexGrid1.SetColumn(kPrice, Translate("Axia"), 1425, Qt::AlignRight);
  MSFlexGrid1.SetColumn(kDiscount, Translate("Ekp."), 1365, Qt::AlignRight);
  MSFlexGrid1.SetColumn(kBarLength, Translate("Mikos"), 2000, Qt::AlignRight);
  MSFlexGrid1.StretchColumn(kColour);
  LoadSlotColourNames(context.catalogue, context.company);
}

void ColourSlotsFrame::LoadSlotColourNames(CatalogueKind catalogue, int company) {
  // By slot, so that a colour row missing from the block leaves its row unnamed instead of moving
  // the names below it beside other colours' prices.
  for (int row = 1; const QString& name : LoadColourNames(catalogue, company)) {
    MSFlexGrid1.SetText(row++, kColour, name);
  }
}

void ColourSlotsFrame::OfferChargeSeries(const std::vector<ListedSeries>& series) {
  Combo8.Clear();
  Combo8.AddItem("-");
  for (const ListedSeries& entry : series) Combo8.AddItem(entry.name, entry.number);
  charge_series_.Show(0);
}

// Like Load, this changes only the packed text; the grid follows at the next OpenColourSlots.
void ColourSlotsFrame::ResetColourSlots() { packed_ = EmptyColourSlots(); }

void ColourSlotsFrame::Load(const Record& profile) {
  packed_ = UsableColourSlots(profile.Text("Xromata"));
  charge_series_.Show(profile.Integer("SeiraAxias"));
}

void ColourSlotsFrame::Save(Record& profile) const {
  // Takes what was last stored. Cells changed since then are not in it.
  profile["Xromata"] = packed_;
  profile["SeiraAxias"] = charge_series_.Id();
}

void ColourSlotsFrame::OpenColourSlots(const QString& code, const QString& description) {
  const ColourSlots slots = UnpackColourSlots(packed_);
  for (int row = 1; row <= kColoursPerCompany; ++row) ShowSlot(row, slots[row - 1]);
  // The frame has one currency for all colours. It is taken from the first slot, and PackRow
  // writes the chosen one into every slot.
  currency_.Show(std::max<int>(slots.front().currency, kFirstRate));
  Label1[kProfileLabel].SetCaption(Trim(code) + " , " + Trim(description));
  CloseCellEditors();
  SetVisible(true);
}

void ColourSlotsFrame::ShowSlot(int row, const ColourSlot& slot) {
  MSFlexGrid1.SetText(row, kCode, slot.code);
  MSFlexGrid1.SetText(row, kStoreCode, slot.store_code);
  MSFlexGrid1.SetText(row, kPrice, NumberText(slot.price));
  MSFlexGrid1.SetText(row, kBarLength, slot.bar_length ? NumberText(*slot.bar_length) : QString());
  // A stored discount of 0 is shown as entry 1, and is stored as 1 from then on.
  SetDiscount(row, std::max<int>(slot.discount, kFirstRate));
}

void ColourSlotsFrame::StoreColourSlots() {
  CommitCellEditor();  // the user sees its value in the cell's place, and means that one
  // Collected apart from packed_, so that a refusal in a later row leaves the earlier text whole.
  QString packed;
  for (int row = 1; row <= kColoursPerCompany; ++row) {
    try {
      packed += PackRow(row);
    } catch (const Error&) {
      // The refused row is selected and the error passed on; the frame stays open so that the
      // value can be corrected.
      MSFlexGrid1.SelectRow(row);
      throw;
    }
  }
  packed_ = packed;
  SetVisible(false);
}

QString ColourSlotsFrame::PackRow(int row) const {
  const auto cell = [&](int column) { return Trim(MSFlexGrid1.Text(row, column)); };
  // These names go into the errors, so a refusal tells both the column and the colour.
  const ColourSlotNames names = {.code = CellName(row, kCode),
                                 .price = CellName(row, kPrice),
                                 .bar_length = CellName(row, kBarLength)};
  // The slot's texts are filled up with "@", and read back without any.
  ColourSlot slot = {.code = RequireNoFillAt(cell(kCode), names.code),
                     .store_code = RequireNoFillAt(cell(kStoreCode), CellName(row, kStoreCode)),
                     .price = RequirePrice(cell(kPrice), names.price),
                     .currency = currency_.Id(),
                     .discount = discounts_[row - 1]};
  // An empty cell must leave the length unset, since any set length, even 0, makes PackColourSlot
  // add the mark to the code.
  if (!cell(kBarLength).isEmpty()) {
    slot.bar_length = NumberUnlessEmpty(cell(kBarLength), names.bar_length).value_or(0);
  }
  return PackColourSlot(slot, names);
}

QString ColourSlotsFrame::CellName(int row, int column) const {
  const QString colour = MSFlexGrid1.Text(row, kColour);
  // A colour without a name is called by its row, so row 7 gives the column's heading and " / 7".
  return MSFlexGrid1.Text(0, column) + " / " + (colour.isEmpty() ? NumberText(row) : colour);
}

void ColourSlotsFrame::OpenCellEditor(int row, int column) {
  CloseCellEditors();
  // Colour names cannot be edited. The row test also ends the walk with Return, which asks for one
  // row past the last.
  if (column == kColour || row > kColoursPerCompany) return;
  // The editor's cell is remembered here, because committing and filling down go by these two
  // fields and not by the grid's current cell.
  edited_row_ = row;
  edited_column_ = column;
  MSFlexGrid1.SetCurrentCell(row, column);
  if (column == kDiscount) {
    edited_discount_.Show(discounts_[row - 1]);
    MSFlexGrid1.ShowEditor(Combo20, row, column);
  } else {
    Text5.SetText(Trim(MSFlexGrid1.Text(row, column)));
    MSFlexGrid1.ShowEditor(Text5, row, column);
    Text5.selectAll();
  }
}

void ColourSlotsFrame::CloseCellEditors() {
  Text5.SetVisible(false);
  Combo20.SetVisible(false);
}

void ColourSlotsFrame::OnCellEditorKey(Key& key) {
  // Other keys are left to the editor, so typing goes on as usual.
  if (key.code != Qt::Key_Escape && key.code != Qt::Key_Return && !key.IsArrow()) return;
  const int code = std::exchange(key.code, 0);
  // Escape closes without committing, so the cell keeps its former value.
  if (code == Qt::Key_Escape) return CloseCellEditors();
  if (Combo20.HasSelection()) edited_discount_.Forget();  // the key confirms the entry shown
  // This must precede the fill, which copies from the grid. It closes the editor but keeps
  // edited_row_ and edited_column_, which the steps below still need.
  CommitCellEditor();
  if (code == Qt::Key_Down) FillDown();
  // Return moves on to the same column of the next row, except among discounts, where it only
  // confirms.
  if (code == Qt::Key_Return && edited_column_ != kDiscount) {
    OpenCellEditor(edited_row_ + 1, edited_column_);
  }
}

void ColourSlotsFrame::CommitCellEditor() {
  // The visible editor tells which kind of value is pending. With neither visible nothing is
  // written, so StoreColourSlots can call this at any time.
  if (Text5.Visible()) {
    MSFlexGrid1.SetText(
        edited_row_, edited_column_,
        edited_column_ == kPrice ? ToDecimalComma(Text5.Text()) : Trim(Text5.Text()));
  } else if (Combo20.Visible()) {
    SetDiscount(edited_row_, edited_discount_.Id());
  }
  CloseCellEditors();
}

// Sets the ID and the text shown together. Writing the cell alone would leave PackRow storing the
// former discount.
void ColourSlotsFrame::SetDiscount(int row, int id) {
  discounts_[row - 1] = id;
  MSFlexGrid1.SetText(row, kDiscount, ListTextByItemData(Combo20, id));
}

void ColourSlotsFrame::FillDown() {
  // From row 1 nothing is filled; from row 5 the fill covers rows 6 to 98 at most.
  if (edited_row_ < kFirstFillingRow) return;
  for (int row = edited_row_ + 1; row <= kLastFilledRow; ++row) {
    // The first unnamed colour ends the fill, even if named ones follow it.
    if (MSFlexGrid1.Text(row, kColour).isEmpty()) break;
    // Price and discount are copied together, whichever column was edited.
    MSFlexGrid1.SetText(row, kPrice, MSFlexGrid1.Text(edited_row_, kPrice));
    SetDiscount(row, discounts_[edited_row_ - 1]);
    // The code goes along unless the discount was edited, so confirming a discount with the down
    // arrow leaves the codes below alone.
    if (edited_column_ != kDiscount) {
      MSFlexGrid1.SetText(row, kCode, MSFlexGrid1.Text(edited_row_, kCode));
    }
  }
}

}  // namespace lumivar
