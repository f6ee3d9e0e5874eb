/*
 * Deletes accessories, or sets one column in them, row by row inside a single transaction on the
 * main connection. Commit comes after the loop, so a failure part way leaves the rows as they
 * were; an empty list changes nothing.
 */
#include "accessories/catalogue/bulk_changes.h"

#include "core/program_state.h"
#include "platform/forms/waiting.h"

namespace lumivar {

void DeleteAccessories(const std::vector<int>& ids) {
  const WaitCursor hourglass;
  Transaction transaction(MainConnection());
  for (const int id : ids) MainConnection().Delete(Query("DIAFORA").Where("ID = ?", id));
  transaction.Commit();
}

void SetInAccessories(const std::vector<int>& ids, const QString& column, int value) {
  const WaitCursor hourglass;
  Transaction transaction(MainConnection());
  for (const int id : ids) {
    std::optional<Record> accessory =
        MainConnection().First(Query("DIAFORA").Columns({column}).Where("ID = ?", id));
    if (!accessory) continue;
    (*accessory)[column] = value;
    accessory->Update();
  }
  transaction.Commit();
}

}  // namespace lumivar
