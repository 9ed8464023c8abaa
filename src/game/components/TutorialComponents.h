#pragma once

// The markers with which tutorials hold the player back. None is saved. Each of the first group sits on an entity of
// its own and holds while any such entity exists; requests are not counted, so clearing a marker ends them all.
namespace Quillmere {

struct TutorialDisableInterstitialsComponent {};
// A touch that begins now is ignored by the field.
struct TutorialDisableFieldInputComponent {};
struct TutorialDisableCameraDragComponent {};
// No drag starts, moves or ends.
struct TutorialDisableUnitDragComponent {};
// Neither the landing cell nor the merge partners are shown.
struct TutorialDisableFieldHighlightsComponent {};
// Taps claim no pickups and open no boxes.
struct TutorialDisableLootCollectionComponent {};
// The portal rests, and neither it nor the tent shows its progress.
struct TutorialDisablePortalComponent {};
// With a position: no unit may be put on that cell.
struct TutorialBlockTileComponent {};

// On a building: it starts no production cycle.
struct TutorialDisableProduceComponent {};
// On the portal: its next box holds the tutorial's reward.
struct TutorialPortalRewardComponent {};
// On an enemy: it stays on the field after its death animation.
struct TutorialPreventDestroyAfterDeathComponent {};

} // namespace Quillmere
