/*
 * Reads named streams out of a compound file, the container of older Excel workbooks, in which
 * each stream is a chain of sectors. The constructor checks the header, loads the allocation table
 * and through it the directory, the table of the small sectors and the stream that holds them;
 * each step needs the one before. Stream then finds an entry by name and follows its chain. Bad
 * input raises no error here: reads outside the data give neutral values, and a chain ends at the
 * first sector that comes up twice.
 */
#include "excel_import/compound_file.h"

#include <set>

#include "platform/values/text.h"

namespace lumivar {
namespace {

// From here on the numbers name no sector: free, end of chain and the like.
constexpr quint32 kFirstSpecialSector = 0xFFFFFFFA;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr qsizetype kHeaderSize = 512;
constexpr int kHeaderFatEntries = 109;
constexpr int kEntrySize = 128;
constexpr int kStreamEntry = 2;

const QByteArray kSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// Reads four bytes, the lowest first: 01 02 00 00 gives 0x0201, or 513. Outside the bytes it gives
// the end of a chain, so that truncated data stops a walk instead of leading to sector 0.
quint32 Long(const QByteArray& bytes, qsizetype at) {
  if (at < 0 || at + 4 > bytes.size()) return kEndOfChain;
  quint32 value = 0;
  for (int byte = 3; byte >= 0; --byte) value = value << 8 | static_cast<quint8>(bytes[at + byte]);
  return value;
}

// An empty sector gives no numbers, and up to three odd bytes at the end are ignored.
std::vector<quint32> Longs(const QByteArray& bytes) {
  std::vector<quint32> values;
  for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4) values.push_back(Long(bytes, at));
  return values;
}

}  // namespace

// Gives 0 outside the bytes, where Long gives the end of a chain.
quint16 ReadWord(const QByteArray& bytes, qsizetype at) {
  if (at < 0 || at + 2 > bytes.size()) return 0;
  return static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1]) << 8;
}

CompoundFile::CompoundFile(QByteArray file) : file_(std::move(file)) {
  if (file_.size() < kHeaderSize || !file_.startsWith(kSignature)) return;
  const int sector_shift = ReadWord(file_, 0x1E);
  const int mini_shift = ReadWord(file_, 0x20);
  // Allows sectors of 128 to 65536 bytes and small sectors of at least 4 bytes that are smaller
  // than a full one. The lower limit also leaves room for entries beside the link in each sector
  // that ReadAllocationTable walks through.
  if (sector_shift < 7 || sector_shift > 16 || mini_shift < 2 || mini_shift >= sector_shift) return;
  sector_size_ = 1 << sector_shift;
  mini_sector_size_ = 1 << mini_shift;
  mini_cutoff_ = Long(file_, 0x38);
  if (!ReadAllocationTable()) return;
  readable_ = true;

  for (quint32 sector : Chain(fat_, Long(file_, 0x30))) directory_ += Sector(sector);
  for (quint32 sector : Chain(fat_, Long(file_, 0x3C))) {
    const std::vector<quint32> entries = Longs(Sector(sector));
    mini_fat_.insert(mini_fat_.end(), entries.begin(), entries.end());
  }
  // The root entry holds the small streams, in sectors of their own.
  mini_stream_ = ReadChain(Long(directory_, 0x74), Long(directory_, 0x78));
}

bool CompoundFile::ReadAllocationTable() {
  // The sectors of the table: 109 named in the header, the rest in sectors of their own, as many
  // as the header counts, each naming the next. Every one of them is a sector of the file, named
  // once.
  const auto sectors = static_cast<quint64>((file_.size() - 1) / sector_size_);
  // The header takes the place of one sector, and a partial sector at the end counts: 2048 bytes
  // in sectors of 512 give (2048 - 1) / 512 = 3, the sectors 0 to 2.
  std::vector<bool> named(sectors, false);
  const auto name = [&](quint32 sector) {
    if (sector >= kFirstSpecialSector) return true;  // free
    if (sector >= sectors || named[sector]) return false;
    named[sector] = true;
    return true;
  };
  std::vector<quint32> fat_sectors;
  for (int entry = 0; entry < kHeaderFatEntries; ++entry) {
    fat_sectors.push_back(Long(file_, 0x4C + 4 * entry));
    if (!name(fat_sectors.back())) return false;
  }
  // The last number in such a sector is the link to the next one: with 512 bytes, 127 entries and
  // then the link at byte 508.
  const int per_sector = sector_size_ / 4 - 1;
  quint32 next = Long(file_, 0x44);
  for (quint32 count = Long(file_, 0x48); count > 0; --count) {
    // The header promises a further sector here, so an end mark makes the table unreadable. As no
    // sector may be named twice, the loop ends even when the count is far too high.
    if (next >= kFirstSpecialSector || !name(next)) return false;
    const QByteArray sector = Sector(next);
    // A last sector that is cut short passes the check by number but comes back empty.
    if (sector.isEmpty()) return false;
    for (int entry = 0; entry < per_sector; ++entry) {
      fat_sectors.push_back(Long(sector, 4 * entry));
      if (!name(fat_sectors.back())) return false;
    }
    next = Long(sector, 4 * per_sector);
  }

  const quint32 fat_count = Long(file_, 0x2C);
  for (quint32 index = 0; index < fat_count && index < fat_sectors.size(); ++index) {
    // Appended in the order in which they are named, because the position in the table is the
    // sector number: entry 5 names the sector that follows sector 5.
    const std::vector<quint32> entries = Longs(Sector(fat_sectors[index]));
    fat_.insert(fat_.end(), entries.begin(), entries.end());
  }
  return true;
}

// Sector 0 begins after the header, at byte 512 when sectors have 512 bytes. Special numbers and
// sectors that are not wholly in the file give an empty array.
QByteArray CompoundFile::Sector(quint32 sector) const {
  const qsizetype at = (static_cast<qsizetype>(sector) + 1) * sector_size_;
  if (sector >= kEndOfChain - 4 || at + sector_size_ > file_.size()) return {};
  return file_.mid(at, sector_size_);
}

// Follows the table from `first` until a number lies outside it, as the end mark does, or comes up
// again. In the second case that number is still inside the table, which is how `circle` is told:
// the table {1, 2, 0} from 0 gives 0, 1, 2 and a circle, while {1, 2, end} gives the same chain
// without one.
std::vector<quint32> CompoundFile::Chain(const std::vector<quint32>& table, quint32 first,
                                         bool* circle) const {
  std::vector<quint32> chain;
  std::set<quint32> seen;
  quint32 next = first;
  for (; next < table.size() && seen.insert(next).second; next = table[next]) {
    chain.push_back(next);
  }
  if (circle) *circle = next < table.size();
  return chain;
}

// The result is shorter than `size` when the chain ends early. `circle` speaks of the whole chain,
// even of a part beyond the bytes needed.
QByteArray CompoundFile::ReadChain(quint32 first, quint32 size, bool* circle) const {
  QByteArray bytes;
  for (quint32 sector : Chain(fat_, first, circle)) {
    if (bytes.size() >= size) break;
    bytes += Sector(sector);
  }
  return bytes.left(size);
}

// Small sectors are counted from the start of the stream that holds them, with no header to skip:
// with 64 bytes each, sector 3 begins at byte 192.
QByteArray CompoundFile::ReadMiniChain(quint32 first, quint32 size, bool* circle) const {
  QByteArray bytes;
  for (quint32 sector : Chain(mini_fat_, first, circle)) {
    if (bytes.size() >= size) break;
    bytes +=
        mini_stream_.mid(static_cast<qsizetype>(sector) * mini_sector_size_, mini_sector_size_);
  }
  return bytes.left(size);
}

QByteArray CompoundFile::Stream(const QString& name) const {
  for (qsizetype at = 0; at + kEntrySize <= directory_.size(); at += kEntrySize) {
    const QByteArray entry = directory_.mid(at, kEntrySize);
    if (static_cast<quint8>(entry[0x42]) != kStreamEntry) continue;
    // The length is in bytes, two for each character, and is held to the 64 bytes that the name
    // field has. Zero characters, such as the closing one, are left out of the name.
    const int name_bytes = qMin<int>(ReadWord(entry, 0x40), 64);
    QString entry_name;
    for (int byte = 0; byte + 1 < name_bytes; byte += 2) {
      if (ReadWord(entry, byte) != 0) entry_name += QChar(ReadWord(entry, byte));
    }
    if (!EqualNoCase(entry_name, name)) continue;
    const quint32 start = Long(entry, 0x74);
    const quint32 size = Long(entry, 0x78);
    bool circle = false;
    // The size decides which table the start number belongs to: with a cutoff of 4096, a stream of
    // 4095 bytes lies in small sectors and one of 4096 in full ones.
    const QByteArray bytes =
        size < mini_cutoff_ ? ReadMiniChain(start, size, &circle) : ReadChain(start, size, &circle);
    // A chain that runs in a circle gives no bytes at all, just like a name that is not found.
    return circle ? QByteArray() : bytes;
  }
  return {};
}

}  // namespace lumivar
