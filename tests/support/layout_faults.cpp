#include "support/layout_faults.h"

#include <QHeaderView>
#include <QLayout>

#include "core/screen.h"

namespace lumivar::test {
namespace {

bool Fits(QSize needed, QSize available) { return available.expandedTo(needed) == available; }

bool CaptionFits(QWidget& widget) {
  if (auto* themed = dynamic_cast<XPButton*>(&widget)) return themed->CaptionFits();
  if (auto* label = dynamic_cast<Label*>(&widget)) {
    if (label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) {  // may be cut short
      constexpr int kReadableWidth = 60;
      return label->width() >= std::min(label->sizeHint().width(), kReadableWidth);
    }
    return label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                             : Fits(label->sizeHint(), label->size());
  }
  if (auto* frame = dynamic_cast<Frame*>(&widget)) return frame->CaptionFits();
  if (auto* grid = dynamic_cast<Grid*>(&widget); grid && grid->FixedRows() > 0) {
    for (int column = 0; column < grid->Cols(); ++column) {
      const int needed = grid->horizontalHeader()->sectionSizeHint(column);
      if (!grid->isColumnHidden(column) && needed > grid->columnWidth(column)) return false;
    }
  }
  const auto* button = qobject_cast<QAbstractButton*>(&widget);
  return !button || button->text().isEmpty() || widget.sizeHint().width() <= widget.width();
}

bool IsSqueezed(const QWidget& container) {
  return container.layout() && !Fits(container.layout()->totalMinimumSize(), container.size());
}

/// A label that repeats another's caption, slightly offset behind it.
bool IsShadow(const Control& behind, const Control& label) {
  return dynamic_cast<const Label*>(&behind) && !label.Caption().isEmpty() &&
         behind.Caption() == label.Caption();
}

QString NameOf(const Control& control) {
  const QString name = control.Widget().objectName();
  return name.isEmpty() ? "«" + control.Caption() + "»" : name;
}

}  // namespace

QStringList LayoutFaults(Form& screen) {
  QStringList faults;
  if (!screen.isWindow() && !screen.parentWidget()->rect().contains(screen.geometry())) {
    faults << "the screen reaches outside the main window";
  }
  if (IsSqueezed(screen.Surface())) {
    const QSize needed = screen.Surface().layout()->totalMinimumSize();
    faults << QString("the screen needs %1 x %2").arg(needed.width()).arg(needed.height());
  }

  std::vector<Control*> shown = ControlsIn(screen);
  std::erase_if(shown, [](Control* control) {
    return !control->Widget().isVisible() || IsCovered(control->Widget());
  });
  for (Control* control : shown) {
    QWidget& widget = control->Widget();
    const QString name = NameOf(*control);
    if (control->Caption().startsWith('~')) faults << name + " is not translated";
    if (!CaptionFits(widget)) faults << name + " has a clipped caption";
    if (IsSqueezed(widget)) faults << name + " is too small for its contents";

    const bool scrolls = qobject_cast<QAbstractScrollArea*>(widget.parent()->parent()) != nullptr;
    if (!scrolls && !widget.parentWidget()->rect().contains(widget.geometry())) {
      faults << name + " reaches outside its frame";
    }
    for (Control* other : shown) {
      const QWidget& sibling = other->Widget();
      if (other == control) break;
      if (dynamic_cast<Frame*>(control) || dynamic_cast<Frame*>(other)) continue;
      if (IsShadow(*other, *control)) continue;
      if (sibling.parent() == widget.parent() && sibling.geometry().intersects(widget.geometry())) {
        faults << name + " overlaps " + NameOf(*other);
      }
    }
  }
  return faults;
}

}  // namespace lumivar::test
