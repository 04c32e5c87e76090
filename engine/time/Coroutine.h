#pragma once
// The standard coroutine names (std::coroutine_handle, std::suspend_always, ...), also on a
// standard library that ships them only as the Coroutines TS's <experimental/coroutine>
// (the libc++ of the browser build's compiler). Include this instead of <coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
