#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>

// Work done aside, in the order it was asked for: by one worker thread
// where the standard library can start one; else each piece once its
// result is awaited, as in a web page built without threads. Its result
// is published whole, through the future, before anyone reads it.
class Aside {
public:
    enum class Launch { OnWorker, WhenAwaited };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr Launch Native = Launch::WhenAwaited;
#else
    static constexpr Launch Native = Launch::OnWorker;
#endif

    explicit Aside(Launch launch = Native) : launch_(launch) {}
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;
    // Work not begun is dropped; the piece under way is finished first.
    ~Aside();

    template <typename Work>
    std::shared_future<std::invoke_result_t<Work>> Run(Work work)
    {
        if (launch_ == Launch::WhenAwaited) return std::async(std::launch::deferred, std::move(work)).share();
        std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
        std::shared_future<std::invoke_result_t<Work>> result = task.get_future().share();
        Queue(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
        return result;
    }

private:
    void Queue(std::packaged_task<void()> piece);
    void Serve();

    const Launch launch_;
    std::mutex mutex_;
    std::condition_variable asked_;
    std::deque<std::packaged_task<void()>> waiting_;
    bool closing_ = false;
    std::thread worker_;  // from the first piece on, so a run that asks none starts none
};
