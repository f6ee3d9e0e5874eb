#pragma once

#include "platform/forms/pictures.h"
#include "profiles/editor/profile_editor.h"
#include "support/screen_test.h"

namespace lumivar::test {

/// Opens the profile editor as the list would, on a company with a series of every list type.
class EditorTest : public ScreenTest {
 protected:
  static constexpr int kCompany = 2;
  enum Series { kHinged = 1, kSliding, kHeavy, kLiftSlide, kSliding2, kSwitchedOff, kLouvred };

  static QString Mask(std::initializer_list<int> series) {
    SeriesMask mask;
    for (const int number : series) mask.Set(number, true);
    return mask.Packed();
  }

  /// A profile of the kind, in the series whose number is the kind's list type.
  static int AddProfile(KindCode code, const Fields& fields = {}) {
    const int id =
        AddRow("PROFIL", {{"Kodikos", "P" + NumberText(code)},
                          {"Etairia", kCompany},
                          {"EidosKoufomatos", WindowSystemOf(SeriesListType(code / 100))},
                          {"EidosProfil", code % 100},
                          {"seires", Mask({code / 100})}});
    SetRow("PROFIL", id, fields);
    return id;
  }

  /// On the first of `listed`, or on a new profile when there are none.
  void OpenEditor(KindCode code, std::vector<int> listed = {}) {
    listed_ = std::move(listed);
    row_ = 0;
    context.current_series = all_series ? 0 : code / 100;
    context.list_type = SeriesListType(code / 100);
    context.profile_kind = code % 100;
    context.profile_id = listed_.empty() ? 0 : listed_.front();
    FrontScreen().Open<Form7>(context);
    Settle();
  }

  static Record LastProfile() { return MainConnection().Open(Query("PROFIL")).back(); }
  static Record SaveAndClose() {
    const int id = ParseInteger(TextOf("Label5")).value_or(0);
    Click("Command1");
    return id == 0 ? LastProfile() : StoredRow("PROFIL", id);
  }
  void ExpectRefusal(const QString& message) {
    ExpectMessage(message);
    Click("Command1");
    EXPECT_EQ(FrontScreen().objectName(), "Form7");
  }

  /// The files are told apart by the width of their picture.
  static QString WritePicture(const QString& path, int width) {
    QImage picture(width, 100, QImage::Format_RGB32);
    picture.fill(Qt::lightGray);
    SavePicture(picture, path);
    return path;
  }
  static int PictureWidth(const QString& name) { return Find<ImageBox>(name).Picture().width(); }

  int reloads = 0;
  bool all_series = false;
  ProfileEditorContext context = {
      .company = kCompany,
      .series = {{kHinged, "Aegean 45", SeriesListType::kHinged},
                 {kSliding, "Ionian 80", SeriesListType::kSliding},
                 {kHeavy, "Titan", SeriesListType::kHeavyDuty},
                 {kLiftSlide, "Olympus 160", SeriesListType::kLiftSlide},
                 {kSliding2, "Ionian 120", SeriesListType::kSliding},
                 {kLouvred, "Cyclades", SeriesListType::kLouvredShutter},
                 {8, "Meltemi", SeriesListType::kFoldingDoor},
                 {9, "Zephyr", SeriesListType::kTypeS}},
      .reload_list = [this] { ++reloads; },
      .step_selection =
          [this](int step) {
            if (row_ + step < 0 || row_ + step >= std::ssize(listed_)) return 0;
            return listed_[row_ += step];
          },
      .listed_profiles = [this] { return listed_; }};

 private:
  std::vector<int> listed_;
  int row_ = 0;
};

}  // namespace lumivar::test
