/*
 * Fills five members of one device, handing that device to each maker; the backend's maker also
 * takes showTestSms. Whatever those members held is replaced.
 */
#include "desktop/stand_ins.h"

#include "desktop/host/test_host.h"
#include "desktop/host/test_kits.h"
#include "desktop/host/test_screens.h"
#include "platform/device.h"

namespace desktop {

void installStandIns(platform::Device& device) {
    device.host = makeTestHost(device);
    device.backend = platform::makeHttpBackend(device, showTestSms);
    device.adMediation = makeTestAds(device);
    device.shareKit = makeTestShareKit(device);
    device.gameServices = makeTestGameServices(device);
}

}  // namespace desktop
