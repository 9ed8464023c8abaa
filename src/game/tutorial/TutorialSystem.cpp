#include "game/tutorial/TutorialSystem.h"

#include "engine/scene/Scene.h"
#include "engine/storage/Storage.h"
#include "game/components/BuildingComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/data/Data.h"
#include "game/economy/offers/OffersService.h"
#include "game/level/GameLevel.h"
#include "game/save/SaveLoadService.h"
#include "game/tutorial/TutorialRegistry.h"
#include "game/ui/meta/offers/OfferPopup.h"

#include <filesystem>

namespace Quillmere {
namespace {

bool HasOnlyOldSave() {
    std::error_code unreadable;
    return !Storage::Current().Save() && std::filesystem::exists(SaveLoadService::GetOldSavePath(), unreadable);
}

// Until the tent has been upgraded, a field without its save has no warrior, no gold and no way to earn any.
bool HasLostItsFirstWarrior(World& world) {
    return !world.Any<GameLoadedComponent>() && !BaseTutorial::IsCompleted(TutorialIds::UpgradeTent);
}

bool TryActivateOffer() {
    if (Data::Battle().UiButtons.UiButtonsDisabled)
        return false;
    const std::optional<std::string> id = Service::OffersService().TryActivateOffer();
    if (id)
        OfferPopup::Announce(*id);
    return id.has_value();
}

// A player who has lost the progress that the level's tutorials rely on takes them again. Only a tutorial that was
// completed is forgotten, so that a list with nothing to forget is not written.
void ForgetIfProgressIsLost(World& world, const std::vector<std::string>& ids, bool teachesBuying) {
    if (!HasOnlyOldSave() && !(teachesBuying && HasLostItsFirstWarrior(world)))
        return;
    PlayerPrefsListString& completed = Data::Meta().CompletedTutorials;
    for (const std::string& id : ids)
        if (completed.Contains(id))
            completed.Remove(id);
}

// The tutorials of these ids, in their order. An id that names none is left out.
std::vector<std::unique_ptr<BaseTutorial>> TutorialsOf(const std::vector<std::string>& ids) {
    std::vector<std::unique_ptr<BaseTutorial>> available = CreateTutorials();
    std::vector<std::unique_ptr<BaseTutorial>> listed;
    for (const std::string& id : ids)
        for (std::unique_ptr<BaseTutorial>& tutorial : available)
            if (tutorial && tutorial->Id() == id)
                listed.push_back(std::move(tutorial));
    return listed;
}

} // namespace

void TutorialSystem::Init(World& world) {
    const auto* list = Scene::Current().Find<TutorialsList>();
    if (!list)
        return;
    const std::vector<std::string>& ids = list->Tutorials;
    const bool teachesBuying = std::ranges::count(ids, TutorialIds::BuyUnit) > 0;
    ForgetIfProgressIsLost(world, ids, teachesBuying);
    _tutorials = TutorialsOf(ids);

    if (teachesBuying)
        for (const Entity tent : world.Filter<TentComponent>())
            world.Add<TutorialDisableProduceComponent>(tent);
    for (const auto& tutorial : _tutorials) {
        tutorial->Setup(world);
        tutorial->SetupAfterSave();
    }
}

void TutorialSystem::Run(World&) {
    if (Data::Debug().DisableTutorial.Value())
        return;
    bool mayHaveOffers = true;
    for (const auto& tutorial : _tutorials) {
        if (!tutorial->IsFinished())
            tutorial->Update();
        else if (mayHaveOffers)
            mayHaveOffers = TryActivateOffer();
    }
}

void TutorialSystem::Destroy(World&) {
    for (const auto& tutorial : _tutorials)
        tutorial->DeactivateTutorial();
    _tutorials.clear();
}

} // namespace Quillmere
