#pragma once
// The C++20 coroutine library under one name. The browser build's standard library (libc++ 13)
// still keeps it in <experimental/coroutine>, in namespace std::experimental, which its compiler
// (clang 14) takes with a deprecation warning on every coroutine: silenced here, where the choice
// is made.

#if __has_include(<coroutine>)
#include <coroutine>
namespace loftwing::engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace loftwing::engine::coro
#else
#include <experimental/coroutine>
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace loftwing::engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace loftwing::engine::coro
#endif
