// Placeholder bodies so the game links while banner_iklan is being written.
#include "frontend/banner_iklan.h"

namespace game {

void banner_iklan::awake() {}
void banner_iklan::RequesttBanner() {}

}
