#pragma once

#include "company_transfer/company_import.h"
#include "core/screen.h"
#include "platform/forms/file_lists.h"

namespace lumivar {

/// The wizard that loads a transfer file into a company slot. It moves forward only.
class Form50 : public Form {
 public:
  /// `on_imported` runs when the wizard closes after a transfer, by whichever button.
  Form50(CatalogueKind kind, std::function<void()> on_imported);

 private:
  enum Step { kChooseFile, kChooseSlot, kTransfer, kFinished, kSteps };

  void LaySteps();
  void LayStep(Step step, const Item& contents);
  void SetLooks();
  void OnLoad() override;
  void ShowFileChoice();
  void LeaveStep(int step);
  void LoadCompanySlots();
  /// Whether the chosen work may use this entry of List1.
  bool Accepts(int index) const;
  void StepToOfferedSlot(Key& key);
  void ShowSlotChoice();
  void RunTransfer();
  void ShowProgress(const TransferProgress& progress);
  void Close();

  ControlArray<Frame> Frame1 = AddArray<Frame>("Frame1", kSteps);
  ControlArray<CommandButton> Command1 =  // each frame's Next
      AddArray<CommandButton>("Command1", kSteps, "~Epomeno", icons::kNext);
  CommandButton& Command8 = Add<CommandButton>("Command8", "~Akyro", icons::kCancel);

  enum {
    kWorkHeading,
    kWork,
    kFileHeading,
    kFileName,
    kSlotCaption,
    kSlot,
    kSummary,
    kPhase,
    kDone
  };
  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{kWorkHeading, "Επιλογή εργασίας"},
                                                          {kWork, ""},
                                                          {kFileHeading, "Επιλογή αρχείου"},
                                                          {kFileName, "."},
                                                          {kSlotCaption, "Στην θέση:"},
                                                          {kSlot, "-"},
                                                          {kSummary, ""},
                                                          {kPhase, ". . ."},
                                                          {kDone, "Η εργασία ολοκληρώθηκε"}});

  DriveList& Drive1 = Add<DriveList>("Drive1");
  FolderList& Dir1 = Add<FolderList>("Dir1");
  static constexpr char kDatabaseFiles[] = "*.mdb";
  FileList& File1 = Add<FileList>("File1", kDatabaseFiles);
  CheckBox& Check1 = Add<CheckBox>("Check1", "*.*");         // lists all files
  enum { kNoWork, kNewCompany, kNewSeries, kChangeSeries };  // the last two are not offered
  ControlArray<OptionButton> Option1 =
      AddArray<OptionButton>("Option1", {{kNewCompany, "Εισαγωγή νέας εταιρίας προφίλ"},
                                         {kNewSeries, "Εισαγωγή νέας σειράς προφίλ"},
                                         {kChangeSeries, "Μεταβολή υφιστάμενης σειράς "}});

  ListBox& List1 = Add<ListBox>("List1");     // the slots
  Label& Label4 = Add<Label>("Label4", "0");  // profiles copied
  Label& Label5 = Add<Label>("Label5", "0");  // accessories copied
  Timer& Timer1 = AddTimer("Timer1", 1000);   // starts the transfer

  const CatalogueKind kind_;
  const std::function<void()> on_imported_;
  uint8_t ImportWork = kNoWork;
  std::vector<CompanySlot> slots_;  // as List1 shows them
  bool imported_ = false;
};

}  // namespace lumivar
