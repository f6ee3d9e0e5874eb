#pragma once

#include <QString>

#include "companies/catalogue.h"

namespace lumivar {

/// Which series of its company a record belongs to: character n is "1" for series n.
class SeriesMask {
 public:
  /// No series, in 40 characters.
  SeriesMask() : flags_(kMostSeries, '0') {}
  /// As it is stored; a series beyond its end is not in it.
  explicit SeriesMask(QString stored) : flags_(std::move(stored)) {}
  static SeriesMask Only(int series) { return SeriesMask().Set(series, true); }

  bool Has(int series) const {
    return series >= 1 && series <= flags_.size() && flags_[series - 1] == '1';
  }
  /// Changes one flag; a shorter mask is first filled up to 40 characters.
  SeriesMask& Set(int series, bool belongs) {
    flags_ = flags_.leftJustified(kMostSeries, '0');
    if (series >= 1 && series <= kMostSeries) flags_[series - 1] = belongs ? u'1' : u'0';
    return *this;
  }

  const QString& Packed() const { return flags_; }
  bool operator==(const SeriesMask&) const = default;

 private:
  QString flags_;
};

}  // namespace lumivar
