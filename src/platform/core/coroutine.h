// The coroutine library types under one name: C++20's <coroutine> where the
// standard library has it, the older <experimental/coroutine> otherwise (the
// web build's libc++). Code uses engine::coro::..., never the header directly.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
