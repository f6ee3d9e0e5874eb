#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace lumivar {

/// A 16-bit number as the file keeps it, low byte first; 0 past the end.
quint16 ReadWord(const QByteArray& bytes, qsizetype at);

/// Reads the streams of a compound file, the container of an .xls workbook. Only what the price
/// list needs: a stream by name. A damaged file reads as one without that stream.
class CompoundFile {
 public:
  explicit CompoundFile(QByteArray file);

  /// False for a file that is no compound file or whose allocation table is damaged: a table
  /// that names one of its sectors twice, or one outside the file, or whose list of sectors runs
  /// in a circle, has a reader go over the same sectors again and again, for minutes and
  /// gigabytes from a file of a few kilobytes.
  bool Readable() const { return readable_; }

  /// The stream's bytes, or empty when there is no stream of that name (ignoring case) or when
  /// its sectors run in a circle.
  QByteArray Stream(const QString& name) const;

 private:
  bool ReadAllocationTable();
  QByteArray Sector(quint32 sector) const;
  /// The sectors of a chain, stopping at its end, at a sector outside the table or where it comes
  /// back to a sector of its own, which `circle` then tells.
  std::vector<quint32> Chain(const std::vector<quint32>& table, quint32 first,
                             bool* circle = nullptr) const;
  QByteArray ReadChain(quint32 first, quint32 size, bool* circle = nullptr) const;
  QByteArray ReadMiniChain(quint32 first, quint32 size, bool* circle) const;

  QByteArray file_;
  bool readable_ = false;
  int sector_size_ = 512;
  int mini_sector_size_ = 64;
  quint32 mini_cutoff_ = 4096;
  std::vector<quint32> fat_;
  std::vector<quint32> mini_fat_;
  QByteArray directory_;
  QByteArray mini_stream_;
};

}  // namespace lumivar
