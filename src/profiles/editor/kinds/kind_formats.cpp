/*
 * Converts the kinds' data between structs and fixed-width text in which a value is known by its
 * position alone. Unpack passes the text through a KindReader, slot by slot, and a slot that
 * cannot be used leaves the struct's initial value. Pack writes the same slots in the same order
 * through a SlotWriter and fills up the length with literals. A slot that is added, widened or
 * moved in one of the two must change in the other as well, and stored texts would then be
 * misread.
 */
#include "profiles/editor/kinds/kind_formats.h"

#include "platform/values/error.h"
#include "platform/values/number.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr std::string_view kIdMask = "00000";
constexpr std::string_view kLengthMask = "00.0";
constexpr std::string_view kSeriesMask = "00";
constexpr std::string_view kHookMask = "000.0";

/// A text this short holds nothing, and reads as zeros throughout.
QString OrZeros(const QString& packed, int shortest, int length) {
  // Zeros can differ from the initial values: a sliding sash text of under 3 characters reads with
  // no use ticked, although a new profile has three. A text that reaches the shortest length is
  // passed on as it is, even if its end is missing.
  return Len(packed) < shortest ? QString(length, '0') : packed;
}

/// Each of these leaves its target alone unless the slot is there, whole, and makes sense.
class KindReader {
 public:
  explicit KindReader(const QString& packed) : slots_(packed) {}

  KindReader& Number(double& number, std::string_view mask) {
    // Measured before the read, so that a slot cut off by the end of the text is not taken for a
    // smaller number: four characters left are too few for a five-digit id.
    const bool whole = slots_.Remaining() >= std::ssize(mask);
    if (const auto read = slots_.TryNumber(mask); read && whole) number = *read;
    return *this;
  }
  /// A whole number from 0 to `count` - 1.
  KindReader& Index(int& index, int count, std::string_view mask = "0") {
    // Starts from the present index, which is what remains when the slot cannot be read. With a
    // count of 4, a stored 7 is read but fails the range test, and the index is likewise left
    // alone.
    double read = index;
    Number(read, mask);
    if (read >= 0 && read < count) index = static_cast<int>(read);
    return *this;
  }
  KindReader& Flag(bool& flag) {
    // Goes through Index so that a digit other than 0 or 1 keeps the flag's present value instead
    // of turning it off.
    int digit = flag;
    Index(digit, 2);
    flag = digit == 1;
    return *this;
  }
  KindReader& Id(int& id) { return Index(id, 100'000, kIdMask); }

 private:
  SlotReader slots_;
};

void WriteId(SlotWriter& writer, int id) { writer.Number(id, kIdMask, "~Profil"); }

QString Zeros(int count) { return {count, '0'}; }

// Fills five characters either way: 12.5 becomes 012.5 and -45 becomes -0045. The length test
// comes after formatting and so catches rounding too: 999.96 turns into 1000.0, six characters,
// and is refused, as is -10000.
void WriteHookValue(SlotWriter& writer, double value, int row) {
  // The sign takes the place of the decimal, so a value just below zero is zero.
  const QString digits = Format(value, "0000").startsWith('-')
                             ? Format(value, "0000")
                             : Format(std::max(value, 0.0), kHookMask);
  if (Len(digits) != std::ssize(kHookMask)) {
    throw OutOfRange(HookData::ValueName(row), "-9999", "999,9");
  }
  writer.Literal(digits);
}

}  // namespace

// Three flags, four characters of length and ten of filling make the 17. A text of just 3
// characters still gives its flags and leaves the extension at 0.
FrameData FrameData::Unpack(const QString& packed) {
  FrameData data;
  KindReader(OrZeros(packed, 3, 17))
      .Flag(data.integrated_cover)
      .Flag(data.middle_gasket)
      .Flag(data.shutter_frame)
      .Number(data.cover_extension, kLengthMask);
  return data;
}

// A built-in cover and a shutter frame with an extension of 12.5 give 101, then 12.5, then ten
// zeros.
QString FrameData::Pack() const {
  return SlotWriter()
      .Flag(integrated_cover)
      .Flag(middle_gasket)
      .Flag(shutter_frame)
      .Number(cover_extension, kLengthMask, "~Mikos epektasis ensomatomenoy armokalyptrou")
      .Literal(Zeros(10))
      .Packed();
}

SashData SashData::Unpack(const QString& packed) {
  SashData data;
  KindReader reader(OrZeros(packed, 3, 13));
  // Variants outside 0 and 1 are dropped here, so a caller may use the result as an option index.
  for (int& variant : data.variants) reader.Index(variant, kVariants);
  return data;
}

QString SashData::Pack() const {
  SlotWriter writer;
  for (const int variant : variants) writer.Number(variant, "0", "~Fyllo");
  return writer.Literal(Zeros(10)).Packed();
}

// Shape, two flags and a five-digit id take 8 characters; five zeros complete the 13.
BeadData BeadData::Unpack(const QString& packed) {
  BeadData data;
  KindReader(OrZeros(packed, 3, 13))
      .Index(data.shape, kShapes)
      .Flag(data.other_at_bottom)
      .Flag(data.other_at_top_too)
      .Id(data.other_profile);
  return data;
}

QString BeadData::Pack() const {
  SlotWriter writer;
  writer.Number(shape, "0", "~Pixaki").Flag(other_at_bottom).Flag(other_at_top_too);
  WriteId(writer, other_profile);
  return writer.Literal(Zeros(5)).Packed();
}

SubframeData SubframeData::Unpack(const QString& packed) {
  SubframeData data;
  // Needs no OrZeros, as both flags start out false and a short text leaves them so.
  KindReader(packed).Flag(data.top).Flag(data.sides);
  return data;
}

QString SubframeData::Pack() const { return SlotWriter().Flag(top).Flag(sides).Packed(); }

GuideData GuideData::Unpack(const QString& packed) {
  GuideData data;
  // Three ids, the corner digit and four characters of height make the 20, with no filling. The
  // initial values are all zero, so a short text needs no replacement.
  KindReader reader(packed);
  for (int& id : data.profiles) reader.Id(id);
  reader.Index(data.corners, kCornerOptions).Number(data.cover_height, kLengthMask);
  return data;
}

QString GuideData::Pack() const {
  SlotWriter writer;
  for (const int id : profiles) WriteId(writer, id);
  return writer.Number(corners, "0", "~Gonies")
      .Number(cover_height, kLengthMask, "~Ypsos armokalyptrou")
      .Packed();
}

SlidingSashData SlidingSashData::Unpack(const QString& packed) {
  SlidingSashData data;
  // Nine ids, four flags and the corner digit add up to 50 characters.
  KindReader reader(OrZeros(packed, 3, 50));
  for (int& id : data.profiles) reader.Id(id);
  for (bool& use : data.uses) reader.Flag(use);
  reader.Index(data.corners, kCornerOptions);
  return data;
}

QString SlidingSashData::Pack() const {
  SlotWriter writer;
  for (const int id : profiles) WriteId(writer, id);
  for (const bool use : uses) writer.Flag(use);
  return writer.Number(corners, "0", "~Gonies").Packed();
}

SlidingSashExtras SlidingSashExtras::Unpack(const QString& packed) {
  SlidingSashExtras data;
  // A text under 19 characters is ignored as a whole, although the slots read here end at the
  // twelfth.
  KindReader reader(OrZeros(packed, 19, 20));
  for (int& id : data.second_hooks) reader.Id(id);
  reader.Index(data.drawing, kDrawings).Flag(data.pi);
  return data;
}

QString SlidingSashExtras::Pack() const {
  SlotWriter writer;
  for (const int id : second_hooks) WriteId(writer, id);
  // The literal completes the 20 characters; Unpack does not look at it.
  return writer.Number(drawing, "0", "~Sxima").Flag(pi).Literal("000XXXXX").Packed();
}

// Looks for the series by number first, and the first match wins. Failing that, the entry at the
// position counts if it has no series: with two entries of series 0 holding 5 and 7, the series at
// position 1 gets 7. An entry that belongs to another series is not borrowed, and the result is 0.
double HookData::ValueOf(int series, int position) const {
  for (const Entry& entry : entries) {
    if (entry.series == series) return entry.value;
  }
  return position < kEntries && entries[position].series == 0 ? entries[position].value : 0;
}

QString HookData::ValueName(int entry) { return "a (" + NumberText(entry + 1) + ")"; }

HookData HookData::Unpack(const QString& packed) {
  HookData data;
  constexpr int kEntryLength = static_cast<int>(kSeriesMask.size() + kHookMask.size());
  SlotReader entries(packed);
  for (Entry& entry : data.entries) {
    // Seven characters are cut off per entry and read on their own, so an unreadable entry cannot
    // shift those after it.
    const QString text = entries.Raw(kEntryLength);
    KindReader(text).Index(entry.series, 100, kSeriesMask).Number(entry.value, kHookMask);
    if (Len(text) == kEntryLength) entry.as_read = text;
  }
  return data;
}

QString HookData::Pack() const {
  SlotWriter writer;
  for (int row = 0; const Entry& entry : entries) {
    // The characters win over the series and the value, so changing either in an unpacked entry
    // has no effect until as_read is emptied. HookPanel::Save builds new entries for its rows,
    // which leaves it empty.
    if (entry.as_read.isEmpty()) {
      writer.Number(entry.series, kSeriesMask, "~Seira");
      WriteHookValue(writer, entry.value, row);
    } else {
      writer.Literal(entry.as_read);
    }
    ++row;
  }
  // Seven entries of 7 characters make 49; one zero completes the 50.
  return writer.Literal(Zeros(1)).Packed();
}

StileData StileData::Unpack(const QString& packed) {
  StileData data;
  KindReader reader(packed);
  // Without OrZeros a missing text leaves all five uses ticked, as in a new profile.
  for (bool& use : data.uses) reader.Flag(use);
  return data;
}

QString StileData::Pack() const {
  SlotWriter writer;
  for (const bool use : uses) writer.Flag(use);
  // Five flags and 23 zeros make the 28 characters.
  return writer.Literal(Zeros(23)).Packed();
}

}  // namespace lumivar
