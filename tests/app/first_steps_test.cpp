#include <QHeaderView>

#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using FirstSteps = ScreenTest;

bool InReach(const QWidget& widget) {
  return widget.isVisible() && widget.isEnabled() && !IsCovered(widget);
}

bool IsUnder(const QWidget& widget, const QString& frame) {
  for (const QWidget* level = widget.parentWidget(); level; level = level->parentWidget()) {
    if (const auto* container = dynamic_cast<const Frame*>(level)) {
      if (container->Caption() == frame) return true;
    }
  }
  return false;
}

/// What the README's reader sees: the controls in reach on the front screen, or else on the menu,
/// that are called `caption`: a list or a text box by its label, anything else but a label by its
/// caption.
std::vector<QWidget*> Called(const QString& caption) {
  Settle();
  std::vector<QWidget*> found;
  QStringList shown;
  for (Form* screen : {&FrontScreen(), &Find<Form>("Form3")}) {
    for (Control* control : ControlsIn(*screen)) {
      QWidget& widget = control->Widget();
      if (!InReach(widget) || dynamic_cast<Label*>(control) || dynamic_cast<Frame*>(control)) {
        continue;
      }
      const bool labelled = dynamic_cast<TextBox*>(control) || dynamic_cast<ListBox*>(control);
      const QString name = labelled ? control->FieldName() : control->Caption().remove('&');
      shown << "«" + name + "»";
      if (name == caption) found.push_back(&widget);
    }
    if (!found.empty()) return found;
  }
  throw DriverError("nothing is called «" + caption + "»; there are " + shown.join(", "));
}

QWidget& TheOne(const QString& caption, std::vector<QWidget*> found) {
  if (found.size() != 1) {
    throw DriverError(QString("%1 controls are called «%2»").arg(found.size()).arg(caption));
  }
  return *found.front();
}

QWidget& Called(const QString& caption, const QString& under) {
  std::vector<QWidget*> found = Called(caption);
  if (!under.isEmpty())
    std::erase_if(found, [&](QWidget* widget) { return !IsUnder(*widget, under); });
  return TheOne(caption, found);
}

/// Of the controls so called, the one that lies lowest and furthest to the right.
QWidget& LowerRight(const QString& caption) {
  std::vector<QWidget*> found = Called(caption);
  const auto place = [](const QWidget* widget) {
    const QPoint corner = widget->mapTo(widget->window(), widget->rect().bottomRight());
    return corner.x() + corner.y();
  };
  return **std::ranges::max_element(found, {}, place);
}

void ClickOn(QWidget& widget) {
  const bool has_mark = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
  ClickAt(widget, has_mark ? QPoint(7, widget.height() / 2) : widget.rect().center());
  Settle();
}
void ClickOn(const QString& caption) { ClickOn(Called(caption, {})); }

void TypeInto(QWidget& box, const QString& text) {
  ClickOn(box);
  Press(Qt::Key_A, Qt::ControlModifier);
  TypeText(text);
}
void TypeInto(const QString& caption, const QString& text, const QString& under = {}) {
  TypeInto(Called(caption, under), text);
}

/// In the list labelled `caption`.
void ChooseFirstLine(const QString& caption) {
  std::vector<QWidget*> found = Called(caption);
  std::erase_if(found, [](QWidget* widget) { return !dynamic_cast<ListBox*>(widget); });
  const QWidget& list = TheOne(caption, found);
  EXPECT_EQ(&FindWidget(list.objectName()), &list) << caption.toStdString();
  Choose(list.objectName(), 0);
}

bool IsChosen(const QString& caption) {
  const auto* option = qobject_cast<QAbstractButton*>(&Called(caption, {}));
  return option && option->isChecked();
}

/// The grid column headed `heading`.
int ColumnHeaded(const QString& grid, const QString& heading) {
  const Grid& shown = Find<Grid>(grid);
  for (int column = 0; column < shown.Cols(); ++column) {
    if (!shown.isColumnHidden(column) && shown.Text(0, column) == heading) return column;
  }
  throw DriverError(grid + " has no column «" + heading + "»");
}

bool IsTicked(const QString& list, int index) { return Find<ListBox>(list).Ticked(index); }

// The README's "first ten minutes", step for step and by the captions that it names: what one
// screen stores, the next must find.
TEST_F(FirstSteps, LeadFromAnEmptyCatalogueToAPricedAndLinkedProfile) {
  // 1. Name and enable a company.
  ClickOn("Windows and doors");
  ClickOn("Profile companies");
  Wait(300);  // the series editor appears a moment after the screen
  ClickOn("Enabled only");
  EXPECT_THAT(Entries("List1"), testing::SizeIs(99));
  Choose("List1", 0);
  TypeInto("Name", "Aegean", "Details");
  ClickOn("Save");
  ToggleTick("List1", 0);
  EXPECT_TRUE(IsTicked("List1", 0));

  // 2. Add a series.
  ChooseFirstLine("Series");
  TypeInto(LowerRight("Name"), "A 45");
  ClickOn("Hinged");
  ToggleTick("List2", 0);
  ClickOn("Return");

  // 3. Name a colour.
  ClickOn("General");
  ClickOn("Colours");
  Choose("List1", 0);
  TypeInto("Description", "White");
  ClickOn("Save");
  ClickOn("Return");

  // 4. Add an accessory.
  ClickOn("Windows and doors");
  ClickOn("Profile accessories");
  EXPECT_TRUE(IsChosen("Profile gaskets"));
  ClickOn("New");
  TypeInto("Code", "G-1");
  TypeInto("Description", "Gasket");
  TypeInto("Price", "0.45");
  ClickOn("OK");
  ClickOn("Return");

  // 5. Add a profile.
  ClickOn("Profiles");
  EXPECT_EQ(TextOf("Combo2"), "Aegean");
  EXPECT_EQ(TextOf("Combo3"), "A 45");
  EXPECT_TRUE(IsChosen("Frames"));
  ClickOn("New");
  TypeInto("Code", "K-45");
  ClickOn("Price");
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").Text(1, 0), "White");
  ClickCell("MSFlexGrid1", 1, ColumnHeaded("MSFlexGrid1", "Price"));
  TypeText("7.8");
  ClickOn("OK");
  ClickOn("Add accessories");
  Choose("List3", Entries("List3").filter("G-1").value(0));
  ClickOn("Add");
  ClickOn("OK");
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 1), QStringList{"K-45"});

  EXPECT_EQ(StoredRow("DIAFORA", 1).Number("Axia"), 0.45);
  const Record profile = StoredRow("PROFIL", 1);
  EXPECT_EQ(profile.Integer("Etairia"), 1);
  EXPECT_EQ(profile.Text("seires"), "1" + QString(39, '0'));
  EXPECT_EQ(Mid(profile.Text("Xromata"), 91, 7), "0007,80");
  EXPECT_EQ(Mid(profile.Text("MaziTou"), 4, 6), "000001");
}

// "To look at a filled catalogue instead, open Special, then Dorvo, and choose dorvo-sample.mdb."
TEST_F(FirstSteps, TheSampleIsOneSwitchAway) {
  ClickOn("Special");
  ClickOn("Dorvo");
  Choose("File1", "dorvo-sample.mdb");
  ClickOn("OK");
  ClickOn("Windows and doors");
  ClickOn("Profile companies");
  EXPECT_THAT(Entries("List1").filter("Κυανίτης"), testing::SizeIs(1));
}

}  // namespace
}  // namespace lumivar::test
