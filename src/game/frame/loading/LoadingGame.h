#pragma once

#include "engine/core/Routine.h"
#include "game/frame/loading/LoadingGameProgress.h"

namespace Quillmere {

template <class T>
class ConfigSlot;

// The root of the scene "Loading". It reads the player's data and the configuration assets, and once they, the progress
// bar, the publisher's SDK and its consent screen are all done, builds the balance records and fades over to the game.
class LoadingGame final : public Component {
public:
    void Load(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    Routine LoadProgress();
    // An asset that cannot be loaded is logged and leaves its slot empty, to fail where it is used.
    template <class T>
    void LoadAsset(std::string_view path, ConfigSlot<T>& slot);
    bool IsEverythingReady() const;

    Handle<LoadingGameProgress> _uiProgress;
    int _resourcesPending = 0;
    bool _uiComplete = false;
    bool _loading = false;
};

} // namespace Quillmere
