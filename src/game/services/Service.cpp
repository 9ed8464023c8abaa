/*
 * Keeps the scene's services in two tables that change together: a list in registration order,
 * which drives updates and de-initialisation, and an array indexed by type number, which answers
 * lookups without a search. Creating a new set first ends the old one in the same locator.
 */
#include "game/services/Service.h"

#include <algorithm>
#include <stdexcept>

namespace Quillmere {

Service& Service::Create() {
    Service& locator = Context::Get<Service>();
    locator.DeInit();
    return locator;
}

void Service::Add(Entry entry, void* asExactClass) {
    Service& locator = Context::Get<Service>();
    if (entry.Type >= locator._byType.size())
        locator._byType.resize(entry.Type + 1);
    locator._byType[entry.Type] = asExactClass;

    // A replacement takes over the earlier entry's position, so the update order stays as it was.
    const auto earlier = std::ranges::find(locator._services, entry.Type, &Entry::Type);
    if (earlier == locator._services.end())
        locator._services.push_back(std::move(entry));
    else
        Retire(std::exchange(*earlier, std::move(entry)).Owned);
}

void Service::ThrowNotRegistered(std::source_location lookup) {
    throw std::runtime_error(fmt::format("Service is not registered: {}", lookup.function_name()));
}

std::vector<const IService*> Service::All() {
    std::vector<const IService*> services;
    for (const Entry& entry : Context::Get<Service>()._services)
        services.push_back(entry.Instance);
    return services;
}

void Service::OnUpdate() {
    // Goes by index and rereads the size, since an update may register a service and so reallocate
    // the list.
    for (std::size_t i = 0; i < _services.size(); ++i)
        Guarded("a service's update", [&] { _services[i].Instance->OnUpdate(); });
}

void Service::DeInit() {
    // Each service is de-initialised while all are still registered, so it can look up the others.
    for (const Entry& entry : _services)
        Guarded("a service's de-initialisation", [&] { entry.Instance->DeInit(); });
    for (Entry& entry : _services)
        Retire(std::move(entry.Owned));
    _services.clear();
    _byType.clear();
}

} // namespace Quillmere
