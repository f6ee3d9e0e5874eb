#pragma once

#include "company_transfer/transfer_file.h"
#include "core/screen.h"

namespace lumivar {

/// Writes one company into a transfer file in the suite's folder.
class Form37 : public Form {
 public:
  Form37(CatalogueKind kind, int company, const QString& company_name);

 private:
  void OnLoad() override;
  void Save();
  void Export(const QString& path);
  void ShowProgress(const TransferProgress& progress);

  Frame& Shape2 = Add<Frame>("Shape2");  // a card that holds all but the buttons
  enum { kFileNameCaption, kFolderCaption, kFolder };
  ControlArray<Label> Label1 = AddArray<Label>(
      "Label1", {{kFileNameCaption, "Filename"}, {kFolderCaption, "Folder"}, {kFolder, ""}});
  TextBox& Text1 = Add<TextBox>("Text1");     // the file name
  Label& Label2 = Add<Label>("Label2", "0");  // profiles written
  Label& Label3 = Add<Label>("Label3", "0");  // accessories written
  CommandButton& Command1 = Add<CommandButton>("Command1", "~Sosimo", icons::kSave);
  CommandButton& Command8 = Add<CommandButton>("Command8", "~Akyro", icons::kCancel);

  const CatalogueKind kind_;
  const int company_;
  const QString company_name_;
};

}  // namespace lumivar
