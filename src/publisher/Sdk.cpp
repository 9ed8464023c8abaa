#include "publisher/Sdk.h"

#include "publisher/local/LocalSdk.h"

namespace Publisher {

SdkConfig SdkConfig::Load() {
    return {.ApplicationKey = SdkSettings::Load().ApplicationKey};
}

Sdk& Sdk::Current() {
    return LocalSdk::Current();
}

} // namespace Publisher
