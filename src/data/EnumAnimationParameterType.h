#pragma once
// How an animation record drives the figure's animator.
namespace Core {

enum class EnumAnimationParameterType { None = 0, Bool = 1, Trigger = 2 };

}  // namespace Core
