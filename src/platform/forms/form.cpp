/*
 * Runs the life of the screens: loading, placing, focus, dragging by the title bar and unloading.
 * Start lists a screen and runs its OnLoad; Unload takes it off the list, silences its controls
 * and timers, enables its opener and leaves the deletion to Qt's event loop. Border decides the
 * room for frame and title, from which both the painting and the surface that holds the controls
 * are derived.
 */
#include "platform/forms/form.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/forms/control.h"

namespace lumivar {
namespace {

constexpr int kTitleHeight = 28;

// Does not own the screens. Start appends, and Unload or the destructor removes.
std::vector<Form*> loaded_forms;
// Must be set before a child screen is made: without a parent, the screen becomes a window of its
// own.
QPointer<QWidget> the_host;

}  // namespace

Timer::Timer(int interval_ms) {
  setInterval(interval_ms);
  setTimerType(Qt::PreciseTimer);
  connect(this, &QTimer::timeout, this, [this] { Guard([this] { Tick(); }); });
}

void Timer::SetEnabled(bool enabled) {
  // Enabling a running timer leaves it alone, since start would begin its interval afresh.
  if (enabled != Enabled()) enabled ? start() : stop();
}

Form::Form(const QString& name, const QString& caption, Kind kind)
    : QWidget(kind == Kind::kChild ? the_host.data() : nullptr), surface_(new QWidget(this)) {
  setObjectName(name);
  setWindowTitle(caption);
  setAutoFillBackground(true);
  SetBackColor(colours::kSurface);  // not the grey of the main window behind it
  setAttribute(Qt::WA_NoMousePropagation);
  // A child hidden explicitly stays hidden when its parent is shown.
  hide();
  if (parentWidget()) {
    resize(parentWidget()->size());
    parentWidget()->installEventFilter(this);
  }
}

Form::~Form() {
  // Covers a screen destroyed without Unload, for instance by its parent; after Unload there is
  // nothing left to erase.
  std::erase(loaded_forms, this);
  SilenceAll();
}

void Form::SetCaption(const QString& caption) {
  setWindowTitle(caption);
  FitSurface();
  update();
}

void Form::SetBackColor(Colour32 colour) {
  QPalette tinted = palette();
  tinted.setColor(QPalette::Window, ToQColor(colour));
  setPalette(tinted);
}

void Form::SetEnabled(bool enabled) {
  // Read before setEnabled, because Qt takes the focus from a widget that is disabled. Disabling
  // twice keeps the first note.
  if (!enabled && Enabled()) last_focus_ = focusWidget();
  setEnabled(enabled);
  if (enabled && isVisible()) TakeFocus();
}

void Form::Move(int left, int top) {
  placed_ = true;
  move(Pixels(left), Pixels(top));
}

void Form::SetSize(int width, int height) {
  fills_host_ = false;
  resize(Pixels(width), Pixels(height));
}

void Form::SetClientSize(int width, int height) {
  fills_host_ = false;  // which gives it its border
  // With border and caption, 300 by 200 pixels become 302 by 229: 1 on each side, 28 above and 1
  // below. Caption and border must be settled before, since changing them later shrinks or widens
  // the surface, not the screen.
  const QSize outer = QSize(Pixels(width), Pixels(height)).grownBy(Border());
  SetSize(Twips(outer.width()), Twips(outer.height()));
}

void Form::Show() {
  if (!loaded_) return;
  if (!placed_ && !isVisible() && parentWidget()) {
    // Never negative, so a screen larger than the host starts at its top left corner.
    const QSize spare = (parentWidget()->size() - size()).expandedTo({0, 0});
    move(spare.width() / 2, spare.height() / 2);
  }
  // SetBorder only notes its value, so the surface is fitted here.
  FitSurface();
  show();
  raise();
  TakeFocus();
}

void Form::Unload() {
  if (!loaded_) return;
  // Cleared first, so that an Unload called again from what follows returns at once.
  loaded_ = false;
  std::erase(loaded_forms, this);
  SilenceAll();
  hide();
  setObjectName({});  // whoever looks for the name must find the next opening
  // Unload may be running in a handler of this very screen, which must not be destroyed under it.
  deleteLater();
  if (opener_ && opener_->IsLoaded()) opener_->SetEnabled(true);
  Unloaded();
}

Timer& Form::AddTimer(const QString& name, int interval_ms) {
  auto* timer = new Timer(interval_ms);
  timer->setObjectName(name);
  // Makes the screen delete the timer and lets SilenceAll find it among the children.
  timer->setParent(this);
  return *timer;
}

const std::vector<Form*>& Form::LoadedForms() { return loaded_forms; }

void Form::UnloadAll() {
  while (!loaded_forms.empty()) loaded_forms.back()->Unload();
}

void Form::SetHost(QWidget* host) { the_host = host; }

bool Form::focusNextPrevChild(bool next) {
  const std::vector<QWidget*> stops = TabStops(*this);
  if (stops.empty()) return false;
  const auto count = std::ssize(stops);
  const auto from = std::ranges::find(stops, focusWidget()) - stops.begin();
  // Going back from the first of 4 stops gives (0 + 3) % 4 = 3, the last. If the focus is on none
  // of them, either direction leads to the first.
  const auto to = from == count ? 0 : (from + (next ? 1 : count - 1)) % count;
  stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool Form::eventFilter(QObject* host, QEvent* event) {
  if (host == parent() && event->type() == QEvent::Resize && fills_host_) {
    resize(parentWidget()->size());
  }
  return false;
}

void Form::paintEvent(QPaintEvent* event) {
  const QMargins border = Border();
  if (border.isNull()) return;
  QPainter painter(this);
  const QColor edge = ToQColor(isEnabled() ? colours::kNavy : colours::kButtonShadow);
  painter.setPen(edge);
  // The outline reaches one pixel beyond the rectangle's width and height, hence the -1.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect title(0, 0, width(), border.top());
  painter.fillRect(title, edge);
  // Laying the caption out takes longer than the rest, and a control that changes below the title
  // has the form painted only around itself.
  if (!event->region().intersects(title)) return;

  constexpr int kTitleIndent = 10;
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(Qt::white);
  painter.drawText(QRect(kTitleIndent, 0, width() - 2 * kTitleIndent, border.top()),
                   Qt::AlignVCenter, Caption());
}

void Form::mousePressEvent(QMouseEvent* event) {
  raise();
  // Else a press below the title would go on dragging with the old grip.
  grip_.reset();
  if (!fills_host_ && event->pos().y() < Border().top()) grip_ = event->pos();
}

void Form::mouseMoveEvent(QMouseEvent* event) {
  if (!grip_ || !parentWidget()) return;
  const QPoint wanted = mapToParent(event->pos()) - *grip_;
  const QSize spare = (parentWidget()->size() - size()).expandedTo({0, 0});
  // Since spare is not negative, the upper bound cannot fall below the lower one, which std::clamp
  // forbids.
  move(std::clamp(wanted.x(), 0, spare.width()), std::clamp(wanted.y(), 0, spare.height()));
}

void Form::Start() {
  loaded_ = true;
  // Listed before OnLoad, so that a Load of the same class from there finds this screen instead of
  // making a second.
  loaded_forms.push_back(this);
  try {
    OnLoad();
  } catch (...) {
    Unload();
    throw;
  }
}

void Form::SilenceAll() {
  for (Control* control : ControlsIn(*this)) control->Silence();
  for (QTimer* timer : findChildren<QTimer*>()) timer->stop();
}

void Form::TakeFocus() {
  QWidget* wanted = last_focus_ ? last_focus_.data() : focusWidget();
  // The remembered widget is used once; later calls go by the current focus widget.
  last_focus_.clear();
  if (wanted && wanted->isVisible() && wanted->isEnabled() && !IsCovered(*wanted)) {
    wanted->setFocus(Qt::OtherFocusReason);
  } else if (const std::vector<QWidget*> stops = TabStops(*this); !stops.empty()) {
    stops.front()->setFocus(Qt::OtherFocusReason);
  }
}

// A screen that fills the host has no side border but still gets a title bar if it has a caption.
// A window of its own gets neither.
QMargins Form::Border() const {
  if (isWindow()) return {};
  const int side = border_ && !fills_host_ ? 1 : 0;
  return {side, Caption().isEmpty() ? side : kTitleHeight, side, side};
}

}  // namespace lumivar
