// Placeholder bodies so the game links while Character is being written.
#include "player/motor/SharedCharacter.h"

namespace game::Tellomark::Shared {

bool Character::IsGroundedSphere(float /*colliderMinY*/, float /*radius*/, int /*groundMask*/, bool /*debug*/) { return false; }
bool Character::IsGroundedSphere(engine::Collider& /*collider*/, float /*radius*/, int /*groundMask*/, bool /*debug*/) { return false; }

}
