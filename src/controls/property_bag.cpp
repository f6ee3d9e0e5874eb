/*
 * Finds a key by scanning in order, and removes it from both lists at the same index, which keeps
 * keys and values paired.
 */
#include "controls/property_bag.h"

namespace lumivar {

qsizetype PropertyBag::IndexOf(const QString& key) const {
  for (qsizetype index = 0; index < keys_.size(); ++index) {
    if (keys_[index].compare(key, Qt::CaseInsensitive) == 0) return index;
  }
  return -1;
}

void PropertyBag::Remove(const QString& key) {
  const qsizetype index = IndexOf(key);
  if (index < 0) return;
  keys_.removeAt(index);
  values_.removeAt(index);
}

}  // namespace lumivar
