/*
 * Turns a customer's art name into a complete look, the same one every time. The name is hashed,
 * the hash seeds a small generator, and a fixed sequence of draws fills in the traits. Family
 * rules and then hand-made overrides replace some of them, and a last pass settles facial hair and
 * hair under hats. Later steps win over earlier ones, so their order matters. Nothing is stored
 * between calls except the constant tables.
 */
#include "CustomerLook.h"

#include <array>
#include <functional>
#include <map>
#include <set>

namespace artgen {

namespace {

// A draw is taken modulo the size of its table, so adding, removing or reordering entries here or
// in the tables below changes the looks of existing customers whose traits are not pinned later.
const std::array<Rgb, 9> SKINS = {hex(0xffe0c4), hex(0xf7cfa6), hex(0xeebb8c),
                                  hex(0xdca172), hex(0xc68556), hex(0xa86b42),
                                  hex(0x8a5532), hex(0x6e4128), hex(0xf2c3a0)};
const std::array<Rgb, 8> NATURAL_HAIR = {hex(0x2a211d), hex(0x4a3122), hex(0x6b4428),
                                         hex(0x8e5a2c), hex(0xc9822e), hex(0xe7c26a),
                                         hex(0xb5462a), hex(0x1b1b2a)};
// Used instead of NATURAL_HAIR when the customer is drawn as old.
const std::array<Rgb, 3> OLD_HAIR = {hex(0xbfbcb8), hex(0xe9e6e0), hex(0x8f8c88)};
// Shared by hats, shirts and accents. It must hold at least two different colours, or the search
// for an accent in randomLook would not end.
const std::array<Rgb, 14> CLOTH = {hex(0xd94b3d), hex(0x3f7fd0), hex(0x43a35a), hex(0xf0b63a),
                                   hex(0x8a5cc4), hex(0xe97fae), hex(0x2fa8a8), hex(0xef8a35),
                                   hex(0x5c6b7a), hex(0x9c3550), hex(0x6f9a3a), hex(0x2f4f8f),
                                   hex(0xb58a5a), hex(0xf4efe6)};
const std::array<Rgb, 7> TROUSERS = {hex(0x34495e), hex(0x4b3b2f), hex(0x2c2c34), hex(0x5a6d8a),
                                     hex(0x7a6548), hex(0x3f5a3a), hex(0x6b3a4a)};
const std::array<Rgb, 5> SHOES = {hex(0x3a2a22), hex(0x222228), hex(0x7a4a2a), hex(0xe8e2d8),
                                  hex(0x8a2a2a)};

// Customers drawn as women; everyone else is drawn as a man.
const std::set<std::string> FEMININE = {
    "Yelva",  "Pellima", "Triss",  "Pesha",        "Quilla",        "Minue",  "Ketti",
    "Hesper", "Yorla",   "Pimsy",  "Keela",        "Ebba",          "Tovah",  "Nessa",
    "Mabsy",  "Nerys",   "Elvey",  "Quella",       "Dorrit",        "Ondine", "Branka",
    "Suvi",   "Gertla",  "Odella", "CaptainVelka", "OrlennVescari", "Selwa"};

// A small generator over the name's hash so that each trait draws its own value.
class TraitDice {
 public:
  // A zero state would stay zero through every shift and xor, so a zero seed is swapped for a
  // fixed non-zero one.
  explicit TraitDice(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
  // One xorshift step. The state is both the result and the input of the next call, so each value
  // depends on how many draws came before it.
  std::uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  // Gives 0 to n - 1; `n` must be positive. The remainder is taken unsigned, so the result cannot
  // be negative.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
  // below(100) gives 0 to 99, so chance(18) is true for 0 to 17, chance(0) is never true and
  // chance(100) always is.
  bool chance(int percent) { return below(100) < percent; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
  }

 private:
  std::uint32_t state;
};

// Needs `feminine` set beforehand, since it selects tables and decides whether some draws happen
// at all. Every draw moves the generator on, so a new one placed in the middle changes all traits
// after it for every name; adding it at the end leaves the earlier ones alone.
void randomLook(CustomerLook& look, TraitDice& dice) {
  look.old = dice.chance(18);
  look.skin = dice.pick(SKINS);
  // The number is cast straight to the enum, so 0 to 5 must all be valid face shapes. The nose (0
  // to 3) and the build (0 to 2) further down rely on the same thing.
  look.face = static_cast<FaceShape>(dice.below(6));
  look.hairColour = look.old ? dice.pick(OLD_HAIR) : dice.pick(NATURAL_HAIR);
  if (look.feminine) {
    constexpr std::array<HairStyle, 7> styles = {
        HairStyle::Long,  HairStyle::Bob,      HairStyle::Ponytail, HairStyle::Bun,
        HairStyle::Curly, HairStyle::Pigtails, HairStyle::SidePart};
    look.hair = dice.pick(styles);
  } else {
    // Repeated entries act as weights: Crop stands here twice and so has two chances in eight. The
    // hat, clothes, glasses and beard tables work the same way.
    constexpr std::array<HairStyle, 8> styles = {
        HairStyle::Bald,  HairStyle::Crop,   HairStyle::Spiky,    HairStyle::SidePart,
        HairStyle::Curly, HairStyle::Mohawk, HairStyle::Receding, HairStyle::Crop};
    look.hair = dice.pick(styles);
    // Swaps the style without another draw, so the later traits do not shift.
    if (look.old && look.hair == HairStyle::Mohawk) look.hair = HairStyle::Receding;
  }
  // None fills seven of the twelve places, so a little over half of the customers go bareheaded
  // before overrides.
  constexpr std::array<HatKind, 12> hats = {HatKind::None,  HatKind::None,     HatKind::None,
                                            HatKind::None,  HatKind::None,     HatKind::None,
                                            HatKind::Cap,   HatKind::Beanie,   HatKind::Bowler,
                                            HatKind::Beret, HatKind::Headband, HatKind::None};
  look.hat = dice.pick(hats);
  // Drawn even for a bare head, which keeps the number of draws independent of the hat.
  look.hatColour = dice.pick(CLOTH);
  // The team jersey is left to the one fan.
  constexpr std::array<Clothes, 7> wear = {Clothes::TShirt, Clothes::Collared, Clothes::Suit,
                                           Clothes::Hoodie, Clothes::Striped,  Clothes::Tank,
                                           Clothes::TShirt};
  // Reads as (feminine and chance) ? Dress : pick. Men skip the chance draw, and a woman who gets
  // a dress skips the pick.
  look.clothes = look.feminine && dice.chance(45) ? Clothes::Dress : dice.pick(wear);
  look.shirt = dice.pick(CLOTH);
  // Draws again until the accent differs from the shirt in at least one channel, so that trim
  // stays visible. Overrides that later set just one of the two are not checked against this.
  do {
    look.accent = dice.pick(CLOTH);
  } while (look.accent.r == look.shirt.r && look.accent.g == look.shirt.g &&
           look.accent.b == look.shirt.b);
  look.pants = dice.pick(TROUSERS);
  look.shoes = dice.pick(SHOES);
  constexpr std::array<Glasses, 10> specs = {
      Glasses::None, Glasses::None, Glasses::None,  Glasses::None,   Glasses::None,
      Glasses::None, Glasses::None, Glasses::Round, Glasses::Square, Glasses::Round};
  look.glasses = dice.pick(specs);
  if (!look.feminine) {
    constexpr std::array<FacialHair, 6> beards = {FacialHair::None,      FacialHair::None,
                                                  FacialHair::None,      FacialHair::Beard,
                                                  FacialHair::Moustache, FacialHair::Goatee};
    // Half of the entries are None. Women skip this draw and keep the default.
    look.facialHair = dice.pick(beards);
  }
  look.nose = static_cast<NoseKind>(dice.below(4));
  look.build = static_cast<Build>(dice.below(3));
  // Eleven steps from 0.90 to 1.00: a draw of 5 gives 0.9 + 0.5 / 10 = 0.95. The arithmetic is in
  // doubles from the first product on, so nothing is truncated.
  look.height = 0.9 + 0.1 * dice.below(11) / 10.0;
  look.freckles = dice.chance(18);
  look.earrings = look.feminine && dice.chance(50);
  // This and the next two traits follow the clothes drawn above. An override that changes the
  // clothes runs later and does not revisit them, so it has to set bow tie, scarf or necklace
  // itself where they matter.
  look.bowTie =
      (look.clothes == Clothes::Suit || look.clothes == Clothes::Collared) && dice.chance(30);
  look.scarf = look.clothes != Clothes::Dress && dice.chance(10);
  look.necklace = look.clothes == Clothes::Dress && dice.chance(50);
  // 3.0 for women, and 3.5, 4.5, 5.5 or 6.5 for men.
  look.browWeight = look.feminine ? 3.0 : 3.5 + dice.below(4);
}

using Override = std::function<void(CustomerLook&)>;

// The hand-made part of the cast. The closers (1 to 7) each get a silhouette of their own.
const std::map<std::string, Override>& overrides() {
  // Built on the first call and kept. An entry changes just the fields it names, and the rest stay
  // as drawn from the name's hash, so leaving a line out means "whatever the hash gave", not a
  // default. Keys must match the art name exactly.
  static const std::map<std::string, Override> table = {
      // The food critic: tall, thin, severe; beret, monocle, curled moustache, bow tie.
      {"Pimlo",
       [](CustomerLook& l) {
         l.face = FaceShape::Long;
         l.skin = hex(0xf2d2b4);
         l.hair = HairStyle::SidePart;
         l.hairColour = hex(0x1e1a1a);
         l.hat = HatKind::Beret;
         l.hatColour = hex(0x2b2b33);
         l.clothes = Clothes::Suit;
         l.shirt = hex(0x3a3346);
         l.accent = hex(0xb3202e);
         l.bowTie = true;
         l.glasses = Glasses::Monocle;
         l.facialHair = FacialHair::Curled;
         l.nose = NoseKind::Pointy;
         l.build = Build::Slim;
         // The top of the range that randomLook can draw.
         l.height = 1.0;
         l.old = false;
         l.scarf = false;
         l.freckles = false;
         l.browWeight = 5;
       }},
      // Barbecue-and-bacon man: cowboy hat, big ginger beard.
      {"Tilbo",
       [](CustomerLook& l) {
         l.face = FaceShape::Wide;
         l.skin = hex(0xe8b48a);
         l.hair = HairStyle::Crop;
         l.hairColour = hex(0xb5462a);
         l.hat = HatKind::Cowboy;
         l.hatColour = hex(0x8a5a32);
         l.clothes = Clothes::Collared;
         l.shirt = hex(0xc23a32);
         l.facialHair = FacialHair::Beard;
         l.build = Build::Stout;
         l.glasses = Glasses::None;
         l.nose = NoseKind::Round;
       }},
      // Onion-ring lover: a burly mohawk in a tank top.
      {"Breem",
       [](CustomerLook& l) {
         l.face = FaceShape::Square;
         l.skin = hex(0x8a5532);
         l.hair = HairStyle::Mohawk;
         l.hairColour = hex(0x2fb24a);
         // Needed for the mohawk to survive: with any hat except a headband the last step of
         // forArtName would turn it into a crop.
         l.hat = HatKind::None;
         l.clothes = Clothes::Tank;
         l.shirt = hex(0x2a2a30);
         l.facialHair = FacialHair::Goatee;
         l.build = Build::Stout;
         l.glasses = Glasses::None;
         l.old = false;
       }},
      // An elegant lady with a tall bun and purple dress.
      {"Yelva",
       [](CustomerLook& l) {
         l.face = FaceShape::Oval;
         l.skin = hex(0xf7d9c4);
         l.hair = HairStyle::Bun;
         l.hairColour = hex(0x5a2a6a);
         // Keeps the bun, which would become a ponytail under a hat.
         l.hat = HatKind::None;
         l.clothes = Clothes::Dress;
         l.shirt = hex(0x7b3fb0);
         l.necklace = true;
         l.earrings = true;
         l.glasses = Glasses::None;
         l.build = Build::Slim;
         l.old = false;
       }},
      // The spicy one: pink pigtails and dark shades.
      {"Pellima",
       [](CustomerLook& l) {
         l.face = FaceShape::Round;
         l.skin = hex(0xdca172);
         l.hair = HairStyle::Pigtails;
         l.hairColour = hex(0xf0559a);
         l.hat = HatKind::None;
         l.clothes = Clothes::Hoodie;
         l.shirt = hex(0xf08a24);
         l.accent = hex(0xd9302a);
         l.glasses = Glasses::Shades;
         l.build = Build::Slim;
         l.old = false;
       }},
      // Old gentleman: top hat, white beard.
      {"Torvin",
       [](CustomerLook& l) {
         l.face = FaceShape::Pear;
         l.skin = hex(0xf2c3a0);
         l.hair = HairStyle::Receding;
         l.hairColour = hex(0xeeeae4);
         l.old = true;
         l.hat = HatKind::TopHat;
         l.hatColour = hex(0x24222a);
         l.accent = hex(0x9c2a3a);
         l.clothes = Clothes::Suit;
         l.shirt = hex(0x2f4f3f);
         l.facialHair = FacialHair::Beard;
         l.glasses = Glasses::Round;
         l.build = Build::Medium;
       }},
      // Pepper jack twice: a bald tough with a goatee and a leather jacket.
      {"Rusko",
       [](CustomerLook& l) {
         l.face = FaceShape::Square;
         l.skin = hex(0xc68556);
         l.hair = HairStyle::Bald;
         l.hairColour = hex(0x2a211d);
         l.hat = HatKind::None;
         l.clothes = Clothes::Suit;
         l.shirt = hex(0x3a2a22);
         l.accent = hex(0xd94b3d);
         // Set explicitly because the hash may have drawn a bow tie along with a suit or a
         // collared shirt.
         l.bowTie = false;
         l.facialHair = FacialHair::Goatee;
         l.glasses = Glasses::Shades;
         l.build = Build::Stout;
         l.old = false;
       }},
      // The two cooks wear the restaurant's cream apron with its red band over a shirt of
      // their own colour, and are otherwise nothing alike: Dovran is tall and broad, with a
      // square face, thick brows and black curls under a white paper cap; Selwa is small
      // and slight, round-faced and freckled, her auburn ponytail tied under a red bandana.
      {"Dovran",
       [](CustomerLook& l) {
         l.face = FaceShape::Square;
         l.skin = hex(0xb8794a);
         l.hair = HairStyle::Curly;
         l.hairColour = hex(0x231815);
         l.hat = HatKind::PaperCap;
         l.hatColour = hex(0xfffdf6);
         // Neither the apron nor the paper cap is in the random tables, so they come from these
         // overrides alone. jacketed() in Workers.cpp starts from this look and replaces the
         // clothes and the shirt colour, so changes to the face or hair show there too.
         l.clothes = Clothes::Apron;
         l.shirt = hex(0x2f9d96);
         l.accent = hex(0xd4402c);
         l.pants = hex(0x34425e);
         l.shoes = hex(0x2a2220);
         l.facialHair = FacialHair::None;
         l.glasses = Glasses::None;
         l.nose = NoseKind::Round;
         l.build = Build::Medium;
         l.height = 1.0;
         l.old = false;
         l.freckles = false;
         l.earrings = false;
         l.scarf = false;
         l.bowTie = false;
         l.browWeight = 6.5;
       }},
      {"Selwa",
       [](CustomerLook& l) {
         l.face = FaceShape::Round;
         l.skin = hex(0xf0c08e);
         l.hair = HairStyle::Ponytail;
         l.hairColour = hex(0xa8441f);
         l.hat = HatKind::Bandana;
         l.hatColour = hex(0xd4402c);
         l.clothes = Clothes::Apron;
         l.shirt = hex(0xf3b531);
         l.accent = hex(0xd4402c);
         l.pants = hex(0x34425e);
         l.shoes = hex(0x7a4a2a);
         l.glasses = Glasses::None;
         l.nose = NoseKind::Button;
         l.build = Build::Slim;
         // Smaller than Dovran's 1.0 but still within the random range.
         l.height = 0.92;
         l.old = false;
         // The facial hair needs no line here: she is listed in FEMININE, and forArtName clears it
         // for everyone in that set.
         l.earrings = true;
         l.freckles = true;
         l.scarf = false;
         l.bowTie = false;
         l.browWeight = 3;
       }},
      {"CaptainVelka",
       [](CustomerLook& l) {
         // Skin, face, build and the other traits not named here come from the hash.
         l.hat = HatKind::Captain;
         l.hatColour = hex(0xf4efe6);
         l.clothes = Clothes::Suit;
         l.shirt = hex(0x1f3464);
         l.accent = hex(0xe7b93a);
         l.hair = HairStyle::Bob;
         l.glasses = Glasses::None;
       }},
      {"BigOsmer",
       [](CustomerLook& l) {
         l.build = Build::Stout;
         l.face = FaceShape::Wide;
         l.height = 1.0;
         l.clothes = Clothes::Striped;
       }},
      {"LittleFabrizo",
       [](CustomerLook& l) {
         // Well under the 0.9 that random customers start from, which makes him read as a child;
         // Zapkid's 0.78 works the same way.
         l.height = 0.74;
         l.build = Build::Slim;
         l.old = false;
         l.facialHair = FacialHair::None;
         l.hair = HairStyle::Curly;
         l.hairColour = hex(0x2a211d);
         l.skin = hex(0xdca172);
         l.clothes = Clothes::Collared;
         l.shirt = hex(0xf4efe6);
         l.bowTie = true;
         l.hat = HatKind::None;
         l.glasses = Glasses::None;
       }},
      {"Zapkid",
       [](CustomerLook& l) {
         l.height = 0.78;
         l.build = Build::Slim;
         l.old = false;
         l.facialHair = FacialHair::None;
         l.hair = HairStyle::Spiky;
         l.hairColour = hex(0xf0d040);
         // Leaves the spiky hair standing, as it would be cropped under a hat.
         l.hat = HatKind::None;
         l.clothes = Clothes::Hoodie;
         l.shirt = hex(0x3f7fd0);
         l.accent = hex(0xf0d040);
         l.glasses = Glasses::Square;
       }},
      {"GruntleFan",
       [](CustomerLook& l) {
         l.clothes = Clothes::Jersey;
         l.shirt = hex(0x2fa84a);
         l.accent = hex(0xf0d040);
         l.scarf = true;
         // No hair is set here, so if the hash gives a spiky style or a mohawk, the hat check in
         // forArtName crops it under the beanie.
         l.hat = HatKind::Beanie;
         l.hatColour = hex(0x2fa84a);
       }},
      {"GrumboBelvin",
       [](CustomerLook& l) {
         l.hat = HatKind::TopHat;
         l.hatColour = hex(0xb3202e);
         l.accent = hex(0xf0c040);
         l.clothes = Clothes::Suit;
         l.shirt = hex(0xb3202e);
         l.facialHair = FacialHair::Curled;
         l.build = Build::Stout;
         l.glasses = Glasses::None;
         l.bowTie = true;
       }},
      {"Skiff",
       [](CustomerLook& l) {
         l.hat = HatKind::Sailor;
         l.hatColour = hex(0xf4efe6);
         l.clothes = Clothes::Striped;
         l.shirt = hex(0xf4efe6);
         l.accent = hex(0x2f4f8f);
       }},
  };
  return table;
}

// The three Vescaris are family: one skin, one nose, one dark curly head of hair.
void vescariFamily(const std::string& name, CustomerLook& look) {
  // The length test has to come first: size() is unsigned, so size() - 7 would wrap round for a
  // short name and compare() would throw. "MaffeoVescari" has 13 letters, so the comparison starts
  // at 6.
  if (name.size() < 7 || name.compare(name.size() - 7, 7, "Vescari") != 0) return;
  // Shared values first, then each branch replaces what differs, such as the grey hair colour or
  // the dress. None of the three has an entry in overrides(), so these values are not replaced
  // there.
  look.skin = hex(0xdca172);
  look.nose = NoseKind::Long;
  look.face = FaceShape::Oval;
  look.hairColour = hex(0x241c18);
  look.hat = HatKind::None;
  look.clothes = Clothes::Suit;
  look.shirt = hex(0x2f3a4a);
  if (name == "MaffeoVescari") {
    look.old = true;
    look.hair = HairStyle::Receding;
    look.hairColour = hex(0xbfbcb8);
    look.facialHair = FacialHair::Moustache;
    look.accent = hex(0x9c3550);
    look.build = Build::Stout;
  } else if (name == "TavioVescari") {
    look.old = false;
    look.hair = HairStyle::Curly;
    look.facialHair = FacialHair::Moustache;
    look.accent = hex(0x43a35a);
    look.build = Build::Medium;
  } else {
    // Taken by any other name with this ending. OrlennVescari is the one listed in FEMININE, which
    // gives her the women's draws in randomLook.
    look.old = false;
    look.hair = HairStyle::Long;
    look.clothes = Clothes::Dress;
    look.shirt = hex(0x9c3550);
    look.facialHair = FacialHair::None;
    look.earrings = true;
  }
}

}  // namespace

// The 32-bit FNV-1a hash, written out because std::hash may give different values with another
// library, which would change every customer's look. Overflow wraps modulo 2^32 by design, and an
// empty string returns the starting value.
std::uint32_t stableHash(const std::string& text) {
  std::uint32_t h = 2166136261u;
  // Reading bytes as unsigned keeps the result the same whether plain char is signed or not.
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// Any name is accepted; one without special rules simply keeps its random look. FEMININE is set up
// when the program starts, so this must not be called while another file's globals are still being
// initialised.
CustomerLook CustomerLook::forArtName(const std::string& artName) {
  CustomerLook look;
  // Comes before the draws because randomLook branches on it. The match is exact, including
  // capitals.
  look.feminine = FEMININE.count(artName) > 0;
  TraitDice dice(stableHash(artName));
  randomLook(look, dice);
  vescariFamily(artName, look);
  auto it = overrides().find(artName);
  if (it != overrides().end()) it->second(look);
  // Runs after the overrides so that no earlier step can leave a beard on a woman.
  if (look.feminine) look.facialHair = FacialHair::None;
  // Tall hair would stand through a hat.
  bool tallHair = look.hair == HairStyle::Spiky || look.hair == HairStyle::Mohawk ||
                  look.hair == HairStyle::Bun;
  // A headband leaves the top of the head open, so it is exempt. A woman's bun under a cap becomes
  // a ponytail, and a man's spikes under a beret become a crop. This also applies to hair and hats
  // set by overrides.
  if (look.hat != HatKind::None && look.hat != HatKind::Headband && tallHair)
    look.hair = look.feminine ? HairStyle::Ponytail : HairStyle::Crop;
  return look;
}

}  // namespace artgen
