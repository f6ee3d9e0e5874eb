/*
 * Runs trials against the clock, keeps the best times and collects them as rows with a target and
 * a numbered footnote. Each added row also feeds one overall verdict, and the text is laid out
 * only at the end, when the width of each column is known.
 */
#include "bench/results.h"

#include <QElapsedTimer>
#include <algorithm>
#include <stdexcept>

namespace lumivar::bench {
namespace {

QString Amount(double amount, const QString& unit) {
  return QString::number(amount, 'f', 1) + ' ' + unit;
}

}  // namespace

double Time(const std::function<void()>& action) {
  QElapsedTimer clock;
  clock.start();
  action();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

Times BestOf(int rounds, const Trial& work, const Trial& floor) {
  // The first pair counts as a round, so 3 rounds give this one and two more. Braces evaluate from
  // left to right, which keeps the work ahead of the floor.
  Times best = {work(), floor()};
  while (--rounds > 0) best = {std::min(best.work, work()), std::min(best.floor, floor())};
  return best;
}

void Require(bool holds, const QString& expectation) {
  if (!holds) throw std::runtime_error("expected " + expectation.toStdString());
}

void Results::AddTimes(const QString& work, Times times, double most_times_the_floor,
                       const QString& floor) {
  const double ratio = times.work / times.floor;
  Add({work, Amount(times.work, "ms"), Amount(times.floor, "ms"), QString::number(ratio, 'f', 2),
       "<= " + QString::number(most_times_the_floor)},
      ratio <= most_times_the_floor, floor);
}

void Results::AddAmount(const QString& what, double amount, double limit, const QString& unit,
                        const QString& note) {
  Add({what, Amount(amount, unit), "", "", QString("< %1 %2").arg(limit).arg(unit)}, amount < limit,
      note);
}

void Results::Add(QStringList cells, bool met, const QString& note) {
  // A new note gets the next number; a repeated one is found by its text, so two rows with the
  // same floor both end in [1].
  if (!notes_.contains(note)) notes_ << note;
  rows_.push_back(cells << (met ? "ok" : "MISSED")
                        << QString("[%1]").arg(notes_.indexOf(note) + 1));
  all_met_ = all_met_ && met;
}

QString Results::Text() const {
  // The heading row is there from the start, so front() exists even with no results.
  std::vector<qsizetype> widths(rows_.front().size());
  for (const QStringList& row : rows_) {
    for (int i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  QString text;
  for (const QStringList& row : rows_) {
    QString line = row[0].leftJustified(widths[0]);
    for (int i = 1; i < row.size(); ++i) line += row[i].rightJustified(widths[i] + 2);
    text += line.trimmed() + '\n';
  }
  text += '\n';
  for (int number = 1; QString note : notes_) {
    text += QString("[%1] %2\n").arg(number++).arg(note.replace('\n', "\n    "));
  }
  return text;
}

}  // namespace lumivar::bench
