#pragma once

#include <QSet>
#include <functional>
#include <map>
#include <random>

#include "support/dialog_script.h"
#include "support/driver.h"

namespace lumivar::test {

/// Clicks and types at random over whatever is in reach, and answers questions at
/// random. It knows kinds of controls, not screens. The same seed gives the same steps.
class RandomUser {
 public:
  /// `note` hears of each action before it is taken, and of each message.
  RandomUser(std::seed_seq& seed, std::function<void(const QString&)> note);

  void TakeStep();
  /// Works the next control within `place` that takes input and has not had its turn, with hostile
  /// input: a text into each box, a pick in each list and grid, each option and tick, every tab
  /// in turn. Its turn is known by its name, so it outlasts a reopening of the screen. False once
  /// every control in reach there has had its turn.
  bool TourStep(const QWidget& place);
  /// How often the tour and the steps have worked each kind of control.
  const std::map<QString, int>& Worked() const { return worked_; }
  /// The screens whose controls they have worked, by name.
  const QSet<QString>& Screens() const { return screens_; }
  /// From 0 to `count` - 1.
  int Below(qsizetype count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

  DialogScript dialogs;

 private:
  /// Something to do with one kind of control; the kinds share the steps by their weights.
  struct Habit {
    int weight;
    bool (*suits)(Control&);
    void (RandomUser::*act)(Control&);
  };
  static const std::vector<Habit>& Habits();

  /// A box that was given a hostile text, and what it held before.
  struct SpoiledBox {
    QPointer<TextBox> box;
    QString text;
  };

  void Tally(Control& control);
  void ClickControl(Control& control);
  void ClickOrDoubleClick(Control& control);
  void FillBox(Control& box);
  void PickInCombo(Control& combo);
  void ClickEntry(Control& view);
  void WorkInGrid(Control& grid);
  void SwitchTab(Control& tabs);
  void PressSomeKey(Control&);
  void Save(Control& button);

  /// Hostile input more often than not, and always on the tour.
  void TypeInto(Control& box);
  void TypeOver(const QString& text);
  /// Takes back what a refusal objects to; false if there is nothing to take back.
  bool MendBoxes(const QString& refusal);
  void ClickAtPlace(QWidget& widget, QPoint place, bool twice);
  void PressKey(Qt::Key key);
  void Note(const QString& action, const QWidget& widget, const QString& detail = {});

  bool Chance(int percent) { return Below(100) < percent; }
  template <typename List>
  auto OneOf(const List& list) {
    return list[Below(std::ssize(list))];
  }

  std::mt19937 random_;  // used raw, since the distributions differ between libraries
  std::function<void(const QString&)> note_;
  std::vector<SpoiledBox> spoiled_;
  std::map<QString, int> worked_;
  QSet<QString> screens_;
  QSet<QString> toured_;  // controls by their screen's and their own name; tabs with their index
  int hostile_turn_ = 0;
  bool touring_ = false;  // the tour deals the hostile texts and numbers out in turn
};

}  // namespace lumivar::test
