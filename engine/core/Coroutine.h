#pragma once

// The browser's C++ library (libc++ 13) has coroutines only under std::experimental; the
// compiler finds either.
#if __has_include(<coroutine>)
#include <coroutine>
namespace wp::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace wp::coro
#else
#include <experimental/coroutine>
namespace wp::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace wp::coro
#endif
