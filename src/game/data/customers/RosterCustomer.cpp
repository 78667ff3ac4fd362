/*
 * Turns one row of a fixed table into a customer's names, closer mark and burger order. roster()
 * holds the rows, each with its burger written as one text, and initCustomerData() splits that
 * text into calls on customerOrder, from the bottom layer up. The row is kept by reference, so it
 * must outlive the customer; the rows of roster() do, because the table is static and const. Layer
 * texts are not checked on the way, so a new row has to keep the exact spelling and separators of
 * the others.
 */
#include "data/customers/RosterCustomer.h"

#include <string>
#include <string_view>

namespace ph {

// Sets the same four fields from the row each time, so calling it again gives the same result.
void RosterCustomer::initCustomerData() {
  customerName = entry.customerName;
  customerClipName = entry.customerClipName;
  isCloser = entry.isCloser;
  // Starting from a fresh order keeps a repeated call from stacking a second burger on the first.
  customerOrder = CustomerOrder();
  // The food critic's orders are generated each day; its record keeps the empty order.
  std::string_view rest = entry.layers;
  // The return stands before the heel is added, so an empty text leaves an order without even the
  // buns. Pimlo's is the only such row.
  if (rest.empty()) return;
  // The two buns are added here and not in the table. A row that names bun_heel itself, such as
  // Pellima's, gets it as an additional layer in the middle.
  customerOrder.addTopping(CustomerOrder::BUN_HEEL);
  // Each pass cuts one item off the front: "onion, patty 4, bbq" yields "onion", then "patty 4",
  // then "bbq", after which the rest is empty and the loop ends.
  while (!rest.empty()) {
    // The separator is a comma and one space; "onion,bbq" would pass as a single item.
    const auto comma = rest.find(", ");
    std::string_view item = rest.substr(0, comma);
    // The last item has no separator and must be tested for first: npos + 2 wraps round to 1, so
    // "bbq" would be followed by the false layers "bq" and "q".
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 2);
    if (item.starts_with("patty ")) {
      // The number starts at index 6, right after "patty " with its space, so "patty 4" gives 4.
      // std::stoi throws when no number follows.
      customerOrder.addPatty(std::stoi(std::string(item.substr(6))));
    } else {
      customerOrder.addTopping(std::string(item));
    }
  }
  customerOrder.addTopping(CustomerOrder::BUN_TOP);
}

// The table is built on the first call and lives to the end of the program. Row order matters: a
// row inserted before Tilbo would move Tilbo from index 2 to 3 and shift all later customers too.
// The rows marked as closers stand together at 1 to 7, which agrees with
// UserData::closerCustomers.
const std::vector<RosterEntry>& RosterCustomer::roster() {
  // The clip name is the customer's name without spaces and punctuation: "Gruntle Fan!" becomes
  // "GruntleFan".
  static const std::vector<RosterEntry> table = {
    {"Pimlo", "Pimlo", true, ""},
    {"Tilbo", "Tilbo", true, "onion, patty 4, bbq, cheese, bacon, tomato, pickle"},
    {"Breem", "Breem", true, "patty 4, onionring, patty 4, bbq, onionring, pickle, tomato"},
    {"Yelva", "Yelva", true, "mayo, patty 4, swiss, mushrooms, onion, lettuce, onion"},
    {"Pellima", "Pellima", true, "pepperjack, lettuce, awesome, tomato, bun_heel, patty 4, jalapenos"},
    {"Torvin", "Torvin", true, "patty 4, mayo, bun_heel, patty 4, egg, lettuce, awesome"},
    {"Rusko", "Rusko", true, "patty 4, pepperjack, patty 4, pepperjack, bacon, awesome"},
    {"DovranOrSelwa", "DovranOrSelwa", false, "patty 4, cheese, bacon, egg, lettuce, tomato, mustard"},
    {"Brinn", "Brinn", false, "patty 4, ketchup, patty 4, mustard, egg"},
    {"Orvik", "Orvik", false, "bbq, patty 4, pepperjack, bacon, bbq, onionring"},
    {"Triss", "Triss", false, "patty 4, cheese, lettuce, mustard"},
    {"Barlo", "Barlo", false, "patty 4, ketchup, pickle, onion"},
    {"Pesha", "Pesha", false, "patty 4, swiss, mayo, onion, lettuce, tomato"},
    {"Dugal", "Dugal", false, "awesome, onion, patty 4, mushrooms, patty 4, swiss, awesome"},
    {"Gusmar", "Gusmar", false, "bbq, onionring, patty 4, cheese, patty 4, cheese, tomato"},
    {"Haneto", "Haneto", false, "patty 4, ketchup, lettuce, tomato, mayo, egg"},
    {"Pirro", "Pirro", false, "lettuce, cheese, patty 4, bun_heel, patty 4, onion, awesome"},
    {"Quilla", "Quilla", false, "mayo, bacon, patty 4, cheese, bacon, awesome"},
    {"Brisco", "Brisco", false, "patty 4, mayo, lettuce, onion, mayo"},
    {"Ewart", "Ewart", false, "pickle, onion, patty 4, bacon, awesome, pickle"},
    {"Minue", "Minue", false, "tomato, onion, lettuce, patty 4, lettuce, onion, tomato"},
    {"Ketti", "Ketti", false, "patty 4, pepperjack, patty 4, pepperjack, jalapenos, tomato"},
    {"Hesper", "Hesper", false, "swiss, patty 4, swiss, mushrooms, mayo"},
    {"Oskel", "Oskel", false, "patty 2, swiss, bacon, bbq, lettuce"},
    {"Big Osmer", "BigOsmer", false, "patty 4, cheese, patty 4, cheese, patty 4, cheese, awesome"},
    {"Yorla", "Yorla", false, "tomato, patty 2, pepperjack, bun_heel, patty 2, pepperjack, jalapenos"},
    {"Dalbrook", "Dalbrook", false, "pickle, patty 2, mushrooms, ketchup, onion, mustard"},
    {"Pimsy", "Pimsy", false, "pickle, patty 2, swiss, lettuce, onion"},
    {"Orrin", "Orrin", false, "bbq, patty 6, pepperjack, jalapenos, onionring, lettuce, tomato"},
    {"Keela", "Keela", false, "onion, pickle, lettuce, patty 6, ketchup, swiss"},
    {"Holm", "Holm", false, "ketchup, tomato, tomato, patty 6, pickle, tomato, ketchup"},
    {"Ebba", "Ebba", false, "patty 2, pepperjack, onion, jalapenos, bbq"},
    {"Bastin", "Bastin", false, "onionring, patty 6, mushrooms, lettuce, mustard"},
    {"Tovah", "Tovah", false, "patty 2, swiss, bun_heel, swiss, patty 2, bacon, awesome"},
    {"Ulrin", "Ulrin", false, "egg, patty 4, patty 4, patty 4, bacon"},
    {"Nessa", "Nessa", false, "patty 4, tomato, patty 4, tomato, onionring"},
    {"Maffeo Vescari", "MaffeoVescari", false, "patty 6, lettuce, bun_heel, patty 6, pepperjack, pickle, mustard"},
    {"Mabsy", "Mabsy", false, "egg, tomato, cheese, patty 4, cheese, mayo"},
    {"Quint", "Quint", false, "pickle, onionring, patty 6, patty 6, mushrooms, awesome"},
    {"Nerys", "Nerys", false, "mustard, patty 2, swiss, bacon, onion, tomato, mustard"},
    {"Elvey", "Elvey", false, "awesome, patty 6, awesome, onionring, tomato, onionring, jalapenos"},
    {"Quella", "Quella", false, "mushrooms, patty 4, mushrooms, onion"},
    {"Bartel", "Bartel", false, "patty 2, pepperjack, onionring, pickle, bbq"},
    {"Dorrit", "Dorrit", false, "patty 4, lettuce, tomato, patty 4, mayo, onion, mayo"},
    {"Gilm", "Gilm", false, "patty 6, cheese, patty 6, cheese, mushrooms, mayo"},
    {"Amsel", "Amsel", false, "pickle, mustard, patty 4, bacon, lettuce, onion, lettuce"},
    {"Tavio Vescari", "TavioVescari", false, "mushrooms, onion, patty 6, awesome, swiss"},
    {"Ondine", "Ondine", false, "tomato, tomato, patty 2, mustard, onion"},
    {"Haskel", "Haskel", false, "patty 4, cheese, bacon, awesome"},
    {"Snappet", "Snappet", false, "pickle, patty 4, cheese, ketchup, tomato"},
    {"Skiff", "Skiff", false, "onion, patty 2, pepperjack, bbq, patty 2, pepperjack"},
    {"Zapkid", "Zapkid", false, "mushrooms, mayo, patty 6, patty 6, swiss, mayo"},
    {"Lembo", "Lembo", false, "patty 2, mustard, bun_heel, patty 2, jalapenos, mayo"},
    {"Captain Velka", "CaptainVelka", false, "lettuce, patty 4, swiss, awesome, onion, mayo"},
    {"Nilo", "Nilo", false, "egg, patty 6, bacon, cheese, egg, ketchup"},
    {"Branka", "Branka", false, "patty 4, mushrooms, bacon, mushrooms, swiss, mayo"},
    {"Hobb", "Hobb", false, "patty 6, patty 6, cheese, pickle, lettuce, awesome"},
    {"Suvi", "Suvi", false, "onion, patty 4, mustard, lettuce, tomato"},
    {"Orlenn Vescari", "OrlennVescari", false, "patty 4, mayo, mushrooms"},
    {"Gruntle Fan!", "GruntleFan", false, "onionring, onion, onionring, patty 6, onion, onionring, onion"},
    {"Gertla", "Gertla", false, "onion, patty 2, swiss, bacon, ketchup, pickle"},
    {"Little Fabrizo", "LittleFabrizo", false, "awesome, patty 2, ketchup, patty 4, mayo, patty 6, bbq"},
    {"Odella", "Odella", false, "patty 2, pepperjack, patty 2, awesome, lettuce, onion"},
    {"Zanzibo", "Zanzibo", false, "patty 4, cheese, onionring, patty 4, cheese, onionring"},
    {"Grumbo Belvin", "GrumboBelvin", false, "awesome, swiss, patty 4, swiss, bacon, mushrooms, lettuce"},
  };
  // Callers get the table itself and not a copy, so a RosterCustomer can hold on to one of its
  // rows.
  return table;
}

}  // namespace ph
