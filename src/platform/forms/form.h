#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <typeinfo>

#include "platform/forms/container.h"
#include "platform/forms/event.h"
#include "platform/forms/theme.h"

namespace lumivar {

/// A timer of a screen. It starts disabled and stops when the screen is unloaded.
class Timer : public QTimer {
 public:
  explicit Timer(int interval_ms);

  Event<> Tick;
  bool Enabled() const { return isActive(); }
  void SetEnabled(bool enabled);
};

/// A screen. At most one of each class is loaded; Load, Show and Open make it.
///
/// Its members declare the controls, its constructor lays them out and connects the handlers, and
/// OnLoad translates and reads. It fills the main window's client area unless it is given a size.
class Form : public QWidget, public Container {
 public:
  ~Form() override;

  /// After it has gone from the display, and its opener is enabled again.
  Event<> Unloaded;

  /// Shown in a title bar, unless it is empty.
  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption);
  void SetBackColor(Colour32 colour);
  /// A screen with a size of its own has a thin border unless this takes it away.
  void SetBorder(bool border) { border_ = border; }

  /// A disabled screen takes no input. Enabling it again gives its focus back.
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled);

  /// Place and outer size in twips. A screen with a size and no place opens centred.
  void Move(int left, int top);
  void SetSize(int width, int height);
  /// The size inside the border and the title bar.
  void SetClientSize(int width, int height);

  /// Shows it in front of the others and gives it the focus.
  void Show();
  /// Hides it and destroys it once the running handler has returned. No handler of it runs again.
  void Unload();
  bool IsLoaded() const { return loaded_; }

  /// Shows another screen and keeps this one disabled until that one is unloaded.
  template <std::derived_from<Form> Screen, typename... Arguments>
  Screen& Open(Arguments&&... arguments);

  Timer& AddTimer(const QString& name, int interval_ms);

  /// The area inside the border and the title bar, which holds the controls.
  QWidget& Surface() override { return *surface_; }

  /// The loaded screens, the oldest first.
  static const std::vector<Form*>& LoadedForms();
  static void UnloadAll();
  /// Where child screens are shown: the main window's client area.
  static void SetHost(QWidget* host);

 protected:
  enum class Kind { kChild, kOwnWindow };
  explicit Form(const QString& name, const QString& caption = {}, Kind kind = Kind::kChild);

  /// Runs before the screen is shown and its opener goes on. If it throws, the screen is unloaded.
  virtual void OnLoad() {}

  int Margin() const override { return 10; }
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* host, QEvent* event) override;
  void resizeEvent(QResizeEvent*) override { FitSurface(); }
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  template <std::derived_from<Form> Screen, typename... Arguments>
  friend Screen& Load(Arguments&&... arguments);

  void Start();
  void SilenceAll();
  void TakeFocus();
  QMargins Border() const;
  void FitSurface() { surface_->setGeometry(rect().marginsRemoved(Border())); }

  QWidget* surface_;
  QPointer<Form> opener_;
  QPointer<QWidget> last_focus_;
  std::optional<QPoint> grip_;  // where the title bar was taken hold of
  bool loaded_ = false;
  bool fills_host_ = true;
  bool border_ = true;
  bool placed_ = false;
};

/// The screen if it is loaded, else null.
template <std::derived_from<Form> Screen>
Screen* Loaded() {
  for (Form* form : Form::LoadedForms()) {
    if (typeid(*form) == typeid(Screen)) return static_cast<Screen*>(form);
  }
  return nullptr;
}

/// Makes the screen with these constructor arguments and runs its load, unless it is loaded.
template <std::derived_from<Form> Screen, typename... Arguments>
Screen& Load(Arguments&&... arguments) {
  if (Screen* loaded = Loaded<Screen>()) return *loaded;
  auto* screen = new Screen(std::forward<Arguments>(arguments)...);
  static_cast<Form*>(screen)->Start();
  return *screen;
}

template <std::derived_from<Form> Screen, typename... Arguments>
Screen& Form::Open(Arguments&&... arguments) {
  Screen& screen = Load<Screen>(std::forward<Arguments>(arguments)...);
  if (screen.IsLoaded()) {
    static_cast<Form&>(screen).opener_ = this;
    SetEnabled(false);
    screen.Show();
  }
  return screen;
}

}  // namespace lumivar
