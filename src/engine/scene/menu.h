#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace tortelane {

/// A picture in a Menu that can be pressed.
class MenuItem : public Sprite {
 public:
  using Handler = std::function<void(MenuItem&)>;

  MenuItem(std::string_view picture, Handler onPress);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  /// Another picture for while the finger is on the item.
  void setSelectedPicture(std::string_view name) { selectedPicture_ = name; }

 private:
  friend class Menu;

  void setSelected(bool selected);

  Handler onPress_;
  std::string selectedPicture_;
  std::string restingPicture_;
  bool enabled_ = true;
  bool selected_ = false;
};

/// A layer of items, which starts at the window's centre. It claims and swallows a touch that
/// begins on a visible, enabled item, and fires that item on release inside it.
class Menu : public Layer {
 public:
  Menu();

  /// The item starts at the menu's own position.
  MenuItem& addItem(std::string_view picture, MenuItem::Handler onPress);
  /// Centres the items, at their present scale, in a row with `gap` between neighbours.
  void alignInRow(float gap);

  void setEnabled(bool enabled) { listener_.enabled = enabled; }

 private:
  bool press(const Touch& touch);
  void track(const Touch& touch);
  void release(const Touch& touch);
  bool isOn(const MenuItem& item, const Touch& touch) const;
  MenuItem* pressedItem() const;

  TouchListener& listener_;
  /// Only ever compared with the children, because the item may have been removed since.
  const Node* pressed_ = nullptr;
};

}  // namespace tortelane
