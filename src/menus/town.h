#pragma once

namespace tortelane {

class Node;
class Sprite;

/// Builds the level map's scenery: road, houses and swaying trees. Returns its background.
Sprite& buildTown(Node& map);
/// The lamps come last, because they stand in front of the level markers.
void addStreetLamps(Node& map);

}  // namespace tortelane
