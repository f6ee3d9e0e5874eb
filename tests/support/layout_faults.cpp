#include "support/layout_faults.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QTabBar>
#include <set>

#include "core/screen.h"

namespace lumivar::test {
namespace {

bool Fits(QSize needed, QSize available) { return available.expandedTo(needed) == available; }

/// The width that the text of a combo box has, between its frame and its arrow.
int ComboTextWidth(const QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  return combo.style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
      .width();
}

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
  if (auto* tabs = dynamic_cast<TabControl*>(&widget)) {
    // Tabs that do not fit hide behind scroll arrows.
    return tabs->tabBar()->sizeHint().width() <= tabs->width();
  }
  if (auto* combo = dynamic_cast<ComboBox*>(&widget); combo && !combo->isEditable()) {
    return combo->fontMetrics().horizontalAdvance(combo->currentText()) <= ComboTextWidth(*combo) &&
           combo->fontMetrics().height() <= combo->height();
  }
  if (qobject_cast<QLineEdit*>(&widget)) {  // too low, a box cuts its text at the bottom
    return widget.fontMetrics().height() <= widget.height();
  }
  const auto* button = qobject_cast<QAbstractButton*>(&widget);
  return !button || button->text().isEmpty() ||
         (widget.sizeHint().width() <= widget.width() &&
          widget.fontMetrics().height() <= widget.height());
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

/// A frame with a border, but neither a caption nor anything shown inside, which leaves the user
/// to wonder what belongs there.
bool IsEmptyBox(const Frame& frame) {
  if (!frame.Border() || !frame.Caption().trimmed().isEmpty()) return false;
  return std::ranges::none_of(ControlsIn(frame),
                              [](const Control* inner) { return inner->Widget().isVisible(); });
}

/// Whether some part of the widget is cut off by a widget that holds it, up to the screen. What
/// a scrolling area holds may lie beyond its view.
bool IsCutOff(const QWidget& widget, const QWidget& screen) {
  QRect place = widget.rect();
  for (const QWidget* inner = &widget; inner != &screen && inner->parentWidget();) {
    const QWidget* outer = inner->parentWidget();
    if (qobject_cast<const QAbstractScrollArea*>(outer->parentWidget())) return false;
    place.translate(inner->pos());
    if (!outer->rect().contains(place)) return true;
    inner = outer;
  }
  return false;
}

/// Each key with its text in the language of the screens, from the translations that the program
/// reads.
struct Translations {
  QHash<QString, QString> of_key;  ///< by the key in lower case
  QSet<QString> texts;
};

const Translations& CurrentTranslations() {
  static Translations translations;
  static int language = 0;
  if (language != UiLanguage()) {
    language = UiLanguage();
    translations = {};
    ResourceConnection().ForEach(Query("glossa"), [&](Record& row) {
      const QString text = std::as_const(row)[UiLanguage() + 1].ToText().trimmed();
      translations.of_key.insert(row.Text("greeklish").trimmed().toLower(), text);
      translations.texts.insert(text);
    });
  }
  return translations;
}

/// Captions that these screens show as they are written, in either language, although the same
/// words are keys that other screens translate.
const std::set<std::pair<QString, QString>> kShownAsWritten = {
    {"Form2", "DELETE"},         {"Form6", "Fyllarakia"},
    {"Form6", "Armokalyptra"},   {"Form6", "Prostheta"},
    {"Form7", "Capture"},        {"Form8", "Koutia"},
    {"Form11", "Metavoli"},      {"Form15", "Anazitisi"},
    {"Form16", "Anazitisi"},     {"Form16", "Efarmogi"},
    {"Form16", "prin"},          {"Form16", "meta"},
    {"Form19", "Profil"},        {"Form19", "Vathos"},
    {"Form24", "Vathos"},        {"Form26", "Fora"},
    {"Form26", "Aristera"},      {"Form26", "Dexia"},
    {"Form28", "Kasa"},          {"Form28", "Fyllo"},
    {"Form28", "Pixaki"},        {"Form28", "Mpini"},
    {"Form28", "Gonia"},         {"Form28", "Taf"},
    {"Form28", "Meta apo"},      {"Form28", "Sita"},
    {"Form28", "Patima fyllou"}, {"Form28", "Pano odigos + 1/2"},
    {"Form30", "Etairia"},       {"Form31", "Epistrofi"},
    {"Form34", "temaxia"},       {"Form37", "Folder"},
    {"Form39", "Kaitia"},        {"Form39", "Kataskevi"},
    {"Form39", "Synarmologisi"}, {"Form39", "Paxos"},
    {"Form45", "Etairia"},       {"Form45", "Seira"},
    {"Form45", "Epistrofi"},
};

/// A key marked with "~" that was never translated, or a key that shows instead of its text. A key
/// may also be what another key is translated to: the English of "Diagrafi" is the key "Delete".
bool IsKey(const QString& text, const Form& screen) {
  const QString trimmed = text.trimmed();
  if (trimmed.size() > 1 && trimmed.startsWith('~')) return true;
  if (kShownAsWritten.contains({screen.objectName(), trimmed})) return false;
  const Translations& translations = CurrentTranslations();
  const auto translated = translations.of_key.constFind(trimmed.toLower());
  return translated != translations.of_key.constEnd() && *translated != trimmed &&
         !translations.texts.contains(trimmed);
}

/// What the user reads on a control besides its tip: its caption, headings, tabs and entries.
QStringList ShownTexts(Control& control) {
  QStringList texts = {control.Caption()};
  if (auto* grid = dynamic_cast<Grid*>(&control)) {
    for (int row = 0; row < grid->Rows(); ++row) {
      for (int column = 0; column < grid->Cols(); ++column) {
        const bool fixed = row < grid->FixedRows() || column < grid->FixedCols();
        if (fixed && !grid->isColumnHidden(column)) texts << grid->Text(row, column);
      }
      if (row >= grid->FixedRows() && grid->FixedCols() == 0) break;
    }
  } else if (auto* tabs = dynamic_cast<TabControl*>(&control)) {
    for (int tab = 0; tab < tabs->Tabs(); ++tab) texts << tabs->TabCaption(tab);
  } else if (auto* list = dynamic_cast<ListControl*>(&control)) {
    for (int entry = 0; entry < list->ListCount(); ++entry) texts << list->List(entry);
  }
  return texts;
}

/// A label in the first row of a table, over a column in which no other row has anything: a
/// heading that names no column, or one that stands over the wrong one.
void FindLoneHeadings(const QLayout& layout, QStringList& faults) {
  if (const auto* grid = qobject_cast<const QGridLayout*>(&layout); grid && grid->rowCount() > 1) {
    for (int column = 0; column < grid->columnCount(); ++column) {
      QLayoutItem* top = grid->itemAtPosition(0, column);
      const auto* heading = top ? dynamic_cast<const Label*>(top->widget()) : nullptr;
      if (!heading || !heading->isVisible() || heading->Caption().isEmpty()) continue;
      bool below = false;
      for (int row = 1; row < grid->rowCount() && !below; ++row) {
        below = grid->itemAtPosition(row, column) != nullptr;
      }
      if (!below) faults << "the heading «" + heading->Caption() + "» stands over no column";
    }
  }
  for (int i = 0; QLayoutItem* item = layout.itemAt(i); ++i) {
    if (item->layout()) FindLoneHeadings(*item->layout(), faults);
  }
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
  if (IsKey(screen.Caption(), screen))
    faults << "the screen's caption shows the key " + screen.Caption();

  std::vector<Control*> shown = ControlsIn(screen);
  std::erase_if(shown, [](Control* control) {
    return !control->Widget().isVisible() || IsCovered(control->Widget());
  });
  for (Control* control : shown) {
    QWidget& widget = control->Widget();
    const QString name = NameOf(*control);
    for (const QString& text : ShownTexts(*control)) {
      if (IsKey(text, screen)) faults << name + " shows the key " + text;
    }
    if (IsKey(control->ToolTipText(), screen))
      faults << name + "'s tip is the key " + control->ToolTipText();
    if (!CaptionFits(widget)) faults << name + " has a clipped caption";
    if (IsSqueezed(widget)) faults << name + " is too small for its contents";
    if (IsCutOff(widget, screen)) faults << name + " reaches outside its frame";
    if (auto* frame = dynamic_cast<Frame*>(control); frame && IsEmptyBox(*frame)) {
      faults << name + " is an empty box";
    }
    if (widget.layout()) FindLoneHeadings(*widget.layout(), faults);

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
