#pragma once

#include <QPixmap>
#include <QStringList>
#include <QVariant>
#include <type_traits>

namespace lumivar {

/// The stored settings of one control. Keys match without regard to case.
class PropertyBag {
 public:
  template <typename T>
  T Read(const QString& key, const T& fallback = {}) const {
    const qsizetype index = IndexOf(key);
    return index < 0 ? fallback : values_[index].value<T>();
  }

  template <typename T>
  void Write(const QString& key, const T& value) {
    Remove(key);
    keys_ << key;
    values_ << QVariant::fromValue(value);
  }

  /// Leaves out a value that reading with the same fallback gives anyway.
  template <typename T>
  void Write(const QString& key, const T& value, const std::type_identity_t<T>& fallback) {
    Same(value, fallback) ? Remove(key) : Write(key, value);
  }

  /// In the order of writing.
  const QStringList& Keys() const { return keys_; }

 private:
  static bool Same(const auto& a, const auto& b) { return a == b; }
  static bool Same(const QPixmap& a, const QPixmap& b) { return a.cacheKey() == b.cacheKey(); }
  qsizetype IndexOf(const QString& key) const;
  void Remove(const QString& key);

  QStringList keys_;
  QVariantList values_;
};

}  // namespace lumivar
