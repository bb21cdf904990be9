#include "aside.h"

#include <system_error>

Aside::~Aside()
{
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
        waiting_.clear();
    }
    asked_.notify_one();
    if (worker_.joinable()) worker_.join();
}

void Aside::Queue(std::packaged_task<void()> piece)
{
    std::unique_lock lock(mutex_);
    if (!worker_.joinable()) {
        // Where no thread can be had, the work is done at once rather than
        // left to a wait that would never end.
        try {
            worker_ = std::thread([this] { Serve(); });
        } catch (const std::system_error&) {
            lock.unlock();
            piece();
            return;
        }
    }
    waiting_.push_back(std::move(piece));
    lock.unlock();
    asked_.notify_one();
}

void Aside::Serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        asked_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        if (closing_) return;
        std::packaged_task<void()> piece = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        // A failure, as out of memory, reaches whoever awaits the result.
        piece();
        lock.lock();
    }
}
