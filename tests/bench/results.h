#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace lumivar::bench {

/// How long the action takes by the clock on the wall, in milliseconds.
double Time(const std::function<void()>& action);

/// Does something once and gives the milliseconds that count of it.
using Trial = std::function<double()>;

struct Times {
  double work;
  double floor;
};
/// The best time of each. They take turns, so that a busy machine hinders both alike.
Times BestOf(int rounds, const Trial& work, const Trial& floor);

/// Stops the benchmark when what it measured is not what it meant to.
void Require(bool holds, const QString& expectation);

/// The table that the benchmark prints.
class Results {
 public:
  /// `floor` says what the floor is. Rows with the same text share a footnote.
  void AddTimes(const QString& work, Times times, double most_times_the_floor,
                const QString& floor);
  void AddAmount(const QString& what, double amount, double limit, const QString& unit,
                 const QString& note);

  bool AllMet() const { return all_met_; }
  QString Text() const;

 private:
  void Add(QStringList cells, bool met, const QString& note);

  std::vector<QStringList> rows_ = {{"work", "measured", "floor", "ratio", "target", "", ""}};
  QStringList notes_;
  bool all_met_ = true;
};

}  // namespace lumivar::bench
