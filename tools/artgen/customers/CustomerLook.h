// What one customer looks like: every trait the painter needs, derived from the art name.
#pragma once
#include <cstdint>
#include <string>

#include "Paint.h"

namespace artgen {

enum class FaceShape { Round, Oval, Square, Long, Pear, Wide };
enum class HairStyle {
  Bald,
  Crop,
  Spiky,
  SidePart,
  Long,
  Bob,
  Ponytail,
  Bun,
  Curly,
  Mohawk,
  Pigtails,
  Receding
};
enum class HatKind {
  None,
  Cap,
  Beanie,
  TopHat,
  Bowler,
  Captain,
  Beret,
  Cowboy,
  Headband,
  PaperCap,
  Bandana,
  Sailor
};
enum class Clothes { TShirt, Collared, Suit, Hoodie, Striped, Dress, Tank, Jersey, Apron, Jacket };
enum class Glasses { None, Round, Square, Shades, Monocle };
enum class FacialHair { None, Moustache, Beard, Goatee, Curled };
enum class NoseKind { Button, Round, Long, Pointy };
enum class Build { Slim, Medium, Stout };

struct CustomerLook {
  FaceShape face = FaceShape::Round;
  Rgb skin;
  HairStyle hair = HairStyle::Crop;
  Rgb hairColour;
  HatKind hat = HatKind::None;
  Rgb hatColour;
  Clothes clothes = Clothes::TShirt;
  Rgb shirt;
  Rgb accent;  // tie, stripes, trim, scarf
  Rgb pants;
  Rgb shoes;
  Glasses glasses = Glasses::None;
  FacialHair facialHair = FacialHair::None;
  NoseKind nose = NoseKind::Button;
  Build build = Build::Medium;
  double height = 1.0;  // the whole figure's scale about its feet; children are well below 1
  bool feminine = false;
  bool old = false;
  bool freckles = false;
  bool earrings = false;
  bool bowTie = false;
  bool scarf = false;
  bool necklace = false;
  double browWeight = 4.0;

  // The same name always gives the same look: traits come from a hash of the name, then
  // the hand-made cast (closers, the workers, names that promise a look) is set over them.
  static CustomerLook forArtName(const std::string& artName);
};

// FNV-1a: stable across compilers and builds, unlike std::hash.
std::uint32_t stableHash(const std::string& text);

}  // namespace artgen
