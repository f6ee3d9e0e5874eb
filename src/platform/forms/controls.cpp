/*
 * Gives the simple controls their looks, their sizes and the moments at which they raise events.
 * What the user does arrives as a Qt signal or event and is raised guarded. Check boxes, options
 * and tabs set from code change under Quietly, which mutes their signal handlers, and then raise
 * Click directly so that exceptions reach the caller. Frames draw their own border and caption,
 * and when shown they take the focus from a control that they cover. Tabs use a bar of their own
 * that can stand them in rows.
 */
#include "platform/forms/controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTimer>

#include "platform/forms/pictures.h"

namespace lumivar {
namespace {

// In pixels. Margin, painting and CaptionFits share these two, so that the room kept matches what
// is drawn.
constexpr int kFrameCaptionHeight = 20;
constexpr int kFrameCaptionIndent = 9;

/// Qt's tab bar, which can also stand its tabs in rows. Qt lays tabs out in one line only, so in
/// rows this one places, paints and hits them itself; in one row it is Qt's own.
class RowsTabBar : public QTabBar {
 public:
  // 0 goes back to Qt's single row; every override below tests for it before dividing by the
  // number per row.
  void SetPerRow(int tabs) {
    per_row_ = tabs;
    setUsesScrollButtons(per_row_ == 0);  // rows have room for every tab
    updateGeometry();
    update();
  }

  // Painting and hit testing both use this, so a tab is hit where it is seen. An index out of
  // range gives an empty rectangle.
  QRect Place(int index) const {
    if (per_row_ == 0) return tabRect(index);
    if (index < 0 || index >= count()) return {};
    const int column = index % per_row_;
    const int row = index / per_row_;
    const int height = TabHeight();
    // The last column takes what the division leaves, so the rows end flush.
    const int left = width() * column / per_row_;
    // Each right edge is the next column's left edge, so there are no gaps. A width of 100 with 3
    // per row has edges at 0, 33, 66 and 100, and the last tab is 34 wide.
    const int right = width() * (column + 1) / per_row_;
    return {left, row * height, right - left, height};
  }

  QSize sizeHint() const override {
    if (per_row_ == 0) return QTabBar::sizeHint();
    int widest = 0;
    for (int index = 0; index < count(); ++index) {
      widest = std::max(widest, QTabBar::tabSizeHint(index).width());
    }
    // Columns are equally wide, so the widest tab sets the width for all of them.
    return {widest * per_row_, TabHeight() * Rows()};
  }
  QSize minimumSizeHint() const override {
    return per_row_ == 0 ? QTabBar::minimumSizeHint() : sizeHint();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (per_row_ == 0) return QTabBar::paintEvent(event);
    QStylePainter painter(this);
    // The chosen tab last, over the edges of its neighbours.
    for (int pass : {0, 1}) {
      for (int index = 0; index < count(); ++index) {
        if ((index == currentIndex()) != (pass == 1)) continue;
        QStyleOptionTab tab;
        initStyleOption(&tab, index);
        tab.rect = Place(index);
        tab.state &= ~QStyle::State_MouseOver;  // Qt tracks the mouse by its own places
        const int column = index % per_row_;
        // The last column in use in this tab's row, which may be short. With 5 tabs, 3 per row,
        // tab 4 stands in column 1: min(3, 5 - 4 + 1) - 1 = 1, so it is drawn as the end of its
        // row.
        const int last = std::min(per_row_, count() - index + column) - 1;
        tab.position = last == 0        ? QStyleOptionTab::OnlyOneTab
                       : column == 0    ? QStyleOptionTab::Beginning
                       : column == last ? QStyleOptionTab::End
                                        : QStyleOptionTab::Middle;
        const int chosen = currentIndex();
        const bool same_row = chosen / per_row_ == index / per_row_;
        // With no tab chosen the index is -1, and -1 / 3 is 0, which looks like the first row.
        // Without the test for a negative index, tab 0 would be drawn as the neighbour of a chosen
        // one.
        tab.selectedPosition = !same_row || chosen < 0 ? QStyleOptionTab::NotAdjacent
                               : chosen == index - 1   ? QStyleOptionTab::PreviousIsSelected
                               : chosen == index + 1   ? QStyleOptionTab::NextIsSelected
                                                       : QStyleOptionTab::NotAdjacent;
        // The style draws a chosen tab down to the pages; above the last row that would cover
        // the tab beneath it.
        painter.save();
        if (index / per_row_ < Rows() - 1) painter.setClipRect(tab.rect);
        painter.drawControl(QStyle::CE_TabBarTab, tab);
        painter.restore();
      }
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (per_row_ == 0) return QTabBar::mousePressEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    // Disabled tabs are passed over, so pressing one changes nothing.
    for (int index = 0; index < count(); ++index) {
      if (isTabEnabled(index) && Place(index).contains(event->position().toPoint())) {
        return setCurrentIndex(index);
      }
    }
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // In rows, moves and releases go nowhere, as Qt would match them against its own one-line
    // places.
    if (per_row_ == 0) QTabBar::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (per_row_ == 0) QTabBar::mouseReleaseEvent(event);
  }

 private:
  int TabHeight() const { return count() == 0 ? 0 : QTabBar::tabSizeHint(0).height(); }
  // Rounds up: 7 tabs, 3 per row, give (7 + 2) / 3 = 3 rows. Not to be called in single-row mode,
  // where it would divide by zero.
  int Rows() const { return (count() + per_row_ - 1) / per_row_; }

  int per_row_ = 0;
};

}  // namespace

Label::Label(const QString& caption) {
  // Keeps Qt from reading a caption that contains tags as rich text.
  setTextFormat(Qt::PlainText);
  setText(caption);
}

void Label::SetCaption(const QString& caption) {
  // Setting the same text again raises no Change.
  if (caption == text()) return;
  setText(caption);
  Raise(Change);
}

void Label::SetHeading() {
  SetBold(true);
  SetForeColor(colours::kNavy);
}

void Label::SetShrinkable() {
  // Ignored makes the layout disregard the width of the text; the stretch then gives the label a
  // share of the spare room.
  QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  policy.setHorizontalStretch(1);
  setSizePolicy(policy);
}

CommandButton::CommandButton(const QString& caption, const QString& picture) {
  SetCaption(caption);
  if (!picture.isEmpty()) SetPicture(NamedPicture(picture, 22));
  // The signal covers keyboard and mouse alike. ClicksAt stays false for buttons, so the mouse
  // path adds no second Click.
  connect(this, &QPushButton::clicked, this, [this] { RaiseGuarded(Click); });
}

CheckBox::CheckBox(const QString& caption, bool ticked) {
  SetCaption(caption);
  // Set before the signal is connected, so the starting state raises no Click.
  setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  connect(this, &QCheckBox::stateChanged, this, [this] {
    if (!IsQuiet()) RaiseGuarded(Click);
  });
}

int CheckBox::Value() const {
  return checkState() == Qt::Checked ? 1 : checkState() == Qt::Unchecked ? 0 : 2;
}

void CheckBox::SetValue(int value) {
  // Any value other than 0 and 2 ticks the box, -1 included.
  const auto state = value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked;
  if (state == checkState()) return;
  Quietly([&] { setCheckState(state); });
  Raise(Click);
}

OptionButton::OptionButton(const QString& caption) {
  SetCaption(caption);
  connect(this, &QRadioButton::toggled, this, [this](bool chosen) {
    // Qt reports both the option that loses the choice and the one that gains it; only the latter
    // raises events.
    if (!chosen || IsQuiet()) return;
    RaiseGuarded(Click);
    RaiseGuarded(Chosen);
  });
}

void OptionButton::SetValue(bool chosen) {
  if (chosen == Value()) return;
  // The group exists once the option has a parent, so a change of value needs that first. To clear
  // a choice, the group stops being exclusive for a moment; to make one, it stays exclusive and Qt
  // clears the previous option.
  group()->setExclusive(chosen);  // Qt refuses to leave a group without a choice
  Quietly([&] { setChecked(chosen); });
  group()->setExclusive(true);
  if (chosen) Raise(Click);
}

bool OptionButton::event(QEvent* event) {
  // Left to itself, Qt would count the options of the frames inside the container as well.
  if (event->type() == QEvent::ParentChange && parent()) {
    // The group is a direct child of the container: the first option creates it, later ones find
    // it, and it is deleted with the container. Adding an option also takes it out of its former
    // group.
    auto* siblings = parent()->findChild<QButtonGroup*>({}, Qt::FindDirectChildrenOnly);
    (siblings ? siblings : new QButtonGroup(parent()))->addButton(this);
  }
  return ButtonControl::event(event);
}

// The caption is kept here and not given to QGroupBox as its title, since paintEvent draws it. The
// accessible name passes it on to screen readers.
Frame::Frame(const QString& caption) : caption_(caption) {
  setAutoFillBackground(true);
  setAccessibleName(caption);
  MakeRoomForCaption();
}

void Frame::SetCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  MakeRoomForCaption();
  update();
}

void Frame::SetBorder(bool border) {
  border_ = border;
  MakeRoomForCaption();
  update();
}

bool Frame::CaptionFits() const {
  // Uses the same bold font and indents as paintEvent: a frame 200 wide has 200 - 2 * 9 = 182 for
  // its caption. Without a border no caption is drawn, so it counts as fitting.
  return !border_ || QFontMetrics(CaptionFont()).horizontalAdvance(caption_) <=
                         width() - 2 * kFrameCaptionIndent;
}

// Goes past QGroupBox, which would add room for its own title and box, to the plain widget's
// answer, which comes from the layout.
QSize Frame::minimumSizeHint() const { return QWidget::minimumSizeHint(); }

bool Frame::event(QEvent* event) {
  const bool handled = ControlOf::event(event);
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
      MakeRoomForCaption();  // QGroupBox has just put its own margins back
      break;
    case QEvent::ShowToParent:
      // Later, when the layout has given the frame its place and the screen its focus.
      if (isVisible()) QTimer::singleShot(0, this, [this] { TakeCoveredFocus(); });
      break;
    default:
      break;
  }
  return handled;
}

void Frame::paintEvent(QPaintEvent*) {
  if (!border_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(ToQColor(colours::kOutline));
  // The half pixel puts the middle of the one-pixel line on pixel centres, which keeps the
  // straight edges sharp under antialiasing.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

  const QRect place(kFrameCaptionIndent, 5, width() - 2 * kFrameCaptionIndent, kFrameCaptionHeight);
  painter.setFont(CaptionFont());
  painter.setPen(isEnabled() ? ToQColor(colours::kNavy) : palette().color(QPalette::WindowText));
  painter.drawText(place, Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(caption_, Qt::ElideRight, place.width()));
}

void Frame::MakeRoomForCaption() {
  setContentsMargins(0, border_ && !caption_.isEmpty() ? kFrameCaptionHeight : 0, 0, 0);
}

// Moves the focus from a covered control to the first tab stop in this frame, or clears it if
// there is none. Focus that is already inside the frame, or on a control still uncovered, stays.
void Frame::TakeCoveredFocus() {
  // The call comes delayed, and the frame may have been hidden again since.
  if (!isVisible()) return;
  // Applies any pending layout now, so that the test for covering sees final positions.
  if (QLayout* around = parentWidget()->layout()) around->activate();
  QWidget* focused = window()->focusWidget();
  if (!focused || isAncestorOf(focused) || !IsCovered(*focused)) return;
  const std::vector<QWidget*> stops = TabStops(*this);
  stops.empty() ? focused->clearFocus() : stops.front()->setFocus(Qt::TabFocusReason);
}

QFont Frame::CaptionFont() const {
  QFont bold = font();
  bold.setBold(true);
  return bold;
}

ImageBox::ImageBox(const QString& picture, int size) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  if (!picture.isEmpty()) SetPicture(NamedPicture(picture, size));
}

void ImageBox::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  // The size hint follows the picture, so the layout must ask for it again.
  updateGeometry();
  update();
}

void ImageBox::SetStretch(bool stretch) {
  stretch_ = stretch;
  const auto policy = stretch ? QSizePolicy::Expanding : QSizePolicy::Fixed;
  setSizePolicy(policy, policy);
}

QSize ImageBox::sizeHint() const {
  // When stretched, the hint ignores the picture, so a large one does not force the box to grow.
  const QSize inner = stretch_ ? QSize(32, 32) : picture_.deviceIndependentSize().toSize();
  return inner.grownBy(contentsMargins());
}

bool ImageBox::event(QEvent* event) {
  // Qt polishes a widget before it is first shown, so a Click handler must be attached by then for
  // the hand cursor to appear.
  if (event->type() == QEvent::Polish && Click.HasHandlers()) setCursor(Qt::PointingHandCursor);
  return ControlOf::event(event);
}

void ImageBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (picture_.isNull()) return;
  QRectF place({}, picture_.deviceIndependentSize());
  // A 40 x 20 picture in a 100 x 100 box becomes 100 x 50 and, once centred, starts 25 below the
  // top.
  if (stretch_) place.setSize(place.size().scaled(contentsRect().size(), Qt::KeepAspectRatio));
  place.moveCenter(QRectF(contentsRect()).center());
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setOpacity(isEnabled() ? 1 : 0.5);
  painter.drawPixmap(place.toRect(), picture_);
}

TabControl::TabControl() {
  // Must come before the first page is added. SetTabsPerRow and TabPlace cast the bar to this type
  // unchecked, so it must not be replaced.
  setTabBar(new RowsTabBar);
  connect(this, &QTabWidget::currentChanged, this, [this] {
    if (!IsQuiet()) RaiseGuarded(Click);
  });
}

Panel& TabControl::AddTab(const QString& caption, const Item& contents) {
  auto* page = new Panel;
  // The margin is given here because a Panel, having no border, would ask for none.
  InstallLayout(*page, contents, 8);
  // The first page added becomes the current one, which Qt reports as a change; quiet keeps that
  // from raising Click.
  Quietly([&] { addTab(page, caption); });
  return *page;
}

void TabControl::SetTabsPerRow(int tabs) { static_cast<RowsTabBar*>(tabBar())->SetPerRow(tabs); }

QRect TabControl::TabPlace(int index) const {
  return static_cast<const RowsTabBar*>(tabBar())->Place(index);
}

void TabControl::SetTab(int index) {
  // An index out of range is ignored, so the Click below stands for a tab that was asked for and
  // exists.
  if (index == Tab() || index < 0 || index >= Tabs()) return;
  Quietly([&] { setCurrentIndex(index); });
  Raise(Click);
}

}  // namespace lumivar
