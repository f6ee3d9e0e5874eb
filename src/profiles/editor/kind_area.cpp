#include "profiles/editor/kind_area.h"

#include "platform/forms/pictures.h"
#include "profiles/editor/kinds/kind_panel.h"

namespace lumivar {
namespace {

constexpr char kSampleFolder[] = "/ppic/Deigmata/";
constexpr int kSampleSize = 170;

}  // namespace

KindArea::KindArea(const ProfileEditorContext& context, const KindLayout& layout)
    : layout_(layout), panel_(layout.add_panel ? &layout.add_panel(*this, context) : nullptr) {
  SetBackColor(colours::kWindow);
  Label3.SetHeading();
  information_.SetVisible(false);
  Image6.SetStretch(true);
  Image6.SetToolTipText("Sample of this kind of profile");
  Image6.SetVisible(false);

  Items contents = {Label3, information_};
  if (panel_) {
    contents.push_back(Grow(*panel_));
    panel_->SampleChosen += [this](const QString& file) { ShowSample(file); };
  } else if (!*layout_.information) {
    contents.push_back(Remark("~This kind of profile has no settings of its own."));
  }
  Lay(Row({Grow(Column(contents)),
           Aligned(Height(Width(Image6, kSampleSize), kSampleSize), Qt::AlignTop)}));
}

void KindArea::ShowKindFrame() {
  if (panel_) panel_->SetUp();
  if (*layout_.information) {
    Label3.SetCaption(Translate("Plirofories"));
    information_.SetCaption(layout_.information);
    information_.SetVisible(true);
  }
}

void KindArea::Load(const Record& profile) {
  if (panel_) panel_->Load(profile);
}

void KindArea::Save(Record& profile) const {
  if (panel_) panel_->Save(profile);
}

void KindArea::ShowSample(const QString& file) {
  const QPixmap sample =
      file.isEmpty() ? QPixmap()
                     : LoadPicture(DataFolder() + kSampleFolder + file, {kSampleSize, kSampleSize});
  if (sample.isNull() && !file.isEmpty()) return;  // a suite folder need not have the samples
  Image6.SetPicture(sample);
  Image6.SetVisible(!sample.isNull());
}

}  // namespace lumivar
