/*
 * Converts the flags and options of a cutting machine to and from texts in which each character or
 * slot has a fixed place. Flags are read one by one through FlagAt, so a short text gives unset
 * flags instead of failing, while the options are read in sequence and only from a full text. What
 * an empty text means differs: the whole-list and kind flags become all set, the machine and
 * reverse flags all unset.
 */
#include "special/machines/machine_formats.h"

#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr int kMachineFlagsLength = 30;
constexpr int kOptionsLength = 30;
constexpr std::string_view kValueMask = "0000";

/// Whether character n (from 0) is "1"; one beyond the end is not.
bool FlagAt(const QString& packed, int n) { return Mid(packed, n + 1, 1) == "1"; }

}  // namespace

QString PackWholeListFlags(const std::array<bool, 4>& whole) {
  SlotWriter packed;
  for (const bool flag : whole) packed.Flag(flag);
  return packed.Packed();
}

// Only an empty text gets the default. A short one is taken as it is: "10" sets the first list and
// leaves the other three unset.
std::array<bool, 4> UnpackWholeListFlags(const QString& packed) {
  const QString flags = packed.isEmpty() ? "1111" : packed;
  std::array<bool, 4> whole = {};
  for (int n = 0; n < 4; ++n) whole[n] = FlagAt(flags, n);
  return whole;
}

QString PackKindFlags(const std::vector<bool>& ticked) {
  SlotWriter packed;
  for (const bool flag : ticked) packed.Flag(flag);
  return packed.Packed();
}

std::vector<bool> UnpackKindFlags(const QString& packed, int entries) {
  // An empty text starts every entry as ticked and skips the loop; any other text overwrites each
  // entry with its own flag.
  std::vector<bool> ticked(entries, packed.isEmpty());
  for (int n = 0; n < entries && !packed.isEmpty(); ++n) ticked[n] = FlagAt(packed, n);
  return ticked;
}

QString PackMachineFlags(const std::vector<bool>& ticked) {
  SlotWriter packed;
  // Entries past the 21st are dropped. With 5 machines in the list, their 5 flags are followed by
  // 16 ones and then 9 zeros.
  for (int n = 0; n < kListedMachines; ++n) packed.Flag(n >= std::ssize(ticked) || ticked[n]);
  return packed.Literal(QString(kMachineFlagsLength - kListedMachines, '0')).Packed();
}

std::array<bool, kListedMachines> UnpackMachineFlags(const QString& packed) {
  std::array<bool, kListedMachines> ticked = {};
  for (int n = 0; n < kListedMachines; ++n) ticked[n] = FlagAt(packed, n);
  return ticked;
}

QString PackReverseFlag(bool reverse) { return SlotWriter().Flag(reverse).Packed(); }

bool UnpackReverseFlag(const QString& packed) { return FlagAt(packed, 0); }

QString PackMachineOptions(const MachineOptions& options, const QStringList& names) {
  SlotWriter packed;
  for (int n = 0; n < std::ssize(options.values); ++n) {
    packed.Number(options.values[n], kValueMask, names.value(n));
  }
  packed.Flag(options.right);
  for (const bool flag : options.flags) packed.Flag(flag);
  // Four values of four digits, the direction and four flags fill 16 + 1 + 4 = 21 characters, so 9
  // zeros follow. A further option takes its room from these and keeps the length at 30.
  const int filled = Len(packed.Packed());
  return packed.Literal(QString(kOptionsLength - filled, '0')).Packed();
}

MachineOptions UnpackMachineOptions(const QString& packed) {
  MachineOptions options;
  if (Len(packed) < kOptionsLength) return options;
  SlotReader slots(packed);
  // The reader only moves forward, so values, direction and flags have to follow the order in
  // PackMachineOptions.
  for (int& value : options.values) value = slots.Integer(kValueMask);
  options.right = slots.Flag();
  for (bool& flag : options.flags) flag = slots.Flag();
  return options;
}

}  // namespace lumivar
