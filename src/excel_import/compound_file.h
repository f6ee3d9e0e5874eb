#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace lumivar {

/// Reads the streams of a compound file, the container of an .xls workbook. Only what the price
/// list needs: a stream by name. A damaged file reads as one without that stream.
/// A 16-bit number as the file keeps it, low byte first; 0 past the end.
quint16 ReadWord(const QByteArray& bytes, qsizetype at);

class CompoundFile {
 public:
  explicit CompoundFile(QByteArray file);

  /// The stream's bytes, or empty when there is no stream of that name (ignoring case).
  QByteArray Stream(const QString& name) const;

 private:
  QByteArray Sector(quint32 sector) const;
  /// The sectors of a chain, stopping at its end, at a sector outside the table or at a loop.
  std::vector<quint32> Chain(const std::vector<quint32>& table, quint32 first) const;
  QByteArray ReadChain(quint32 first, quint32 size) const;
  QByteArray ReadMiniChain(quint32 first, quint32 size) const;

  QByteArray file_;
  int sector_size_ = 512;
  int mini_sector_size_ = 64;
  quint32 mini_cutoff_ = 4096;
  std::vector<quint32> fat_;
  std::vector<quint32> mini_fat_;
  QByteArray directory_;
  QByteArray mini_stream_;
};

}  // namespace lumivar
