#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/forms/container.h"
#include "platform/forms/control.h"

// The simple controls. Text boxes, lists and the grid have files of their own.

namespace lumivar {

class Label : public ControlOf<QLabel> {
 public:
  explicit Label(const QString& caption = {});

  Event<> Change;

  QString Caption() const override { return text(); }
  void SetCaption(const QString& caption) override;
  void SetHeading();
  /// For a caption that shows data of any length: it is cut off instead of widening the screen.
  void SetShrinkable();

 protected:
  bool ClicksAt(QPoint place) const override { return rect().contains(place); }
};

/// A button whose caption is shown as it stands ("&" is no shortcut mark).
template <typename QtButton>
class ButtonControl : public ControlOf<QtButton> {
 public:
  QString Caption() const override { return this->text().replace("&&", "&"); }
  void SetCaption(const QString& caption) override {
    this->setText(QString(caption).replace("&", "&&"));
  }
  /// Puts a picture (see pictures.h) before the caption.
  void SetPicture(const QPixmap& picture) {
    this->setIcon(picture);
    this->setIconSize(picture.deviceIndependentSize().toSize());
  }
};

/// The standard push button, with a picture by name if wanted.
class CommandButton : public ButtonControl<QPushButton> {
 public:
  explicit CommandButton(const QString& caption = {}, const QString& picture = {});
};

class CheckBox : public ButtonControl<QCheckBox> {
 public:
  explicit CheckBox(const QString& caption = {}, bool ticked = false);

  /// 0 unticked, 1 ticked, 2 greyed. A change raises Click.
  int Value() const;
  void SetValue(int value);
  bool Ticked() const { return Value() == 1; }

 protected:
  void nextCheckState() override { setCheckState(Ticked() ? Qt::Unchecked : Qt::Checked); }
};

/// The options of one container (a screen, a Frame, a Panel, a Group) are a group, so choose the
/// starting one after Lay has put them there. A group may have none chosen.
class OptionButton : public ButtonControl<QRadioButton> {
 public:
  explicit OptionButton(const QString& caption = {});

  /// After Click, when it was the user who chose it.
  Event<> Chosen;

  /// Becoming chosen raises Click.
  bool Value() const { return isChecked(); }
  void SetValue(bool chosen);

 protected:
  bool event(QEvent* event) override;
};

/// A captioned box around controls. It is opaque, and while it lies over other controls the
/// keyboard cannot reach them either. A larger part of a screen is a class derived from it.
class Frame : public ControlOf<QGroupBox>, public Container {
 public:
  explicit Frame(const QString& caption = {});

  QString Caption() const override { return caption_; }
  void SetCaption(const QString& caption) override;
  /// Without its border a frame shows no caption and keeps no margin.
  void SetBorder(bool border);
  bool Border() const { return border_; }
  bool CaptionFits() const;
  QSize minimumSizeHint() const override;

 protected:
  QWidget& Surface() override { return *this; }
  int Margin() const override { return border_ ? 8 : 0; }
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent*) override;

 private:
  void MakeRoomForCaption();
  void TakeCoveredFocus();
  QFont CaptionFont() const;

  QString caption_;
  bool border_ = true;
};

/// A frame without a border: it groups, hides or covers controls unseen.
class Panel : public Frame {
 public:
  Panel() { SetBorder(false); }
};

/// Shows a picture, centred and never distorted.
class ImageBox : public ControlOf<QFrame> {
 public:
  /// With a picture by name (see pictures.h) and its size in pixels, if it always shows the same.
  explicit ImageBox(const QString& picture = {}, int size = 22);

  const QPixmap& Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  /// Scales the picture to the box, which then takes the room that it is given.
  void SetStretch(bool stretch);
  QSize sizeHint() const override;

 protected:
  bool ClicksAt(QPoint place) const override { return rect().contains(place); }
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  bool stretch_ = false;
};

/// Tab pages. Its own caption is that of the selected tab; a change of tab raises Click.
class TabControl : public ControlOf<QTabWidget> {
 public:
  TabControl();

  /// Puts the tabs in rows of `tabs` each, sharing the width, as many rows as they need. Each tab
  /// keeps its place whichever is chosen.
  void SetTabsPerRow(int tabs);
  /// Where the tab stands in tabBar(), in one row or in several.
  QRect TabPlace(int index) const;

  /// Adds a page and selects nothing new.
  Panel& AddTab(const QString& caption, const Item& contents);
  int Tabs() const { return count(); }
  int Tab() const { return currentIndex(); }
  void SetTab(int index);
  QString TabCaption(int index) const { return tabText(index); }
  void SetTabCaption(int index, const QString& caption) { setTabText(index, caption); }
  QString Caption() const override { return TabCaption(Tab()); }
  void SetCaption(const QString& caption) override { SetTabCaption(Tab(), caption); }
};

}  // namespace lumivar
