#pragma once

#include <functional>
#include <vector>

namespace lumivar {

/// A list of handlers: `Command1.Click += [this] { Save(); };`.
template <typename... Arguments>
class Event {
 public:
  void operator+=(std::function<void(Arguments...)> handler) {
    handlers_.push_back(std::move(handler));
  }

  /// Runs the handlers at once. What they throw goes to the caller.
  void operator()(Arguments... arguments) const {
    for (size_t i = 0; i < handlers_.size(); ++i) handlers_[i](arguments...);
  }

  bool HasHandlers() const { return !handlers_.empty(); }

 private:
  std::vector<std::function<void(Arguments...)>> handlers_;
};

/// Runs an action that the user or a timer started, and shows whatever it throws in one message
/// box. Every way from Qt into a handler leads through here, since Qt cannot pass exceptions on.
void Guard(const std::function<void()>& action);

}  // namespace lumivar
