// The sample's meshes, axles and net accessories, and how its two net series are built.

#include "nets/construction_fields.h"
#include "nets/net_accessory_formats.h"
#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

// Stored in `Eidos`. Meshes and axles share the table `SitesX`, and this value tells them apart.
enum { kMesh = 1, kAxle = 2 };
// The numbers follow the order in which `NetCompany` lists its two series, so a change of order
// there has to be repeated here.
enum { kVerticalSeries = 1, kDoorSeries = 2 };

// The last two members have defaults, so a material in euros without a discount needs just four
// values.
struct NetMaterial {
  int kind;
  const char* code;
  const char* description;
  float price;
  int currency = kEuro;
  int discount = kNoDiscount;
};

constexpr NetMaterial kMaterials[] = {
    {kMesh, "SP-18", "Σίτα fiberglass γκρι 18x16", 2.4f},
    {kMesh, "SP-20", "Σίτα αντιγυρεόκοκκη", 6.9f, kEuro, kQuantityDiscount},
    {kMesh, "SP-31", "Σίτα ανοξείδωτη", 11.5f},
    {kAxle, "AX-28", "Άξονας 28 mm με ελατήριο", 3.2f},
    {kAxle, "AX-35", "Άξονας 35 mm ενισχυμένος", 4.1f, kDollar},
};

// `pieces` holds one quantity per net type, and `boxes` holds profile codes, not ids; `WriteNets`
// resolves them. An empty `boxes` means that no box is named.
struct NetAccessory {
  const char* code;
  const char* description;
  float price;
  TypeQuantities pieces;
  std::vector<const char*> boxes = {};
};

// Quantities go by position in the eleven types: the hinge "SA-03" has 3 pieces in the fifth, 6 in
// the sixth and none elsewhere.
std::vector<NetAccessory> Accessories() {
  return {
      {"SA-01", "Τάπα κουτιού, ζεύγος", 0.9f, {1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {"S-4201"}},
      {"SA-02", "Χερούλι λαβής", 0.6f, {1, 1, 2, 0, 1, 2, 1, 1, 2, 2, 2}},
      {"SA-03", "Μεντεσές πόρτας σίτας", 1.3f, {0, 0, 0, 0, 3, 6, 0, 0, 0, 0, 0}},
      {"SA-04", "Γωνία κάσας", 0.25f, {0, 0, 0, 4, 4, 4, 4, 4, 4, 4, 4}},
  };
}

}  // namespace

// Must run after the profiles are in `PROFIL`, since the boxes, frames and rails below are looked
// up there and an unknown code throws.
void WriteNets(const Connection& database, const Suppliers& suppliers) {
  const int company = suppliers.nets.id;
  for (const NetMaterial& material : kMaterials) {
    WriteRow(database.AddNew("SitesX"), {{"Etairia", company},
                                         {"Eidos", material.kind},
                                         {"Kodikos", material.code},
                                         {"Text03", material.description},
                                         {"Store", QString(material.code) + "-A"},
                                         {"Axia", material.price},
                                         {"Nomisma", material.currency},
                                         {"Ekptosi", material.discount}});
  }
  for (const NetAccessory& accessory : Accessories()) {
    std::vector<int> boxes;
    // Turns codes into row ids. An accessory without boxes skips the loop and packs an empty list.
    for (const char* box : accessory.boxes) boxes.push_back(IdOf(database, "PROFIL", box));
    // The last of the eleven quantities also goes to a column of its own, `num3`: for "SA-02" that
    // is 2.
    WriteRow(database.AddNew("Sites_Ex"), {{"Etairia", company},
                                           {"onoma", accessory.description},
                                           {"Kodikos", accessory.code},
                                           {"Store", QString(accessory.code) + "-A"},
                                           {"Axia", accessory.price},
                                           {"Domika", PackDomika(accessory.pieces)},
                                           {"num3", accessory.pieces.back()},
                                           {"Nomisma", kEuro},
                                           {"Ekptosi", kNoDiscount},
                                           {"KoutiIN", PackBoxIds(boxes)}});
  }

  // Looks in `PROFIL` unless told otherwise. Meshes and axles need "SitesX", where the first loop
  // has just added them, so that loop must stay ahead of these lookups. The search is by code
  // alone, without the company.
  const auto id = [&](const char* code, const char* table = "PROFIL") {
    return IdOf(database, table, code);
  };
  // The row id is computed from company and series, so it is fetched with `Get`. The prefix `sx1_`
  // keeps the columns of one construction together.
  WriteRow(database.Get("SITES", NetConstructionId(company, kVerticalSeries)),
           {{"sx1_Mexri1", 600},
            {"sx1_Kouti1_ID", id("S-4201")},
            {"sx1_Kanali_ID", id("S-4203")},
            {"sx1_Terma_ID", id("S-4205")},
            {"sx1_Axonas_ID", id("AX-28", "SitesX")},
            {"sx1_Pani_ID", id("SP-18", "SitesX")}});
  // One row can describe several constructions: this one fills the `sx5_` columns for the door and
  // the `sx4_` columns for the fixed net. Both use the frame "S-6006" but different meshes.
  WriteRow(database.Get("SITES", NetConstructionId(company, kDoorSeries)),
           {{"sx5_Kasa_ID", id("S-6006")},
            {"sx5_Fyllo_ID", id("S-6007")},
            {"sx5_Taf_ID", id("S-6008")},
            {"sx5_TafMETA", 1200},
            {"sx5_Pani_ID", id("SP-20", "SitesX")},
            {"sx5_Aeras1", 3.5},
            {"sx5_Aeras2", 8},
            // A fixed net of the same frame, with the stainless mesh.
            {"sx4_Kasa_ID", id("S-6006")},
            {"sx4_Pani_ID", id("SP-31", "SitesX")}});
}

}  // namespace lumivar::sample_catalogue
