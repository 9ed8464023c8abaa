/*
 * Gathers the asset paths as compile-time constants, so that code refers to a name and the path is
 * written once. The views point to string literals and stay valid for the whole run.
 */
#pragma once

#include <string_view>

// The resource paths of the configuration assets.
namespace Quillmere::ConfigPath {

// The paths are written without a file extension. The compiler cannot check them, so moving an
// asset means changing its path here too.
inline constexpr std::string_view Pool = "Configs/PoolConfig";
inline constexpr std::string_view DebugItems = "Configs/DebugItemsConfig";
inline constexpr std::string_view Audio = "Audio/AudioConfig";
inline constexpr std::string_view Ui = "Configs/UiPrefabs";
inline constexpr std::string_view StateMachine = "Configs/StateMachineConfig";
inline constexpr std::string_view SceneConfig = "Configs/SceneConfig";
inline constexpr std::string_view GameConfig = "Configs/GameConfig";
// The constant and its asset have different names here, so search for the path when looking for
// uses of the asset.
inline constexpr std::string_view BuildingVisualConfig = "Configs/BuildingsIconsConfig";
inline constexpr std::string_view ChestVisualConfig = "Configs/ChestVisualConfig";
inline constexpr std::string_view OfferVisualConfig = "Configs/OffersVisualConfig";
inline constexpr std::string_view FortuneWheelVisualConfig = "Configs/FortuneWheelVisualConfig";
inline constexpr std::string_view LevelPrefabsConfig = "Configs/LevelPrefabsConfig";
inline constexpr std::string_view BankIcons = "Configs/BankIconsConfig";

} // namespace Quillmere::ConfigPath

namespace Quillmere::ResourcesPath {

// The folder of the compiled levels.
inline constexpr std::string_view Levels = "Storage/Levels";

} // namespace Quillmere::ResourcesPath
