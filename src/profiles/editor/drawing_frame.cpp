#include "profiles/editor/drawing_frame.h"

#include "core/text_helpers.h"
#include "platform/forms/pictures.h"
#include "platform/system/files.h"
#include "profiles/capture/capture_screen.h"

namespace lumivar {
namespace {

constexpr uint8_t kCalledByProfileEditor = 7;
constexpr QSize kDrawingSize(Pixels(2895), Pixels(2775));

}  // namespace

QString ProfileDrawing(int profile_id) {
  return DataFolder() + "/ppic/PlomrasProf/" + Format(profile_id, "00000") + ".JPG";
}

DrawingFrame::DrawingFrame(Form& editor) : editor_(editor) {
  heading_.SetHeading();
  Image1.SetStretch(true);
  Image1.SetBackColor(colours::kWindow);
  Image1.setFrameShape(QFrame::StyledPanel);
  Command16.SetToolTipText("Take the drawing from a file");
  Command15.SetToolTipText("Take the drawing from the screen");
  Lay(Tight(Column({heading_, Height(Width(Image1, kDrawingSize.width()), kDrawingSize.height()),
                    Tight(Row({Width(Command16, 95), Width(Command15, 95)}), 3)}),
            4));

  heading_.Click += [this] { ChooseProfilePicture(); };
  Command16.Click += [this] { ChooseProfilePicture(); };
  Command15.Click += [this] { CaptureDrawing(); };
}

void DrawingFrame::ShowDrawingOf(int profile_id) {
  profile_id_ = profile_id;
  Image1.SetPicture(LoadPicture(ProfileDrawing(profile_id), kDrawingSize));
}

void DrawingFrame::ChooseProfilePicture() {
  const QString drawing = DrawingToReplace();
  const QString chosen = Trim(AskForFile("Profil picture", LastPictureFolder, "Images (*.JPG)"));
  if (chosen.isEmpty()) return;
  LastPictureFolder = FolderOf(chosen);
  LoadChosenPicture(chosen, kDrawingSize);  // refuses what the editor could not show
  WriteFile(drawing, ReadFile(chosen));
  ShowDrawingOf(profile_id_);
}

void DrawingFrame::CaptureDrawing() {
  const QString drawing = DrawingToReplace();
  PictureCaptureCaller = kCalledByProfileEditor;
  editor_.Open<Form49>(drawing, [this] { ShowDrawingOf(profile_id_); });
}

QString DrawingFrame::DrawingToReplace() const {
  if (profile_id_ == 0) throw Error("Save the profile before giving it a drawing.");
  return ProfileDrawing(profile_id_);
}

}  // namespace lumivar
