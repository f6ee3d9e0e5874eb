#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <random>

#include "excel_import/compound_file.h"
#include "excel_import/real_workbooks.h"
#include "excel_import/workbook.h"
#include "platform/system/files.h"
#include "platform/values/error.h"
#include "support/printers.h"

namespace lumivar::test {
namespace {

constexpr qsizetype kSector = 512;  // the generator's, after a header of the same size

void SetLong(QByteArray& bytes, qsizetype at, quint32 value) {
  qToLittleEndian(value, bytes.data() + at);
}
void SetWord(QByteArray& bytes, qsizetype at, quint16 value) {
  qToLittleEndian(value, bytes.data() + at);
}
quint32 LongAt(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

/// A workbook of two sheets, the second active, as a price list comes; and where its records lie.
class DamagedWorkbook : public testing::Test {
 protected:
  DamagedWorkbook() {
    const QString path = folder.filePath("good.xls");
    Sheet prices{"Τιμές"};
    for (int row = 1; row <= 30; ++row) {
      prices.cells.push_back({row, 1, QString("A-%1").arg(row)});
      prices.cells.push_back({row, 2, QString("Περιγραφή %1").arg(row)});
      prices.cells.push_back({row, 3, row + 0.5});
    }
    MakeWorkbook(path, {{"Πρώτο", {{1, 1, "on the first sheet"}}}, prices}, 1);
    good = ReadFile(path);
    // The generator lays the workbook stream from the first sector on, without a gap, so that a
    // place in the stream is a place in the file.
    stream = CompoundFile(good).Stream("Workbook");
    if (good.mid(kSector, stream.size()) != stream) throw std::runtime_error("stream not in order");
  }

  /// Where in the file the record of that type begins (its type, then its length), the nth of them.
  qsizetype Record(quint16 type, int nth = 0) const {
    for (qsizetype at = 0; at + 4 <= stream.size();) {
      const quint16 found = ReadWord(stream, at);
      if (found == type && nth-- == 0) return kSector + at;
      at += 4 + ReadWord(stream, at + 2);
    }
    throw std::runtime_error("no such record");
  }

  /// A sector added at the end of the file, and its number.
  static quint32 Append(QByteArray& bytes, const QByteArray& sector) {
    const auto number = static_cast<quint32>(bytes.size() / kSector - 1);
    bytes += sector.leftJustified(kSector, '\xFF');
    return number;
  }

  /// A sector that continues the allocation table's list of its sectors: 127 of them, then the
  /// next.
  static QByteArray TableSectors(quint32 named, quint32 next) {
    QByteArray sector(kSector, '\0');
    for (int entry = 0; entry < 127; ++entry) SetLong(sector, 4 * entry, named);
    SetLong(sector, 4 * 127, next);
    return sector;
  }

  QTemporaryDir folder;
  QByteArray good;
  QByteArray stream;
};

constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kEnd = 0xFFFFFFFE;
constexpr int kDirectory = 0x30, kMoreTableSectors = 0x44, kMoreTableSectorCount = 0x48,
              kFirstTableSector = 0x4C;
constexpr quint16 kStrings = 0x00FC, kStringCell = 0x00FD, kSheet = 0x0085, kWindow = 0x003D;

// Each file is refused, naming it, or read from the sheet that it names, and none crashes the
// program.
TEST_F(DamagedWorkbook, IsRefusedOrReadButNeverRunsAwayOrCrashes) {
  const QString refused = "refused";
  struct Case {
    const char* damage;
    std::function<void(QByteArray&)> make;
    QString first_cell;  // of the sheet read, or `refused`
  };
  const Case cases[] = {
      {"none", [](QByteArray&) {}, "A-1"},
      {"cut after its header", [&](QByteArray& b) { b.truncate(600); }, refused},
      {"cut in half", [&](QByteArray& b) { b.truncate(b.size() / 2); }, refused},
      {"only a header", [&](QByteArray& b) { b.truncate(kSector); }, refused},
      // The allocation table is read through the list of its sectors: one that names a sector
      // twice, or a list of them that runs in a circle, would have the reader go over the same
      // sectors again and again, taking gigabytes or never ending.
      {"a table sector named 127 times more",
       [&](QByteArray& b) {
         const quint32 first = LongAt(b, kFirstTableSector);
         SetLong(b, kMoreTableSectors, Append(b, TableSectors(first, kEnd)));
         SetLong(b, kMoreTableSectorCount, 1);
       },
       refused},
      {"a list of table sectors that runs in a circle",
       [&](QByteArray& b) {
         const auto next = static_cast<quint32>(b.size() / kSector - 1);
         SetLong(b, kMoreTableSectors, Append(b, TableSectors(kFree, next)));
         SetLong(b, kMoreTableSectorCount, 100'000);
       },
       refused},
      {"a table sector outside the file",
       [&](QByteArray& b) { SetLong(b, kFirstTableSector + 4, 0x00FFFFFF); }, refused},
      {"a stream whose sectors run in a circle",
       [&](QByteArray& b) { SetLong(b, (LongAt(b, kFirstTableSector) + 1) * kSector + 4 * 3, 1); },
       refused},
      {"a stream of the first sector alone, over and over",
       [&](QByteArray& b) { SetLong(b, (LongAt(b, kFirstTableSector) + 1) * kSector, 0); },
       refused},
      {"a directory that runs in a circle",
       [&](QByteArray& b) {
         const quint32 directory = LongAt(b, kDirectory);
         SetLong(b, (LongAt(b, kFirstTableSector) + 1) * kSector + 4 * directory, directory);
       },
       "A-1"},
      {"a stream longer than the file",
       [&](QByteArray& b) {
         const qsizetype entry = (LongAt(b, kDirectory) + 1) * kSector + 128;
         if (ReadWord(b, entry) != 'W') throw std::runtime_error("not the workbook's entry");
         SetLong(b, entry + 0x78, 0xFFFFFFF0);
       },
       "A-1"},
      {"a record longer than the stream",
       [&](QByteArray& b) { SetWord(b, Record(kStrings) + 2, 0xFFFF); }, refused},
      {"a huge count of strings",
       [&](QByteArray& b) {
         SetLong(b, Record(kStrings) + 4, 0xFFFFFFFF);
         SetLong(b, Record(kStrings) + 8, 0xFFFFFFFF);
       },
       refused},
      {"a string past the end of its record",
       [&](QByteArray& b) { SetWord(b, Record(kStrings) + 12, 0xFFFF); }, refused},
      {"a cell naming a string past the last",
       [&](QByteArray& b) { SetLong(b, Record(kStringCell, 3) + 10, 0x0FFFFFFF); }, refused},
      // A sheet that cannot be told by its name or number is the first.
      {"a sheet name past the end of its record",
       [&](QByteArray& b) { b[Record(kSheet, 1) + 10] = '\xFF'; }, "on the first sheet"},
      {"an active sheet past the last",
       [&](QByteArray& b) { SetWord(b, Record(kWindow) + 14, 0xFFFF); }, "on the first sheet"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.damage);
    QByteArray bytes = good;
    each.make(bytes);
    const QString path = folder.filePath("damaged.xls");
    WriteFile(path, bytes);
    try {
      const Workbook workbook(path);
      EXPECT_EQ(workbook.CellText(1, 1), each.first_cell);
      for (int row = 1; row <= 40; ++row) {
        for (int column = 1; column <= 4; ++column) workbook.CellText(row, column);
      }
    } catch (const Error& error) {
      EXPECT_EQ(refused, each.first_cell) << error.what();
      EXPECT_THAT(error.what(), testing::HasSubstr("damaged.xls"));
    }
  }
}

// Workbooks as spreadsheet programs save them, each byte flipped here and there: each copy is
// refused or read, quickly, and none crashes the program.
TEST(DamagedRealWorkbook, WithRandomBytesFlippedIsRefusedOrReadButNeverRunsAwayOrCrashes) {
  QTemporaryDir folder;
  const QString path = folder.filePath("flipped.xls");
  std::mt19937 random(24);
  for (const Writer writer : {Writer::kExcel97, Writer::kExcel95}) {
    SCOPED_TRACE(static_cast<int>(writer));
    MakeRealWorkbook(path, writer,
                     {{"First", {{1, 1, "on the first sheet"}}},
                      SupplierPriceList("Prices", 40, writer == Writer::kExcel97, true)},
                     1);
    const QByteArray good = ReadFile(path);
    int read = 0;
    for (int copy = 0; copy < 400; ++copy) {
      QByteArray bytes = good;
      const int flips = 1 + static_cast<int>(random() % 8);
      for (int flip = 0; flip < flips; ++flip) {
        bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
      }
      QFile file(path);  // not WriteFile, which waits for the disk each time
      if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) FAIL();
      file.close();
      QElapsedTimer clock;
      clock.start();
      try {
        const Workbook workbook(path);
        for (int row = 1; row <= 50; ++row) {
          for (int column = 1; column <= 14; ++column) workbook.CellText(row, column);
        }
        ++read;
      } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("flipped.xls"));
      }
      EXPECT_LT(clock.elapsed(), 2000) << "copy " << copy;
    }
    EXPECT_GT(read, 0);  // flips in the cells' values leave the workbook readable
  }
}

}  // namespace
}  // namespace lumivar::test
