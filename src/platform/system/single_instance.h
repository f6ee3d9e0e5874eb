#pragma once

#include <QString>

namespace lumivar {

/// Marks the program as running on this machine for as long as the object lives. The mark is a
/// name in the kernel, not a file, so a crash leaves nothing behind that would block the next
/// start.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& identity);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  bool AnotherIsRunning() const { return another_is_running_; }

 private:
  int socket_;
  bool another_is_running_ = false;
};

}  // namespace lumivar
