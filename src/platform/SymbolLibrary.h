// The art library: symbols (clip timelines), the images they show and the sounds, loaded
// from one JSON file that the art generator writes (format: art/README.md).
//
// Density: the library says how many pixels its pictures hold per logical unit ("density",
// 1 when absent). Every picture of the assets folder is read at that density, so frames
// are cut and pictures placed in logical units whatever it is. A density limit (for a
// window that shows the stage at most at its own size) halves the pictures as they are
// read, which quarters their memory.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BitmapData.h"
#include "Clip.h"
#include "TextField.h"

namespace px {

// Where a placement stands on one frame.
struct PlacementKey {
  int frame = 1;  // 1-based; holds until the next key
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  bool tween = false;  // ease linearly from this key to the next one, frame by frame
};

struct PlacementDef {
  enum class Kind { Symbol, Bitmap, Text, Shape };
  Kind kind = Kind::Symbol;
  std::string name;        // instance name ("" for none)
  int firstFrame = 1;      // present from this frame...
  int lastFrame = 1;       // ...through this one
  std::vector<PlacementKey> keys;  // at least one; sorted by frame
  // Symbol
  std::string symbol;
  // Bitmap: an image of the library and an optional sub-rectangle of it.
  std::string image;
  std::optional<Rect> sourceRect;
  bool smoothing = true;
  // Text
  std::string text;
  bool html = false;
  TextFormat format;
  double boxWidth = 100, boxHeight = 20;
  bool wordWrap = false;
  // Shape
  std::vector<std::pair<Rect, std::uint32_t>> fills;
  // Input flags of the made object.
  bool mouseEnabled = true;
  bool mouseChildren = true;

  // The key in force on a frame (tweens interpolated).
  PlacementKey keyAt(int frame) const;
};

struct SymbolDef {
  std::string name;
  int totalFrames = 1;
  std::map<std::string, int> labels;  // label -> frame
  std::vector<int> stops;             // frames that halt playing
  bool autoplay = true;
  std::vector<PlacementDef> placements;  // bottom to top
};

class SymbolLibrary {
 public:
  SymbolLibrary() = default;
  // Reads library.json from the assets folder (image paths are resolved beside it). Returns
  // false (and logs) when it cannot, or when some symbol is bad (the good ones are kept). A
  // symbol with a number out of range (beyond a million either way) is a bad one.
  bool loadFile(const std::filesystem::path& jsonPath);
  // Parses library JSON text; `assetsDir` is where image paths are resolved.
  bool loadJson(const std::string& jsonText, const std::filesystem::path& assetsDir);
  // Why the last load could not use the file at all (unreadable, not a JSON object, nested
  // more than 64 levels deep), naming it; "" when it could, bad symbols or not.
  const std::string& unusable() const { return unusable_; }
  // Adds or replaces one symbol (tests build small libraries this way).
  void addSymbol(SymbolDef def);
  // Registers an image under a name, already decoded.
  void addImage(const std::string& name, BitmapDataPtr data);

  // Pixels per logical unit of the pictures in the assets folder.
  double density() const { return density_; }
  void setDensity(double density);
  // Pictures denser than this are read reduced to it (0: no limit).
  void setDensityLimit(double limit) { densityLimit_ = limit; }
  double densityLimit() const { return densityLimit_; }
  // The density pictures of the assets folder end up with (the library's, within the limit).
  double shownDensity() const;
  // A picture just decoded from the assets folder, at the library's density (reduced to
  // the limit when it is denser). Safe on any thread given the densities.
  static BitmapDataPtr asArt(BitmapDataPtr decoded, double density, double shownDensity);
  BitmapDataPtr asArt(BitmapDataPtr decoded) const { return asArt(std::move(decoded), density_, shownDensity()); }

  bool hasSymbol(const std::string& name) const;
  std::shared_ptr<const SymbolDef> symbol(const std::string& name) const;
  std::vector<std::string> symbolNames() const;
  // A new clip of the symbol. An unknown name is logged and gives an empty clip (never
  // nullptr), so a missing piece of art never stops the game.
  ClipPtr create(const std::string& name);
  // A library image, decoded on first use through the current runtime's image decoder;
  // nullptr when missing (logged once).
  BitmapDataPtr image(const std::string& name);
  // Sound name ("buttonclick.wav", music track names) -> file path relative to the assets.
  std::optional<std::filesystem::path> soundPath(const std::string& name) const;
  std::vector<std::string> soundNames() const;

  // Makes the object of one placement (used by clips).
  DisplayObjectPtr instantiate(const PlacementDef& p);

 private:
  std::map<std::string, std::shared_ptr<const SymbolDef>> symbols_;
  std::map<std::string, std::filesystem::path> imagePaths_;
  std::map<std::string, BitmapDataPtr> images_;
  std::map<std::string, std::filesystem::path> sounds_;
  std::filesystem::path assetsDir_;
  double density_ = 1;
  double densityLimit_ = 0;
  std::string unusable_;
  bool loadText(const std::string& jsonText, const std::filesystem::path& assetsDir, const std::string& source);
  static constexpr int MAX_NESTING = 32;
  int depth_ = 0;
  // Symbols that hold others several times over multiply: each holding the next twice, 32
  // deep, would be billions of objects. What one outermost create() or instantiate() makes
  // is counted, and past the budget the rest is left out (logged once).
  static constexpr int MAX_OBJECTS_MADE = 5000;
  int made_ = 0;
  bool overBudgetLogged_ = false;
  std::string making_;
  void startMaking(const std::string& what);
};

}  // namespace px
