// Placeholder bodies so the game links while inter_iklan is being written.
#include "frontend/inter_iklan.h"

namespace game {

void inter_iklan::awake() {}
void inter_iklan::LoadInterstitialAd() {}
void inter_iklan::ShowInterstitialAd() {}

}
