/*
 * Flattens a node tree into a draw list, computing each node's window transform on the way down.
 */
#include "engine/scene/draw_order.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace tortelane {
namespace {

void collect(Node& node, const Transform& parentToWindow, Include include,
             std::vector<PlacedNode>& order) {
  if (!node.visible() && include == Include::ShownOnly) return;
  const Transform toWindow = parentToWindow * node.toParent();
  // Children are kept sorted by z, so one pass suffices: with z -1, 0 and 2, the first precedes
  // the parent and the others follow.
  auto child = node.children().begin();
  const auto end = node.children().end();
  for (; child != end && (*child)->z() < 0; ++child) collect(**child, toWindow, include, order);
  order.push_back({&node, toWindow});
  for (; child != end; ++child) collect(**child, toWindow, include, order);
}

}  // namespace

std::vector<PlacedNode> drawOrder(Node& root, Include include) {
  std::vector<PlacedNode> order;
  order.reserve(256);
  collect(root, root.parent() ? root.parent()->toWindow() : Transform{}, include, order);
  const auto globalZ = [](const PlacedNode& placed) { return placed.node->globalZ(); };
  // The sort is stable, so nodes of equal global z keep their tree order.
  if (!std::ranges::is_sorted(order, {}, globalZ)) std::ranges::stable_sort(order, {}, globalZ);
  return order;
}

}  // namespace tortelane
