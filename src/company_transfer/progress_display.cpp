#include "company_transfer/progress_display.h"

#include "platform/forms/waiting.h"

namespace lumivar {

ProgressReport PacedDisplay(ProgressReport show) {
  return [show = std::move(show), pace = ProgressPace(),
          phase = TransferProgress::kProfiles](const TransferProgress& progress) mutable {
    const bool new_phase = std::exchange(phase, progress.phase) != progress.phase;
    if (!pace.Due() && !new_phase) return;
    show(progress);
    DoEvents();
  };
}

}  // namespace lumivar
