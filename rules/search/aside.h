#pragma once

#include <future>

// Work done aside: on a thread of its own where the standard library can
// start one, else once its result is awaited, as in a web page built
// without threads.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch Aside = std::launch::deferred;
#else
inline constexpr std::launch Aside = std::launch::async | std::launch::deferred;
#endif
