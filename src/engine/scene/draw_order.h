#pragma once

#include <vector>

#include "engine/geometry.h"

namespace tortelane {

class Node;

struct PlacedNode {
  Node* node;
  Transform toWindow;
};

enum class Include { ShownOnly, Hidden };

/// The nodes of a tree from the first drawn to the last.
std::vector<PlacedNode> drawOrder(Node& root, Include include);

}  // namespace tortelane
