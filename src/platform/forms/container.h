#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <ranges>

#include "platform/forms/layout.h"

namespace lumivar {

/// Controls that share a name and are told apart by an index, `Text1(0)`. There may be gaps.
/// Iterating gives index and control in index order: `for (auto& [index, box] : Text1)`.
template <typename T>
class ControlArray {
 public:
  explicit ControlArray(QString name) : name_(std::move(name)) {}

  T& operator[](int index) const { return controls_.at(index); }
  bool Has(int index) const { return controls_.contains(index); }
  int Count() const { return static_cast<int>(controls_.size()); }
  auto begin() const { return controls_.begin(); }
  auto end() const { return controls_.end(); }

  /// One handler for an event of all of them; it gets the index first.
  ///
  ///     Option1.On(&OptionButton::Click, [this](int index) { ... });
  template <typename EventMember, typename Handler>
  void On(EventMember event, Handler handler) const {
    for (auto& [index, control] : controls_) {
      control.*event += [handler, i = index](auto&&... arguments) { handler(i, arguments...); };
    }
  }

  /// For options: the index of the first chosen one, or -1.
  int Chosen() const {
    for (auto& [index, option] : controls_) {
      if (option.Value()) return index;
    }
    return -1;
  }

  /// All of them, or those from `first` to `last`, for a Row or a Column.
  std::vector<Item> Items(int first = 0, int last = std::numeric_limits<int>::max()) const {
    std::vector<Item> items;
    for (auto& [index, control] : controls_) {
      if (index >= first && index <= last) items.emplace_back(control);
    }
    return items;
  }

 private:
  friend class Container;
  QString name_;
  std::map<int, T&> controls_;
};

/// What a screen and a frame have in common: they own controls and arrange them.
class Container {
 public:
  /// Makes a control under its object name; the arguments go to its constructor.
  template <typename T, typename... Arguments>
  T& Add(const QString& name, Arguments&&... arguments) {
    auto* control = new T(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    control->setParent(&Surface());
    return *control;
  }

  /// Adds one element to an array.
  template <typename T, typename... Arguments>
  T& Add(ControlArray<T>& array, int index, Arguments&&... arguments) {
    T& control = Add<T>(array.name_ + '(' + QString::number(index) + ')',
                        std::forward<Arguments>(arguments)...);
    array.controls_.emplace(index, control);
    return control;
  }

  /// Elements 0 to count - 1, all made with the same arguments.
  template <typename T, typename... Arguments>
  ControlArray<T> AddArray(const QString& name, int count, const Arguments&... arguments) {
    ControlArray<T> array(name);
    for (int index = 0; index < count; ++index) Add(array, index, arguments...);
    return array;
  }

  /// One element for each index and caption.
  template <typename T>
  ControlArray<T> AddArray(const QString& name,
                           std::initializer_list<std::pair<int, const char*>> captions) {
    ControlArray<T> array(name);
    for (const auto& [index, caption] : captions) Add(array, index, caption);
    return array;
  }

  /// Arranges the contents, once. Controls move into the container that lays them out, whichever
  /// one made them.
  void Lay(const Item& contents) { InstallLayout(Surface(), contents, Margin()); }

 protected:
  ~Container() = default;
  virtual QWidget& Surface() = 0;
  virtual int Margin() const = 0;
};

}  // namespace lumivar
