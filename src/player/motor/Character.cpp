// Placeholder bodies so the game links while Character is being written.
#include "player/motor/Character.h"

namespace game::Tellomark {

bool Character::IsRunning() const { return false; }
void Character::set_IsRunning(bool /*value*/) {}
float Character::Radius() const { return 0; }
float Character::Speed() const { return 0; }
bool Character::_IsGrounded() const { return false; }
engine::Vec3 Character::Velocity() const { return {}; }
bool Character::IsFloating() const { return false; }
void Character::set_IsFloating(bool /*value*/) {}
float Character::Animator_MoveX() const { return 0; }
void Character::set_Animator_MoveX(float /*value*/) {}
float Character::Animator_MoveY() const { return 0; }
void Character::set_Animator_MoveY(float /*value*/) {}
void Character::update() {}
void Character::Move(engine::Vec3 /*displacement*/) {}
void Character::Jump() {}
void Character::IsGrounded() {}
void Character::OnGrounded() {}
float Character::GetAnimMoveVal(float /*move*/, float /*currentVal*/, float& /*smoothVal*/) { return 0; }
void Character::LookAtMovementDirection(engine::Vec3& /*lastPos*/) {}
void Character::LookAtMovementDirection(engine::Vec3& /*lastPos*/, engine::Transform& /*target*/, float /*smoothTime*/) {}
void Character::LimitPositionX(float /*min*/, float /*max*/) {}
void Character::Rotate(float /*x*/) {}
void Character::LookAt(float /*angle*/) {}
void Character::LookAt(float /*angle*/, float /*t*/) {}

}
